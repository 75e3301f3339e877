/*
 * Saves a level's progress as a JSON string, loads it into a freshly built level and checks what
 * comes back. GetLevelProgressString writes the record and TryLoadLevelProgress reads it; the new
 * level has to be built, with its timer set where one matters, before loading. A record carries
 * its level's name and is accepted only by a level of that name. Damage in the main fields refuses
 * the whole record, whereas unknown cards, lost templates and unusable witness tips are passed
 * over one by one.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/json.h"

namespace board {
namespace {

class Progress : public testing::BoardTest {
protected:
    // One card for each case the record must handle: a clue of its own, a criminal, a plain card,
    // a quest giver and a clue about another card.
    const std::vector<std::string> data = {"id: S0-0\ntext: own clue", "id: S0-1\nisCriminal: true", "id: S0-2",
                                           "id: S1-0\nisQuest: true", "id: S1-1\nanswer: S0-0"};
};

TEST_F(Progress, RoundTripRestoresCluesStatesLivesAndTimer) {
    auto& lv = Build(data);
    lv.SetTimerData(300);
    lv.SetTimerTick(187.5f);
    Open("S0-0");
    Open("S0-1");
    lv.AddLife(-1);
    // This card stays closed, so its reward has to be saved apart from the opened cards.
    At("S0-2").SetCorrectReward({game::GameItemType::Coin, 4});
    const std::string saved = lv.GetLevelProgressString();
    const auto json = engine::Json::Parse(saved);
    // Compares the order of the keys as well as their names. No tip was bought, so there is no
    // witness_tip key.
    EXPECT_EQ(json.Keys(), (std::vector<std::string>{"level", "life", "timer_duration", "timer_tick", "correward_slots",
                                                     "opened_slots", "quest", "people"}));
    EXPECT_EQ(json["opened_slots"]["S0-0"].AsString(), "");
    // The card has no text of its own and was given a template, so the key is saved and the same
    // line returns on loading.
    EXPECT_EQ(json["opened_slots"]["S0-1"].AsString(), "Templates/criminal_1");
    EXPECT_EQ(json["quest"][0].AsString(), "S1-0");

    auto fresh = std::make_unique<LevelCard>("Level12", Content());
    // Copied while the old level is still alive; the move on the next line destroys it.
    fresh->SlotCardsData = level->SlotCardsData;
    level = std::move(fresh);
    level->Initialize();
    level->SetTimerData(300);
    ASSERT_TRUE(level->TryLoadLevelProgress(saved));
    EXPECT_EQ(level->Life(), 2);
    EXPECT_FLOAT_EQ(level->TimerTick(), 187.5f);
    // The record keeps clue keys for opened cards, yet this card returns as Cleared: its clue is
    // about no closed card.
    EXPECT_EQ(At("S0-0").GetState(), SlotState::Cleared);
    EXPECT_EQ(At("S0-0").GetClueText(), "own clue");
    EXPECT_EQ(At("S0-1").GetClueText(), "I did it.");
    EXPECT_EQ(At("S0-2").CorrectReward(), game::GameItem(game::GameItemType::Coin, 4));
    EXPECT_TRUE(At("S1-0").IsGivingQuest());
    EXPECT_EQ(At("S1-1").GetState(), SlotState::Closed);
}

// Clues name people by card id, and the shown text holds the person's name. Loading therefore has
// to bring the names back for every clue that uses them, including one on a card its data opened
// before the record was read.
TEST_F(Progress, AResumedLevelShowsTheSamePeopleAndItsCluesNameThem) {
    const std::vector<std::string> cards = {"id: S0-0\nisOpened: true\ntext: Ask {S0-1}.", "id: S0-1",
                                            "id: S0-2\ntext: {S0-1} knows."};
    Build(cards, {"man_a", "woman_a", "man_b"});
    // Names and faces as the level drew them, told apart from any the name list gives.
    Card("S0-1").SetPersonName("Quinn");
    Card("S0-2").SetPersonName("Rex");
    // A changed copy of the drawn face. It differs from what the model alone would give, so
    // finding it again later shows that the saved face was used.
    PortraitModel face = *Card("S0-1").PersonPortrait();
    face.PartModels.front().Sprite = "emoji:👵";
    Card("S0-1").ApplyPortraitModel(face);
    Open("S0-2");
    const std::string saved = level->GetLevelProgressString();
    // The same record with only the people taken out.
    const std::string old = [&] {
        auto json = engine::Json::Parse(saved);
        json.Erase("people");
        return json.Dump();
    }();

    Build(cards, {"man_a", "woman_a", "man_b"});
    // Guards the checks below: they would prove nothing if the new level had drawn this name by
    // itself.
    EXPECT_NE(Card("S0-1").GetPersonName(), "Quinn");
    ASSERT_TRUE(level->TryLoadLevelProgress(saved));
    EXPECT_EQ(Card("S0-1").GetPersonName(), "Quinn");
    EXPECT_EQ(Card("S0-2").GetPersonName(), "Rex");
    EXPECT_EQ(*Card("S0-1").PersonPortrait(), face);
    EXPECT_EQ(At("S0-0").GetClueText(), "Ask <u>Quinn</u>.") << "a card open from the start names the saved person";
    EXPECT_EQ(At("S0-2").GetClueText(), "<u>Quinn</u> knows.");

    // A record written before people were kept still loads, with fresh names.
    Build(cards, {"man_a", "woman_a", "man_b"});
    // Taken before loading, to show that a record without people leaves the drawn name alone.
    const std::string fresh = Card("S0-1").GetPersonName();
    ASSERT_TRUE(level->TryLoadLevelProgress(old));
    EXPECT_EQ(Card("S0-1").GetPersonName(), fresh);
    EXPECT_TRUE(At("S0-2").IsOpened());

    // A card whose file now gives another kind of person keeps its fresh one.
    Build(cards, {"man_a", "woman_b", "man_b"});
    ASSERT_TRUE(level->TryLoadLevelProgress(saved));
    EXPECT_EQ(Card("S0-1").PersonPortrait()->ConfigName, "woman_b");
    EXPECT_NE(Card("S0-1").GetPersonName(), "Quinn");
    EXPECT_EQ(Card("S0-2").GetPersonName(), "Rex");
}

// A record without timer keys does not reset the timer: the 60 set before loading stays.
TEST_F(Progress, UntimedLevelsWriteNoTimerAndKeepTheirTimerOnRestore) {
    auto& lv = Build(data);
    Open("S0-2");
    const std::string saved = lv.GetLevelProgressString();
    EXPECT_FALSE(engine::Json::Parse(saved).Has("timer_duration"));
    Build(data);
    level->SetTimerData(60);
    ASSERT_TRUE(level->TryLoadLevelProgress(saved));
    EXPECT_FLOAT_EQ(level->TimerDuration(), 60);
}

// A template key that no longer exists does not spoil the record. Each card gets a template for
// its role instead, criminal_1 for the criminal and right_1 for the innocent.
TEST_F(Progress, AMissingTemplateKeyFallsBackToARoleTemplate) {
    Build(data);
    const std::string saved = R"({"level":"Level12","life":3,"correward_slots":{},
        "opened_slots":{"S0-1":"Templates/gone","S0-2":"Templates/gone"},"quest":[]})";
    ASSERT_TRUE(level->TryLoadLevelProgress(saved));
    EXPECT_EQ(At("S0-1").RawL10NString().Key, "Templates/criminal_1");
    EXPECT_EQ(At("S0-2").RawL10NString().Key, "Templates/right_1");
}

TEST_F(Progress, ForeignEmptyAndDamagedRecordsLeaveTheLevelFresh) {
    Build(data);
    const std::string fine = R"({"level":"Level12","life":1,"opened_slots":{"S0-0":""},"quest":[]})";
    // The level's name is checked before the other fields. Text that is not JSON, or has no
    // matching name, is a mismatch; a record counts as damaged only once the name fits.
    const std::string mismatch = "Level mismatch!", damaged = "Damaged record!";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "No save data!"},
        {"not json", mismatch},
        {"[1,2]", mismatch},
        {R"({"level":"Level13","life":1,"opened_slots":{"S0-0":""}})", mismatch},
        {R"({"life":1})", mismatch},
        {R"({"level":"Level12","life":"two","opened_slots":{"S0-0":""}})", damaged},
        {R"({"level":"Level12","life":1,"opened_slots":["S0-0"]})", damaged},
        {R"({"level":"Level12","life":1,"opened_slots":{"S0-0":5}})", damaged},
        {R"({"level":"Level12","life":-4})", damaged},
        {R"({"level":"Level12","quest":[1]})", damaged},
    };
    // All cases run against one level without rebuilding it, so a half-applied record would show.
    // With life 1 and a bad opened_slots, for example, the life must still read 3 afterwards.
    for (const auto& [bad, why] : cases) {
        std::string reason;
        EXPECT_FALSE(level->TryLoadLevelProgress(bad, &reason)) << bad;
        EXPECT_EQ(reason, why) << bad;
        EXPECT_EQ(level->Life(), 3) << bad;
        EXPECT_TRUE(At("S0-0").IsClosed()) << bad;
    }
    // The refusals have not spoiled the level: it still takes a good record, even one without
    // reward or people keys.
    EXPECT_TRUE(level->TryLoadLevelProgress(fine));
    // Unknown card ids in a readable record are skipped.
    Build(data);
    EXPECT_TRUE(level->TryLoadLevelProgress(R"({"level":"Level12","opened_slots":{"S7-7":""},"quest":["S8-8"]})"));
}

TEST_F(Progress, SavableOnlyWithProgressAQuestGiverOrSomethingBought) {
    auto& lv = Build({"id: S0-0\nisOpened: true", "id: S0-1"});
    // S0-0 is open from its data, which is not progress.
    EXPECT_FALSE(lv.IsProgressSavable());
    At("S0-1").SetIsGivingQuest(true);
    EXPECT_TRUE(lv.IsProgressSavable());
    At("S0-1").SetIsGivingQuest(false);

    // Time bought before the first move, and a witness tip bought, are kept.
    lv.SetTimerData(300);
    EXPECT_FALSE(lv.IsProgressSavable());
    // More than the 300 the level was given, so the extra 30 counts as bought.
    lv.SetTimerDuration(330);
    EXPECT_TRUE(lv.IsProgressSavable());
    const std::string saved = lv.GetLevelProgressString();
    // The new level is given its 300 first. The record then raises only the duration, so the
    // difference is still visible.
    Build({"id: S0-0\nisOpened: true", "id: S0-1"}).SetTimerData(300);
    ASSERT_TRUE(level->TryLoadLevelProgress(saved));
    EXPECT_TRUE(level->IsProgressSavable()) << "resumed, the time bought still counts";
    // Sets the duration back to 300, which leaves the tip as the only thing worth saving.
    level->SetTimerData(300);
    level->BoughtWitnessTip = WitnessTipData{std::nullopt, "Templates/wc_1", {"S0-1"}};
    EXPECT_TRUE(level->IsProgressSavable());

    // Taken away so that the opened card alone has to make the level savable.
    level->BoughtWitnessTip.reset();
    Open("S0-1");
    EXPECT_TRUE(level->IsProgressSavable());
}

TEST_F(Progress, ABoughtWitnessTipIsKeptAndOneAboutMissingCardsDropped) {
    const std::vector<std::string> cards = {"id: S0-0", "id: S0-1\nisCriminal: true"};
    auto& lv = Build(cards);
    lv.BoughtWitnessTip = WitnessTipData{*Card("S0-0").PersonPortrait(), "Templates/wc_1", {"S0-1"}};
    const std::string saved = lv.GetLevelProgressString();
    Build(cards);
    ASSERT_TRUE(level->TryLoadLevelProgress(saved));
    ASSERT_TRUE(level->BoughtWitnessTip);
    EXPECT_EQ(level->BoughtWitnessTip->ClueKey, "Templates/wc_1");
    EXPECT_EQ(level->BoughtWitnessTip->AnswerSlotIds, std::vector<std::string>{"S0-1"});
    EXPECT_EQ(level->BoughtWitnessTip->Portrait, Card("S0-0").PersonPortrait());

    // A tip about a card not on the board, one without answers and one that is not an object. Each
    // is dropped while the rest of the record loads.
    for (const char* tip :
         {R"({"clue":"Templates/wc_1","answers":["S9-9"]})", R"({"clue":"Templates/wc_1"})", R"("S0-1")"}) {
        Build(cards);
        auto json = engine::Json::Parse(saved);
        // Swaps the tip inside an otherwise good record, so nothing else can be the cause of the
        // result.
        json.Set("witness_tip", engine::Json::Parse(tip));
        ASSERT_TRUE(level->TryLoadLevelProgress(json.Dump())) << tip;
        EXPECT_FALSE(level->BoughtWitnessTip) << tip;
    }
}

}  // namespace
}  // namespace board
