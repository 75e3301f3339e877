// Escape-room progress: the saved attempt map, advancing after a win, free
// levels, running level numbers and clamped look-ups.
#include <gtest/gtest.h>

#include <string>

#include "board/level_template.h"
#include "hub/foundation/personal_data.h"
#include "hub/hub_fixture.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "menu/scout_case/scout_case_personal_data.h"
#include "services/balancy_manager.h"

namespace {

using game::GameScoutCaseManager;
using game::ScoutCasePersonalData;

// Exercises escape-room progress on a small made-up content set and compares the results with the
// saved record, partly as its exact JSON text. The manager and Record() work on the same cached
// record, so a test can plant a position and see the manager act on it, or call the manager and
// read what it stored. Chapter and level numbers in the record count from 1, and the limits tested
// follow from the two chapters of five and six levels built in Make.
game::ScoutCaseChapter Chapter(std::vector<std::string> levels) {
    game::ScoutCaseChapter chapter;
    chapter.LevelPrefabs = std::move(levels);
    return chapter;
}

class ScoutCaseTest : public hubtest::HubTest {
protected:
    board::LevelTemplateLibrary library;
    // Built from the library, so it must stay declared after it: members are initialised in order
    // of declaration.
    game::GameMainLevelManager levels{library};
    game::BalancyManager balancy;
    GameScoutCaseManager Make() {
        game::ScoutCaseContent content;
        content.Chapters = {Chapter({"Level1", "Level2", "Level3", "Level4", "Level5"}),
                            Chapter({"Level6", "Level7", "Level8", "Level9", "Level10", "Level11"})};
        // Freedom to play goes by level name, so Level1 makes chapter 1, level 1 free and no other
        // here.
        content.FreeLevelPrefabs = {"Level1"};
        return GameScoutCaseManager(balancy, levels, library, std::move(content));
    }
    ScoutCasePersonalData& Record() {
        return game::PersonalDataManager::Instance().GetPersonalData<ScoutCasePersonalData>();
    }
};

TEST_F(ScoutCaseTest, AttemptsAreStoredPackedAndCappedAt99) {
    GameScoutCaseManager manager = Make();
    manager.AddAttemptCount(1, 1);
    // An entry packs chapter x 10000 + level x 100 + attempts: chapter 1, level 1 and one attempt
    // give 10101.
    EXPECT_EQ(Record().Serialize(), R"({"ch":1,"lv":1,"att_map":[10101]})");
    for (int i = 1; i < 100; ++i) manager.AddAttemptCount(1, 1);
    // The 99 further calls make 100 in memory, but the packed form has two digits for the count.
    // It is written as 99, so that it cannot spill into the level's digits.
    EXPECT_EQ(manager.GetAttemptCount(1, 1), 100);
    EXPECT_EQ(Record().Serialize(), R"({"ch":1,"lv":1,"att_map":[10199]})");
    ScoutCasePersonalData back;
    back.Deserialize(R"({"ch":2,"att_map":[20305]})");
    EXPECT_EQ(back.ChapterNumber, 2);
    // The text has no "lv" key, so the level falls back to 1.
    EXPECT_EQ(back.LevelNumber, 1);
    EXPECT_EQ(back.GetAttemptCount(2, 3), 5);
    // 10103 and 10107 both name chapter 1, level 1, with 3 and then 7 attempts; 20305 is chapter
    // 2, level 3 with 5.
    back.Deserialize(R"({"att_map":[10103,20305,10107]})");  // a level stored twice keeps its last count
    EXPECT_EQ(back.GetAttemptCount(1, 1), 7);
    EXPECT_EQ(back.GetAttemptCount(2, 3), 5);
}

TEST_F(ScoutCaseTest, AWinAdvancesOneStepFromTheSavedPositionAndAReplayNothing) {
    GameScoutCaseManager manager = Make();
    // Chapter 0 and chapter 3 lie outside the two chapters, so a win there moves nothing.
    EXPECT_FALSE(manager.CheckToDoProgress(0, 1));
    EXPECT_FALSE(manager.CheckToDoProgress(3, 1));
    EXPECT_TRUE(manager.CheckToDoProgress(1, 3));  // ahead of the progress: still one step
    EXPECT_EQ(manager.GetProgressChapterAndLevelNumber(), std::make_pair(1, 2));
    Record().LevelNumber = 5;
    EXPECT_FALSE(manager.CheckToDoProgress(1, 4));  // a replay
    EXPECT_TRUE(manager.CheckToDoProgress(1, 5));
    // Level 5 is the last of its chapter, so the step leads to the first level of the next.
    EXPECT_EQ(manager.GetProgressChapterAndLevelNumber(), std::make_pair(2, 1));
    Record().LevelNumber = 6;
    EXPECT_TRUE(manager.CheckToDoProgress(2, 6));
    // Finishing the last chapter leaves the saved chapter one past the end, so code that reads the
    // record directly has to expect 3 with only two chapters.
    EXPECT_EQ(Record().ChapterNumber, 3);  // every chapter finished
    EXPECT_EQ(Record().LevelNumber, 1);
}

TEST_F(ScoutCaseTest, ASavedPositionOutOfRangeIsPlayedAndWonWhereItWasClamped) {
    GameScoutCaseManager manager = Make();
    // Level 9 of a chapter of five offers its last level; winning that one moves on.
    Record().LevelNumber = 9;
    EXPECT_EQ(manager.GetProgressChapterAndLevelNumber(), std::make_pair(1, 5));
    EXPECT_TRUE(manager.CheckToDoProgress(1, 5));
    EXPECT_EQ(manager.GetProgressChapterAndLevelNumber(), std::make_pair(2, 1));
    // A chapter below the first starts again at its first level.
    Record().ChapterNumber = -4;
    Record().LevelNumber = 0;
    // The planted -4 and 0 count as chapter 1, level 1, so this win matches the current position
    // and moves on to level 2.
    EXPECT_TRUE(manager.CheckToDoProgress(1, 1));
    EXPECT_EQ(manager.GetProgressChapterAndLevelNumber(), std::make_pair(1, 2));
}

TEST_F(ScoutCaseTest, FreeLevelsRunningNumbersAndClampedLookUps) {
    GameScoutCaseManager manager = Make();
    manager.PlayPayOption.SetIsCoinActive(true);
    manager.PlayPayOption.SetIsRVActive(true);
    // The free level gets a changed copy with both ways to pay switched off; writing to the stored
    // option instead would make every level free.
    game::CoinRVPayOption free = manager.GetLevelPlayPayOption(1, 1);
    EXPECT_FALSE(free.IsCoinActive());
    EXPECT_FALSE(free.IsRVActive());
    EXPECT_TRUE(manager.PlayPayOption.IsCoinActive());  // the stored option is untouched
    EXPECT_TRUE(manager.GetLevelPlayPayOption(1, 2).IsCoinActive());

    EXPECT_EQ(manager.GetAnalyticLevelNumber(1, 4), 4);
    // Levels of the earlier chapters are added up: 5 + 6 + 2 = 13. Chapter 3 does not exist here,
    // yet the number still runs on.
    EXPECT_EQ(manager.GetAnalyticLevelNumber(3, 2), 13);
    const board::LevelTemplate* first = manager.GetLevelPrefab(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name, "Level1");
    // 40 is far beyond a chapter of six, so the look-up gives the last level instead of null.
    const board::LevelTemplate* last = manager.GetLevelPrefab(2, 40);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Name, "Level11");
}

