/*
 * Feeds server messages to the client's receivers and checks what the rest of the client gets to
 * see of them. A message enters through receive, which takes values, or receiveBytes, which takes
 * the raw wire form; hear collects what is then published as tuples, one for each event. The
 * checks cover the ways in which the published values differ from the received ones: reordered,
 * dropped, combined into cards or withheld. Others look at the models a message changes or at the
 * request it triggers. A listener has to be set up by hear before the message is received.
 */
#include "framework/net/HTTPService.h"
#include "handler/CardHandler.h"
#include "handler/PlayerHandler.h"
#include "model/cards/CardData.h"
#include "model/ids/RoleProperties.h"
#include "model/player/GameFuncModelLocator.h"
#include "model/player/PlayerModelLocator.h"
#include "tests/handler/Replies.h"
#include "view/recharge/RechargePanel.h"

#include <gmock/gmock.h>

namespace brisko {
namespace {

using Reactions = test::Replies;
using std::tuple;
using testing::ElementsAre;

Shared<GrowthInfoData> stars(int lit) {
    return share(GrowthInfoData{lit, 5});
}

TEST_F(Reactions, LevelUpAndMissionPassedAreReordered) {
    const auto& levelUps = hear(ApplicationCMD::GC_UP_LEVEL);
    // The wire order is 30, 120, 15, a 16-bit 1, 5, 7, 2000. The last three are published as 5,
    // 2000 and 7, with the 1 placed just before the 7.
    receiveBytes(868, QByteArray::fromHex("0000001e 00000078 0000000f 0001 00000005 00000007 000007d0"));
    EXPECT_THAT(levelUps, ElementsAre(tuple(30, 120, 15, 5, 2000, 1, 7)));

    const auto& missions = hear(ApplicationCMD::GC_MISSION_PASSED_INFO_NEW);
    // The single byte 01 sits third on the wire and is published last.
    receiveBytes(2613, QByteArray::fromHex("00000005 00000002 01 00000006 00000003"));
    EXPECT_THAT(missions, ElementsAre(tuple(5, 2, 6, 3, 1)));
}

TEST_F(Reactions, ValuesThatNoScreenNeedsAreDropped) {
    const auto& products = hear(ApplicationCMD::GC_APPCHARGE_KINDS);
    receiveBytes(876, QByteArray::fromHex("0001 000161 00025b5d"));
    EXPECT_THAT(products, ElementsAre(tuple(QString("[]"))));

    const auto& treasures = hear(ApplicationCMD::GC_QUERY_TREASURE_INFO_RESPONSE);
    // The leading 99 and the string "a" are dropped; the record that is published begins after
    // them, with the id 4.
    receiveBytes(5503, QByteArray::fromHex("00000063 000161 00000004 0000 00000000 0000"));
    EXPECT_EQ(get<0>(treasures.at(0))->treasureId, 4);

    const auto& assists = hear(ApplicationCMD::GC_QUERY_BAPTIZE_HELP_CARD_LIST);
    receive(GC_QUERY_BAPTIZE_HELP_CARD_LIST, {share(CardEntityBaptizeClientInfo{.cardCount = 6})}, 1, 0, 99);
    EXPECT_EQ(get<0>(assists.at(0)).at(0)->count, 6);
}

TEST_F(Reactions, OnlyTheFirstCardIsPublishedAndEmptyListsGiveNone) {
    const auto& cards = hear(ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO);
    const auto first = share(CardEntityClientInfo{.level = 3});
    receive(GC_CARD_ENTITY_CLIENT_INFO, {first, share(CardEntityClientInfo{})}, {1, 0}, {stars(2), stars(4)});
    // A card without a growth is not published half filled: the event still fires, with a null
    // card and the flag that was received.
    receive(GC_CARD_ENTITY_CLIENT_INFO, {first}, {1}, {});
    // With no cards there is no flag either, and 0 stands in for it.
    receive(GC_CARD_ENTITY_CLIENT_INFO, {}, {}, {stars(2)});

    ASSERT_EQ(cards.size(), 3u);
    const auto& [card, newFlag] = cards[0];
    EXPECT_EQ(tuple(card->cardEntityClientInfo->level, card->growthInfoData->growth, newFlag), tuple(3, 2, 1));
    EXPECT_EQ(cards[1], tuple(nullptr, 1));
    EXPECT_EQ(cards[2], tuple(nullptr, 0));
}

TEST_F(Reactions, EachSacrificedStateKeepsItsOwnGrowth) {
    const auto& heard = hear(ApplicationCMD::GC_CARD_SACRIFICE_PROCESS);
    // The growths arrive after the four zeros, far from their cards. Each is folded into its own
    // card, which moves the final 1 from the ninth value received to index 6 of the published
    // tuple.
    receive(GC_CARD_SACRIFICE_PROCESS, share(CardEntityClientInfo{.level = 3}), share(CardEntityClientInfo{.level = 8}),
            0, 0, 0, 0, stars(1), stars(2), 1);
    const auto& before = get<0>(heard.at(0));
    const auto& after = get<1>(heard.at(0));
    EXPECT_EQ(tuple(before->cardEntityClientInfo->level, before->growthInfoData->growth), tuple(3, 1));
    EXPECT_EQ(tuple(after->cardEntityClientInfo->level, after->growthInfoData->growth), tuple(8, 2));
    EXPECT_EQ(get<6>(heard[0]), 1);
}

TEST_F(Reactions, ARewardCardIsWrappedWithTheGrowthThatFollowsTheFigures) {
    const auto& heard = hear(ApplicationCMD::GC_QUEST_CARD_REWARD);
    // The second row holds 20 and 30, the experience and gold, followed by the growth 2 of 5. The
    // growth therefore has to be read after the figures although it belongs to the card before
    // them; 0x64 is the card's health of 100.
    receiveBytes(
        2605, QByteArray::fromHex("0001 000141 0000 0000 0003 00000001 0001 0002 00000064 00000009 00000008 0000 0000"
                                  "00000014 0000001e  00000002 00000005"));
    const auto& [card, exp, gold] = heard.at(0);
    EXPECT_EQ(tuple(card->cardEntityClientInfo->health, card->growthInfoData->growth, exp, gold),
              tuple(100, 2, 20, 30));
}

TEST_F(Reactions, TowerRewardsLoseTheirCardsButNotTheRestWhenGrowthsAreMissing) {
    const auto& heard = hear(ApplicationCMD::GC_TOWER_REWATD_LIST);
    const List<TowerCardRewardInfoData> cards{share(TowerCardRewardInfoData{.count = 3}),
                                              share(TowerCardRewardInfoData{.count = 1})};
    const List<TowerItemRewardInfoData> items{share(TowerItemRewardInfoData{})};
    receive(GC_TOWER_REWATD_LIST, cards, items, {stars(1), stars(2)}, 1);
    // Cards and growths pair by position, so an empty growth list costs the cards, while the item
    // and the restart flag still get through.
    receive(GC_TOWER_REWATD_LIST, cards, items, {}, 1);

    const auto& second = get<0>(heard.at(0)).at(1);
    EXPECT_EQ(tuple(second->count, second->growthInfoData->growth), tuple(1, 2));
    const auto& [noCards, sameItems, restart] = heard.at(1);
    EXPECT_EQ(tuple(noCards.size(), sameItems.size(), restart), tuple(0u, 1u, 1));
}

TEST_F(Reactions, ATutorialWithoutStepsIsNotPublishedButAnEmptyNoticeListIs) {
    const auto& guides = hear(ApplicationCMD::GC_SHOW_GUIDE);
    const auto& notices = hear(ApplicationCMD::GC_SYSTEM_NOTICE);
    // The guide's step list is empty, and screens are spared a tutorial with nothing to show.
    receive(GC_SHOW_GUIDE, 1, 1010, {});
    receive(GC_SYSTEM_NOTICE, {});
    EXPECT_TRUE(guides.empty());
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(Reactions, SystemMessagesReachTheChatByKind) {
    const auto& chat = hear(ApplicationCMD::CHAT);
    // Five kinds are sent and three lines reach the chat, the first plain and the other two
    // coloured.
    for (int kind : {0, 1, 3, 4, 6})
        receive(GC_SYSTEM_MESSAGE, "hi", 0x00FF00, kind);
    // 128 is the id of the system scope in the chat.
    const auto line = [](const char* text) { return tuple(128, QString(), QString(text)); };
    // The colour is printed in hexadecimal without leading zeros, so 0x00FF00 comes out as ff00.
    const auto coloured = line("<font color='#ff00'>hi</font>");
    EXPECT_THAT(chat, ElementsAre(line("hi"), coloured, coloured));
}

TEST_F(Reactions, TheHelpMenuEndsWithTheClientsNoticeEntry) {
    receive(GC_HELP_MENU_FUNC, {share(GameFuncInfo{.funID = 109})});
    // One entry came from the server; the client adds the second itself, after it.
    const auto& menu = GameFuncModelLocator::getInstance().helpFuncList->source();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[1]->funID, 118);
    EXPECT_EQ(menu[1]->funcName, "公告");
}

TEST_F(Reactions, ThePlayersRecordIsReplacedPatchedAndSparedAShortBody) {
    const auto& refreshes = hear(ApplicationCMD::USER_DELAY_TIME_UPDATE);
    // A reference to the model's holder, not to one record, so it follows the replacement made
    // below.
    const auto& player = PlayerModelLocator::getInstance().userInfo;
    // A change that arrives before the record is ignored and does not create one.
    receive(GC_PROPERTY_CHANGED_NUMBER, RoleProperties::GOLD, 1);
    EXPECT_FALSE(player.get());

    receive(GC_USER_INFO, share(UserInfo{.level = 4, .gold = 50}));
    receive(GC_PROPERTY_CHANGED_NUMBER, RoleProperties::GOLD, 70);
    // One byte is missing, so the message is discarded whole: level 4 and the patched gold of 70
    // remain, and no second refresh is published.
    receiveBytes(GC_USER_INFO.id, encodeBody(GC_USER_INFO, share(UserInfo{.level = 9})).chopped(1));
    EXPECT_EQ(tuple(player->level.get(), player->gold.get()), tuple(4, 70));
    EXPECT_EQ(refreshes.size(), 1u);
}

TEST_F(Reactions, EnteringTheWorldAsksForTheAccountUnderTheAssignedKey) {
    receive(GC_USER_UNIQUEKEY, "a", "bc");
    receive(GC_ENTER_SCENE);
    EXPECT_TRUE(PlayerModelLocator::getInstance().hasEnterSceneSuccess);
    // The two assigned strings lead the body, each behind a 16-bit length, and the request follows
    // them. Its 0004 counts four bytes, the length field itself included.
    EXPECT_EQ(http.request(0).body, QByteArray::fromHex("000161 00026263 0004 035c"));
}

TEST_F(Reactions, TheFirstCardIsPickedAtOnceDespiteTheForwardersName) {
    CardHandler::CG_PICK_INIT_RECOMMEND_CARD_CACHE(7);
    // Counted without settling the loop, so the request must have left during the call.
    EXPECT_EQ(http.count(), 1u);
}

TEST(OtherChargeAddress, AValueCannotAddAParameter) {
    // Reserved characters in a value are percent-encoded, so "s1&amount=1" remains one sid and
    // cannot override the real amount of 10.
    PlayerHandler::GC_TELEPHONE_CHARGE(Long(0, 123456), "s1&amount=1", "ios", 10, "d#");
    EXPECT_EQ(
        RechargePanel::otherchargeURL,
        "http://127.0.0.1:8640/pay/display?uid=123456&sid=s1%26amount%3D1&terminal=ios&amount=10&serverDomain=d%23");
}

} // namespace
} // namespace brisko
