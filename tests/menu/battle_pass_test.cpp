/*
 * Checks that battle pass progress changed through the manager is saved as JSON and read back with
 * bad entries sorted out, and that a pass is active only between its two dates.
 */
#include "menu/battle_pass/battle_pass_data.h"

#include "meta_fixture.h"

namespace {

class BattlePassTest : public meta_test::MetaTest {
protected:
    game::GameBattlePassManager passes;
};

TEST_F(BattlePassTest, ProgressSavesAndReadsItsJSON) {
    passes.AddPoint("season", 4);
    // 4 - 10 would be -6; points stop at 0.
    passes.AddPoint("season", -10);
    EXPECT_EQ(passes.GetPoint("season"), 0);
    passes.SetIsBasicClaimed("season", 2, true);
    // Claiming a level twice stores it once: basic_map is [2].
    passes.SetIsBasicClaimed("season", 2, true);
    passes.SetIsPremiumClaimed("season", 1, false);
    passes.SetIsPremium("season", true);
    EXPECT_EQ(File("BattlePass.dat"),
              R"([{"name":"season","is_premium":true,"point":0,"basic_map":[2],"premium_map":[]}])");
    game::BattlePassPersonalData record;
    // The entry without a name is dropped, missing fields take defaults, and the repeated 1
    // collapses.
    record.Deserialize(R"([{"point":9},{"name":"other"},{"name":"season","point":7,"basic_map":[1,1]}])");
    EXPECT_EQ(record.ProgressMap.Size(), 2u);
    EXPECT_EQ(record.SafeGetProgress("season").Point, 7);
    EXPECT_EQ(record.SafeGetProgress("season").ClaimedBasicMap, (std::vector<int>{1}));
    EXPECT_EQ(record.SafeGetProgress("other").Point, 0);
}

TEST_F(BattlePassTest, ActiveWindowAndRemoteDates) {
    game::BattlePassData pass;
    pass.PassName = "season";
    pass.IsEnabled = true;
    pass.StartDateTimeStr = "01/01/2025 00:00:00";
    pass.EndDateTimeStr = "31/12/2025 23:59:59";
    SetNow(2025, 12, 31, 23, 59, 59);
    EXPECT_TRUE(pass.IsEventActive());
    Advance(1);
    EXPECT_FALSE(pass.IsEventActive());
    // The start is in the wrong format and keeps its old value, while the valid end moves on, so 1
    // January 2026 falls inside.
    pass.UpdateData("season", true, "2026-01-01", "31/12/2026 23:59:59");
    EXPECT_EQ(pass.StartDateTimeStr, "01/01/2025 00:00:00");
    EXPECT_TRUE(pass.IsEventActive());
    pass.StartDateTimeStr = "garbage";
    EXPECT_FALSE(pass.IsEventActive());
}

}  // namespace
