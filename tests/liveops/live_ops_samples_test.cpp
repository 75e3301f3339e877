// The live-ops samples' pretend inventory, their pages and the purchase
// overlay, and that the game's own run keeps its real adapters.
#include <gtest/gtest.h>

#include "hub/foundation/view_fixture.h"
#include "liveops/samples/live_ops_samples_demo.h"
#include "liveops/samples/live_ops_samples_pages.h"

namespace {

using game::InventoryDemo;

std::vector<game::InventoryItem> TwoItems() { return {{"1001", "Coins", {}}, {"1003", "Hints", {}}}; }

class LiveOpsSamplesTest : public viewtest::ViewTest {};

// Items start at a thousand, go below zero without wrapping, and an id the
// samples do not list changes nothing; a reward lands in the same inventory.
TEST_F(LiveOpsSamplesTest, TheSampleInventoryCountsFreelyAndTakesRewards) {
    auto& inventory = Canvas().Add<InventoryDemo>(TwoItems());
    std::vector<std::pair<std::string, int>> heard;
    inventory.OnItemAmountChangedEvent().Connect(inventory, [&](const std::string& id, int v) {
        heard.push_back({id, v});
    });
    inventory.RemoveItem("1001", 1500);
    inventory.AddItem("9999", 5);
    inventory.AddItem("1003", std::numeric_limits<int32_t>::max());
    EXPECT_EQ(inventory.Find("1001")->Amount, -500);
    EXPECT_EQ(inventory.Find("1003")->Amount, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(inventory.Find("9999"), nullptr);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"1001", -500}, {"1003", 2147483647}}));
    EXPECT_EQ(inventory.CreateInventoryItem("9999")->Amount(), 0);

    game::RewardDemo rewards(inventory);
    game::RewardInfo reward;
    reward.Items.push_back(std::make_unique<game::UnnyInventoryItem>("1001", 700, engine::Sprite{}));
    rewards.GrantReward(reward);
    EXPECT_EQ(inventory.Find("1001")->Amount, 200);
}

TEST_F(LiveOpsSamplesTest, TabsShowOnePageAtATimeStartingFromTheInitialOne) {
    auto& a = Canvas().Add<engine::Node>("A");
    auto& b = Canvas().Add<engine::Node>("B");
    auto& bar = Canvas().Add<game::DemoNavigationBar>("Bar", engine::Bottom(40, {1000, 150}), 1);
    auto& tabA = bar.AddTab(a, "emoji:\U0001F381", "A");
    bar.AddTab(b, "emoji:\U0001F4E6", "B");
    Seconds(0.1f);
    EXPECT_FALSE(a.IsActiveSelf());
    EXPECT_TRUE(b.IsActiveSelf());
    tabA.GetButton().Clicked.Emit();
    EXPECT_TRUE(a.IsActiveSelf());
    EXPECT_FALSE(b.IsActiveSelf());
    EXPECT_EQ(bar.CurrentPage(), 0);
    bar.ShowPage(5);  // no such page: the shown one stays
    EXPECT_EQ(bar.CurrentPage(), 0);
}

TEST_F(LiveOpsSamplesTest, TheOverlayFollowsAPurchaseAndClearsThreeSecondsAfterItsOutcome) {
    auto& overlay = Canvas().Add<game::IAPLoadingScreen>();
    Seconds(0.1f);
    auto shown = [&](const char* name) { return overlay.Find(name)->IsActiveInTree(); };
    EXPECT_FALSE(shown("LoadingScreen"));
    game::IAPManagerDemo::OnPurchaseStart().Emit();
    EXPECT_TRUE(shown("Loading"));
    game::IAPManagerDemo::OnPurchaseFailure().Emit(sdk::PurchaseFailureReason::UserCancelled);
    EXPECT_FALSE(shown("Loading"));
    EXPECT_TRUE(shown("Failure"));
    Seconds(2.9f);
    EXPECT_TRUE(shown("Failure"));
    Seconds(0.2f);
    EXPECT_FALSE(shown("LoadingScreen"));
}

// In the game's run the live-ops services keep the game's adapters.
TEST_F(LiveOpsSamplesTest, OutsideTheSamplesRunNothingIsRewired) {
    game::SetLiveOpsSamplesRun(false);
    Canvas().Add<game::LiveOpsSystemDemo>();
    EXPECT_EQ(game::LiveOpsSystemDemo::Inventory(), nullptr);
}

}  // namespace
