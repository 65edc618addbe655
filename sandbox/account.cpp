// Registering, signing in, quick accounts and creating a role.

#include "model/ids/DisconnectReasonType.h"
#include "net/CommonMessages.h"
#include "net/PlayerMessages.h"
#include "platform/io/Json.h"
#include "sandbox/base/Accounts.h"
#include "sandbox/base/Call.h"

namespace brisko::sandbox {

namespace {

// Compared with QString::size(), which counts UTF-16 units. The refusal text in createRole names
// the same limit in words, so the two have to change together.
constexpr int longestRoleName = 12;
const QString wrongCredentials = "账号或密码不正确";

// Wraps the JSON in a call to a function named "callback", so the page receives a script to run
// rather than bare data.
WebReply operatorReply(const QJsonObject& fields) {
    return {("callback(" + Json::write(fields) + ")").toUtf8()};
}

// "result" is "true" whatever the name; the answer is in "valid". A badly formed name gives "N"
// just as a registered one does, because refusalOfName() covers both.
WebReply checkName(World& world, const WebRequest& request) {
    const bool isFree = world.state<Accounts>().refusalOfName(request.query["name"]).isEmpty();
    return operatorReply({{"result", "true"}, {"valid", isFree ? "Y" : "N"}});
}

WebReply registerAccount(World& world, const WebRequest& request) {
    const QString password = request.query["password"];
    // add() both checks and registers, so it is reached only once the two passwords agree. An
    // empty refusal means that the account now exists.
    const QString refusal = password == request.query["repeat"]
                                ? world.state<Accounts>().add(request.query["name"], password)
                                : "两次输入的密码不一致";
    return operatorReply({{"result", refusal.isEmpty() ? "true" : "false"}, {"error_info", refusal}});
}

void signIn(Call& call, const QString& name, const QString& password) {
    const Accounts::Account* account = call.world.state<Accounts>().authenticate(name, password);
    if (!account)
        return call.send(GC_LOGIN_FAILED, wrongCredentials);
    // The session has to begin before role() is read: without a player id, Call::playerFile()
    // throws. An empty role name means that the player has yet to create a role, and the list then
    // carries false.
    call.beginSession(account->playerId);
    call.send(GC_ROLE_LIST, !call.role().name.isEmpty());
    call.send(GC_LOGIN_REPORT, name, call.userId().toString());
}

void offerQuickAccount(Call& call, const QString& /*deviceType*/, const QString& deviceId) {
    auto& accounts = call.world.state<Accounts>();
    // The device's seed is stored on the first request, so asking again yields the same name and
    // password. They authenticate only once an account has been registered with them, which is
    // what the flag tells the client.
    const auto [name, password] = accounts.quickCredentials(deviceId);
    call.send(GC_GET_UNUSED_QUICKER_RESULT, accounts.authenticate(name, password) != nullptr, name, password);
}

void createQuickAccount(Call& call, const QString& /*deviceType*/, const QString& deviceId, const QString& name,
                        const QString& password) {
    auto& accounts = call.world.state<Accounts>();
    // Nothing is registered here. The name must be the one derived for this device, and the
    // account must already exist with this password; otherwise the client gets the refusal text.
    const bool isRegistered = name == accounts.quickCredentials(deviceId).name && accounts.authenticate(name, password);
    call.send(GC_QUICKER_CREATE_RESULT, name, password, isRegistered, isRegistered ? "" : "快速账号尚未注册");
}

/// Hands the device's quick role over to a named account. Gives the refusal, or an empty text.
QString bindQuickAccount(Call& call, const QString& deviceId, const QString& name, const QString& password) {
    auto& accounts = call.world.state<Accounts>();
    const auto quick = accounts.byName.find(accounts.quickCredentials(deviceId).name);
    Accounts::Account* named = accounts.authenticate(name, password);
    // The quick account must exist and belong to the player who is asking. The end() test comes
    // first because the iterator may not be dereferenced otherwise.
    if (quick == accounts.byName.end() || quick->second.playerId != call.playerId())
        return "当前账号不是快速账号，无需绑定";
    if (!named)
        return wrongCredentials;
    // The named account's own player is about to be given up, so it must not have a role yet. The
    // pointer comparison catches a quick account bound to itself, which the erase below would
    // delete altogether.
    if (!call.world.player(named->playerId).get<Role>().name.isEmpty() || named == &quick->second)
        return "该账号已有角色，不能绑定";
    // Only the account's player id changes. The role, its state and the current session belong to
    // the player, so they carry on untouched.
    named->playerId = call.playerId();
    accounts.byName.erase(quick);
    // Without its seed the device counts as new: the next quickCredentials() call draws another
    // seed, and with it another name and password.
    accounts.quickSeeds.erase(deviceId);
    return {};
}

// Looks up the role behind each account and compares the names exactly, case included. An empty
// name would match any player without a role, so the caller rules it out first.
bool isRoleNameTaken(World& world, const QString& name) {
    return std::ranges::any_of(world.state<Accounts>().byName, [&](const auto& account) {
        return world.player(account.second.playerId).template get<Role>().name == name;
    });
}

void createRole(Call& call, const QString& typedName) {
    const QString name = typedName.trimmed();
    // A player who already has a name keeps it: a repeated request skips the checks and is simply
    // answered with the role list again.
    if (call.role().name.isEmpty()) {
        if (name.isEmpty() || name.size() > longestRoleName)
            return call.send(GC_CREATE_ROLE_MESSAGE, "名字须为1至12个字");
        if (isRoleNameTaken(call.world, name))
            return call.send(GC_CREATE_ROLE_MESSAGE, "这个名字已经有人用了");
        call.role().name = name;
    }
    call.send(GC_ROLE_LIST, 1);
}

QString inventName(World& world) {
    static const QStringList epithets{"破浪", "追风", "逐日", "踏潮", "凌云", "望星", "铁锚", "银帆", "远洋", "惊涛"};
    static const QStringList titles{"提督", "船长", "舵手", "游侠", "水手", "领航员", "大副", "炮手"};
    // The upper bound is the last valid index: 9 for the ten epithets, 7 for the eight titles.
    const auto pick = [&](const QStringList& words) { return words[world.roll(0, int(words.size()) - 1)]; };
    // Drawn in a statement of its own because C++ leaves the evaluation order of the operands of +
    // open. This way the first roll picks the epithet and the second the title.
    const QString epithet = pick(epithets);
    return epithet + pick(titles);
}

void sendOtherPlayersNames(Call& call) {
    List<FakeNameTemplateData> names;
    // The ids run from 1 to 12, but each name is drawn independently, so the same one can appear
    // twice.
    for (int id = 1; id <= 12; ++id)
        names.push_back(share(FakeNameTemplateData{id, inventName(call.world)}));
    call.send(GC_FAKE_LOGIN, names);
}

void kick(Call& call, int reason, const QString& words) {
    call.send(GC_NOTIFY_EXCEPTION, reason, words);
    // Ending the session only removes the stored key. The notice is already in the reply and still
    // goes out with it.
    call.endSession();
}

} // namespace

void serveAccount(Routes& routes) {
    routes.page("/account/check", checkName);
    routes.page("/account/register", registerAccount);

    // Handlers registered with onAnonymous also run without a session; for other messages
    // GameRequest::answer() replies GC_LOGIN_INVALID. The trailing auto... accepts the fields that
    // the handler does not use.
    routes.onAnonymous(CG_PUBLIC_PLAYER_LOGIN,
                       [](Call& call, QString name, QString password, auto...) { signIn(call, name, password); });
    routes.on(CG_CHANGE_PLAYER_LOGIN, [](Call& call, QString name, QString password, auto...) {
        // A failed login would send the player back to the login scene.
        if (!call.world.state<Accounts>().authenticate(name, password))
            return call.tip(wrongCredentials);
        // From here on the call acts for the other account's player, so the confirmation that
        // follows is sent in that player's name.
        signIn(call, name, password);
        call.send(GC_CHANGE_PLAYER_LOGIN);
    });

    routes.onAnonymous(CG_GET_UNUSED_QUICKER, offerQuickAccount);
    routes.onAnonymous(CG_QUICKER_CREATE, createQuickAccount);
    routes.on(CG_QUICKER_BAND,
              [](Call& call, QString /*deviceType*/, QString deviceId, QString name, QString password) {
                  const QString refusal = bindQuickAccount(call, deviceId, name, password);
                  call.send(GC_QUICKER_BAND_RESULT, refusal.isEmpty(), refusal);
              });

    routes.on(CG_FAKE_LOGIN, sendOtherPlayersNames);
    // The suggestion is not checked against existing roles; createRole does that when the player
    // submits it.
    routes.on(CG_RANDOM_NAME, [](Call& call) { call.send(GC_RANDOM_NAME, inventName(call.world)); });
    routes.on(CG_CREATE_ROLE, [](Call& call, QString name, auto...) { createRole(call, name); });
    routes.on(CG_CREATE_ROLE_SPREAD, [](Call& call, QString name, auto...) { createRole(call, name); });

    using Reason = DisconnectReasonType;
    routes.command("账号", "踢下线", [](Call& call) { kick(call, Reason::GM_KICK, "你已被管理员请下了船。"); });
    routes.command("账号", "防沉迷下线",
                   [](Call& call) { kick(call, Reason::WALLOW_KICK, "今天航行得够久了，休息一下吧。"); });
    routes.command("账号", "登录失效", [](Call& call) {
        call.send(GC_LOGIN_INVALID);
        call.endSession();
    });
}

} // namespace brisko::sandbox
