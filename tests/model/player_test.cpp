/*
 * Checks how the player model takes in single figures from the server and how it tells its
 * observers. changeProperty maps a property id to a field of the current record, and does nothing
 * while there is no record. Resetting the player empties shared lists rather than replacing them.
 */
#include "model/ids/RoleProperties.h"
#include "model/player/ItemModelLocator.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/LineupRecords.h"
#include "model/records/PlayerRecords.h"

#include <gmock/gmock.h>

namespace brisko {
namespace {

struct Player : testing::Test {
    PlayerModelLocator& model = PlayerModelLocator::getInstance();
};

TEST_F(Player, EachPropertyIdWritesItsOwnFigure) {
    const auto user = std::make_shared<UserInfo>();
    model.userInfo = user;
    // Every id gets a value of its own, ten times the id, so a figure written to the wrong field
    // is visible. Ids 0, 1 and 12 leave the ten figures below untouched.
    for (int id = 0; id <= 12; ++id)
        model.changeProperty(id, id * 10);

    const std::vector<int> figures{user->level,  user->curExp, user->maxExp,  user->diamond, user->gold,
                                   user->curVim, user->maxVim, user->curKill, user->maxKill, user->ifAvoidWar};
    EXPECT_THAT(figures, testing::ElementsAre(20, 30, 40, 50, 60, 70, 80, 90, 100, 110));
}

TEST_F(Player, ItemViewsSeeTheNewFigureOnceThereIsARecord) {
    std::vector<int> seen;
    ItemModelLocator::getInstance().randChgFlag.watch({unowned, [&] { seen.push_back(model.userInfo->curVim); }});
    // No record exists yet; a signal now would make the watcher read through a null record.
    model.changeProperty(RoleProperties::CURVIM, 3);

    model.userInfo = std::make_shared<UserInfo>();
    model.changeProperty(RoleProperties::CURVIM, 5);
    model.changeProperty(RoleProperties::VIP_LEVEL, 9);
    // The first 5 shows that the figure is written before the signal. The second comes from the
    // VIP level, which signals too and leaves the value as it was.
    EXPECT_THAT(seen, testing::ElementsAre(5, 5));
}

TEST_F(Player, ProductsAreMarkedOneAtATimeAndEmptiedInPlace) {
    const auto products = model.rechargeTypeList.get();
    for (const char* id : {"a", "b", "b"})
        products->addItem(share(RechargeProductEntry{.identifier = id}));
    model.setProductsState("b", true);
    // Only the first of the two entries named b is marked.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(products->getItemAt(index)->isBusy.get(), index == 1);

    model.resetPlayerData();
    // The list was fetched before the reset, so a view holding it sees it become empty.
    EXPECT_EQ(products->length(), 0);
    EXPECT_EQ(model.selectedTourGuideId, 1);
    EXPECT_EQ(model.petList->getItemAt(9)->head, 9);
}

} // namespace
} // namespace brisko
