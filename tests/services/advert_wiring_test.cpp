/*
 * Joins the advert managers, the watch cap, the cooldown extender and the analytics through
 * WireAdverts and checks that one show reaches them. A show travels from its manager to the
 * analytics client, which logs it, and a rewarded one also affects the cap and the interstitial
 * manager. The tests read the outcome from the event log, the cap state and the remaining
 * cooldown.
 */
#include "services/ads/advert_wiring.h"

#include "engine/prefs.h"
#include "services/ads/int_cooldown_extender.h"
#include "services/ads/max_advert_managers.h"
#include "services/ads/rv_cap_manager.h"
#include "services/analytics/analytic_manager.h"
#include "services_test_support.h"

namespace {

/// Records the advert events that reach the analytics.
struct AdvertEvents : game::BaseAnalyticClient {
    // Events without an override in this struct leave no trace, so the exact comparisons below
    // cover only the six that write here.
    std::vector<std::string> log;
    void WatchRV(const std::string& p, const game::AddiData&) override { log.push_back("watch rv " + p); }
    void TrackRVWatchCount(int n, const game::AddiData&) override { log.push_back("rv count " + std::to_string(n)); }
    void ReceiveRVReward(const std::string& p, const std::vector<game::GameItem>& r, const game::AddiData&) override {
        log.push_back("reward " + p + " x" + std::to_string(r.size()));
    }
    void WatchInt(const std::string& p, const game::AddiData&) override { log.push_back("watch int " + p); }
    void TrackIntWatchCount(int n, const game::AddiData&) override { log.push_back("int count " + std::to_string(n)); }
    void TrackMAXAdRevenue(const sdk::AdInfo&, const game::AddiData&) override { log.push_back("revenue"); }
};

class AdvertWiringTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        hub.MarkAsRoot(nullptr);
        events = &analytics.AddClient<AdvertEvents>();
        // With a limit of 1, a single rewarded watch is enough to reach the cap.
        caps.SetWatchCapConfigs(R"([{"placement": "revive", "watch_limit": 1, "second_limit": 3600}])");
        extender.SetRVExtendsData(R"({"revive": 30})");
        game::WireAdverts(hub, {rv, interstitial, appOpen, banner, caps, extender}, analytics);
        Frames(2);
    }
    void TearDown() override {
        hub.UnmarkAsRoot();
        ServicesTest::TearDown();
    }
    engine::Node hub{"Hub"};
    game::AnalyticManager analytics;
    AdvertEvents* events = nullptr;
    game::MaxRVAdManager rv;
    // Lives as a node under the hub, so running frames tick its cooldown. The reference is bound
    // while the fixture is built, so hub must be declared above it.
    game::MaxIntAdManager& interstitial = hub.Add<game::MaxIntAdManager>();
    game::MAXAppOpenAdManager appOpen;
    game::MaxBannerAdManager banner;
    game::RVCapManager caps;
    game::IntCooldownExtender extender;
};

TEST_F(AdvertWiringTest, ARewardedWatchIsReportedCappedAndPausesTheCooldown) {
    // Starts as true, so a false afterwards proves that the callback ran and found the
    // interstitial manager disabled.
    bool enabledDuringShow = true;
    engine::Object probe;
    rv.GlobalShowCallback.Connect(probe, [&](game::RVAdManager&) { enabledDuringShow = interstitial.IsEnabled(); });
    ASSERT_TRUE(rv.Show("revive", {{game::GameItemType::Coin, 20}}, {}, {}));
    Frames(10);
    EXPECT_FALSE(enabledDuringShow);
    EXPECT_TRUE(interstitial.IsEnabled());
    EXPECT_EQ(events->log, (std::vector<std::string>{"watch rv revive", "rv count 1", "revenue", "reward revive x1"}));
    EXPECT_TRUE(caps.IsCapReached("revive"));
    // No cooldown was running before, so the result is 0 + 30; the tolerance allows for the frames
    // run since the advert ended.
    EXPECT_NEAR(interstitial.CooldownTick(), 30, 0.2);  // the extension after a rewarded "revive", ticking since
}

// The cap counts rewards, not watches: even with a limit of 1, a skipped show leaves the placement
// open.
TEST_F(AdvertWiringTest, ASkippedWatchIsReportedButNotCapped) {
    sdk::AdMediation::Get().SetBehaviour(sdk::AdBehaviour::Skip);
    ASSERT_TRUE(rv.Show("revive", {}, {}, {}));
    Frames(10);
    EXPECT_EQ(events->log, (std::vector<std::string>{"watch rv revive", "rv count 1", "revenue"}));
    EXPECT_FALSE(caps.IsCapReached("revive"));
}

TEST_F(AdvertWiringTest, AnInterstitialIsReportedWithItsCount) {
    ASSERT_TRUE(interstitial.Show("win_result", {}));
    Frames(10);
    EXPECT_EQ(events->log, (std::vector<std::string>{"watch int win_result", "int count 1", "revenue"}));
    EXPECT_TRUE(interstitial.IsCooldown());
}

}  // namespace
