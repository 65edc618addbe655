/*
 * Opens the mailbox and handles each kind of mail: parcels, attacks, friend requests and messages
 * from friends. Some tests use the sandbox's own mails, others replace the list's reply to get
 * exact totals or odd parameters. Requests for the list are pairs of a box and the number of mails
 * to skip, and much here depends on that number staying right as mails go.
 */
#include "framework/ui/controls/BitmapImage.h"
#include "model/records/SocialRecords.h"
#include "net/MessageMessages.h"
#include "net/SocialityMessages.h"
#include "platform/input/Gestures.h"
#include "platform/input/Keyboard.h"
#include "sandbox/bag.h"
#include "sandbox/friends.h"
#include "sandbox/mail.h"
#include "tests/scenario/Battles.h"
#include "tests/scenario/Scenario.h"

namespace brisko::test {
namespace {

using Operation = MailOperationType;
using Pages = std::vector<std::tuple<int, int>>;

class Mail : public Scenario {
protected:
    void open() {
        enterWorld();
        tap("消息", 2 * PAUSE);
    }

    // Every request gets the same mails, whatever it asks to skip, and the box it named is sent
    // back. A total above the number of mails tells the client that more are to come. The handler
    // keeps its own copies, as it runs after this returns.
    void serveMail(const List<MessageEntity>& mails, int total) {
        server.replace(CG_QUERY_MESSAGE_LIST,
                       [=](sandbox::Call& call, int box, int) { call.send(GC_MESSAGE_LIST, 0, mails, total, box); });
    }

