// The debug option table: values are checked as the features' own setters
// check them, refused texts change nothing, the level-play options act only
// in level play, and the table exists in debug runs alone.
#include <gtest/gtest.h>

#include <vector>

#include "board/level_card.h"
#include "devtools/debug_options.h"
#include "devtools/debug_star_milestone.h"
#include "engine/app.h"
#include "engine/log.h"
#include "hub/inventory/game_inventory_manager.h"
#include "liveops/no_ads_service.h"
#include "menu/daily_challenge/daily_challenge_month_progress.h"
#include "play/gameplay_fixture.h"
#include "services/balancy_manager.h"

namespace {

using game::DebugOptions;

// Debug mode is on before the gameplay fixture is set up, and the option table is installed after
// it. The tests then work by name: Find looks the option up, and the static Apply and ReadValue
// write and read it through the hub and its services. Checks go both through the table and
// straight to the features, so a value that only the table remembered would be caught.
class DebugOptionsTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        // Has to come before Install: outside a debug run Install makes no table, Current() gives
        // null and the assertion below ends the test.
        engine::app::SetDebug(true);
        GameplayTest::SetUp();
        DebugOptions::Install();
        options = DebugOptions::Current();
        ASSERT_TRUE(options);
    }
    // Gives back the refusal text, empty when the value was taken. An unknown name fails the test
    // and yields "missing" instead of reading through a null option. The default empty value
    // serves options that are pressed rather than set.
    std::string Apply(const std::string& name, const std::string& value = {}) {
        const game::DebugOption* option = options->Find(name);
        EXPECT_TRUE(option) << name;
        return option ? DebugOptions::Apply(*option, value) : "missing";
    }
    // Reads the value as the table's text, so numbers, flags and modes are all compared as
    // strings.
    std::string Read(const std::string& name) {
        const game::DebugOption* option = options->Find(name);
        EXPECT_TRUE(option) << name;
        return option ? DebugOptions::ReadValue(*option) : "missing";
    }

    // Borrowed from DebugOptions::Current(); nothing here deletes it.
    DebugOptions* options = nullptr;
};

// A readable value out of range is accepted and moved to the nearest allowed one: -5 coins become
// 0, level 0 becomes 1, and 99999999999 stops at the largest 32-bit int, 2147483647. Spaces around
// a number are ignored.
TEST_F(DebugOptionsTest, StoresWhatTheFeatureSettersStore) {
    struct Case {
        const char* name;
        const char* value;
        const char* stored;
    };
    // The rows run in order against one hub, so the last Coin row, 250, is what the check after
    // the loop finds.
    for (const Case& c : std::vector<Case>{{"Coin", "-5", "0"},
                                           {"Coin", "250", "250"},
                                           {"Hint", " 3 ", "3"},
                                           {"LevelNumber", "0", "1"},
                                           {"LevelNumber", "1", "1"},
                                           {"LevelNumber", "7", "7"},
                                           {"LevelNumber", "99999999999", "2147483647"},
                                           {"IsUseTallCard", "true", "true"},
                                           {"MainTimerMode", "HardOnly", "HardOnly"},
                                           {"IntAdsCooldown", "12.5", "12.5"}}) {
        EXPECT_EQ(Apply(c.name, c.value), "") << c.name << " " << c.value;
        EXPECT_EQ(Read(c.name), c.stored) << c.name << " " << c.value;
    }
    // Asks the features themselves, which shows that the stored value reached them and not just
    // the table.
    EXPECT_EQ(hub->InventoryManager().GetItemQuantity(game::GameItemType::Coin), 250);
    EXPECT_TRUE(hub->IsUseTallCard());
}

// Known values go in first. A refused text that still wrote something, such as 0 for "abc" or 1
// for "1.5", would then show in the readings at the end.
TEST_F(DebugOptionsTest, RefusesTextsItCannotRead) {
    Apply("Coin", "40");
    Apply("MainTimerMode", "All");
    // An empty text is a refusal for a number, not a zero, and "nan" is refused although common
    // float parsers read it.
    for (auto [name, value] : std::vector<std::pair<const char*, const char*>>{{"Coin", "abc"},
                                                                               {"Coin", "1.5"},
                                                                               {"Coin", ""},
                                                                               {"IsUseTallCard", "maybe"},
                                                                               {"MainTimerMode", "Sometimes"},
                                                                               {"IntAdsCooldown", "nan"}})
        EXPECT_NE(Apply(name, value), "") << name << " " << value;
    EXPECT_EQ(Read("Coin"), "40");
    EXPECT_EQ(Read("MainTimerMode"), "All");
}

