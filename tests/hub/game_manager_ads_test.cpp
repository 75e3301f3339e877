// The hub's own subscriptions to the advert managers: what reaches the
// analytics, the watch caps and the interstitial cooldown.
#include <gtest/gtest.h>

#include "hub_fixture.h"
#include "sdk/ad_mediation.h"
#include "services/ads/advert_managers.h"
#include "services/ads/rv_cap_manager.h"
#include "services/analytics/analytic_manager.h"

namespace {

/// Records the advert events that reach the analytics.
struct AdvertEvents : game::BaseAnalyticClient {
    // One line per event in order of arrival, so the tests check the sequence as well as the
    // content.
    std::vector<std::string> log;
    void WatchRV(const std::string& p, const game::AddiData&) override { log.push_back("watch rv " + p); }
    void TrackRVWatchCount(int n, const game::AddiData&) override { log.push_back("rv count " + std::to_string(n)); }
    // Logs the number of reward entries, not their amounts: one entry of 20 coins reads "x1".
    void ReceiveRVReward(const std::string& p, const std::vector<game::GameItem>& r, const game::AddiData&) override {
        log.push_back("reward " + p + " x" + std::to_string(r.size()));
    }
    void WatchInt(const std::string& p, const game::AddiData&) override { log.push_back("watch int " + p); }
    void TrackIntWatchCount(int n, const game::AddiData&) override { log.push_back("int count " + std::to_string(n)); }
    void TrackMAXAdRevenue(const sdk::AdInfo&, const game::AddiData&) override { log.push_back("revenue"); }
};

// Starts a hub with a recording analytics client and a watch cap on the "revive" placement.
class GameManagerAdsTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        hub = &Hub();
        // The client is added only after these steps, so whatever is reported during start-up
        // stays out of the log.
        Step(20);
        events = &hub->GetAnalyticManager().AddClient<AdvertEvents>();
        // With a limit of one, a single counted watch is enough to reach the cap.
        hub->GetRVCapManager().SetWatchCapConfigs(
            R"([{"placement": "revive", "watch_limit": 1, "second_limit": 3600}])");
    }
    game::GameManager* hub = nullptr;
    AdvertEvents* events = nullptr;
};

TEST_F(GameManagerAdsTest, ARewardedWatchIsReportedCappedAndStopsTheCooldownWhileItShows) {
    game::RVAdManager& rv = hub->GetRVAdManager();
    game::IntAdManager& interstitial = hub->GetIntAdManager();
    // Starts as true, so the false expected later also proves that the show callback ran.
    bool enabledDuringShow = true;
    engine::Object probe;
    // Reads the state at the moment of showing. After the advert the interstitials are enabled
    // again, so a check made later would miss the pause.
    rv.GlobalShowCallback.Connect(probe, [&](game::RVAdManager&) { enabledDuringShow = interstitial.IsEnabled(); });
    ASSERT_TRUE(rv.Show("revive", {{game::GameItemType::Coin, 20}}, {}, {}));
    Step(40);  // the test advert counts down for up to 3 seconds
    EXPECT_FALSE(enabledDuringShow);
    EXPECT_TRUE(interstitial.IsEnabled());
    // The watch and its count come first, then the revenue, and the reward last.
    EXPECT_EQ(events->log, (std::vector<std::string>{"watch rv revive", "rv count 1", "revenue", "reward revive x1"}));
    EXPECT_TRUE(hub->GetRVCapManager().IsCapReached("revive"));
}

TEST_F(GameManagerAdsTest, ASkippedWatchIsReportedButNotCapped) {
    // Has to be set before Show, so that the test advert ends as skipped.
    sdk::AdMediation::Get().SetBehaviour(sdk::AdBehaviour::Skip);
    ASSERT_TRUE(hub->GetRVAdManager().Show("revive", {}, {}, {}));
    Step(40);  // the test advert counts down for up to 3 seconds
    // A skipped advert still counts as watched and still earns revenue; only the reward line is
    // missing.
    EXPECT_EQ(events->log, (std::vector<std::string>{"watch rv revive", "rv count 1", "revenue"}));
    // The limit is one, so even a single counted watch would show here.
    EXPECT_FALSE(hub->GetRVCapManager().IsCapReached("revive"));
}

TEST_F(GameManagerAdsTest, AnInterstitialIsReportedWithItsCountAndStartsTheCooldown) {
    ASSERT_TRUE(hub->GetIntAdManager().Show("win_result", {}));
    Step(40);  // the test advert counts down for up to 3 seconds
    EXPECT_EQ(events->log, (std::vector<std::string>{"watch int win_result", "int count 1", "revenue"}));
    // The cooldown is running once the advert has been shown and its time has passed.
    EXPECT_TRUE(hub->GetIntAdManager().IsCooldown());
}

}  // namespace