    // All of these share the id (0, 1), which a deletion must name. Title and content hold markup
    // to show whether they are taken literally.
    static Shared<MessageEntity> mail(int operation, const QString& parameter = {}) {
        return share(MessageEntity{{0, 1}, {0, 2}, 0, operation, "<b>标题</b>", "<i>&amp;", parameter, "昨天"});
    }
};

TEST_F(Mail, EachTabAsksOnceAndPages) {
    open();
    EXPECT_EQ(count("InfoItemRender"), 10);
    shot("mail-all");
    tap("显示更多");
    EXPECT_EQ(count("InfoItemRender"), 12);

    for (const char* tab : {"战斗", "好友", "系统", "战斗", "全部"}) {
        tap(QString("tabList > ") + tab);
        shot(QString("mail-") + tab);
    }
    // The tabs in the order tapped are boxes 2, 3 and 1. Going back to 2 and then to 0 asks for
    // nothing, since both are already there.
    EXPECT_EQ(sent(CG_QUERY_MESSAGE_LIST), (Pages{{0, 0}, {0, 10}, {2, 0}, {3, 0}, {1, 0}}));

    tap("tabList > 战斗");
    EXPECT_EQ(count("btnFight"), 2);
    goHome();
    server.clearJournal();
    tap("消息", 2 * PAUSE);
    // Opening the mailbox again starts afresh: the first page is asked for once more and ten mails
    // show, not the twelve from before.
    EXPECT_EQ(sent(CG_QUERY_MESSAGE_LIST), (Pages{{0, 0}}));
    EXPECT_EQ(count("infoAll > InfoItemRender"), 10);
}

TEST_F(Mail, AParcelIsPickedUpAndLeavesEveryList) {
    open();
    int rum = 0;
    asPlayer([&](sandbox::Call& call) { rum = sandbox::itemCount(call, 101); });
    tap("tabList > 系统");
    tap("btnPickup#1");
    EXPECT_EQ(textOf("groupTips"), "获得朗姆酒×3");
    asPlayer([&](sandbox::Call& call) { EXPECT_EQ(sandbox::itemCount(call, 101), rum + 3); });
    tap("btnDefaultHandle");
    EXPECT_EQ(sent(CG_MESSAGE_OPERATION).size(), 2u);

    tap("tabList > 全部");
    EXPECT_FALSE(reads("酒馆老板") || reads("港务局问卷"));
    tap("显示更多");
    // Two of the ten loaded mails are gone, so the next page starts at 8. Starting at 10 would
    // pass over two that were never shown.
    EXPECT_EQ(sent(CG_QUERY_MESSAGE_LIST).back(), std::tuple(0, 8));
    EXPECT_EQ(count("InfoItemRender"), 10);
}

TEST_F(Mail, AnAttackIsAnsweredWithABattle) {
    open();
    tap("tabList > 战斗");
    tap("btnFight#0");
    EXPECT_EQ(sent(CG_MESSAGE_OPERATION), std::vector{std::tuple(Long(0, 9))});
    finishBattle();
    EXPECT_EQ(count("btnFight"), 1);
}

TEST_F(Mail, ApplicationsAreAcceptedOrRefused) {
    open();
    tap("btnHandle#0");
    EXPECT_TRUE(textOf("txtInput").startsWith("对方说：久仰大名"));
    EXPECT_TRUE(textOf("txtLeavingNum").isEmpty());
    gestures::tap({320, 400});
    // Typing is refused because the applicant's words can be read but not changed.
    EXPECT_FALSE(Keyboard::type("改"));
    EXPECT_FALSE(shows("btnSend1") || shows("btnClose2"));
    shot("mail-application");
    expectDialogTitle("seeLeaveWordPanel", "txtFriendRequest");
    tap("btnClose1");
    EXPECT_FALSE(shows("maskImage"));

    tap("btnHandle#0");
    // The first application is accepted from the opened panel, the second refused from the list.
    // The middle number sent is 1 for yes and 0 for no.
    tap("btnSend3");
    tap("btnHandle");
    tap("btnRefuse");
    EXPECT_EQ(sent(CG_MAKE_FRIEND_REPLY),
              (std::vector{std::tuple(Long(0, 7), 1, Long(0, 11)), std::tuple(Long(0, 9), 0, Long(0, 5))}));
    EXPECT_FALSE(shows("btnHandle"));
    asPlayer([](sandbox::Call& call) { EXPECT_TRUE(sandbox::isFriend(call, 7) && !sandbox::isFriend(call, 9)); });
}

TEST_F(Mail, AWordIsAnsweredToItsSender) {
    open();
    tap("tabList > 好友");
    // The reply opens from two different buttons. The second round also shows that the field is
    // back to its hint and kept nothing of the first answer.
    for (const char* button : {"btnLeaveWord#0", "btnReply"}) {
        tap(button);
        EXPECT_EQ(textOf("txtCaption3"), "回复留言");
        EXPECT_EQ(textOf("txtInput"), "写下想说的话……");
        shot("mail-reply");
        tap("txtInput");
        Keyboard::type("好");
        tap("btnSend1");
    }
    const QString word = "好";
    EXPECT_EQ(sent(CG_SEND_SOCIALITY_NORMAL_MESSAGE),
              (std::vector{std::tuple(Long(0, 2), word), std::tuple(Long(0, 4), word)}));
}

TEST_F(Mail, AParameterNamesThePictureOrThereIsNone) {
    // The icon may be a text or a number, and other keys do no harm. Broken JSON, an array, an
    // object or a boolean gives no picture, except that a gift has a fixed one. Names that climb
    // out of the folder, plainly or percent-encoded, give none either.
    const struct {
        int operation;
        const char* parameter;
        const char* picture;
    } cases[] = {
        {Operation::PICK_UP_CARD, R"({"smallIcon":"1001"})", "card/small/1001.png"},
        {Operation::PICK_UP_CARD, R"({"smallIcon":1001})", "card/small/1001.png"},
        {Operation::PICK_UP_ITEM, R"({"smallIcon":101,"more":1})", "item/small/101.png"},
        {Operation::PICK_UP_GIFT, "{", "礼包"},
        {Operation::PICK_UP_CARD, "{", nullptr},
        {Operation::PICK_UP_CARD, "[1]", nullptr},
        {Operation::PICK_UP_ITEM, R"({"smallIcon":{}})", nullptr},
        {Operation::PICK_UP_ITEM, R"({"smallIcon":true})", nullptr},
        {Operation::PICK_UP_ITEM, R"({"smallIcon":"../../card/small/1001"})", nullptr},
        {Operation::PICK_UP_ITEM, R"({"smallIcon":"%2e%2e/%2E%2E/card/small/1001"})", nullptr},
    };
    expectWarning("leads out of its folder");
    List<MessageEntity> mails;
    for (const auto& each : cases)
        mails.push_back(mail(each.operation, each.parameter));
    // The total equals the number of mails, so all the rows are there at once.
    serveMail(mails, int(std::size(cases)));
    open();

    for (int row = 0; const auto& each : cases) {
        const auto& icon = find<BitmapImage>(QString("iconPickupItem#%1").arg(row++));
        EXPECT_EQ(icon.bitmapData() != nullptr, each.picture != nullptr) << each.parameter;
        // Where no picture is expected, the null pointer becomes a null QString, which any text
        // contains. Those rows are judged by the check above.
        EXPECT_TRUE(icon.source().text().contains(each.picture)) << each.parameter;
    }
}

TEST_F(Mail, IsShownLiterallyAndItsLastOneLeavesThePlacardOnlyWhenNoMoreAreToCome) {
    const auto deleteIt = [](sandbox::Call& call) { call.send(GC_MESSAGE_DELETED, Long(0, 1)); };
    // One mail of two, with an operation of -9, which falls back to the default look.
    serveMail({mail(-9)}, 2);
    open();
    EXPECT_EQ(textOf("txtDefaultTitle"), "<b>标题</b>");
    EXPECT_EQ(textOf("txtDefaultContent"), "<i>&amp;");
    EXPECT_EQ(textOf("txtTime"), "昨天");

    fromServer(deleteIt);
    // The list is empty, but one more mail is still to come, so the placard must wait.
    EXPECT_FALSE(shows("InfoItemRender") || shows("groupNoInfoShow"));
    shot("mail-load-more");
    serveMail({mail(Operation::READ)}, 1);
    tap("显示更多");
    EXPECT_FALSE(shows("groupDefault"));
    // Arrives unasked for box 4, which none of the tabs above asked for, just before the last mail
    // is deleted. The placard must appear all the same.
    fromServer([](sandbox::Call& call) { call.send(GC_MESSAGE_LIST, 0, {mail(0)}, 1, 4); });
    fromServer(deleteIt);
    EXPECT_TRUE(shows("groupNoInfoShow"));
    shot("mail-none");
}

} // namespace
} // namespace brisko::test
