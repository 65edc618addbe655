#include "model/records/SocialRecords.h"
#include "net/SpreadMessages.h"
#include "platform/device/Clipboard.h"
#include "tests/scenario/Scenario.h"

namespace brisko::test {
namespace {

class Referrals : public Scenario {
protected:
    void open() {
        enterWorld();
        tap("推广", 2 * PAUSE);
    }
};

TEST_F(Referrals, TheCodeIsCopiedAndTheRebateDrawn) {
    open();
    EXPECT_EQ(textOf("gameNike"), ROLE);
    shot("spreader-code");
    tap("copyBtn");
    EXPECT_EQ(Clipboard::text(), "BK100001");

    EXPECT_EQ(textOf("allStonLabel"), "720");
    EXPECT_EQ(textOf("currStone"), "72");
    tap("getBtn");
    EXPECT_EQ(sent(CG_DRAW_SPREADER_DIAMOND).size(), 1u);
    EXPECT_EQ(textOf("currStone"), "0");
    EXPECT_EQ(textOf("cumuDrawNum"), "72");
    EXPECT_FALSE(enabled("getBtn"));
    tap("desSpread");
    shot("spreader-rules");

    tap("btnClose1", 100);
    EXPECT_FALSE(shows("SpreaderPanel") || shows("MainLayer"));
    wait();
    EXPECT_TRUE(shows("MainLayer"));
}

TEST_F(Referrals, TheOtherTabsAskForTheirListsEachTimeTheyAreChosen) {
    open();
    tap("推广奖励");
    tap("推广奖励");
    EXPECT_EQ(textOf("needIntegral"), "210");
    EXPECT_FALSE(enabled("getBtn#2"));
    shot("spreader-rewards");
    tap("getBtn#1");
    EXPECT_EQ(sent(CG_DRAW_SPREADER_REWARD), std::vector{std::tuple(2)});
    EXPECT_FALSE(enabled("getBtn#1"));
    fromServer([](sandbox::Call& call) {
        call.send(GC_SPREAD_REWARD_INFO, -3, "", {share(SpreaderRewardData{1, -1, "奖", 2})});
    });
    EXPECT_FALSE(enabled("getBtn"));

    tap("我的推广");
    EXPECT_EQ(count("nickNameLable"), 6);
    EXPECT_EQ(textOf("provideJFLable#1"), "20");
    EXPECT_EQ(textOf("stoneLable#1"), "120");
    shot("spreader-players");
    fromServer([](sandbox::Call& call) { call.send(GC_SPREAD_LIST, 0, {}); });
    EXPECT_FALSE(shows("nickNameLable"));
    shot("spreader-nobody");

    tap("btnClose1");
    tap("推广", 2 * PAUSE);
    EXPECT_TRUE(shows("copyBtn"));
    EXPECT_EQ(sent(CG_SPREADER_MAIN_UI).size(), 2u);
    EXPECT_EQ(sent(CG_SPREAD_REWARD_INFO).size(), 1u);
    EXPECT_EQ(sent(CG_SPREAD_LIST).size(), 1u);
}

} // namespace
} // namespace brisko::test
