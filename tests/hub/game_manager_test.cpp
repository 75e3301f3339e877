/*
 * Runs the whole hub and checks how its managers work together: start-up, grants, payments, the
 * progress wipe, stored records, remote configuration and the pause during a purchase. Hub() gives
 * the running hub, and readiness needs further frames, so tests that depend on loaded services
 * step 20 times first. Tests about saving read the preferences file itself, since the values in
 * memory would not show whether anything reached the disk.
 */
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/personal_data.h"
#include "hub/foundation/purchase_success_popup.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub/pay_flow.h"
#include "hub/retry/retry_level_data.h"
#include "hub_fixture.h"
#include "liveops/models/config_models.h"
#include "liveops/models/data_editor.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "sdk/tavo_core.h"
#include "sdk/test_purchase_sheet.h"
#include "services/balancy_manager.h"
#include "services/game_iap_manager.h"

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

    // The reference turns false once its object is gone, so the rejected hub can be tested without
    // touching a dead pointer.
    engine::Ref<game::GameManager> second(engine::scenes::Persistent().Add<game::GameManager>());
    EXPECT_FALSE(second);  // it gives way as soon as it is created
    Step();
    // The instance must still be the first hub after a frame, when the second has been cleaned up.
    EXPECT_EQ(game::GameManager::Instance(), &hub);
}

TEST_F(GameManagerTest, BecomesReadyOnALaterFrameAndKeepsBootingWithout) {
    game::GameManager& hub = Hub();
    EXPECT_FALSE(hub.IsReady());  // the back end and the core answer later
    int ready = 0;
    hub.ReadyCallback.Connect(hub, [&] { ++ready; });
    Step(20);
    EXPECT_TRUE(sdk::TavoCore::IsInitialized());
    EXPECT_TRUE(hub.IsReady());
    // At least once, not exactly once: the signal may fire again as more services answer.
    EXPECT_GE(ready, 1);
}

TEST_F(GameManagerTest, FanOutGrantsAndTheWipeStopsEveryLaterWrite) {
    game::GameManager& hub = Hub();
    std::vector<GameItem> items{{GameItemType::Coin, 100}, {GameItemType::Hint, 2}};
    // The grant is measured against the starting stock, which need not be zero.
    int coins = hub.InventoryManager().GetItemQuantity(GameItemType::Coin);
    hub.ProcessGameItems(items);
    EXPECT_EQ(hub.InventoryManager().GetItemQuantity(GameItemType::Coin), coins + 100);
    // Puts a level number into the manager and the preferences, so that the wipe has something to
    // remove.
    hub.MainLevelManager().SetLevelNumber(7);

    hub.DeleteAllPlayerProgress();
    EXPECT_FALSE(engine::prefs::HasKey(game::GameMainLevelManager::PrefKeyLevelNumber));
    // The old values are still cached; nothing may bring them back.
    hub.MainLevelManager().SetLevelNumber(8);
    // Both writes come after the wipe and go through managers that still work in memory.
    hub.InventoryManager().AddItem(GameItemType::Coin, 5);
    // Forces any pending write out now; without it the missing key could just mean that nothing
    // had been saved yet.
    engine::prefs::Flush();
    std::string text;
    ASSERT_TRUE(engine::files::Get().Read("preferences.json", text));
    EXPECT_EQ(text.find("PrefKey_LevelNumber"), std::string::npos) << text;
    EXPECT_TRUE(game::PersonalDataManager::Instance().IsFrozen());
    // The back end's player file and every other save stop as well.
    EXPECT_FALSE(engine::files::SaveAtomic("backend.json", "{}"));
}

// What coins buy may be a record written at once: the coins taken are on the
// disk by the time the grant ends, not a second later.
TEST_F(GameManagerTest, CoinsPaidReachTheDiskWithWhatTheyBought) {
    // The balance is flushed before the payment but not after it. What the file shows at the end
    // was therefore written by Pay itself.
    game::GameManager& hub = Hub();
    hub.InventoryManager().AddItem(GameItemType::Coin, 500);
    engine::prefs::Flush();
    const int before = hub.InventoryManager().GetItemQuantity(GameItemType::Coin);
    engine::Object screen;
    game::PayRequest request;
    request.side = game::PaySide::Coins;
    request.coins = 120;
    request.placement = "pick_building";
    bool granted = false;
    hub.Pay(
        request, [&granted] { granted = true; }, screen);
    // No frame runs between the payment and this check, so a coin payment has to grant within the
    // call.
    ASSERT_TRUE(granted);
    std::string text;
    ASSERT_TRUE(engine::files::Get().Read("preferences.json", text));
    // Looks for the digits of the new balance anywhere in the file, whatever the layout of the
    // entry.
    EXPECT_NE(text.find(std::to_string(before - 120)), std::string::npos) << text;
}

TEST_F(GameManagerTest, PurchasedAdFreeDaysReadInTheSingularForOne) {
    game::GameManager& hub = Hub();
    Step(20);
    for (const auto& [days, text] : {std::pair{1, "+1 day"}, std::pair{7, "+7 days"}}) {
        // The second round fills the same popup again, so the text for 7 days must replace the one
        // for a single day.
        hub.ShowPurchaseSuccessPopup({{GameItemType::NoAds, days}});
        game::GameItemView* view = hub.GetPurchaseSuccessPopup().GetItemView(GameItemType::NoAds);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetText().GetText(), text);
    }
}

