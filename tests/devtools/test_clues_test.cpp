// The clue test scene: which mode it opens on, and its pages of levels with
// every card open, stepped through and refused as the scene does.
#include <gtest/gtest.h>

#include "board/level_card.h"
#include "devtools/test_clues_level_manager.h"
#include "devtools/test_clues_scene.h"
#include "engine/app.h"
#include "engine/prefs.h"
#include "play/gameplay_fixture.h"
#include "town/stories/game_story_manager.h"

namespace {

using game::GameplayMode;
using VEKTest::TestCluesInitHandler;

// Debug is on before the gameplay fixture is set up, and the clue scene is registered after it, so
// that StartTest has a scene to open.
class TestCluesTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        engine::app::SetDebug(true);
        GameplayTest::SetUp();
        VEKTest::RegisterTestCluesScene();
    }
    // Null when the current scene has no LevelManager or one of another type, so callers check it
    // before use.
    board::LevelCard* Shown() {
        auto* levels = dynamic_cast<VEKTest::TestCluesLevelManager*>(engine::scenes::Current()->Find("LevelManager"));
        return levels ? levels->CurrentLevel() : nullptr;
    }
};

TEST_F(TestCluesTest, PicksTheStoredModeElseTheMainLevels) {
    // Removes a mode left in the preferences, which would otherwise decide the first case.
    engine::prefs::DeleteKey(TestCluesInitHandler::PrefKeyGameplayMode);
    EXPECT_EQ(TestCluesInitHandler::PickMode(GameplayMode::Undefined), GameplayMode::Main);
    // A stored 0 counts as no choice and falls back to Main, like a missing key.
    engine::prefs::SetInt(TestCluesInitHandler::PrefKeyGameplayMode, 0);
    EXPECT_EQ(TestCluesInitHandler::PickMode(GameplayMode::Undefined), GameplayMode::Main);
    engine::prefs::SetInt(TestCluesInitHandler::PrefKeyGameplayMode, 300);
    EXPECT_EQ(TestCluesInitHandler::PickMode(GameplayMode::Undefined), GameplayMode::Story);
    // In a debug run a mode passed in wins over the stored one, here still 300 for Story.
    EXPECT_EQ(TestCluesInitHandler::PickMode(GameplayMode::DailyChallenge), GameplayMode::DailyChallenge);
    engine::app::SetDebug(false);
    // Outside a debug run the argument is passed over and the stored Story is used.
    EXPECT_EQ(TestCluesInitHandler::PickMode(GameplayMode::DailyChallenge), GameplayMode::Story);
}

TEST_F(TestCluesTest, ShowsEveryCardOpenAndForgetsTheStoredMode) {
    TestCluesInitHandler::StartTest(GameplayMode::DailyChallenge);
    Seconds(1);
    EXPECT_EQ(SceneName(), "TestCluesScene");
    // The key is gone once the scene is open, so a later PickMode(Undefined) would fall back to
    // Main.
    EXPECT_FALSE(engine::prefs::HasKey(TestCluesInitHandler::PrefKeyGameplayMode));
    ASSERT_TRUE(engine::scenes::Current()->Find("LevelManager"));
    board::LevelCard* level = Shown();
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->GetClosedSlots().empty());
    EXPECT_FALSE(level->IsLastSlotForceTemplate);
}

TEST_F(TestCluesTest, RefusesNumbersWithoutALevel) {
    VEKTest::TestCluesLevelStoryManager stories{board::LevelContent{}};
    size_t total = 0;
    // Story levels are numbered in one run through all groups, from 1 to this total. Groups of 3
    // and 4 stories would give 1 to 7, with 0 and 8 refused.
    for (const game::StoryGroupData& group : hub->StoryManager().StoryGroups) total += group.Stories.size();
    // With no stories the last valid number would be 0, and the checks below would contradict each
    // other.
    ASSERT_GT(total, 0u);
    EXPECT_NE(stories.GetLevelPrefab(1), nullptr);
    EXPECT_NE(stories.GetLevelPrefab(static_cast<int>(total)), nullptr);
    EXPECT_EQ(stories.GetLevelPrefab(static_cast<int>(total) + 1), nullptr);
    EXPECT_EQ(stories.GetLevelPrefab(0), nullptr);
    VEKTest::TestCluesLevelManager main{board::LevelContent{}};
    EXPECT_EQ(main.GetLevelPrefab(0), nullptr);
    EXPECT_NE(main.GetLevelPrefab(1), nullptr);
}

}  // namespace
