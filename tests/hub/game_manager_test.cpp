#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/prefs.h"
#include "hub/foundation/personal_data.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub/retry/retry_level_data.h"
#include "hub_fixture.h"
#include "sdk/tavo_core.h"

namespace {

using game::GameItem;
using game::GameItemType;

class GameManagerTest : public hubtest::HubTest {};

TEST_F(GameManagerTest, StartsWithSoundAndHapticsOnAndASecondHubGivesWay) {
    game::GameManager& hub = Hub();
    EXPECT_TRUE(hub.IsStarted());
    EXPECT_TRUE(hub.IsSoundEnabled());
    EXPECT_TRUE(hub.IsHapticEnabled());
    EXPECT_EQ(hub.MainLevelManager().LevelNumber(), 1);

    // The second one removes itself unstarted, so only a weak handle may look
    // at it after the frame that deletes it.
    engine::Ref<game::GameManager> second = engine::scenes::Persistent().Add<game::GameManager>();
    Step();
    EXPECT_EQ(game::GameManager::Instance(), &hub);
    EXPECT_FALSE(second);
}

TEST_F(GameManagerTest, BecomesReadyOnALaterFrameAndKeepsBootingWithout) {
    game::GameManager& hub = Hub();
    EXPECT_FALSE(hub.IsReady());  // the back end and the core answer later
    int ready = 0;
    hub.ReadyCallback.Connect(hub, [&] { ++ready; });
    Step(20);
    EXPECT_TRUE(sdk::TavoCore::IsInitialized());
    EXPECT_TRUE(hub.IsReady());
    EXPECT_GE(ready, 1);
}

TEST_F(GameManagerTest, FanOutGrantsAndTheWipeStopsEveryLaterWrite) {
    game::GameManager& hub = Hub();
    std::vector<GameItem> items{{GameItemType::Coin, 100}, {GameItemType::Hint, 2}};
    int coins = hub.InventoryManager().GetItemQuantity(GameItemType::Coin);
    hub.ProcessGameItems(items);
    EXPECT_EQ(hub.InventoryManager().GetItemQuantity(GameItemType::Coin), coins + 100);
    hub.MainLevelManager().SetLevelNumber(7);

    hub.DeleteAllPlayerProgress();
    EXPECT_FALSE(engine::prefs::HasKey(game::GameMainLevelManager::PrefKeyLevelNumber));
    // The old values are still cached; nothing may bring them back.
    hub.MainLevelManager().SetLevelNumber(8);
    hub.InventoryManager().AddItem(GameItemType::Coin, 5);
    engine::prefs::Flush();
    std::string text;
    ASSERT_TRUE(engine::files::Get().Read("preferences.json", text));
    EXPECT_EQ(text.find("PrefKey_LevelNumber"), std::string::npos) << text;
    EXPECT_TRUE(game::PersonalDataManager::Instance().IsFrozen());
    // The back end's player file and every other save stop as well.
    EXPECT_FALSE(engine::files::SaveAtomic("backend.json", "{}"));
}

TEST_F(GameManagerTest, RetryRecordKeepsItsStoredForm) {
    game::RetryLevelData data;
    EXPECT_TRUE(data.IsEmpty());
    data.Deserialize("{}");
    EXPECT_TRUE(data.IsEmpty());
    data.Deserialize(R"({"attempt_count": 2})");
    EXPECT_FALSE(data.IsEmpty());
    data.LevelName = "Level3";
    data.ShuffledClosedSlotIds = {"S0-1", "S1-0"};
    data.SaveToPref();
    game::RetryLevelData back = game::RetryLevelData::NewFromPref();
    EXPECT_EQ(back.Serialize(), R"({"name":"Level3","attempt_count":2,"shuffled_ids":["S0-1","S1-0"]})");
    back.Deserialize(R"({"name":"Level4"})");
    EXPECT_EQ(back.ShuffledClosedSlotIds.size(), 2u);  // absent ids keep the list
}

}  // namespace
