/*
 * Checks the witnesses that help a player: the card a hint points at, its price, and the row of
 * extra witness cards with its saving and loading. The row is created by
 * InitializeLevelWitnessCard, after the level is built, any saved progress is loaded and the limit
 * is set. Random choices are repeated in loops, so that a wrong pick is unlikely to slip through.
 */
#include <gtest/gtest.h>

#include <set>

#include "board_fixture.h"
#include "engine/json.h"

namespace board {
namespace {

using Witnesses = testing::BoardTest;

// The target comes from the closed cards: a criminal when only criminals are closed, an innocent
// when only innocents are.
TEST_F(Witnesses, TargetFollowsTheClosedCardsRoles) {
    auto& lv = Build({"id: S0-0\nisCriminal: true", "id: S0-1\nisCriminal: true", "id: S0-2", "id: S1-0"});
    Open("S0-2");
    Open("S1-0");
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(lv.GetWitnessTargetSlot()->IsCriminal());
    // The second Build sets up another level, so the test goes through level from here and leaves
    // the earlier reference alone.
    Build({"id: S0-0", "id: S0-1", "id: S0-2\nisCriminal: true"});
    Open("S0-2");
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(level->GetWitnessTargetSlot()->IsCriminal());
    Open("S0-0");
    Open("S0-1");
    // With every card open there is no closed target left, and the choice falls back to an opened
    // card.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(level->GetWitnessTargetSlot()->IsEmptySlot());
    const auto [targets, clue] = level->GenerateWitnessData();
    ASSERT_EQ(targets.size(), 1u);
    // The clue template has to match the target's role, wc for a criminal and wi for an innocent.
    EXPECT_EQ(clue.Key, targets[0]->IsCriminal() ? "Templates/wc_1" : "Templates/wi_1");
}

// The first flag switches coins, the third number is the coin price and the fourth flag switches
// adverts. With both off the price is still 50 coins.
TEST_F(Witnesses, CostIsAnAdvertOnlyWhenCoinsAreOff) {
    EXPECT_EQ(LevelCard::GetWitnessCardCost(game::CoinRVPayOption(false, 0, 50, true, 0)),
              game::GameItem(game::GameItemType::Ads, 1));
    EXPECT_EQ(LevelCard::GetWitnessCardCost(game::CoinRVPayOption(true, 0, 50, true, 0)),
              game::GameItem(game::GameItemType::Coin, 50));
    EXPECT_EQ(LevelCard::GetWitnessCardCost(game::CoinRVPayOption(false, 0, 50, false, 0)),
              game::GameItem(game::GameItemType::Coin, 50));
}

TEST_F(Witnesses, RowUsesFreshFacesAndNamesCentredUnderTheBoard) {
    auto& lv = Build({"id: S0-0", "id: S0-1", "id: S0-2"});  // man_a and woman_a are on the board
    // The limit is an upper bound: three are allowed, but faces already on the board are not used
    // again.
    lv.SetWitnessLimitCount(3);
    lv.InitializeLevelWitnessCard(game::CoinRVPayOption(true, 0, 40, false, 0));
    auto* row = lv.GetWitnessCardGroup();
    ASSERT_NE(row, nullptr);
    const auto cards = row->WitnessCards();
    ASSERT_EQ(cards.size(), 2u);  // only man_b and woman_b qualify: fewer witnesses
    const auto onBoard = lv.GetSlotSprites();
    const auto boardNames = lv.GetSlotNames();
    for (auto* w : cards) {
        EXPECT_EQ(std::count(onBoard.begin(), onBoard.end(), w->FullBodySprite()), 0);
        EXPECT_EQ(std::count(boardNames.begin(), boardNames.end(), w->GetPersonName()), 0);
        EXPECT_EQ(w->AskCost(), game::GameItem(game::GameItemType::Coin, 40));
        EXPECT_TRUE(w->IsClosed());
    }
    const float d = lv.SlotDistance().x;
    // The row is centred on x = 0, so two cards stand half a step to either side.
    EXPECT_FLOAT_EQ(cards[0]->GetPosition().x, -d / 2);
    EXPECT_FLOAT_EQ(cards[1]->GetPosition().x, d / 2);
    EXPECT_EQ(lv.WitnessShownCount(), 2);
    // GetLevelSize includes the witness row, GetLevelOnlySize does not.
    EXPECT_GT(lv.GetLevelSize().y, lv.GetLevelOnlySize().y);
}

TEST_F(Witnesses, RowIsSavedAndRestored) {
    auto& lv = Build({"id: S0-0", "id: S0-1\nisCriminal: true", "id: S0-2"});
    lv.SetWitnessLimitCount(2);
    lv.InitializeLevelWitnessCard(game::CoinRVPayOption(true, 0, 40, false, 0));
    WitnessCard* w = lv.GetWitnessCardGroup()->WitnessCards()[0];
    // Target and template are set before opening, because the clue shown afterwards names the
    // target.
    w->SetWitnessData({&At("S0-1")}, templates.WitnessCriminalTemplates[0]);
    w->SetState(lv.PrepareOpenSlot(*w, SlotOpenType::Manual, true));
    EXPECT_EQ(w->GetClueText(), "<u>" + Card("S0-1").GetPersonName() + "</u> looked guilty.");
    EXPECT_TRUE(lv.IsProgressSavable());
    const std::string saved = lv.GetLevelProgressString();
    const auto json = engine::Json::Parse(saved)["witness_cards"];
    ASSERT_EQ(json.Size(), 2u);
    EXPECT_EQ(json[0]["answers"][0].AsString(), "S0-1");
    EXPECT_EQ(json[0]["clue"].AsString(), "Templates/wc_1");
    // The second witness was not asked, so its saved clue is empty.
    EXPECT_EQ(json[1]["clue"].AsString(), "");
    // A copy, because the witness goes away with the old level further down.
    const std::string name = w->GetPersonName();

    auto fresh = std::make_unique<LevelCard>("Level12", Content());
    // The records are taken over before the move below destroys the level that holds them.
    fresh->SlotCardsData = level->SlotCardsData;
    level = std::move(fresh);
    level->Initialize();
    // Loading comes before the row is initialised, so the row is rebuilt from the saved witnesses
    // and the first one keeps its name.
    ASSERT_TRUE(level->TryLoadLevelProgress(saved));
    level->SetWitnessLimitCount(2);
    level->InitializeLevelWitnessCard(game::CoinRVPayOption(true, 0, 40, false, 0));
    const auto restored = level->GetWitnessCardGroup()->WitnessCards();
    ASSERT_EQ(restored.size(), 2u);
    EXPECT_EQ(restored[0]->GetPersonName(), name);
    EXPECT_TRUE(restored[0]->IsOpened());
    // Answers are saved as ids and must point at cards of the new level after loading.
    EXPECT_EQ(restored[0]->AnswerSlots()[0], &At("S0-1"));
    EXPECT_TRUE(restored[1]->IsClosed());
}

// Absent fields read as empty, and the blank id in the list is dropped, leaving one answer.
TEST_F(Witnesses, RecordReadsMissingFieldsAsEmpty) {
    const auto data = WitnessCardData::FromJSON(engine::Json::Parse(R"({"name":"Zed","answers":["", "S0-0"]})"));
    EXPECT_EQ(data.PortraitConfigName, "");
    EXPECT_EQ(data.AnswerSlotIds, std::vector<std::string>{"S0-0"});
    EXPECT_EQ(WitnessCardData::FromJSON(data.ToJSON()), data);
}

}  // namespace
}  // namespace board