TEST_F(ScoutCaseTest, APaidPlayLeftBeforeItsEndIsFreeAndCountedOnceUntilItEnds) {
    GameScoutCaseManager manager = Make();
    manager.OpenPaidAttempt(1, 2);
    // Only the first of the three starts is counted, because the paid attempt stays open and
    // remembers that it has been counted.
    for (int start = 0; start < 3; ++start) manager.CountPlayAttempt(1, 2);  // played, left, played again
    EXPECT_EQ(manager.GetAttemptCount(1, 2), 1);
    const game::CoinRVPayOption resumed = manager.GetLevelPlayPayOption(1, 2);
    EXPECT_FALSE(resumed.IsCoinActive());
    EXPECT_FALSE(resumed.IsRVActive());
    EXPECT_TRUE(manager.GetLevelPlayPayOption(1, 3).IsCoinActive()) << "only the level paid for";

    // The open play is part of the record: a new run still owes it.
    ScoutCasePersonalData back;
    back.Deserialize(Record().Serialize());
    // Packed as chapter x 100 + level, so chapter 1, level 2 is 102.
    EXPECT_EQ(back.PaidAttempt, 102);
    EXPECT_TRUE(back.PaidAttemptCounted);
    back.Deserialize(R"({"ch":1,"lv":2,"att_map":[10201]})");  // written before paid plays were kept
    // The same object held 102 a moment ago, so this also shows that a missing key clears the old
    // value rather than keeping it.
    EXPECT_EQ(back.PaidAttempt, 0);

    manager.EndPaidAttempt();
    EXPECT_TRUE(manager.GetLevelPlayPayOption(1, 2).IsCoinActive());
    // With the earlier attempt ended, this start counts again and brings the total to 2.
    manager.CountPlayAttempt(1, 2);
    EXPECT_EQ(manager.GetAttemptCount(1, 2), 2);
    // 10202 is chapter 1, level 2, two attempts. The ended play leaves no key of its own, and
    // counting attempts has not moved the saved position from level 1.
    EXPECT_EQ(Record().Serialize(), R"({"ch":1,"lv":1,"att_map":[10202]})");
}

}  // namespace
