/*
 * Checks the way from text and JSON to a level in play: duration tables, board sizing, template
 * reading, creation of the level and the playtest answer that describes it. A template becomes a
 * level either through LevelManager, which keeps one level at a time, or through
 * CreateLevelFromTemplate with a registry that makes its add-ons. Tests that look at the cards
 * call Initialize on the level first.
 */
#include <gtest/gtest.h>

#include "board/level_addon.h"
#include "board/level_arranger.h"
#include "board/level_durations.h"
#include "board/level_manager.h"
#include "board_fixture.h"
#include "engine/playtest.h"

namespace board {
namespace {

// The remote table wins over the file, and 300 is used when neither knows the level. LevelA is in
// both, so 120 beats 60; LevelC is only in the file. Any run of spaces, tabs or line ends
// separates words, even between a name and its value, as for LevelB.
TEST(LevelDurations, RemoteThenFileThenFallback) {
    LevelDurationManager durations("Main");
    durations.SetFileText("LevelA 60\nLevelC\t45.5\r\n");
    durations.FillRemoteDuration("LevelA 120 \t LevelB\n90.5");
    EXPECT_FLOAT_EQ(durations.GetDuration("LevelA"), 120);
    EXPECT_FLOAT_EQ(durations.GetDuration("LevelB"), 90.5f);
    EXPECT_FLOAT_EQ(durations.GetDuration("LevelC"), 45.5f);
    EXPECT_FLOAT_EQ(durations.GetDuration("Nowhere"), 300);
    // Filling replaces the whole remote table instead of merging into it, so LevelA falls back to
    // the file's 60.
    durations.FillRemoteDuration("");
    EXPECT_FLOAT_EQ(durations.GetDuration("LevelA"), 60);
}

TEST(LevelDurations, DamagedTextsKeepTheirReadablePairs) {
    testing::ErrorLog log;
    // A bad value costs only its own pair, and reading goes on with the next name. Dropped are x
    // (not a number), 1e400 (too large), -5 (negative) and G (nothing after it), which leaves A, C
    // and F.
    const auto map = ParseDurations("A 10 B x C 30 D 1e400 E -5 F 2 G");
    EXPECT_EQ(map.size(), 3u);
    EXPECT_FLOAT_EQ(map.at("A"), 10);
    EXPECT_FLOAT_EQ(map.at("C"), 30);
    EXPECT_FLOAT_EQ(map.at("F"), 2);
    EXPECT_TRUE(log.Contains("without a value: G"));
    // For a repeated name the later value wins.
    EXPECT_FLOAT_EQ(ParseDurations("A 1 A 2").at("A"), 2);
}

TEST(LevelArranger, PicksTheFirstFittingSizeOrTheLast) {
    LevelArranger arranger;
    arranger.RectGapUIPx = RectGap(0, 0, 300, 300);
    // A 1 by 1 board already fits the first size, 7.5. A 100 by 100 board fits none, so the last
    // size is used.
    EXPECT_FLOAT_EQ(arranger.GetOrthoSize(1, 1), 7.5f);
    EXPECT_GE(arranger.GetOrthoSize(100, 100), 11.99f);
    float w = 0, h = 0;
    arranger.GetWorldSize(9.6f, w, h);  // k = 1: reference pixels are world pixels
    // The gaps take 300 at the top and 300 at the bottom: 1920 - 600 = 1320 pixels, or 13.2 world
    // units. The side gaps are 0, so the full 10.8 of width remains.
    EXPECT_FLOAT_EQ(h, (1920.f - 600.f) / 100.f);
    EXPECT_FLOAT_EQ(w, 10.8f);

    const float before = arranger.GetCenterTranslateY(9.6f);
    // Asked for at each calculation, so it takes effect on an arranger already in use. A 100 pixel
    // banner costs 1 unit of height and shifts the centre by half of that.
    arranger.BannerCanvasHeight = [] { return 100.f; };
    float h2 = 0;
    arranger.GetWorldSize(9.6f, w, h2);
    EXPECT_FLOAT_EQ(h - h2, 1.f);
    EXPECT_FLOAT_EQ(before - arranger.GetCenterTranslateY(9.6f), 0.5f);  // the board moves up
}

class Creation : public testing::BoardTest {};

TEST_F(Creation, ManagerReplacesTheLevelAndNamesItAsItsTemplate) {
    // Declared before the manager, which is given its address, so that it outlives it.
    LevelTemplate t;
    t.Name = "Level3";
    t.Cards = {{"", "id: S0-0", "", "", "man_a", ""}};
    LevelManager manager(Content(), [&](int) { return &t; });
    engine::Object owner;
    int created = 0;
    manager.LevelCreatedCallback.Connect(owner, [&](LevelCard&) { ++created; });
    LevelCard* first = manager.CreateLevel(3);
    ASSERT_NE(first, nullptr);
    // Creating the second level destroys the first. The Ref then tests false, while the plain
    // pointer would dangle.
    engine::Ref<LevelCard> firstRef(first);
    LevelCard* second = manager.CreateLevel(3);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(second->GetName(), "Level3");
    EXPECT_EQ(manager.ChildCount(), 1);
    EXPECT_EQ(created, 2);
    // A lookup that finds no template gives no level.
    LevelManager none(Content(), [](int) { return nullptr; });
    EXPECT_EQ(none.CreateLevel(1), nullptr);
}

TEST_F(Creation, LevelFileReadsEveryFieldAndRoundTrips) {
    const auto json = engine::Json::Parse(R"({
      "name": "Level9", "levelDifficulty": "Hard", "maxLife": 2, "isShowCriminalCount": false,
      "levelTitleL10N": {"key": "Levels/level9.title", "text": "Nine"}, "slotGap": [20, 30],
      "criminalOpenColor": [1, 0, 0, 1], "isLastSlotForceTemplate": false,
      "levelAddons": [{"type": "HideCoinLevelAddon"}],
      "scoutHints": [{"reqNumbers": [1], "answerNumbers": [2], "textL10N": {"key": "k", "text": "t"}}],
      "cards": [{"id": "S0-0", "data": "id: S0-0\nisCriminal: true", "closedPortraitModel": "woman_a"}, 7]})");
    testing::ErrorLog log;
    auto t = LevelTemplate::FromJSON(json, "Level9");
    ASSERT_TRUE(t);
    // The 7 at the end of the cards is reported by its index, counted from zero, and dropped; the
    // good card still loads.
    EXPECT_TRUE(log.Contains("card 1 is not an object"));
    EXPECT_EQ(t->Difficulty, game::LevelDifficulty::Hard);
    EXPECT_EQ(t->Cards.size(), 1u);
    auto again = LevelTemplate::FromJSON(t->ToJSON(), "Level9");
    EXPECT_EQ(again->Cards, t->Cards);
    EXPECT_EQ(again->LevelAddons.size(), 1u);

