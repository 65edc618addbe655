/*
 * Builds the reply to one request while keeping the client's view of the role up to date. Each
 * send() first compares the role's current figures with told_, the values the client is taken to
 * know, and puts a frame for each difference ahead of the message; finish() does so once more for
 * late changes. Handlers can therefore change the role directly. Session keys are kept in the
 * World, so they outlast the Call.
 */
#include "sandbox/base/Call.h"

#include "model/ids/RoleProperties.h"
#include "net/CommonMessages.h"
#include "net/PlayerMessages.h"
#include "sandbox/base/GameRequest.h"

#include <QUuid>

namespace brisko::sandbox {

namespace {

/// The client reads a frame's length as a signed number.
constexpr int longestFrame = 0x7FFF;
constexpr int tipColor = 0xFFE9A8;
constexpr int tipKind = 2;

struct Sessions {
    static constexpr auto section = "sessions";
    std::map<int, QString> keyOfPlayer;
};

} // namespace

void Call::tip(const QString& text) {
    send(GC_SYSTEM_MESSAGE, text, tipColor, tipKind);
}

void Call::sendUserInfo() {
    // Noted before sending, so that send() does not also report one by one the figures this
    // message carries.
    told_ = figures();
    const Role& r = role();
    send(GC_USER_INFO, share(UserInfo{userId(), userId(), r.name, r.level, r.diamond, r.gold, r.exp, r.maxExp, r.vim,
                                      r.maxVim, r.kill, r.maxKill, told_[RoleProperties::AVOIDWAR]}));
}

Role& Call::role() {
    return state<Role>();
}

void Call::resumeSession(const QString& player, const QString& key) {
    const auto& keys = world.state<Sessions>().keyOfPlayer;
    // An unknown player or a wrong key leaves the player id at 0, which means no session.
    if (const auto found = keys.find(player.toInt()); found != keys.end() && found->second == key)
        actFor(found->first);
}

void Call::beginSession(int playerId) {
    actFor(playerId);
    // A second sign-in gets the same key, so that the order of the two replies does not matter.
    QString& key = world.state<Sessions>().keyOfPlayer[playerId];
    if (key.isEmpty())
        key = QUuid::createUuid().toString(QUuid::Id128);
    send(GC_USER_UNIQUEKEY, QString::number(playerId), key);
}

void Call::endSession() {
    world.state<Sessions>().keyOfPlayer.erase(playerId_);
}

void Call::actFor(int playerId) {
    playerId_ = playerId;
    // Takes the present figures as known, so only changes made from here on are reported.
    told_ = figures();
}

QByteArray Call::finish() {
    sendChangedFigures();
    return reply_.bytes();
}

StateFile& Call::playerFile() {
    if (playerId_ == 0)
        throw std::logic_error("a handler asked for the state of a player who has not signed in");
    return world.player(playerId_);
}

Call::Figures Call::figures() {
    if (playerId_ == 0)
        return {};
    using P = RoleProperties;
    const Role& r = role();
    return {{P::LEVEL, r.level},     {P::EXP, r.exp},
            {P::MAXEXP, r.maxExp},   {P::DIAMOND, r.diamond},
            {P::GOLD, r.gold},       {P::CURVIM, r.vim},
            {P::MAXVIM, r.maxVim},   {P::CURKILL, r.kill},
            {P::MAXKILL, r.maxKill}, {P::AVOIDWAR, r.protectedUntil > world.now()}};
}

void Call::sendChangedFigures() {
    for (const auto& [property, value] : figures()) {
        // The exchange records the new value while comparing the old. The frame goes through
        // append(), because send() would call this method again.
        if (std::exchange(told_[property], value) != value)
            append(GC_PROPERTY_CHANGED_NUMBER.id, encodeBody(GC_PROPERTY_CHANGED_NUMBER, property, value));
    }
}

void Call::append(int id, const QByteArray& body) {
    if (body.size() > longestFrame - frameHeadLength)
        throw std::length_error("message " + std::to_string(id) + " is too long for a frame");
    // The length includes the head: a body of 10 bytes is announced as 14.
    reply_.writeShort(static_cast<int>(body.size()) + frameHeadLength);
    reply_.writeShort(id);
    reply_.writeBytes(body);
}

} // namespace brisko::sandbox
