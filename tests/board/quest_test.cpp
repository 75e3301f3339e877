/*
 * Checks the timed quests that a card can hand out when it is opened. The settings object holds
 * the quest rows and switches, the manager turns a row into a quest with concrete numbers, and the
 * level keeps the running quests and reports how they end. Opening the giver starts a quest, later
 * openings count towards its target, and reaching the target, running out of time or ending all
 * quests closes it. The generator test works on stored preferences that carry over from call to
 * call, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "board/slot_quest.h"
#include "board_fixture.h"
#include "engine/prefs.h"

namespace board {
namespace {

// Gives the tests one quest row and a board with a giver, three criminals and two innocents. The
// settings are declared before the manager because the manager is constructed with their address.
class Quests : public testing::BoardTest {
protected:
    GameLevelQuestManager settings;
    GameplayLevelQuestManager manager{&settings};

    void SetUp() override {
        LevelQuestGenData criminals;
        criminals.Name = "criminals";
        criminals.QuestType = LevelQuestType::OpenXCriminal;
        // Lower and upper bound are equal, so the target is always 2. The per-target values then
        // give 2 x 10 = 20 seconds and 2 x 5 = 10 reward.
        criminals.TargetRange = game::RandomRangeInt(2, 2, 1);
        criminals.DurationPerTarget = 10;
        criminals.RewardPerTarget = 5;
        criminals.TextTemplates = {{"Quest/c", "Find {TARGET} criminals in {DURATION} s"}};
        settings.GenDataList = {criminals};
        settings.SetIsFeatureEnabled(true);
    }

    LevelCard& BuildQuestLevel() {
        auto& lv = Build({"id: S0-0\nisQuest: true", "id: S0-1\nisCriminal: true", "id: S0-2\nisCriminal: true",
                          "id: S1-0", "id: S1-1\nisCriminal: true", "id: S1-2"});
        // The manager is attached before a test opens the giver, since opening is what starts the
        // quest.
        lv.SetGPLevelQuestManager(&manager);
        return lv;
    }
};

TEST_F(Quests, GiverOpenedByHandStartsAQuestThatSucceeds) {
    auto& lv = BuildQuestLevel();
    engine::Object owner;
    // True stands for success; the optional leaves room for a quest that ends without a result.
    std::vector<std::optional<bool>> outcomes;
    lv.SlotQuestCompletedCallback.Connect(owner, [&](BaseSlotQuest&, std::optional<bool> r) { outcomes.push_back(r); });
    Open("S0-0");
    BaseSlotQuest* quest = At("S0-0").GetSlotQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(At("S0-0").GetClueText(), "");  // the quest instead of a clue
    EXPECT_EQ(quest->QuestData().Target, 2);
    EXPECT_FLOAT_EQ(quest->QuestData().Duration, 20);
    EXPECT_EQ(quest->QuestData().Reward, 10);
    EXPECT_EQ(quest->GetParsedQuestText(), "Find 2 criminals in 20 s");
    EXPECT_FALSE(At("S0-0").IsClearable());  // a running quest holds the card open
    Open("S0-1", false);                     // a wrong opening never counts
    Open("S1-0");                            // nor does an innocent
    EXPECT_EQ(quest->GetParsedQuestText(), "Find 2 criminals in 20 s");
    // The first criminal opened correctly lowers the number in the text from 2 to 1, so the text
    // shows what is still to be found.
    Open("S0-2");
    EXPECT_EQ(quest->GetParsedQuestText(), "Find 1 criminals in 20 s");
    quest->Advance(19);
    // The second criminal meets the target with one second left. The callback must fire exactly
    // once, and the card then drops the quest and shows a closing text instead.
    Open("S1-1");
    EXPECT_EQ(outcomes, (std::vector<std::optional<bool>>{true}));
    EXPECT_EQ(At("S0-0").GetClueText(), "Well done.");
    EXPECT_EQ(At("S0-0").GetSlotQuest(), nullptr);
    EXPECT_TRUE(lv.RunningQuests().empty());
}

TEST_F(Quests, TimeOutFailsAndPausedTimeDoesNotCount) {
    auto& lv = BuildQuestLevel();
    Open("S0-0");
    BaseSlotQuest* quest = At("S0-0").GetSlotQuest();
    ASSERT_NE(quest, nullptr);
    lv.SetPauseAllRunningQuests(true);
    EXPECT_FALSE(quest->IsEnabled());
    lv.SetPauseAllRunningQuests(false);
    // Using up exactly 20 seconds leaves a tick share of 0 but does not end the quest. It fails
    // once the time goes past the duration, here at 20.5 seconds.
    quest->Advance(20);
    EXPECT_FALSE(quest->IsEnded());
    EXPECT_FLOAT_EQ(quest->GetTickPct(), 0.f);
    quest->Advance(0.5f);
    EXPECT_TRUE(quest->IsEnded());
    EXPECT_EQ(At("S0-0").GetClueText(), "Too slow.");
}

// No criminal has been opened here, yet ending all quests from outside shows the success text, not
// the time-out one.
TEST_F(Quests, WinningEndsQuestsWithoutResultAsSuccessText) {
    auto& lv = BuildQuestLevel();
    Open("S0-0");
    lv.EndAllRunningQuests();
    EXPECT_EQ(At("S0-0").GetClueText(), "Well done.");
}

// A target of at least 5 cannot be met with three criminals, so no quest is created and the giver
// shows an ordinary clue from a template.
TEST_F(Quests, NoCandidateFallsBackToATemplateAndDuplicatesAreRefused) {
    settings.GenDataList[0].TargetRange = game::RandomRangeInt(5, 6, 1);  // only 3 criminals remain
    auto& lv = BuildQuestLevel();
    Open("S0-0");
    EXPECT_EQ(At("S0-0").GetSlotQuest(), nullptr);
    EXPECT_EQ(At("S0-0").GetClueText(), "Thanks for trusting me.");

    // A target of 1 is reachable again. InstantiateSlotQuest already registers the quest with the
    // level, so registering it by hand is the second time and must leave the count at 1.
    settings.GenDataList[0].TargetRange = game::RandomRangeInt(1, 1, 1);
    auto* quest = manager.InstantiateSlotQuest(lv, At("S1-2"), LevelQuestData(settings.GenDataList[0]));
    testing::ErrorLog log;
    lv.RegisterSlotQuest(*quest);
    EXPECT_TRUE(log.Contains("already reqistered"));
    EXPECT_EQ(lv.RunningQuests().size(), 1u);
}

// The mark is taken away only when the giver is the single closed card left. With three or two
// cards closed the call changes nothing and returns false.
TEST_F(Quests, TheLastClosedCardCannotHandOutAQuest) {
    auto& lv = Build({"id: S0-0", "id: S0-1\nisQuest: true", "id: S0-2"});
    EXPECT_FALSE(lv.UnmarkLastClosedQuestGiver());
    Open("S0-0");
    EXPECT_FALSE(lv.UnmarkLastClosedQuestGiver());
    Open("S0-2");
    EXPECT_TRUE(lv.UnmarkLastClosedQuestGiver());
    EXPECT_FALSE(At("S0-1").IsGivingQuest());
}

TEST_F(Quests, CandidateTargetsStayWithinWhatTheBoardHolds) {
    auto& lv = BuildQuestLevel();
    LevelQuestGenData row = settings.GenDataList[0];
    row.TargetRange = game::RandomRangeInt(3, 4, 1);
    // The target is drawn at random, so the draw is repeated. The range 3 to 4 is cut to the three
    // criminals available, which leaves 3 as the only value.
    for (int i = 0; i < 20; ++i) {
        auto c = manager.GetLevelQuestCandidate(lv, At("S0-0"), row);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->Target, 3);  // three closed criminals besides the giver
    }
    row.QuestType = LevelQuestType::OpenXFemale;  // women at S0-1, S1-0, S1-2
    row.TargetRange = game::RandomRangeInt(1, 9, 1);
    for (int i = 0; i < 20; ++i) EXPECT_LE(manager.GetLevelQuestCandidate(lv, At("S0-0"), row)->Target, 3);
}

// The reward per target comes from the remote tuning, which may hold any number.
TEST_F(Quests, AHugeRewardPerTargetSaturates) {
    LevelQuestGenData row = settings.GenDataList[0];
    // The target is 2, so doubling either limit overflows an int and must stop at that limit. The
    // last pair shows the plain product, 2 x 7 = 14.
    for (auto [perTarget, reward] : {std::pair{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {7, 14}}) {
        row.RewardPerTarget = perTarget;
        EXPECT_EQ(LevelQuestData(row).Reward, reward) << perTarget;
    }
}

// All conditions hold for the first call: quests are on, level 20 is past the minimum of 19, the
// difficulty is Normal and the level was not the last one played. The board's 12 cards are counted
// before the comparison, since 59 alone would miss the interval of 60. Marking a giver sets the
// counter back to 0.
TEST_F(Quests, GeneratorMarksOneGiverOnlyWhenEveryConditionHolds) {
    settings.SetGenCardInterval(60);
    settings.SetMinMainLevelNumber(19);
    engine::prefs::SetInt(PrefKeyCardCounter, 59);
    auto& lv = Build({"id: S0-0", "id: S0-1", "id: S0-2", "id: S1-0", "id: S1-1\ntext: mine", "id: S1-2", "id: S2-0",
                      "id: S2-1", "id: S2-2", "id: S3-0", "id: S3-1", "id: S3-2"});
    lv.Difficulty = game::LevelDifficulty::Normal;
    Slot* giver = GenerateLevelQuestGiver(lv, &settings, 20);
    ASSERT_NE(giver, nullptr);
    EXPECT_NE(giver->SlotId(), "S1-1");  // never a card with a clue of its own
    EXPECT_EQ(engine::prefs::GetInt(PrefKeyCardCounter), 0);

    // The same level started again gets none, whatever the counter says.
    giver->SetIsGivingQuest(false);
    engine::prefs::SetInt(PrefKeyCardCounter, 500);
    EXPECT_EQ(GenerateLevelQuestGiver(lv, &settings, 20), nullptr);
    // A refused call still adds the level's 12 cards: 500 + 12.
    EXPECT_EQ(engine::prefs::GetInt(PrefKeyCardCounter), 512);

    // A call remembers the level's name, so the name is overwritten before each further call.
    // Otherwise the repeat rule would refuse it and hide the condition under test.
    engine::prefs::SetString(PrefKeyLastLevelName, "Other");
    lv.Difficulty = game::LevelDifficulty::EasyStory;
    EXPECT_EQ(GenerateLevelQuestGiver(lv, &settings, 20), nullptr);
    engine::prefs::SetString(PrefKeyLastLevelName, "Other");
    lv.Difficulty = game::LevelDifficulty::Hard;
    engine::prefs::SetInt(PrefKeyCardCounter, 0);
    EXPECT_EQ(GenerateLevelQuestGiver(lv, nullptr, 20), nullptr);  // no hub
    // With quests switched off the cards played still count towards the next giver.
    settings.SetIsFeatureEnabled(false);
    engine::prefs::SetString(PrefKeyLastLevelName, "Other");
    EXPECT_EQ(GenerateLevelQuestGiver(lv, &settings, 20), nullptr);
    // Two calls since the counter was set to 0, the one without settings and the one with quests
    // off, added 12 cards each.
    EXPECT_EQ(engine::prefs::GetInt(PrefKeyCardCounter), 24);
    for (bool criminal : {false, true})
        for (Slot* s : GetShuffledCandidates(lv, criminal)) {
            EXPECT_EQ(s->IsCriminal(), criminal);
            EXPECT_NE(s->SlotId(), "S1-1");
        }
    // Twelve cards less S1-1, which has a text of its own.
    EXPECT_EQ(GetShuffledCandidates(lv, false).size(), 11u);
}

}  // namespace
}  // namespace board
