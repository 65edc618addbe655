#include "framework/net/HTTPService.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/PlayerRecords.h"
#include "net/PlayerMessages.h"
#include "sandbox/base/World.h"
#include "tests/scenario/Scenario.h"

namespace brisko::test {
namespace {

/// The parameter is the operator's compression switch.
class Compression : public Scenario, public testing::WithParamInterface<bool> {};

TEST_P(Compression, SigningInFillsTheModelsOverARealSocket) {
    server.edit([](sandbox::World& world) { world.switches.compress = GetParam(); });
    server.replace(CG_UP_LEVEL, [](sandbox::Call& call) { call.role().gold += 5; });
    enterWorld();
    ASSERT_EQ(IOSSettingsModelLocator::getInstance().compress(), GetParam());

    const auto& player = PlayerModelLocator::getInstance();
    ASSERT_TRUE(player.hasEnterSceneSuccess);
    EXPECT_EQ(player.userInfo->roleName.get(), ROLE);

    // A batch goes out plain either way, and its reply is read like any other.
    CG_UP_LEVEL_CACHE();
    CG_UP_LEVEL_CACHE();
    HTTPService::getInstance().flush();
    wait();
    EXPECT_EQ(player.userInfo->gold.get(), sandbox::Role().gold + 10);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, Compression, testing::Bool());

} // namespace
} // namespace brisko::test
