/*
 * Checks which level a level number plays, how that number is kept, and what a win pays. Most
 * tests build the level manager alone on an empty template library, so they need neither the hub
 * nor any frames. The last test runs the whole hub with the gameplay scene, to follow the way back
 * to the menu when no level name can be resolved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/level_template.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/label.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/tip_popup.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub_fixture.h"
#include "play/gameplay_scene.h"

namespace {

using game::GameItemType;
using game::GameMainLevelManager;
using game::MainLevelOrder;

class MainLevelTest : public hubtest::HubTest {
protected:
    board::LevelTemplateLibrary library;
};

TEST_F(MainLevelTest, OrdersPlayTheFirstListThenCycle) {
    MainLevelOrder order;
    order.SetFTUELevelOrder(std::vector<std::string>{"A", "B"});
    // Line breaks, spaces and tabs all separate names, and a run of them yields no empty name.
    order.SetLevelOrder("C\r\nD \tE");
    // Numbers start at 1: A and B take 1 and 2, the cycle C, D, E takes 3 to 5, and 6 starts it
    // again at C. Zero and negative numbers give an empty name.
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, "A"}, {2, "B"}, {3, "C"}, {5, "E"}, {6, "C"}, {-4, ""}};
    for (auto [n, name] : cases) EXPECT_EQ(order.GetLevelPrefabName(n), name) << n;
    MainLevelOrder cycleOnly;
    cycleOnly.SetLevelOrder("X");
    EXPECT_EQ(cycleOnly.GetLevelPrefabName(1), "X");
}

TEST_F(MainLevelTest, RemoteNamesFallBackToTheLocalOrderPerNumber) {
    GameMainLevelManager levels(library);
    levels.Initialize();
    // The fallback works per number: level 1 has an unknown remote name and takes the local
    // Level1, while level 2 still follows the remote list to Level5.
    levels.RemoteLevelOrder.SetFTUELevelOrder(std::vector<std::string>{"NoSuchLevel", "Level5"});
    ASSERT_NE(levels.GetLevelPrefab(1), nullptr);
    EXPECT_EQ(levels.GetLevelPrefab(1)->Name, "Level1");
    EXPECT_EQ(levels.GetLevelPrefab(2)->Name, "Level5");
}

TEST_F(MainLevelTest, LevelNumberIsAtLeastOneAndStoredAtOnce) {
    // The bad value is stored before Initialize, which must raise it to 1 on reading.
    engine::prefs::SetInt(GameMainLevelManager::PrefKeyLevelNumber, -3);
    GameMainLevelManager levels(library);
    levels.Initialize();
    EXPECT_EQ(levels.LevelNumber(), 1);
    EXPECT_FALSE(levels.CanGoToMenu());
    levels.SetLevelNumber(0);
    // Read from the preferences and not from the manager, to show that the corrected 1 was stored,
    // not the 0.
    EXPECT_EQ(engine::prefs::GetInt(GameMainLevelManager::PrefKeyLevelNumber), 1);
    levels.ParseCloudClientData(R"({"PrefKey_LevelNumber": "nine"})");
    EXPECT_EQ(levels.LevelNumber(), 1);
    levels.ParseCloudClientData(R"({"PrefKey_LevelNumber": 9})");
    EXPECT_EQ(levels.LevelNumber(), 9);
    EXPECT_TRUE(levels.CanGoToMenu());
}

TEST_F(MainLevelTest, WinRewardsAndWitnessCounts) {
    GameMainLevelManager levels(library);
    levels.SetWinRewardHammers({1, 2, 3});
    // Levels 1 and 2 both get the first entry, 3 and 4 move along the list, and a level past its
    // end, such as 9, keeps the last entry.
    const std::pair<int, int> hammers[] = {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {9, 3}};
    for (auto [level, expected] : hammers) {
        auto reward = levels.GetLevelReward(game::LevelDifficulty::Normal, level);
        ASSERT_EQ(reward.size(), 2u);
        EXPECT_EQ(reward[0].IntValue, 5);
        EXPECT_EQ(reward[1].IntValue, expected) << level;
    }
    EXPECT_EQ(levels.GetLevelReward(game::LevelDifficulty::Hard, 3)[0].IntValue, 30);
    // With a minimum of 4, level 2 pays coins only and level 3, the one just before it, already
    // pays the first hammer entry.
    levels.SetReturnMenuMinLevel(4);
    EXPECT_EQ(levels.GetLevelReward(game::LevelDifficulty::Normal, 2).size(), 1u);
    EXPECT_EQ(levels.GetLevelReward(game::LevelDifficulty::Normal, 3)[1].IntValue, 1);
    levels.SetWinRewardHammers({});
    EXPECT_EQ(levels.GetLevelReward(game::LevelDifficulty::Normal, 9).size(), 1u);

    // 9 and 8 cards lie on two sides of a step, 2 witnesses against 1, so a change in rounding
    // shows here.
    const std::pair<int, int> witnesses[] = {{20, 3}, {9, 2}, {8, 1}, {0, 0}};
    for (auto [cards, expected] : witnesses) EXPECT_EQ(levels.GetWitnessCount(cards), expected) << cards;
    levels.WitnessSlotMultiplier = 0;  // tuning that would divide by zero offers none
    EXPECT_EQ(levels.GetWitnessCount(20), 0);
}

}  // namespace

namespace {

class MissingLevelTest : public hubtest::HubTest {};

TEST_F(MissingLevelTest, NoKnownLevelTellsThePlayerAndReturnsToTheMenu) {
    game::GameManager& hub = Hub();
    Step(20);
    game::GameMainLevelManager& levels = hub.MainLevelManager();
    // Both orders are replaced, because an unknown remote name alone would fall back to the local
    // order. This comes after the start-up frames, so start-up cannot put real names back.
    for (game::MainLevelOrder* order : {&levels.RemoteLevelOrder, &levels.LocalLevelOrder()}) {
        order->SetFTUELevelOrder(std::vector<std::string>{"NoSuchLevel"});
        order->SetLevelOrder(std::vector<std::string>{});
    }
    play::RegisterGameplayScene();
    engine::scenes::Register(game::GameConstants::SceneNameMainMenu,
                             [] { return std::make_unique<engine::Scene>(game::GameConstants::SceneNameMainMenu); });
    engine::scenes::Load(game::GameConstants::SceneNameGameplay);
    Step(40);
    // ASSERT guards the dereference on the next line.
    ASSERT_NE(engine::scenes::Current(), nullptr);
    EXPECT_EQ(engine::scenes::Current()->GetName(), game::GameConstants::SceneNameMainMenu);
    EXPECT_TRUE(hub.GetTipPopup().IsShow());
    EXPECT_EQ(hub.GetTipPopup().GetTitleLabel().GetText(), "Case not found");
}

}  // namespace