TEST_F(GameManagerTest, RetryRecordKeepsItsStoredForm) {
    game::RetryLevelData data;
    EXPECT_TRUE(data.IsEmpty());
    data.Deserialize("{}");
    // An empty object leaves the record empty, while an attempt count alone is enough to make it
    // filled.
    EXPECT_TRUE(data.IsEmpty());
    data.Deserialize(R"({"attempt_count": 2})");
    EXPECT_FALSE(data.IsEmpty());
    data.LevelName = "Level3";
    data.ShuffledClosedSlotIds = {"S0-1", "S1-0"};
    data.SaveToPref();
    game::RetryLevelData back = game::RetryLevelData::NewFromPref();
    // The text is compared as a whole, so key names and their order are part of the stored form.
    // Renaming a key would lose the records that players already have.
    EXPECT_EQ(back.Serialize(), R"({"name":"Level3","attempt_count":2,"shuffled_ids":["S0-1","S1-0"]})");
    // A field that is absent keeps its value: only the name changes here, and both ids stay.
    back.Deserialize(R"({"name":"Level4"})");
    EXPECT_EQ(back.ShuffledClosedSlotIds.size(), 2u);  // absent ids keep the list
}

TEST_F(GameManagerTest, LoadedProfileTakesTheMainLevel) {
    // Stored before the hub is asked for, so that start-up finds level 15 as if from an earlier
    // session.
    engine::prefs::SetInt(game::GameMainLevelManager::PrefKeyLevelNumber, 15);
    game::GameManager& hub = Hub();
    Step(20);
    EXPECT_EQ(hub.MainLevelManager().LevelNumber(), 15);
    // The level has to reach the configuration service as well as the level manager.
    EXPECT_EQ(hub.GetBalancyManager().GetLevel(), 15);
}

TEST_F(GameManagerTest, ARemoteDailyOrderArrivingAfterStartUpIsUsed) {
    game::GameManager& hub = Hub();
    Step(20);
    ASSERT_TRUE(hub.IsReady());
    // The configuration arrives after the daily challenge has read its start-up texts.
    auto* daily = const_cast<game::Config::DailyChallenge*>(game::DataEditor::Get<game::Config::DailyChallenge>());
    ASSERT_NE(daily, nullptr);
    // One name per line, counted from 1, so number 2 is "remote_b".
    daily->LevelOrder = "remote_a\nremote_b";
    // Changing the configuration object is not enough; this call makes the daily challenge read
    // its texts again.
    hub.UpdateBalancyConfigs();
    EXPECT_EQ(hub.DailyChallengeManager().RemoteLevelOrder.GetLevelPrefabName(2), "remote_b");
}

TEST_F(GameManagerTest, ComingBackFromTheStoresSheetShowsNoResumeAdvert) {
    // A manual clock lets the test jump ahead ten minutes without running any frames.
    engine::clock::Set(std::make_unique<engine::ManualClock>(1'790'000'000'000'000));
    std::vector<std::string> lines;
    // The decision is visible only in the log, so the hook keeps the lines about the app pausing
    // and resuming and drops the others.
    engine::log::SetHook([&](engine::log::Level, std::string_view line) {
        if (line.starts_with("VEK: app is")) lines.emplace_back(line);
    });
    game::GameManager& hub = Hub();
    Step(20);
    ASSERT_TRUE(hub.IAPManager().IsInitialized());
    hub.MainLevelManager().SetLevelNumber(20);

    hub.IAPManager().PurchaseNonLO("com.dulvarin.piggybank", nullptr);
    // The purchase raises this flag at once, before the sheet is answered; the resume check
    // depends on it.
    EXPECT_TRUE(hub.IAPManager().IsAppOpenPausing());
    std::vector<sdk::TestPurchaseSheet*> sheets;
    // The sheet may hang under the persistent scene or the current one, so both are searched.
    engine::scenes::Persistent().CollectAll(sheets);
    if (engine::scenes::Current()) engine::scenes::Current()->CollectAll(sheets);
    // Exactly one sheet must be open, which also makes the index 0 below valid.
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_TRUE(app.IsPaused());
    engine::clock::GetManual()->Advance(600);  // far past the resume advert's minimum pause
    // Cancelling closes the sheet and lets the app resume, which triggers the check whose log line
    // is expected below.
    sheets[0]->CancelButton().Click();
    // The hook refers to the local list of lines, so it is removed before that list goes out of
    // scope.
    engine::log::SetHook(nullptr);

    EXPECT_NE(std::find(lines.begin(), lines.end(), "VEK: app is paused from another ignorable pauser, abort!"),
              lines.end());
    EXPECT_FALSE(hub.IAPManager().IsAppOpenPausing());  // the hub clears it after the check
    Step(2);
}

}  // namespace

namespace {

TEST_F(GameManagerTest, EveryDefaultSoundIsShipped) {
    // Goes through the default table, so a clip added there without its sound file fails here
    // under its own name.
    for (const game::AudioClipData& clip : game::DefaultAudioClips())
        EXPECT_FALSE(engine::assets::Find("sounds", clip.Clip).empty()) << clip.Clip;
}

}  // namespace
