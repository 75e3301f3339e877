// The combo's rules without views: step rewards and times beyond the list,
// the total with and without the timer, and a configuration it cannot use.
#include <gtest/gtest.h>

#include <climits>

#include "engine/node.h"
#include "play/combo/game_combo_manager.h"

namespace {

// Three rewards and three times serve combo counts 2, 3 and 4. Higher counts add 5 coins each and
// take 90 % of the time before, but not less than 2 s.
play::GameComboManager::Config Timed() {
    play::GameComboManager::Config c;
    c.IsEnabled = true;
    c.UnlockLevel = 5;
    c.IsUsingTimer = true;
    c.CoinReward = {5, 10, 15};
    c.ComboDuration = {6, 5, 4};
    c.HigherComboCoinReward = 5;
    c.HigherComboDurationMultiplierInPercentage = 90;
    c.HigherComboMinDuration = 2;
    return c;
}

struct ComboTest : ::testing::Test {
    play::GameComboManager combo;
    engine::Node card;
    // The configuration goes in before the level is set and play starts. The default level 10 lies
    // above the unlock level 5.
    void Start(const play::GameComboManager::Config& c, int level = 10) {
        combo.UpdateConfig(c);
        combo.Initialize(nullptr, level);
        combo.OnStart();
    }
    void Correct(int n) {
        // The same card is added each time: the combo counts calls, not different cards.
        for (int i = 0; i < n; ++i) combo.AddCombo(card);
    }
};

TEST_F(ComboTest, StepsBeyondTheListPayMoreAndShrinkToTheMinimum) {
    Start(Timed());
    // Count 5 is the first beyond the lists: 15 + 5 = 20 coins and 4 x 0.9 = 3.6 s. Count 6 goes
    // on from there with 25 coins and 3.24 s.
    const struct {
        int count, reward;
        float seconds;
    } steps[] = {{2, 5, 6}, {3, 10, 5}, {4, 15, 4}, {5, 20, 3.6f}, {6, 25, 3.24f}};
    Correct(1);
    EXPECT_FALSE(combo.ComboActive()) << "one card is no combo yet";
    for (const auto& s : steps) {
        Correct(1);
        EXPECT_EQ(combo.ComboCount, s.count);
        EXPECT_TRUE(combo.ComboActive());
        EXPECT_EQ(combo.CurrentReward(), s.reward) << s.count;
        EXPECT_NEAR(combo.CurrentDuration(), s.seconds, 1e-4) << s.count;
    }
    // Count 11 would get 4 x 0.9^7, about 1.91 s, so the minimum of 2 s applies.
    Correct(5);
    EXPECT_FLOAT_EQ(combo.CurrentDuration(), 2);
}

TEST_F(ComboTest, ARunOutStepPaysTheCoinsOfItsCountAndEndsThePerfectCombo) {
    Start(Timed());
    Correct(4);
    EXPECT_TRUE(combo.IsPerfectCombo);
    // The count falling to 0 ends the loop. The limit of 40 steps, 10 s, only keeps a combo that
    // does not run out from looping forever.
    for (int i = 0; i < 40 && combo.ComboCount > 0; ++i) combo.DoUpdate(0.25f);
    // Only the reward of count 4 is paid, not the sum 5 + 10 + 15 of the steps passed on the way.
    EXPECT_EQ(combo.TotalComboCoinReward, 15);
    EXPECT_EQ(combo.ComboCount, 0);
    EXPECT_FALSE(combo.IsPerfectCombo);
    // A dialog stops the step's clock.
    Correct(2);
    combo.SetIsSettingPopupShow(true);
    // 25 s, far more than the 6 s that count 2 allows, so a running clock would have ended the
    // combo.
    for (int i = 0; i < 100; ++i) combo.DoUpdate(0.25f);
    EXPECT_EQ(combo.ComboCount, 2);
}

// The remote tuning may hold any reward: the total stops at int's end.
TEST_F(ComboTest, HugeStepRewardsAddUpToTheLargestTotal) {
    auto c = Timed();
    c.CoinReward = {INT_MAX, INT_MAX};
    Start(c);
    // Each run pays INT_MAX, so the second payment would overflow a plain int sum.
    for (int run = 0; run < 2; ++run) {
        Correct(2);
        for (int i = 0; i < 40 && combo.ComboCount > 0; ++i) combo.DoUpdate(0.25f);
    }
    EXPECT_EQ(combo.TotalComboCoinReward, INT_MAX);
}

TEST_F(ComboTest, WithoutTheTimerTheTotalIsTheBestRun) {
    auto c = Timed();
    c.IsUsingTimer = false;
    Start(c);
    // Each run is stored while its count stands and is then reset; without the reset the counts
    // would run on to 10. The total is the longest run's count, 5, and not coins from the reward
    // list.
    for (int run : {3, 5, 2}) {
        Correct(run);
        combo.StoreComboReward();
        combo.ResetCombo();
    }
    EXPECT_EQ(combo.TotalComboCoinReward, 5);
    EXPECT_EQ(combo.HighestComboCount, 5);
}

TEST_F(ComboTest, BelowTheUnlockLevelNothingCounts) {
    Start(Timed(), 4);
    Correct(5);
    // Extra combo is ignored below the unlock level as well, not just the cards.
    combo.AddAdditionalCombo(3);
    EXPECT_EQ(combo.ComboCount, 0);
    EXPECT_EQ(combo.TotalComboCoinReward, 0);
}

TEST_F(ComboTest, ShortStepTimesSwitchTheTimerOff) {
    auto c = Timed();
    // One time for three rewards: the timer goes off although the configuration asks for it. Empty
    // lists, given later during play, keep it off too.
    c.ComboDuration = {6};
    Start(c);
    EXPECT_FALSE(combo.IsUsingTimer);
    c.CoinReward.clear();
    c.ComboDuration.clear();
    combo.UpdateConfig(c);
    EXPECT_FALSE(combo.IsUsingTimer);
    Correct(3);
    EXPECT_EQ(combo.ComboCount, 3);  // the combo still counts, untimed
}

}  // namespace
