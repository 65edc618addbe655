/*
 * Checks how the different card records of the server's messages are converted into the one card
 * form that the screens use. The single-card conversions choose which figures survive, depending
 * on the card's kind and equipment type. The wrap functions then join cards with their growths,
 * which arrive as a separate list.
 */
#include "model/cards/CardHelper.h"
#include "model/records/AdventureRecords.h"
#include "model/records/CardRecords.h"
#include "model/records/ShopRecords.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

using Figures = std::array<int, 4>;

// The order is attack, armor, health and the extra value, and the table below relies on it.
Figures figuresOf(const Shared<CardEntityClientInfo>& card) {
    return {card->attack, card->armor, card->health, card->additionalValue};
}

TEST(CardHelper, AHeroKeepsThreeFiguresAndEquipmentTheOneOfItsKind) {
    const struct {
        int kind, equipmentType;
        // The inputs are attack 7, defence 8 and health 9, all different, so a swapped figure
        // shows. Kind 1 keeps the three; kind 2 moves one into the extra value, picked by
        // equipment types 1 to 3, and type 4 picks none. For kind 3 the two conversions differ: a
        // drawn card gets no figure, a reward is treated like equipment and gets 7.
        Figures drawn, reward;
    } cases[] = {
        {1, 0, {7, 8, 9, 0}, {7, 8, 9, 0}}, {2, 1, {0, 0, 0, 7}, {0, 0, 0, 7}}, {2, 2, {0, 0, 0, 8}, {0, 0, 0, 8}},
        {2, 3, {0, 0, 0, 9}, {0, 0, 0, 9}}, {2, 4, {0, 0, 0, 0}, {0, 0, 0, 0}}, {3, 1, {0, 0, 0, 0}, {0, 0, 0, 7}},
    };
    for (const auto& [kind, equipmentType, drawn, reward] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << ", equipment " << equipmentType);
        const GashaponResultInfo result{
            .cardKind = kind, .equipmentType = equipmentType, .hp = 9, .attack = 7, .defence = 8};
        const CardRewardInfoData won{
            .type = kind, .originalHealth = 9, .attack = 7, .armor = 8, .equipmentType = equipmentType};
        EXPECT_EQ(figuresOf(CardHelper::gashapon2cardentity(result)), drawn);
        EXPECT_EQ(figuresOf(CardHelper::cardreward2cardentity(won)), reward);
    }
}

TEST(CardHelper, CardsPairWithGrowthByPositionOrNotAtAll) {
    const List<TowerCardRewardInfoData> rewards{share(TowerCardRewardInfoData{.name = "a", .count = 2}),
                                                share(TowerCardRewardInfoData{.name = "b", .count = 3})};
    const List<GrowthInfoData> growths{share(GrowthInfoData{1, 5}), share(GrowthInfoData{2, 5})};

    const auto cards = CardHelper::wrapAll(rewards, growths);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1]->cardEntityClientInfo->name, "b");
    EXPECT_EQ(cards[1]->growthInfoData, growths[1]);
    EXPECT_EQ(cards[1]->count, 3);

    // Two cards with one growth give no cards at all, not a shortened list, since a wrong pairing
    // could not be noticed later.
    EXPECT_TRUE(CardHelper::wrapAll(rewards, {growths[0]}).empty());
    EXPECT_FALSE(CardHelper::wrapFirst({}, growths));
    EXPECT_FALSE(CardHelper::wrapFirst({cards[0]->cardEntityClientInfo}, {}));
}

TEST(CardHelper, AnAssistCardShowsItsSmallPictureAndHowManyAreHeld) {
    // Assist cards come without growths, so this form of wrapAll has no length to match and leaves
    // the growth null.
    const auto cards = CardHelper::wrapAll({share(CardEntityBaptizeClientInfo{.smallIconId = "31", .cardCount = 4})});
    EXPECT_EQ(cards.at(0)->cardEntityClientInfo->largeIcon, "31");
    EXPECT_EQ(cards.at(0)->count, 4);
    EXPECT_FALSE(cards.at(0)->growthInfoData);
}

} // namespace
} // namespace brisko
