// The settings' cloud sync on the in-memory cloud store.
#include "hub/foundation/loading_views.h"
#include "hub/foundation/tip_popup.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu_fixture.h"
#include "sdk/cloud_store.h"
#include "sdk/network.h"
#include "services/cloud/cloud_sync_conflict_popup.h"

using namespace menutest;

namespace {

// Puts an in-memory cloud store in place before the menu opens, so each test can set the cloud's
// copy and sync against it.
class CloudSyncTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        auto owned = std::make_unique<sdk::InMemoryCloudStore>();
        // Taken before the move, as owned is empty afterwards. The pointer does not own the store
        // and dangles once another one is set.
        store = owned.get();
        sdk::cloud::Set(std::move(owned));
        OpenMenu();
    }
    void TearDown() override {
        sdk::cloud::Set(nullptr);
        MenuTest::TearDown();
    }
    std::string TipText() { return menu->Tip().GetDescLabel().GetText(); }
    sdk::InMemoryCloudStore* store = nullptr;
};

}  // namespace

TEST_F(CloudSyncTest, CloudNotAheadPushesTheLocalProgress) {
    hub->MainLevelManager().SetLevelNumber(12);
    // The same level on both sides is no conflict, so the sync goes straight to its success tip
    // without asking.
    store->SetCloudValue("vek_mlevel", R"({"PrefKey_LevelNumber":12})");
    menu->DoCloudSync();
    Seconds(1.4f);
    EXPECT_FALSE(menu->Tip().IsShow()) << "the wait view shows for 1.5 s first";
    Seconds(0.2f);
    EXPECT_TRUE(menu->Tip().IsShow());
    EXPECT_EQ(menu->Tip().GetTitleLabel().GetText(), "Sync Success");
    EXPECT_EQ(TipText(), "Your progress has been synced!");
    EXPECT_NE(store->GetCloudValue("vek_mlevel").find("12"), std::string::npos);
    EXPECT_FALSE(menu->ConflictPopup().IsShow());
}

TEST_F(CloudSyncTest, ChoosingTheFurtherCloudCopyLoadsItAndQuitsOnDismiss) {
    hub->MainLevelManager().SetLevelNumber(35);
    // 40 is ahead of the local 35, so the player has to choose and neither copy changes until
    // then.
    store->SetCloudValue("vek_mlevel", R"({"PrefKey_LevelNumber":40})");
    menu->DoCloudSync();
    Seconds(1.6f);
    ASSERT_TRUE(menu->ConflictPopup().IsShow());
    EXPECT_EQ(menu->ConflictPopup().Local().levelText.GetText(), "Lv. 35");
    EXPECT_EQ(menu->ConflictPopup().Cloud().levelText.GetText(), "Lv. 40");
    Seconds(0.5f);
    Shot("menu_cloud_conflict.png");

    menu->ConflictPopup().Cloud().pickButton.Click();
    Seconds(0.5f);
    // The cloud's level is taken over at once, but the app quits only after the tip is dismissed,
    // so the player can read why.
    EXPECT_EQ(hub->MainLevelManager().LevelNumber(), 40);
    ASSERT_TRUE(menu->Tip().IsShow());
    EXPECT_EQ(TipText(), "Sync complete! Please relaunch the game");
    EXPECT_FALSE(app.IsQuitting());
    menu->Tip().GetMainButton().Click();
    Seconds(0.3f);
    EXPECT_TRUE(app.IsQuitting());
}

TEST_F(CloudSyncTest, KeepingTheLocalCopyWhileTheStoreRefusesEndsInTheFailure) {
    hub->MainLevelManager().SetLevelNumber(5);
    store->SetCloudValue("vek_mlevel", R"({"PrefKey_LevelNumber":9})");
    menu->DoCloudSync();
    Seconds(1.6f);
    ASSERT_TRUE(menu->ConflictPopup().IsShow());
    // Cut off only once the conflict is on screen: the cloud copy has been read by then, and it is
    // the push of the local one that fails.
    sdk::network::SetOnline(false);
    menu->ConflictPopup().Local().pickButton.Click();
    // The push has a wait of its own, so the failure is not shown at 1.4 s but is by 1.9 s.
    Seconds(1.4f);
    EXPECT_FALSE(menu->Tip().IsShow());
    Seconds(0.5f);
    // Put back before the checks, since the switch is global and would reach later tests.
    sdk::network::SetOnline(true);
    EXPECT_FALSE(menu->ConflictPopup().IsShow());
    EXPECT_TRUE(menu->Tip().IsShow());
    EXPECT_EQ(TipText(), "Something went wrong, please try again");
    EXPECT_EQ(hub->MainLevelManager().LevelNumber(), 5);
    EXPECT_FALSE(app.IsQuitting());
}

TEST_F(CloudSyncTest, NoCloudStoreFailsAfterTheWaitWithNoChange) {
    // Removes the store from set-up; the store pointer must not be used from here on.
    sdk::cloud::Set(nullptr);
    hub->MainLevelManager().SetLevelNumber(3);
    menu->DoCloudSync();
    Seconds(1.6f);
    EXPECT_TRUE(menu->Tip().IsShow());
    EXPECT_EQ(TipText(), "Something went wrong, please try again");
    EXPECT_EQ(hub->MainLevelManager().LevelNumber(), 3);
}
