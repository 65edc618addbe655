/*
 * Pins messages down to their bytes: bodies are encoded and decoded against literal hex, sent
 * requests are caught in HeldHttp, and the listing of declared messages is compared with a digest.
 * Numbers go high byte first, and texts and lists carry a 16-bit length in front. The literals
 * hold the layout still even where encoder and decoder would change together.
 */
#include "framework/net/HTTPService.h"
#include "net/AllMessages.h"
#include "net/Codec.h"
#include "net/ProtocolListing.h"
#include "tests/support/HeldHttp.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace brisko {
namespace {

QByteArray hex(const char* digits) {
    // fromHex skips the spaces, which merely mark where fields end.
    return QByteArray::fromHex(digits);
}

TEST(Codec, RequestsHaveTheirLiteralBytes) {
    const Long seven(0, 7);
    const Long huge(0x80000001, 9);
    // "船a" is three UTF-8 bytes plus one, hence the length 4. 0x10002 goes into a 16-bit field and
    // keeps its low half, 0002. A {} becomes eight zero bytes where a Long is due and a zero count
    // where a list is due.
    const std::pair<QByteArray, const char*> cases[] = {
        {encodeBody(CG_ENTER_SCENE), ""},
        {encodeBody(CG_CREATE_ROLE, "船a", ""), "0004 e888b9 61  0000"},
        {encodeBody(CG_QUEST_EXEC_NEW, 3, 2, 15), "00000003 00000002 0000000f"},
        {encodeBody(CG_CARD_INFO, 0x10002, -1), "0002 ffffffff"},
        {encodeBody(CG_EXPLORE_FRIEND_SET, {seven, huge}), "0002 0000000000000007 8000000100000009"},
        {encodeBody(CG_QUERY_CARD_ENTITY_LIST, 21, {}, {3}, 6), "00000015 0000000000000000 0001 0003 0006"},
        {encodeBody(CG_CARD_SACRIFICE, seven, {huge}, 1), "0000000000000007 0001 8000000100000009 01"},
        {encodeBody(CG_SET_SELECT_POLICY, {true, false}, {}, -1), "0002 01 00 0000 ffff"},
        {encodeBody(CG_MAKE_FRIEND_REPLY, seven, 1, huge), "0000000000000007 00000001 8000000100000009"},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(body.toHex(), hex(expected).toHex());
}

// The byte c8 is 200 unsigned but comes out as -56. The trailing abcd lies past the last field.
TEST(Codec, NarrowIntegersKeepTheirSignAndSurplusBytesAreIgnored) {
    const auto [code, needExp, offerExp, cost, commit] =
        decodeBody(GC_CARD_SACRIFICE_RESPONSE, hex("c8 00000001 00000002 fffffffd 01  abcd"));
    EXPECT_EQ(std::tie(code, needExp, offerExp, cost, commit), std::tuple(-56, 1, 2, -3, 1));
}

// ffff is the count -1. No entries are read, so the total starts right behind it.
TEST(Codec, ANegativeCountIsAnEmptyList) {
    const auto [friends, total] = decodeBody(GC_EXPLORE_FRIEND_LIST, hex("ffff 00000005"));
    EXPECT_TRUE(friends.empty());
    EXPECT_EQ(total, 5);
}

TEST(Codec, TheCatalogueCardEndsBeforeSacrificeType) {
    const QByteArray fields =
        hex("0000000000000009 0001 000141 0000 0000 0005 00000001 00000002 00000003 0000 0002 0004"
            "0000000a 0000000b 0000000c 00000000 0000 0000 0000 0000 000003e8");
    const QByteArray stars = hex("00000002 00000005");

    const auto [card, growth] = decodeBody(GC_CARD_IDENTIFY_INFO, fields + stars);
    EXPECT_EQ(card->name, "A");
    EXPECT_EQ(card->health, 12);
    EXPECT_EQ(card->resurrectNeedTime, 1000);
    EXPECT_EQ(card->sacrificeType, 0);
    EXPECT_EQ(growth->growth, 2);
    EXPECT_EQ(growth->maxGrowth, 5);

    // The sacrifice type was absent from the bytes and read as 0. Setting it leaves this message
    // unchanged, while the panel message writes it as 00000003 after the same fields.
    card->sacrificeType = 3;
    EXPECT_EQ(encodeBody(GC_CARD_IDENTIFY_INFO, card, growth), fields + stars);
    EXPECT_EQ(encodeBody(GC_SHOW_CARD_INFO_PANEL, card, 1, growth), fields + hex("00000003 01") + stars);
}

// The first quest's card list is a bare 0000. Decoding must consume exactly those two bytes, or
// the second quest would start at the wrong place.
TEST(Codec, ListsNestInsideRecordsBothWays) {
    const QByteArray body = hex("000154 00000002 0002"
                                "00000001 00000007 000161 00000005 00000064 00000003 0000"
                                "00000001 00000008 000162 00000006 00000000 00000001 0001"
                                "0002 000163 0000 0000 0004 00000001 0000 0000 00000000 00000009 00000000 0000 0001");
    const auto [towerName, bgId, quests] = decodeBody(GC_TOWER_QUEST_LIST, body);
    ASSERT_EQ(quests.size(), 2u);
    EXPECT_TRUE(quests[0]->cardList.empty());
    EXPECT_EQ(quests[1]->questId, 8);
    ASSERT_EQ(quests[1]->cardList.size(), 1u);
    EXPECT_EQ(quests[1]->cardList[0]->attack, 9);
    EXPECT_EQ(encodeBody(GC_TOWER_QUEST_LIST, towerName, bgId, quests), body);
}

TEST(Codec, AnEmptyTutorialStepTakes126Bytes) {
    // The two numbers and the list count take the first six bytes.
    EXPECT_EQ(encodeBody(GC_SHOW_GUIDE, 1, 2, {share(GuideStepInfoData{})}).size(), 6 + 126);
}

TEST(Request, LeavesAtOnceWhileItsTwinWaitsForTheFlush) {
    test::HeldHttp http;
    HTTPService::getInstance().setHeader({});

    CardCGMessage::CG_QUERY_CARD_ENTITY_LIST_CACHE(0, {}, {}, 0);
    CardCGMessage::CG_QUERY_SELECT_POLICY_CACHE();
    ItemCGMessage::CG_USE_ITEM(5);
    HTTPService::getInstance().flush();

    // CG_USE_ITEM is called last but leaves first; the two cached requests wait for flush and
    // share one body. Each message opens with a length that counts itself and the code: 0008
    // covers 2 + 2 + 4 bytes.
    ASSERT_EQ(http.count(), 2u);
    EXPECT_EQ(http.request(0).body, hex("0008 0612 00000005"));
    EXPECT_EQ(http.request(1).body, hex("0014 08d7 00000000 0000000000000000 0000 0000  0004 08d4"));
}

// 21846 characters of three bytes make 65538, past the 65535 that a 16-bit text length can hold.
// List counts are signed, so 32768 is one too many.
TEST(Request, ATextOrListTooLongForItsLengthIsNotSent) {
    test::HeldHttp http;
    GamefuncCGMessage::CG_GM_FUNC(1, QString(21846, u'船'));
    CardCGMessage::CG_SET_SELECT_POLICY(List<bool>(32768), {}, 0);
    EXPECT_EQ(http.count(), 0u);
}

TEST(ProtocolListing, ListsEveryDeclaredMessageWithItsRecordsFlattened) {
    const QString listing = QString::fromStdString(protocolListing());
    EXPECT_EQ(MessageType::entries().size(), 404u);
    EXPECT_EQ(listing.count(" CG_"), 136);
    EXPECT_EQ(listing.count(" GC_"), 167);
    // The newlines at both ends make a match cover the whole line, so a field added at its end
    // fails too.
    for (const char* line : {
             "\n862 CG_ENTER_SCENE\n",
             "\n864 GC_USER_INFO long long str s32 s32 s32 s32 s32 s32 s32 s32 s32 s32\n",
             "\n2259 CG_SET_SELECT_POLICY [ bool ] [ bool ] s16\n",
             "\n2261 GC_SELECT_POLICY long [ str ] [ str ] [ str ] [ s8 ] [ s8 ] s16\n",
             "\n5503 GC_QUERY_TREASURE_INFO_RESPONSE s32 str s32 s16 s32 [ s32 str s32 ]\n",
             "\n10656 GC_TOWER_MODEL_LIST [ s32 ]\n",
         })
        EXPECT_TRUE(listing.contains(line)) << line;
}

// The sandbox speaks whatever is declared, so no other test notices a field that was added to a record or resized.
TEST(ProtocolListing, IsTheOneThatServersSpeak) {
    // Message names are part of the listing, so renaming one changes the digest just as resizing a
    // field does.
    EXPECT_EQ(QCryptographicHash::hash(protocolListing(), QCryptographicHash::Md5).toHex(),
              "c872d506bc0342f1d75c5c5f3bf89d6c")
        << "The wire has changed. Compare `brisko-sandbox --protocol` before and after; if that is meant, renew this.";
}

} // namespace
} // namespace brisko
