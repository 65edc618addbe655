/*
 * Walks every card of the sample table up through its stars and compares the figures of each star
 * with those of the next, so that table data which makes a star worthless fails here.
 */
#include "sandbox/cards.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <gtest/gtest.h>

namespace brisko::sandbox {
namespace {

TEST(SampleCards, EveryStarVisiblyRaisesEveryGrowthValue) {
    test::TestSandbox server;
    server.addPlayer("drake", "德雷克");
    server.asPlayer("drake", [](Call& call) {
        for (const Row& model : call.table("cards")) {
            Card card{.modelId = model.number("id")};
            // With a maximum of 3 and a start at 0, this compares 0 with 1, 1 with 2 and 2 with 3.
            for (const int most = cardGrowth(call, card)->maxGrowth; card.growth < most; ++card.growth) {
                const Figures before = growthValuesOf(call, card);
                const Figures after = growthValuesOf(call, Card{.modelId = card.modelId, .growth = card.growth + 1});
                for (const auto& [was, is] : {std::pair{before.attack, after.attack},
                                              {before.armor, after.armor},
                                              {before.health, after.health}}) {
                    // A figure that is 0 may stay 0.
                    EXPECT_TRUE(was == 0 || is > was)
                        << model.text("name").toStdString() << ", star " << card.growth + 1;
                }
            }
        }
    });
}

} // namespace
} // namespace brisko::sandbox
