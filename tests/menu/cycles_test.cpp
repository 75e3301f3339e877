// The spin wheel and the piggy bank share one cycle record.
#include <limits>
#include <tuple>

#include "engine/random.h"
#include "menu/piggy_bank/game_piggy_bank_manager.h"
#include "menu/spin/game_spin_manager.h"
#include "meta_fixture.h"

namespace {

using game::GameItem;
using game::GameItemType;

// Both managers hang on the same fixture links, so one main level, one event list and one file
// store serve them. Driving them through the same steps shows that the shared record behaves alike
// in both.
class CyclesTest : public meta_test::MetaTest {
protected:
    // The base set-up has to come first, because the managers are then given the fixture's links.
    // The refresh callback is tied to owner and counts target changes that the return value of
    // RefreshSpinData does not report.
    void SetUp() override {
        MetaTest::SetUp();
        spin.SetLinks(links);
        piggy.SetLinks(links);
        spin.RefreshChangedCallback.Connect(owner, [this](const game::SpinProgressData&) { ++refreshes; });
    }
    game::GameSpinManager spin;
    game::GamePiggyBankManager piggy;
    // Declared after the managers, so it is destroyed before them.
    engine::Object owner;
    int refreshes = 0;
};

TEST_F(CyclesTest, SpinCyclesStartRetargetAndStop) {
    mainLevel = 7;
    // Level 7 opens nothing and level 8 opens cycle 1. The return value tells whether a cycle
    // started or stopped, not whether the call did any work.
    EXPECT_FALSE(spin.RefreshSpinData());
    mainLevel = 8;
    EXPECT_TRUE(spin.RefreshSpinData());
    EXPECT_EQ(events, (std::vector<std::string>{"NewSpin 1 0/5"}));
    auto epoch = spin.GetProgressData().StartEpoch;
    // The saved text holds no target. The target is worked out again from the cycle number and the
    // target list, which is why a new list can apply without a save. A claim_epoch of 0 marks a
    // cycle not yet claimed.
    EXPECT_EQ(File("Spin.dat"),
              R"({"number":1,"current":0,"start_epoch":)" + std::to_string(epoch) + R"(,"claim_epoch":0})");
    // Seven wins go into a target of 5. The record keeps the true 7, so the last event reads 7/5
    // from 6, and ClampedValue cuts it to 5 for showing.
    for (int i = 0; i < 7; ++i) spin.AddValue(1);
    EXPECT_EQ(spin.GetProgressData().CurrentValue, 7);
    EXPECT_TRUE(spin.GetProgressData().IsClaimable());
    EXPECT_EQ(spin.GetProgressData().ClampedValue(), 5);
    EXPECT_EQ(events.back(), "FillSpin 1 7/5 from 6");
    // Cycle 1 reads 5 and cycle 2 reads 10, while numbers past the end of the list stay on its
    // last entry, 25.
    EXPECT_EQ(spin.GetTargetValue(6), 25);
    // A damaged record's cycle number, at either end of the range, reads the nearest target.
    EXPECT_EQ(spin.GetTargetValue(std::numeric_limits<int>::min()), 5);
    EXPECT_EQ(spin.GetTargetValue(std::numeric_limits<int>::max()), 25);
    // Claimed: the next refresh opens cycle 2 with target 10; new targets apply without a save.
    spin.GetProgressData().ClaimEpoch = epoch + 1;
    EXPECT_TRUE(spin.RefreshSpinData());
    EXPECT_EQ(spin.GetProgressData().TargetValue, 10);
    // Cycle 2 reads the second entry, so its target drops from 10 to 6. The cycle itself stays the
    // same, so the refresh returns false, yet the callback must fire once for views to redraw.
    spin.SetTargetValues({3, 6});
    auto saved = File("Spin.dat");
    int before = refreshes;
    EXPECT_FALSE(spin.RefreshSpinData());
    EXPECT_EQ(spin.GetProgressData().TargetValue, 6);
    EXPECT_EQ(refreshes, before + 1);
    EXPECT_EQ(File("Spin.dat"), saved);
    // An empty list is refused and the old targets stay, so there is still an entry to read for a
    // cycle.
    spin.SetTargetValues({});
    EXPECT_EQ(spin.TargetValues(), (std::vector<int>{3, 6}));
    // Switched off with wins counted: the cycle stops, a later one starts from 0.
    spin.AddValue(4);
    // Stopping counts as a change, so the refresh returns true. StartEpoch 0 marks the stopped
    // cycle, and its 4 wins stay in the record until cycle 3 opens.
    spin.SetFeatureActive(false);
    EXPECT_TRUE(spin.RefreshSpinData());
    EXPECT_EQ(spin.GetProgressData().StartEpoch, 0);
    EXPECT_EQ(spin.GetProgressData().CurrentValue, 4);
    spin.SetFeatureActive(true);
    spin.RefreshSpinData();
    EXPECT_EQ(spin.GetProgressData().Number, 3);
    EXPECT_EQ(spin.GetProgressData().CurrentValue, 0);
}

TEST_F(CyclesTest, SpinTablesReadAndDrawByWeight) {
    game::SpinRewardData table;
    // An unknown type does not fail the table: the entry stays in place without a reward, so the
    // indexes of the other entries do not shift.
    EXPECT_TRUE(table.Deserialize(
        R"([{"name":"a","type":"Coin","qty":25,"weight":1},{"name":"b","type":"Nope","qty":1,"weight":3}])"));
    EXPECT_EQ(table.Elements[0].Reward, GameItem(GameItemType::Coin, 25));
    EXPECT_FALSE(table.Elements[1].Reward.has_value());
    EXPECT_EQ(table.Elements[0].Serialize(), R"({"name":"a","type":"Coin","qty":25,"weight":1.0})");
    // A text that gives no entries returns false and leaves the two loaded before, so a bad update
    // cannot empty a working table.
    EXPECT_FALSE(table.Deserialize("[]"));
    EXPECT_FALSE(table.Deserialize("not json"));
    EXPECT_EQ(table.Elements.size(), 2u);
    int first = 0;
    // The comparison adds 1 for a draw of entry 0. Weights 1 and 3 give it 1/4 of the draws. Over
    // 4000 draws the standard deviation is about 0.007, so the 0.03 margin is more than four of
    // them.
    for (int i = 0; i < 4000; ++i) first += table.GetRandomElement().first == 0;
    EXPECT_NEAR(first / 4000.0, 0.25, 0.03);
    // With a total weight of 0 there is nothing to draw by, and the first entry is the answer.
    table.Elements[0].Weight = table.Elements[1].Weight = 0;
    EXPECT_EQ(table.GetRandomElement().first, 0);
    // An empty table gives a null element and a log line, so callers have to check the pointer
    // before using it.
    table.Elements.clear();
    EXPECT_EQ(table.GetRandomElement().second, nullptr);
    EXPECT_TRUE(Logged("empty"));
}

// A record read from a damaged save may hold any number: adding to it stops
// at the ends of int instead of wrapping round.
TEST_F(CyclesTest, BothCyclesHoldAtTheEndsOfInt) {
    constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
    int replaced = 0;  // what the value report names as the value before
    spin.ValueChangedCallback.Connect(owner, [&](const game::SpinProgressData&, int old) { replaced = old; });
    // The cases are two stops at the top, one at the bottom and a plain sum: Max - 1 plus 5 gives
    // Max, Min + 1 minus 5 gives Min, and 10 plus 2 gives 12.
    for (auto [start, add, expected] : {std::tuple{Max - 1, 5, Max}, {Max, 1, Max}, {Min + 1, -5, Min}, {10, 2, 12}}) {
        spin.SetValue(start);
        spin.AddValue(add);
        EXPECT_EQ(spin.GetProgressData().CurrentValue, expected) << start << " + " << add;
        EXPECT_EQ(replaced, start) << start << " + " << add;
        piggy.SetPiggyBankValue(start);
        piggy.AddPiggyBankValue(add);
        EXPECT_EQ(piggy.GetPiggyBankData().CurrentValue, expected) << start << " + " << add;
    }
}

TEST_F(CyclesTest, PiggyBankFillsFromTheFirstCoinItemAndRetargets) {
    mainLevel = 1;
    EXPECT_TRUE(piggy.RefreshPiggyBankData());
    EXPECT_EQ(events, (std::vector<std::string>{"StartPiggy 1 0/700"}));
    piggy.SetPiggyBankValue(690);
    // The plain Coin item is skipped and the first PiggyBankCoin item adds 15, so 690 becomes 705.
    // The second one, worth 20, is not added; a sum of both would read 725.
    piggy.ProcessGameItems({GameItem(GameItemType::Coin, 5), GameItem(GameItemType::PiggyBankCoin, 15),
                            GameItem(GameItemType::PiggyBankCoin, 20)});
    EXPECT_EQ(piggy.GetPiggyBankData().CurrentValue, 705);
    EXPECT_TRUE(piggy.GetPiggyBankData().IsClaimable());
    EXPECT_EQ(events.back(), "FillPiggy 1 705/700 from 690");
    // 600 is short of 700 but past 500. Lowering the target fills the bank without a new cycle, so
    // the refresh returns false.
    piggy.SetPiggyBankValue(600);
    piggy.SetTargetValue(500);
    EXPECT_FALSE(piggy.RefreshPiggyBankData());
    EXPECT_TRUE(piggy.GetPiggyBankData().IsFull());
    piggy.SetFeatureActive(false);
    EXPECT_TRUE(piggy.RefreshPiggyBankData());
    piggy.SetFeatureActive(true);
    piggy.RefreshPiggyBankData();
    EXPECT_EQ(piggy.GetPiggyBankData().Number, 2);
    EXPECT_EQ(piggy.GetPiggyBankData().CurrentValue, 0);
    auto text = piggy.GetCloudClientData();
    EXPECT_EQ(text, File("PiggyBank.dat"));
    // A cloud text changes just the keys it names: current becomes 42 and the cycle number stays
    // 2.
    piggy.ParseCloudClientData(R"({"current":42})");
    EXPECT_EQ(piggy.GetPiggyBankData().CurrentValue, 42);
    EXPECT_EQ(piggy.GetPiggyBankData().Number, 2);
}

}  // namespace
