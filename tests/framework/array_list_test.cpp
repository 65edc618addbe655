/*
 * Checks a list that reports its changes through four callbacks, and the type-erased view through
 * which code that doesn't know the item type reads it. The first test collects all callbacks in
 * one string, so their order is checked along with their number.
 */
#include "framework/core/ArrayList.h"

#include <gtest/gtest.h>

#include <string>

namespace brisko {
namespace {

TEST(ArrayList, TellsItsObserverOfEachRealChange) {
    ArrayList<int> list;
    std::string told;
    const auto tell = [&](const char* what, int value) { told += what + std::to_string(value) + " "; };
    list.itemAddCallBK = {&list, [&](const ListItem& item, int index) { tell("add", item.as<int>() + index); }};
    // The item is looked up during the callback, so the callback must run before the erasure;
    // afterwards index 0 would give 20 instead of 10. Out-of-range positions, the absent 99 and an
    // equal source leave no trace in the string.
    list.itemRemoveCallBK = {&list, [&](int index) { tell("remove", list.getItemAt(index)); }};
    list.removeAllCallBK = {&list, [&] { tell("emptied", list.length()); }};
    list.addAllCallBK = {&list, [&] { tell("filled", list.length()); }};

    list.addItem(10);
    list.addItem(20);
    list.addItemAt(30, 3);
    list.removeItem(99);
    list.removeItemAt(2);
    list.removeItem(10);
    list.setSource(list.source());
    EXPECT_EQ(list.source(), std::vector{20});
    list.setSource({1, 2, 3});
    EXPECT_EQ(told, "add10 add21 remove10 emptied0 filled3 ");
}

TEST(ArrayList, ErasedItemsCompareRecordsByIdentityAndTextsByValue) {
    struct Ship {};
    const auto ship = std::make_shared<Ship>();
    const ArrayList<std::shared_ptr<Ship>> ships({std::make_shared<Ship>(), ship});
    const ArrayListBase& erased = ships;

    EXPECT_EQ(erased.indexOfItem(ship), 1);
    EXPECT_EQ(erased.indexOfItem(std::make_shared<Ship>()), -1);
    EXPECT_EQ(erased.itemAt(1).record<Ship>(), ship);
    EXPECT_EQ(erased.itemAt(2).record<Ship>(), nullptr);
    EXPECT_EQ(ships.getItemAt(-1), nullptr);
    EXPECT_THROW(erased.itemAt(0).as<int>(), std::logic_error);
    EXPECT_TRUE(ListItem("rope") == ListItem(QString("rope")));
    // A null record equals an empty item, but 1 and true differ because their types do.
    EXPECT_TRUE(ListItem(std::shared_ptr<Ship>()) == ListItem());
    EXPECT_FALSE(ListItem(1) == ListItem(true));
}

} // namespace
} // namespace brisko
