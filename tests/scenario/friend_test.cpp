/*
 * Plays through the friend screens by tapping named controls against a sandbox server, then checks
 * what the controls show and which messages were sent. Each test calls open to visit the friend
 * list. A test with its own list or handlers sets them before that call, because the visit itself
 * sends the query. Replies can also be pushed through fromServer, so that the screen can be
 * checked between a request and its answer.
 */
#include "framework/ui/controls/TextArea.h"
#include "model/records/SocialRecords.h"
#include "net/MessageMessages.h"
#include "net/SocialityMessages.h"
#include "platform/input/Keyboard.h"
#include "platform/input/SoftKeyboard.h"
#include "sandbox/friends.h"
#include "tests/scenario/Scenario.h"

namespace brisko::test {
namespace {

constexpr Long FIRST_FRIEND{0, 2};
// Both text fields start with this. For a word it counts as nothing written: the counter still
// reads 60 and sending is refused. With a friend application it goes out as it stands.
const QString DEFAULT_TEXT = "船长你好，一起出海吧！";

class Friends : public Scenario {
protected:
    void open() {
        enterWorld();
        tap("好友", 2 * PAUSE);
    }

    /// The friend list is these players, without any constants.
    void serveFriends(const List<FriendInfo>& players, int total) {
        // The handler runs later, when the client asks, so it keeps its own copies of the list and
        // the total.
        server.replace(CG_QUERY_FRIENDS_LIST,
                       [=](sandbox::Call& call) { call.send(GC_QUERY_FRIENDS_LIST_RESPONSE, players, total); });
    }