TEST_F(DebugOptionsTest, ClockOffsetShowsOnlyInDebugRuns) {
    Apply("DebugSecondAdd", "30");
    EXPECT_EQ(Read("DebugSecondAdd"), "30");
    // The table installed earlier stays usable after the flag is cleared, so the same option can
    // be read again. The 30 seconds no longer count and the reading falls to 0.
    engine::app::SetDebug(false);
    EXPECT_EQ(Read("DebugSecondAdd"), "0");
}

TEST_F(DebugOptionsTest, LevelPlayOptionsOutsideLevelPlayOnlyLog) {
    OpenMenu();
    // Called for its side effect: it clears the count, so errors logged while the menu opened are
    // not added to the four expected below.
    engine::log::TakeErrorCount();
    for (const char* name : {"WinCurrentLevel", "LoseCurrentLevel", "RetryCurrentLevel", "MarkCriminalCards"})
        EXPECT_EQ(Apply(name), "") << name;
    // One error for each of the four names. Apply itself returned an empty text, so the log is the
    // only place where the missing level is reported.
    EXPECT_EQ(engine::log::TakeErrorCount(), 4);
    EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(DebugOptionsTest, MarksCriminalsAndLosesTheLevelInPlay) {
    play::GameplayManager& play = Start(3);
    board::LevelCard* level = play.CurrentLevel();
    ASSERT_TRUE(level);
    Apply("MarkCriminalCards");
    std::vector<engine::Node*> marks;
    // Find gives null for a slot without a mark, so only marked slots are collected.
    for (board::Slot* slot : level->GetSlots())
        if (engine::Node* mark = slot->Find("Criminal Mark")) marks.push_back(mark);
    EXPECT_EQ(marks.size(), level->GetCriminalSlots().size());
    // The comparison above would also hold with no marks and no criminals, 0 against 0; this rules
    // that out.
    EXPECT_FALSE(marks.empty());
    // A mark that took touches could keep them from the card it sits on.
    for (engine::Node* mark : marks) EXPECT_FALSE(mark->IsTouchable());

    Apply("LoseCurrentLevel");
    // Read with no frame in between: the level has already failed when Apply returns.
    EXPECT_EQ(level->CompleteStatus, game::LevelCompleteStatus::Fail);
}

TEST_F(DebugOptionsTest, GrantNoAdsAddsItsPeriodOnceTheServiceRuns) {
    game::NoAdsService* noAds = hub->GetNoAdsService();
    ASSERT_TRUE(noAds);
    // The profile may already hold time, so the grants are measured as differences from this
    // reading.
    const int64_t before = noAds->GetNoAdsTimeLeft();
    Apply("GrantNoAds");
    // Before the service runs, a grant adds nothing and the time left is 0. The sums below would
    // have no meaning, so the test ends here.
    if (!noAds->IsInitialized()) {
        EXPECT_EQ(noAds->GetNoAdsTimeLeft(), 0);
        return;
    }
    // The tolerance of 2 leaves room for time that passes between the two readings.
    EXPECT_NEAR(static_cast<double>(noAds->GetNoAdsTimeLeft() - before), 8916039.0, 2.0);
    Apply("GrantNoAds");
    // A second grant extends the first instead of starting the period again: 2 * 8916039 =
    // 17832078 above the first reading.
    EXPECT_NEAR(static_cast<double>(noAds->GetNoAdsTimeLeft() - before), 2 * 8916039.0, 2.0);
}

TEST_F(DebugOptionsTest, ResetTestingVariantEmptiesItAndReopensThePanel) {
    // Steps at most 320 frames of 1/64 second, five seconds of game time, and stops as soon as the
    // profile is ready. The assertion below tells readiness from running out of frames.
    for (int i = 0; i < 64 * 5 && !hub->GetBalancyManager().IsProfileReady(); ++i) app.Step(1.f / 64);
    ASSERT_TRUE(hub->GetBalancyManager().IsProfileReady());
    int reopened = 0;
    options->ReopenPanelRequested.Connect(*hub, [&] { ++reopened; });
    Apply("TestingVariant", "combo_timer");
    EXPECT_EQ(Read("TestingVariant"), "combo_timer");
    Apply("ResetTestingVariant");
    EXPECT_EQ(Read("TestingVariant"), "");
    // The count covers both calls above, so setting a variant asks for no reopening and resetting
    // it asks once.
    EXPECT_EQ(reopened, 1);
}

TEST_F(DebugOptionsTest, LogOptionsWriteTheirLines) {
    std::vector<std::string> lines;
    // The hook gets a view of the line, so the text is copied to outlive the call.
    engine::log::SetHook([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    Apply("IsICloudAvailable");
    Apply("LogActiveTestingVariant");
    // The hook refers to the local list and has to be gone before that list is.
    engine::log::SetHook(nullptr);
    // Looks for a part of a line, so other lines and anything around the text do not matter.
    auto logged = [&](std::string_view text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    // This build has no cloud store, as on Android.
    EXPECT_TRUE(logged("ICloud Available: False"));
    // Ends at the colon: the line has to be written, whatever variant follows it.
    EXPECT_TRUE(logged("BALANCY ACTIVE TESTING VARIANT: "));
}

TEST_F(DebugOptionsTest, NamesFindOptionsByShownAndMemberName) {
    // Equal pointers: both names lead to the same entry, not to two entries alike.
    EXPECT_EQ(options->Find("LogUserID"), options->Find("LogBalancyUserID"));
    EXPECT_EQ(options->Find("UnlockLevel"), options->Find("EscapeRoomUnlockLevel"));
    EXPECT_EQ(options->Find("NoSuchOption"), nullptr);
    // The placeholders close the panel: categories are in alphabetical order.
    EXPECT_EQ(options->Categories().back(), "ZZZ-Dummy");
    EXPECT_EQ(options->InCategory("MAX").front()->Name, "ShowMAXMediationDebugger");
}

// Uses no fixture, since that one turns debug on and installs the table. The reset at the start
// drops what earlier tests left, and the one at the end puts the debug flag back for later ones.
TEST(DebugOptionsRelease, NoTableOutsideDebugRuns) {
    engine::app::ResetGlobals();
    engine::app::SetDebug(false);
    DebugOptions::Install();
    EXPECT_EQ(DebugOptions::Current(), nullptr);
    engine::app::ResetGlobals();
}

// The expected days fit milestone / 3 - 2, at three stars a day: 15 gives 3 days and 9 stars, 30
// gives 8 days and 24, 45 gives 13 days and 39.
TEST(DebugStarMilestone, SetsStarsJustBelowTheChosenChest) {
    struct Case {
        int chest;
        int days;  // days given three stars
    };
    const std::vector<int> milestones{15, 30, 45};
    for (Case c : {Case{0, 3}, Case{1, 8}, Case{2, 13}}) {
        game::DailyChallengeMonthProgress month(3, 2027);
        // Stars on day 20 and two claimed chests are put in first. Day 20 lies past the filled
        // days in all three cases, so old stars have to be wiped and not just written over.
        month.AddStarsCount(20, 2);
        month.SetIsChestClaimed(0, true);
        month.SetIsChestClaimed(2, true);
        ASSERT_TRUE(game::SetStarsToBeforeMilestone(month, milestones, c.chest));
        // March has 31 days, so the whole month is checked.
        for (int day = 1; day <= 31; ++day) EXPECT_EQ(month.GetStarsCount(day), day <= c.days ? 3 : 0) << day;
        EXPECT_EQ(month.GetCollectiveStarsCount(), 3 * c.days);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(month.IsChestClaimed(i));
    }
    game::DailyChallengeMonthProgress month(3, 2027);
    EXPECT_TRUE(game::SetStarsToBeforeMilestone(month, {6}, 0));  // q = 2: no day gets stars
    EXPECT_EQ(month.GetCollectiveStarsCount(), 0);
    // Index 2 is past the end of a list of two milestones, and the call reports that by returning
    // false.
    EXPECT_FALSE(game::SetStarsToBeforeMilestone(month, {15, 30}, 2));
}

}  // namespace
