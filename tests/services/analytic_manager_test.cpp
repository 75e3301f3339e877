/*
 * Drives an AnalyticManager with fake clients and checks that an event reaches them in the order
 * they were added, with one shared payload. It also covers the wait that holds an action back
 * until a client is initialised, which polls and gives up after a fixed number of tries, and the
 * helpers for mission payloads and event names.
 */
#include "services/analytics/analytic_manager.h"

#include "services/analytics/addi_provider.h"
#include "services_test_support.h"

namespace {

using game::AddiData;
using game::BaseAnalyticClient;

/// Remembers what reached it, and becomes ready when told.
struct Probe : BaseAnalyticClient {
    std::string name;
    // Owned by the test and shared by its probes, so one list shows the order across clients.
    std::vector<std::string>* log;
    bool ready = true;
    int initialized = 0;
    engine::Json lastPayload;
    Probe(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void Initialize() override { ++initialized; }
    bool IsInitialized() const override { return ready; }
    void WatchRV(const std::string& placement, const AddiData& addiData) override {
        log->push_back(name + ":" + placement);
        lastPayload = addiData;
    }
};

class AnalyticManagerTest : public services_test::ServicesTest {};

TEST_F(AnalyticManagerTest, ForwardsToEveryClientInOrderWithTheSamePayload) {
    game::AnalyticManager manager;
    std::vector<std::string> log;
    auto& a = manager.AddClient<Probe>("a", &log);
    auto& b = manager.AddClient<Probe>("b", &log);
    manager.Initialize();
    EXPECT_EQ(a.initialized + b.initialized, 2);

    auto payload = engine::Json::Object().Set("fail_reason", "life_depleted");
    manager.WatchRV("revive", payload);
    manager.ReceiveRVReward("revive", {});  // reaches everyone, nobody records it
    EXPECT_EQ(log, (std::vector<std::string>{"a:revive", "b:revive"}));
    // A client that edits its payload changes it for the others as well, even after they stored
    // it.
    a.lastPayload.Set("touched", 1);
    EXPECT_TRUE(b.lastPayload.Has("touched"));  // one object, shared
}

TEST_F(AnalyticManagerTest, AnEmptyListMakesEveryEventANoOp) {
    game::AnalyticManager manager;
    manager.Initialize();
    manager.LevelStart(game::GameplayMode::Main, "1", 1);
    manager.TrackMAXAdRevenue({});
    EXPECT_EQ(manager.ClientCount(), 0);
}

TEST_F(AnalyticManagerTest, DeferredActionsRunWhenReadyOrAreDropped) {
    std::vector<std::string> log;
    Probe soon("soon", &log), never("never", &log), now("now", &log);
    soon.ready = false;
    never.ready = false;
    // The actions add 1, 10 and 100, so the total tells which ones ran: 11 means the first two,
    // once each.
    int ran = 0;
    now.WaitForInitializedThen([&] { ++ran; });
    EXPECT_EQ(ran, 1);  // already ready: no wait at all
    soon.WaitForInitializedThen([&] { ran += 10; });
    never.WaitForInitializedThen([&] { ran += 100; });
    // These waits end at 0.3, 0.6, 0.9 and 1.2 s and find the client unready; the next look, at
    // 1.5 s, falls into the 0.2 s run below.
    Seconds(1.45f);  // four waits of 0.3 s
    soon.ready = true;
    Seconds(0.2f);
    EXPECT_EQ(ran, 11);  // after the fifth wait, about 1.5 s in
    // 30 waits of 0.3 s end at 9 s. By now 1.45 + 0.2 + 8.0 = 9.65 s have passed, so becoming
    // ready comes too late.
    Seconds(8.0f);
    never.ready = true;
    Seconds(1.0f);
    EXPECT_EQ(ran, 11);  // 30 waits passed: dropped
}

TEST(AnalyticUtilTest, MissionAttemptAndTutorialNames) {
    // The helper adds to the number already there, 2 + 1 = 3. A null payload stays null and one
    // without mission_data comes back unchanged.
    auto payload = engine::Json::Object().Set("mission_data", engine::Json::Object().Set("mission_attempt", 2));
    EXPECT_EQ(game::AnalyticUtil::AddAddiMissionAttempt(payload, 1)["mission_data"]["mission_attempt"].AsInt(), 3);
    AddiData none;
    EXPECT_TRUE(game::AnalyticUtil::AddAddiMissionAttempt(none, 1).IsNull());
    auto other = engine::Json::Object().Set("economy_data", 1);
    EXPECT_EQ(game::AnalyticUtil::AddAddiMissionAttempt(other, 1).Dump(), R"({"economy_data":1})");

    EXPECT_EQ(BaseAnalyticClient::GetTownTutorialMissionName(8), "story_popup");
    // Steps without a name of their own, here zero, one past 8 and a negative one, fall back to
    // the general name.
    for (int step : {0, 9, -3}) EXPECT_EQ(BaseAnalyticClient::GetTownTutorialMissionName(step), "town_tutorial");
    EXPECT_EQ(BaseAnalyticClient::Concat("main", "12"), "main_12");
}

}  // namespace
