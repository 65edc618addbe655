// The friend list, the search for new friends, and applications in both directions.

#include "sandbox/friends.h"

#include "net/SocialityMessages.h"
#include "sandbox/battle.h"
#include "sandbox/mail.h"
#include "sandbox/paging.h"

namespace brisko::sandbox {

namespace {

// Keeps the player's friends as a list of ids of invented players and looks up everything else
// about them when it is asked for. Whoever is not on the list is a stranger, and both
// recommendations and searches draw from the strangers. New friends come in through befriend
// alone, whether the player applied or answered an application, so the limit and the check for
// duplicates hold for both ways.
constexpr int maxFriends = 20;
constexpr int longestWord = 60;
constexpr int recommendedAtOnce = 5;

struct Friends {
    static constexpr auto section = "friends";

    // The list a newcomer starts with, in the order in which it is shown. Each id has to belong to
    // an invented player, since friendsOf looks all of them up.
    std::vector<int> ids{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
    /// Where among the strangers the next recommendations begin.
    int nextRecommended = 0;
};

// Worked out afresh on each call, so the result shrinks as friends are made and positions in it
// may shift between calls.
std::vector<Npc> strangers(Call& call) {
    std::vector<Npc> players = npcs(call);
    std::erase_if(players, [&](const Npc& player) { return isFriend(call, player.id); });
    return players;
}

int friendCount(Call& call) {
    return static_cast<int>(call.state<Friends>().ids.size());
}

/// False, with a tip, when they cannot become friends.
bool befriend(Call& call, const Npc& player) {
    // Tested before the limit, so that a player with a full list who applies to a friend hears the
    // fitting reason.
    if (isFriend(call, player.id)) {
        call.tip("你们已经是好友了");
    } else if (friendCount(call) >= maxFriends) {
        call.tip("好友已满，请先删除一些好友");
    } else {
        call.state<Friends>().ids.push_back(player.id);
        return true;
    }
    return false;
}

void listFriends(Call& call, int start) {
    if (start == 0)
        sendFriendConstants(call);
    // Sends one page of rows, but the count is that of the whole list.
    call.send(GC_QUERY_FRIENDS_LIST_RESPONSE, friendInfos(call, pageOf(friendsOf(call), start)), friendCount(call));
}

void recommend(Call& call) {
    const std::vector<Npc> players = strangers(call);
    // A reference into the saved state, so each request goes on where the last one ended. With 12
    // strangers the pages start at 0, 5 and 10; the next start, 15, is past the end and goes back
    // to 0. The same test covers strangers who have since become friends.
    int& next = call.state<Friends>().nextRecommended;
    if (next >= std::ssize(players))
        next = 0;
    call.send(GC_QUERY_RECOMMEND_FRIENDS_LIST_RESPONSE, friendInfos(call, pageOf(players, next, recommendedAtOnce)),
              false);
    next += recommendedAtOnce;
}

void search(Call& call, const QString& name) {
    std::vector<Npc> players = strangers(call);
    // Keeps the names that contain the trimmed text, so a blank search finds all strangers. The
    // matches go out unpaged.
    std::erase_if(players, [&](const Npc& player) { return !player.name.contains(name.trimmed()); });
    call.send(GC_QUERY_RECOMMEND_FRIENDS_LIST_RESPONSE, friendInfos(call, players), true);
}

/// Everybody accepts at once.
void receiveApplication(Call& call, Long userId, const QString&) {
    const std::optional<Npc> player = findNpc(call, userId);
    // An unknown player ends the request silently, while befriend has already given its tip when
    // it returns false.
    if (!player || !befriend(call, *player))
        return;
    call.send(GC_MAKE_FRIEND_APPLICATION_RESPONSE, userId);
    sendMail(call, {player->name + "同意了你的好友申请。", MailOperationType::COMMON, player->id});
}

void answerApplication(Call& call, Long applicantId, int accepted, Long mailId) {
    const std::optional<Npc> applicant = findNpc(call, applicantId);
    // The mail is taken first, so it is used up on a refusal too, and an application whose mail
    // cannot be taken makes no friend.
    if (takeMail(call, mailId) && applicant && accepted && befriend(call, *applicant))
        call.tip("你和" + applicant->name + "成为了好友");
}

void deleteFriend(Call& call, Long userId) {
    if (const std::optional<Npc> player = findNpc(call, userId))
        std::erase(call.state<Friends>().ids, player->id);
    // Sent even if nobody was removed, so the client's count is set right in either case.
    call.send(GC_DELETE_FRIEND_RESPONSE, userId, friendCount(call));
}

} // namespace

std::vector<Npc> friendsOf(Call& call) {
    std::vector<Npc> players;
    for (const int id : call.state<Friends>().ids)
        players.push_back(npc(call, id));
    return players;
}

bool isFriend(Call& call, int npcId) {
    return std::ranges::count(call.state<Friends>().ids, npcId) > 0;
}

Shared<FriendInfo> friendInfo(Call& call, const Npc& player) {
    FriendInfo info{player.userId(), player.name, player.level};
    // The totals cover the whole fleet that the player would fight with, not a single hero.
    for (const Fighter& fighter : fleetOf(call, player).fighters) {
        info.groupAttack += fighter.attack;
        info.groupArmor += fighter.armor;
    }
    return share(info);
}

List<FriendInfo> friendInfos(Call& call, const std::vector<Npc>& players) {
    List<FriendInfo> infos;
    for (const Npc& player : players)
        infos.push_back(friendInfo(call, player));
    return infos;
}

void sendFriendConstants(Call& call) {
    call.send(GC_FRIEND_SYSTEM_CONSTANTS, "船长你好，一起出海吧！", longestWord, maxFriends,
              "独自远航未免寂寞\n点“添加好友”，结识其他船长吧", "输入船长的名字，或从推荐中挑选");
}

void serveFriends(Routes& routes) {
    routes.on(CG_QUERY_FRIENDS_LIST, listFriends);
    routes.on(CG_QUERY_RECOMMEND_FRIENDS_LIST, recommend);
    routes.on(CG_QUERY_RECOMMEND_FRIEND_BY_NAME, search);
    routes.on(CG_MAKE_FRIEND_APPLICATION, receiveApplication);
    routes.on(CG_MAKE_FRIEND_REPLY, answerApplication);
    routes.on(CG_DELETE_FRIEND, deleteFriend);
    routes.command("消息", "清空好友", [](Call& call) {
        call.state<Friends>().ids.clear();
        call.tip("好友已清空");
    });
}

} // namespace brisko::sandbox