    LevelAddonRegistry registry;
    // A plain base add-on is enough, as only the number of add-ons made is checked.
    registry.Register("HideCoinLevelAddon", [](const engine::Json&) { return std::make_unique<BaseLevelAddon>(); });
    auto level = CreateLevelFromTemplate(*t, Content(), &registry);
    level->Initialize();
    EXPECT_EQ(level->MaxLife(), 2);
    EXPECT_FALSE(level->IsShowCriminalCount);
    EXPECT_EQ(level->GetAddons().size(), 1u);
    EXPECT_EQ(level->ScoutHints.size(), 1u);
    // The colour is set for the whole level and ends up on its criminal's card.
    EXPECT_EQ(dynamic_cast<SlotCard*>(level->GetSlot("S0-0"))->OpenedBorderColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(LevelTemplate::FromJSON(engine::Json::Parse("[1]"), "X"));
}

}  // namespace
}  // namespace board

namespace board {
namespace {

TEST_F(Creation, PlaytestBoardCommandDescribesTheLevelInPlay) {
    LevelTemplate t;
    t.Name = "Level3";
    t.Cards = {{"", "id: S0-0\ntext: {S0-1} is <b>fine</b>", "", "", "chef_m", ""},
               {"", "id: S0-1\nisCriminal: true", "", "", "woman_a", ""}};
    LevelManager manager(Content(), [&](int) { return &t; });
    // Fetched before any level exists, when asking it is a failure. The same command is asked
    // again below, so it looks up the level at each call.
    auto board = engine::playtest::FindCommand("board");
    ASSERT_TRUE(board);
    EXPECT_TRUE(engine::playtest::IsFailure(board("")));
    // Lets the owner add its own fields to the answer; number gets there this way.
    manager.PlaytestInfo = [](engine::Json& a) { a.Set("number", 3); };
    LevelCard* lv = manager.CreateLevel(3);
    lv->Initialize();
    // PrepareOpenSlot returns the state to go to and SetState applies it.
    lv->GetSlot("S0-0")->SetState(lv->PrepareOpenSlot(*lv->GetSlot("S0-0"), SlotOpenType::Manual, true));
    const auto answer = board("");
    EXPECT_EQ(answer["level"].AsString(), "Level3");
    EXPECT_EQ(answer["number"].AsInt(), 3);
    EXPECT_EQ(answer["lives"].AsInt(), 3);
    ASSERT_EQ(answer["cards"].Size(), 2u);
    const auto first = answer["cards"][0];
    // The second number of an id gives the letter: S0-0 is A1 and S0-1 is B1.
    EXPECT_EQ(first["label"].AsString(), "A1");
    EXPECT_EQ(first["occupation"].AsString(), "Chef");
    EXPECT_EQ(first["state"].AsString(), "Opened");
    // The answer carries the clue as plain words: tags are gone and the id in braces has become a
    // name. Names are drawn per level, so the expected one is read from the card.
    EXPECT_EQ(first["clue"].AsString(),
              lv->GetSlot("S0-1") ? dynamic_cast<SlotCard*>(lv->GetSlot("S0-1"))->GetPersonName() + " is fine" : "");
    EXPECT_TRUE(answer["cards"][1]["criminal"].AsBool());
    EXPECT_EQ(engine::playtest::Resolve("B1"), lv->GetSlot("S0-1"));
}

}  // namespace
}  // namespace board