    static void type(const QString& text) {
        Keyboard::type(text);
        wait(100);
    }
};

TEST_F(Friends, AreListedAPageAtATimeAndAfreshOnEachVisit) {
    open();
    EXPECT_EQ(textOf("txtFriendNum"), "好友：12/20");
    EXPECT_EQ(count("FriendItemRender"), 10);
    shot("friend-list");

    tap("显示更多");
    EXPECT_EQ(count("FriendItemRender"), 12);
    EXPECT_FALSE(shows("显示更多"));

    tap("btnCommunion#11");
    tap("btnLeaveWord");
    goHome();
    tap("好友", 2 * PAUSE);
    // Each query carries the number of rows already held: 0 on arrival, 10 for the second page,
    // and 0 again on the next visit, which starts over with a single page.
    EXPECT_EQ(sent(CG_QUERY_FRIENDS_LIST), (std::vector<std::tuple<int>>{{0}, {10}, {0}}));
    EXPECT_EQ(count("FriendItemRender"), 10);
    EXPECT_FALSE(shows("leaveWordPanel") || shows("communionPanel") || shows("maskImage"));
}

TEST_F(Friends, AWordMustBeWrittenAndIsCounted) {
    open();
    tap("btnCommunion#0");
    shot("friend-actions");
    tap("btnLeaveWord");
    EXPECT_EQ(textOf("txtCaption1"), "给北风之子留言");
    EXPECT_EQ(textOf("txtLeavingNum"), "60");
    shot("friend-word");
    expectDialogTitle("leaveWordPanel", "txtCaption1");

    tap("btnSend1");
    EXPECT_EQ(textOf("groupTips"), "请先写下留言");
    tap("txtInput");
    tap("btnSend1");
    EXPECT_TRUE(sent(CG_SEND_SOCIALITY_NORMAL_MESSAGE).empty());

    tap("txtInput");
    type("今晚出海吗");
    EXPECT_EQ(textOf("txtLeavingNum"), "55");
    tap("txtInput");
    // Five characters left 60 - 5 = 55 places, so only 55 of these 70 are taken. The second tap on
    // the field keeps the earlier text, as the sent message shows.
    type(QString(70, u'浪'));
    EXPECT_EQ(textOf("txtLeavingNum"), "0");
    shot("friend-word-typed");

    tap("btnSend1");
    EXPECT_EQ(sent(CG_SEND_SOCIALITY_NORMAL_MESSAGE).at(0),
              std::tuple(FIRST_FRIEND, "今晚出海吗" + QString(55, u'浪')));
    EXPECT_EQ(textOf("groupTips"), "留言已送出");
    EXPECT_FALSE(shows("leaveWordPanel"));
    // The actions panel is still open beneath the closed one and keeps the mask.
    EXPECT_TRUE(shows("maskImage"));

    tap("btnLeaveWord");
    EXPECT_EQ(textOf("txtInput"), DEFAULT_TEXT);
    tap("leaveWordPanel > btnClose2");
    tap("communionPanel > btnClose1");
    EXPECT_FALSE(shows("maskImage"));
}

TEST_F(Friends, TheButtonsOfAWordStayAboveTheSoftKeyboard) {
    open();
    tap("btnCommunion#0");
    tap("btnLeaveWord");
    // The keyboard covers y = 528 down to 528 + 432 = 960, so the lower edge of each button must
    // land on 528. The input field gives up the room, with a height of 160 instead of 564.
    SoftKeyboard::setRect({0, 528, 640, 432});
    wait();
    shot("friend-keyboard");
    for (const char* button : {"btnSend1", "leaveWordPanel > btnClose2"})
        EXPECT_EQ(find(button).y() + find(button).height(), 528);
    EXPECT_EQ(find("txtInput").height(), 160);

    SoftKeyboard::setRect({});
    EXPECT_EQ(find("btnSend1").y(), 749);
    EXPECT_EQ(find("txtInput").height(), 564);
}

TEST_F(Friends, ATextTooLongForAMessageIsRefusedAndKept) {
    serveFriends({share(FriendInfo{FIRST_FRIEND, "北风之子"})}, 1);
    open();
    const auto expectRefusal = [](const char* input, const char* button, const QString& text) {
        wait(3100);
        find<TextInput>(input).setText(text);
        tap(button);
        EXPECT_EQ(textOf("groupTips"), "内容太长了，请删减后再试") << button;
        EXPECT_EQ(find<TextInput>(input).text(), text) << button;
    };

    tap("btnCommunion");
    tap("btnLeaveWord");
    EXPECT_EQ(textOf("txtLeavingNum"), "0");
    // Each character takes three bytes in UTF-8: 21,843 make 65,529, just within a 16-bit length
    // of 65,535, but the rest of the message no longer fits beside them. The 22,000 used below
    // make 66,000 and exceed the length itself.
    expectRefusal("txtInput", "btnSend1", QString(21'843, u'浪')); // The text fits its length, but not the frame.
    tap("leaveWordPanel > btnClose2");
    tap("btnClose2");

    tap("btnAddFriend");
    expectRefusal("txtSearch", "btnSearch", QString(22'000, u'浪'));
    tap("btnInvite#0");
    expectRefusal("txtInput", "btnSend2", QString(22'000, u'浪'));
    EXPECT_TRUE(sent(CG_SEND_SOCIALITY_NORMAL_MESSAGE).empty());
    EXPECT_TRUE(sent(CG_QUERY_RECOMMEND_FRIEND_BY_NAME).empty());
    EXPECT_TRUE(sent(CG_MAKE_FRIEND_APPLICATION).empty());
}

TEST_F(Friends, AFriendIsDeletedAfterAQuestionAndTheServersWord) {
    const QString name = "<b>黑&潮</b>";
    serveFriends({share(FriendInfo{FIRST_FRIEND, name, INT_MAX, INT_MIN, -1})}, 1);
    // This handler answers nothing, so the deletion stays pending until the test sends the reply
    // itself.
    server.replace(CG_DELETE_FRIEND, [](sandbox::Call&) {});
    open();
    fromServer(sandbox::sendFriendConstants);
    EXPECT_EQ(textOf("txtName"), name);

    tap("btnCommunion");
    tap("btnDeleteFriend");
    EXPECT_TRUE(textOf("Alert").contains(name));
    shot("friend-delete");
    tap(alert::CANCEL);
    EXPECT_TRUE(sent(CG_DELETE_FRIEND).empty());

    tap("btnDeleteFriend");
    tap(alert::OK);
    EXPECT_EQ(sent(CG_DELETE_FRIEND), std::vector{std::tuple(FIRST_FRIEND)});
    EXPECT_FALSE(shows("communionPanel") || shows("maskImage"));

    // A reply for an id that is not listed still sets the total to 7 but must leave the row alone.
    // The next reply names the listed friend and empties the list.
    fromServer([](sandbox::Call& call) { call.send(GC_DELETE_FRIEND_RESPONSE, Long(0, 99), 7); });
    EXPECT_EQ(textOf("txtFriendNum"), "好友：7/20");
    EXPECT_EQ(count("FriendItemRender"), 1);

    fromServer([](sandbox::Call& call) { call.send(GC_DELETE_FRIEND_RESPONSE, FIRST_FRIEND, 0); });
    EXPECT_TRUE(textOf("groupNoFriendShow").contains("独自远航"));
    shot("friend-none");
}

TEST_F(Friends, ALineupOpensOverTheActions) {
    open();
    tap("btnCommunion#0");
    tap("btnSeeLineup");
    EXPECT_TRUE(textOf("arrayView").contains("北风之子"));
    shot("friend-lineup");
    tap("arrayView > closeButton");
    EXPECT_TRUE(shows("communionPanel") && shows("maskImage"));
    tap("btnClose2");
    EXPECT_FALSE(shows("maskImage"));
}

TEST_F(Friends, StrangersAreRecommendedFoundAndAppliedTo) {
    open();
    tap("btnAddFriend");
    EXPECT_EQ(count("btnInvite"), 5);
    EXPECT_FALSE(shows("btnCommunion"));
    EXPECT_TRUE(reads("从推荐中挑选"));
    shot("friend-search");

    const QString first = textOf("txtName#0");
    tap("换一批");
    EXPECT_NE(textOf("txtName#0"), first);
    tap("btnSearch");
    tap("btnBack");
    tap("btnAddFriend");
    EXPECT_EQ(sent(CG_QUERY_RECOMMEND_FRIENDS_LIST).size(), 3u);

    fill("txtSearch", "珊瑚 ");
    tap("btnSearch");
    // The journal holds this one search only, so the earlier tap with an empty field sent none.
    // The trailing space goes out as typed.
    EXPECT_EQ(sent(CG_QUERY_RECOMMEND_FRIEND_BY_NAME), std::vector{std::tuple(QString("珊瑚 "))});
    EXPECT_EQ(textOf("txtName"), "珊瑚姑娘");
    EXPECT_FALSE(shows("换一批"));

    tap("btnInvite");
    shot("friend-apply");
    tap("btnSend2");
    EXPECT_EQ(sent(CG_MAKE_FRIEND_APPLICATION), std::vector{std::tuple(Long(0, 3), DEFAULT_TEXT)});
    EXPECT_EQ(textOf("groupTips"), "好友申请已发出");
    EXPECT_FALSE(shows("FriendItemRender"));
    EXPECT_TRUE(shows("换一批"));
    shot("friend-nobody");

    goHome();
    tap("好友", 2 * PAUSE);
    EXPECT_EQ(textOf("txtFriendNum"), "好友：13/20");
    tap("btnAddFriend");
    EXPECT_EQ(sent(CG_QUERY_RECOMMEND_FRIENDS_LIST).size(), 4u);
}

} // namespace
} // namespace brisko::test
