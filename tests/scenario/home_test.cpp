#include "tests/scenario/Scenario.h"

namespace brisko::test {
namespace {

using Home = Scenario;

TEST_F(Home, ShowsThePlayersFiguresAndMenus) {
    enterWorld();
    wait(3000);
    shot("home");
    EXPECT_EQ(textOf("PlayerInfoFace"), "Lv.1 德雷克 200000 3000 120/120 10/10");
    tap("PlayerInfoFace");
    shot("detail");
}

} // namespace
} // namespace brisko::test
