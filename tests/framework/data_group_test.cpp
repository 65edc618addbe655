/*
 * Checks a list whose rows follow an observable collection of ships. Changes to fleet reach the
 * list, which creates, reuses or drops rows, and each row draws its ship's id, which shownIds
 * reads back. Choices arrive in chosen as ids, with 0 for no item. Replacing the whole collection
 * is followed by validate, whereas single additions and removals are expected to show at once.
 */
#include "framework/ui/containers/DataGroup.h"
#include "framework/ui/containers/ItemRender.h"
#include "tests/support/ToolkitTest.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ship {
    int id;
};
using Ships = std::vector<std::shared_ptr<Ship>>;

Ships ships(std::initializer_list<int> ids) {
    Ships made;
    for (const int id : ids)
        made.push_back(std::make_shared<Ship>(Ship{id}));
    return made;
}

class ShipRow : public Row<Ship> {
public:
    int shownId = 0;

private:
    // The fixed tile gives each row a height of 50; with the gap of 10, the third row starts at 2
    // * 60 = 120.
    void createChildren() override { add<Tile>({}, 200, 50); }
    void draw(const Ship& ship) override { shownId = ship.id; }
};

class DataGroupTest : public ToolkitTest {
protected:
    DataGroupTest() {
        list->setDataProvider(fleet);
        list->onChangeCallBK = {screen,
                                [this](const ListItem& item) { chosen.push_back(item ? item.record<Ship>()->id : 0); }};
        validate();
    }

    ShipRow* row(int index) const { return list->rowAt<ShipRow>(index); }

    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (int index = 0; index < list->numChildren(); ++index) {
            // Each reading also checks that row numbers have no gaps and that only the row at
            // selectedIndex is marked, so these rules hold after every change tested.
            EXPECT_EQ(row(index)->index(), index);
            EXPECT_EQ(row(index)->selected(), index == list->selectedIndex());
            ids.push_back(row(index)->shownId);
        }
        return ids;
    }

    Ref<ArrayList<std::shared_ptr<Ship>>> fleet = make<ArrayList<std::shared_ptr<Ship>>>(ships({1, 2, 3}));
    DataGroup* list = screen->add<DataGroup>({}, Layout::vertical(10))->rows<ShipRow>();
    std::vector<int> chosen;
};

TEST_F(DataGroupTest, ReusesItsRowsUntilTheFactoryChanges) {
    std::vector<int> disposed;
    list->disposeCall = {screen,
                         [&](IItemRender&, const ListItem& item) { disposed.push_back(item.record<Ship>()->id); }};
    const Weak<ShipRow> third = row(2);
    EXPECT_EQ(third->y(), 120);

    // Going from three ships to two disposes of the third row, but the object is kept: it comes
    // back at the same index when four ships arrive. Only a new factory destroys it.
    fleet->setSource(ships({4, 5}));
    validate();
    EXPECT_THAT(shownIds(), ElementsAre(4, 5));
    list->setItems(ships({6, 7, 8, 9}));
    validate();
    EXPECT_THAT(shownIds(), ElementsAre(6, 7, 8, 9));
    EXPECT_EQ(row(2), third.get());

    list->rows<ShipRow>();
    validate();
    EXPECT_FALSE(third);
    EXPECT_THAT(disposed, ElementsAre(3));
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(DataGroupTest, ATapSelectsOnceAndASilentChoiceTellsNobody) {
    tap(row(1));
    tap(row(1));
    list->setSelectedIndex(2);
    validate();
    EXPECT_TRUE(row(2)->selected());
    EXPECT_FALSE(row(1)->selected());
    list->select(5);
    validate();
    EXPECT_EQ(list->selectedIndex(), -1);
    tap(row(0));
    list->setDataProvider(nullptr);
    validate();
    // The first tap reports 2 and its repetition nothing. setSelectedIndex is silent, select(5) is
    // out of range and clears the choice with 0, the next tap reports 1, and dropping the provider
    // ends with 0.
    EXPECT_THAT(chosen, ElementsAre(2, 0, 1, 0));
    EXPECT_EQ(list->numChildren(), 0);
}

TEST_F(DataGroupTest, RowsAndSelectionFollowSingleChangesAtOnce) {
    tap(row(1));
    // Inserting in front moves the selected ship 2 from index 1 to 2, and the selection must move
    // along.
    fleet->addItemAt(ships({9})[0], 0);
    EXPECT_THAT(shownIds(), ElementsAre(9, 1, 2, 3));
    fleet->removeItemAt(1);
    fleet->getItemAt(0)->id = 8;
    // The list can't see a change inside a ship, so the collection has to announce it before the
    // row draws 8.
    fleet->updataItemAt(0);
    EXPECT_THAT(shownIds(), ElementsAre(8, 2, 3));
    // This removes the selected ship, which is why chosen ends with a 0.
    fleet->removeItemAt(1);
    fleet->addItem(ships({4})[0]);
    validate();
    EXPECT_THAT(shownIds(), ElementsAre(8, 3, 4));
    EXPECT_THAT(chosen, ElementsAre(2, 0));
}

TEST_F(DataGroupTest, ChangesMadeBeforeARebuildOrByItsListenersAreNotLost) {
    fleet->removeAll();
    fleet->addItem(ships({7})[0]);
    validate();
    EXPECT_THAT(shownIds(), ElementsAre(7));

    // The source is replaced while the list is still announcing the selection, and the rows must
    // end up showing the new ships.
    list->addEventListener(DataGroup::SELECT, screen, [this] {
        if (list->selectedIndex() == 0)
            fleet->setSource(ships({5, 6}));
    });
    tap(row(0));
    EXPECT_THAT(shownIds(), ElementsAre(5, 6));
}

TEST_F(DataGroupTest, ARowMayDestroyItsListInsideItsOwnTap) {
    const Weak<DataGroup> watched = list;
    row(0)->addEventListener(MouseEvent::CLICK, screen, [this] { screen->removeAllChild(); });
    tap(row(0));
    EXPECT_FALSE(watched);
    // The collection outlives the list, so this change would reach a destroyed observer if the
    // list had not let go of it.
    fleet->removeAll();
}

TEST_F(DataGroupTest, RefusesAnythingButRows) {
    EXPECT_THROW(list->add<Tile>(), std::invalid_argument);
}

} // namespace
} // namespace brisko::test
