// Store review, remote configuration and local notifications over their
// local services.
#include "engine/clock.h"
#include "sdk/local_notifications.h"
#include "sdk/network.h"
#include "sdk/remote_config.h"
#include "sdk/store_review.h"
#include "services/notifications/local_notif_manager.h"
#include "services/publisher/store_review_manager.h"
#include "services/remoteconfig/remote_config_manager.h"
#include "services_test_support.h"

namespace {

// Puts each local service back to a known state on top of the base fixture: counts cleared,
// network online and wall time standing still until a test advances it. The base SetUp runs first
// and its TearDown last, so the app exists for as long as these services are in use.
class SmallServicesTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        sdk::review::ResetCounts();
        sdk::remoteconfig::Reset();
        sdk::notifications::Reset();
        sdk::network::SetOnline(true);
        // The seconds are scaled to microseconds here; the notification test uses the same seconds
        // times 1000 for its millisecond fire times, so change both together.
        auto clock = std::make_unique<engine::ManualClock>(1767225600LL * 1000000);
        // The raw pointer is taken before the move, because the engine owns the clock afterwards
        // and the local unique_ptr is empty. The local hides the member of the same name, hence
        // `this->`.
        this->clock = clock.get();
        engine::clock::Set(std::move(clock));
    }
    void TearDown() override {
        sdk::remoteconfig::Reset();
        sdk::notifications::Reset();
        sdk::network::SetOnline(true);
        ServicesTest::TearDown();
    }
    engine::ManualClock* clock = nullptr;
};

TEST_F(SmallServicesTest, StoreReviewRequestsThenLaunchesAndLogsAnErrorByName) {
    game::StoreReviewManager review;
    review.ShowStoreReview();
    Frames(5);
    EXPECT_EQ(sdk::review::RequestCount(), 1);
    EXPECT_EQ(sdk::review::LaunchCount(), 1);

    // Offline, the request is still counted but fails, so no launch follows: requests go from 1 to
    // 2 while launches stay at 1.
    sdk::network::SetOnline(false);
    review.ShowStoreReview();
    Frames(5);
    EXPECT_EQ(sdk::review::RequestCount(), 2);
    EXPECT_EQ(sdk::review::LaunchCount(), 1);
    EXPECT_TRUE(Logged("NetworkError"));
}

TEST_F(SmallServicesTest, RemoteConfigGivesDefaultsUntilTheServerHasTheValue) {
    game::FirebaseRemoteConfigManager config;
    sdk::remoteconfig::SetServerValues(
        engine::Json::Object().Set("coins", 250).Set("ratio", 0.5).Set("on", true).Set("name", "autumn"));
    EXPECT_EQ(config.GetIntValue("coins", 7), 7);  // before Initialize
    int updates = 0;
    engine::Object listener;
    config.ConfigsUpdatedCallback.Connect(listener, [&] { ++updates; });

    config.FetchConfigs();  // not initialised: initialises instead, and the chain fetches
    EXPECT_TRUE(config.IsInitialized());
    // Six frames let initialisation and the fetch it leads to run to their end. The listener was
    // connected before, so exactly one update must be counted.
    Frames(6);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(config.GetIntValue("coins", 7), 250);
    EXPECT_FLOAT_EQ(config.GetFloatValue("ratio", 1), 0.5f);
    EXPECT_TRUE(config.GetBoolValue("on", false));
    EXPECT_EQ(config.GetStringValue("name", ""), "autumn");
    EXPECT_EQ(config.GetIntValue("missing", 3), 3);
    EXPECT_FALSE(config.InstallationToken().empty());
    // The token must not leak into a log line. The check above that it is not empty comes first,
    // since an empty string would be found in every line.
    for (auto& line : logLines) EXPECT_EQ(line.find(config.InstallationToken()), std::string::npos) << line;
    EXPECT_NE(config.GetKeyValueStrings().find("coins : 250\n"), std::string::npos);
}

TEST_F(SmallServicesTest, RemoteConfigIgnoresTheServiceDefaults) {
    game::FirebaseRemoteConfigManager config;
    config.Initialize();
    Frames(6);
    // The value registered with the service itself is 5, but the caller's own fallback of 1 must
    // win.
    sdk::remoteconfig::SetDefaults({{"only_default", "5"}}, {});
    EXPECT_EQ(config.GetIntValue("only_default", 1), 1);
}

// The delay is in seconds: Notif("a", 3600) has the title "Title a" and the body "Body a", and
// falls due an hour after the base time.
game::LocalNotifData Notif(const char* name, int delay) {
    return {name, {"", std::string("Title ") + name}, {"", std::string("Body ") + name}, delay};
}

TEST_F(SmallServicesTest, NotificationsScheduleOnePerPoolStillAhead) {
    // Only two of these can be scheduled after the clock moves: one of the two equal entries in
    // "soon", and "c". The zero delay has passed by then and the empty pool has nothing to offer.
    std::vector<game::LocalNotifPool> pools = {
        {"soon", {Notif("a", 3600), Notif("b", 3600)}},
        {"now", {Notif("zero", 0)}},
        {"empty", {}},
        {"later", {Notif("c", 7200)}},
    };
    game::LocalNotifManager manager(pools);
    manager.CancelAndReschedule();
    EXPECT_TRUE(Logged("Local notif: controller has not initialized yet, try again later!"));

    int initialised = 0;
    engine::Object listener;
    manager.InitializedCallback.Connect(listener, [&] { ++initialised; });
    manager.Initialize();
    manager.Initialize();  // a second call does nothing
    Frames(4);
    ASSERT_TRUE(manager.IsInitialized());
    EXPECT_EQ(initialised, 1);
    ASSERT_EQ(sdk::notifications::Channels().size(), 1u);
    EXPECT_EQ(sdk::notifications::Channels()[0].id, "default_channel");

    // Ten seconds pass so that the zero delay lies in the past. The first fire time must still be
    // the start plus 3600 seconds, not plus 3610, which shows that delays are not counted from the
    // moment of rescheduling.
    clock->Advance(10);
    manager.CancelAndReschedule();
    manager.CancelAndReschedule();  // cancels what it scheduled before
    auto& scheduled = sdk::notifications::ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.fireTimeMillis, (1767225600LL + 3600) * 1000);
    EXPECT_EQ(scheduled[1].notification.title, "Title c");

    // The clock is now 3610 seconds past the start, beyond 3600 but short of 7200, so only "c" is
    // left.
    clock->Advance(3600);
    manager.CancelAndReschedule();  // the hour's entry has passed; fire times stay fixed
    ASSERT_EQ(sdk::notifications::ScheduledNotifications().size(), 1u);
}

TEST_F(SmallServicesTest, ControllersRefuseASecondInitialisation) {
    game::EditorLocalNotifController editor;
    editor.ScheduleNotification("t", "b", game::DateTime::From(2026, 1, 2));
    EXPECT_TRUE(Logged("Editor Local Notif: Not initialized yet"));
    int done = 0;
    editor.Initialize([&] { ++done; });
    // The second call must not run its callback, so the count stays at 1.
    editor.Initialize([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Logged("Editor Local Notif: Initialized already!"));

    // The refusal is set before the controller starts, so that its permission request meets it.
    sdk::notifications::SetPermissionAnswer(false);
    game::AndroidLocalNotifController android;
    android.Initialize({});
    Frames(3);
    EXPECT_TRUE(android.IsInitialized());  // a refusal does not stop it
    android.Initialize({});
    Frames(1);
    EXPECT_TRUE(Logged("Android Local Notif: Initialized already!"));
}

}  // namespace
