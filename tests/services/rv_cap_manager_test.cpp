/*
 * Checks the limits on how often a rewarded video may be watched at a placement within a span of
 * time. Caps are read from JSON, watches are stamped with the clock and saved in the preferences,
 * and a cap is reached when enough watches are still young enough to count. The tests move a
 * manual clock by hand, so ages are exact to the second.
 */
#include "services/ads/rv_cap_manager.h"

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "hub/foundation/date_time_extension.h"

namespace {

using game::RVCapManager;

class RVCapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::files::Set(engine::MakeMemoryFileSystem());
        engine::prefs::DeleteAll();
        auto clock = std::make_unique<engine::ManualClock>(1767225600LL * 1000000);  // 2026-01-01 00:00 UTC
        // The raw pointer is taken before ownership moves to the engine, so that Advance can still
        // reach the clock.
        this->clock = clock.get();
        engine::clock::Set(std::move(clock));
        // The entry that is not an object is skipped and the other three become caps, including
        // the second one for "revive".
        caps.SetWatchCapConfigs(
            R"([{"placement": "revive", "watch_limit": 3, "second_limit": 3600},
                {"placement": "revive", "watch_limit": 1, "second_limit": 60},
                {"placement": "never", "watch_limit": 0, "second_limit": 60},
                "not an object"])");
    }
    void Advance(double seconds) { clock->Advance(seconds); }
    engine::ManualClock* clock = nullptr;
    RVCapManager caps{600};
};

// Watches fall at 0, 1000 and 2000 seconds. At 3601 the first has left the 3600 second window,
// which leaves two against a limit of 3.
TEST_F(RVCapTest, TheThirdWatchWithinAnHourReachesTheCapUntilTheOldestAges) {
    EXPECT_EQ(caps.Caps().size(), 3u);
    EXPECT_FALSE(caps.IsCapReached("revive"));
    caps.AddWatchData("revive");
    Advance(1000);
    caps.AddWatchData("revive");
    EXPECT_FALSE(caps.IsCapReached("revive"));  // only the first cap of a placement counts
    Advance(1000);
    caps.AddWatchData("revive");
    EXPECT_TRUE(caps.IsCapReached("revive"));
    Advance(1601);  // the oldest is now 3601 s old
    EXPECT_FALSE(caps.IsCapReached("revive"));
    EXPECT_TRUE(caps.IsCapReached("never"));  // a limit of 0 is always reached
    EXPECT_FALSE(caps.IsCapReached("double_reward"));
}

TEST_F(RVCapTest, AddingAWatchDropsWhatIsOlderThanTheLongestCapAndSaves) {
    // The editor's 600 s is shorter than the hour cap: the history keeps an hour.
    EXPECT_EQ(caps.HistoryMaxDuration(), 3600);
    caps.AddWatchData("buy_booster");
    Advance(3000);
    caps.AddWatchData("revive");
    EXPECT_EQ(caps.WatchHistory().size(), 2u);
    // The clock is now at 3700 seconds. Adding a watch drops the "buy_booster" one from 0, while
    // the "revive" one from 3000 stays.
    Advance(700);
    caps.AddWatchData("revive");
    ASSERT_EQ(caps.WatchHistory().size(), 2u);
    EXPECT_EQ(caps.WatchHistory()[0].Placement(), "revive");

    // A new manager has only the saved preferences to read from, so a history of 2 proves that
    // adding a watch also saved it.
    RVCapManager restarted;
    restarted.Initialize();
    EXPECT_EQ(restarted.WatchHistory().size(), 2u);
    auto stored = engine::Json::Parse(engine::prefs::GetString(RVCapManager::PrefKeyWatchData));
    EXPECT_EQ(stored[0]["placement"].AsString(), "revive");
}

TEST_F(RVCapTest, UnreadableTextsGiveNoCapsAndNoHistory) {
    caps.SetWatchCapConfigs("{broken");
    EXPECT_TRUE(caps.Caps().empty());
    // Valid JSON, but an object where a list is expected, so it reads as no history.
    engine::prefs::SetString(RVCapManager::PrefKeyWatchData, R"({"placement": "revive"})");
    caps.LoadWatchData();
    EXPECT_TRUE(caps.WatchHistory().empty());
}

}  // namespace
