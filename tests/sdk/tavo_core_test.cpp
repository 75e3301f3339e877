/*
 * Tests the start of the core and the services around it: install version, location, player id,
 * game interfaces, storage, timed waits and remote values. Much of their state is static or kept
 * in the preferences, so it outlives a single test unless cleared. Resetting a service while
 * leaving the preferences alone plays a restart of the game, and several tests rest on that
 * difference. Work that takes time moves on as frames are stepped.
 */
#include "sdk/tavo_core.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "engine/app.h"
#include "engine/engine_fixture.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/routine.h"
#include "sdk/live_ops_controller.h"
#include "sdk/location_info.h"
#include "sdk/task_waiter.h"
#include "sdk/tavo_game_interfaces.h"

namespace {

using sdk::TavoCore;

class TavoCoreTest : public enginetest::LogTest {
protected:
    // Clears the preferences as well as the static state. TearDown() leaves the preferences, so it
    // is this step that keeps one test's stored values out of the next.
    void SetUp() override {
        engine::prefs::Reset();  // a fresh install
        TavoCore::Reset();
        sdk::TavoGameInterfaces::Reset();
        LogTest::SetUp();
    }
    void TearDown() override {
        LogTest::TearDown();
        TavoCore::Reset();
        sdk::TavoGameInterfaces::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step(1.f / 60);
    }
    bool Logged(std::string_view text) const {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    engine::App& app = engine::app::Get();
};

TEST_F(TavoCoreTest, InitialisesOnALaterFrameAndRecordsTheInstallVersion) {
    engine::Object owner;
    int raised = 0;
    // Connected before Start(), and still not raised when Start() returns: callers can connect in
    // the same frame.
    TavoCore::OnInitialized().Connect(owner, [&] { ++raised; });
    TavoCore::Start("1.2.3");
    EXPECT_FALSE(TavoCore::IsInitialized());
    EXPECT_EQ(raised, 0);
    Frames(2);
    EXPECT_TRUE(TavoCore::IsInitialized());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(sdk::TavoUserData::InstallVersion(), "1.2.3");

    // Forgets the running state but not the preferences, as a restart does, so the stored "1.2.3"
    // wins over "2.0.0".
    TavoCore::Reset();
    TavoCore::Start("2.0.0");  // a later run keeps the first install's version
    Frames(2);
    EXPECT_EQ(sdk::TavoUserData::InstallVersion(), "1.2.3");
}

TEST_F(TavoCoreTest, LocationFailsCleanlyAndIsAskedAgainNextStart) {
    TavoCore::Start("1.0");
    Frames(3);
    // A failed location request doesn't hold up the core, and nothing is stored for it, so the
    // next start has no answer to reuse and asks again.
    EXPECT_TRUE(TavoCore::IsInitialized());
    EXPECT_TRUE(Logged("[IP-API] Try Get Location"));
    EXPECT_TRUE(Logged("Location request failed or timed out"));
    EXPECT_FALSE(engine::prefs::HasKey(sdk::LocationInfoService::PrefKey));

    // Stands for an answer stored by an earlier run. The service is reset so that it reads the
    // preferences again, and it then reports the location as known.
    engine::prefs::SetString(sdk::LocationInfoService::PrefKey,
                             R"({"countryName":"Spain","countryCode":"ES","regionName":"Madrid","regionCode":"MD"})");
    sdk::LocationInfoService::Reset();
    bool known = false;
    sdk::LocationInfoService::Initialize([&](bool k) { known = k; });
    Frames(2);
    EXPECT_TRUE(known);
    EXPECT_EQ(sdk::LocationInfoService::Current().countryCode, "ES");
}

TEST_F(TavoCoreTest, PlayerIdIsARandomGuidThatSurvivesRestarts) {
    const std::string id = TavoCore::PlayerUniqueIdentifier();
    // The third group starts with 4 and the fourth with 8, 9, a or b, the marks of a random
    // (version 4) UUID.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(engine::prefs::GetString(std::string(TavoCore::DefaultAppIdentifier) + "_id"), id);
    TavoCore::Reset();
    EXPECT_EQ(TavoCore::PlayerUniqueIdentifier(), id);
    // Two new ids differ, so the equal ids above come from storage and not from a generator that
    // repeats itself.
    EXPECT_NE(sdk::NewGuid(), sdk::NewGuid());
}

struct Transactions : sdk::ITavoTransactionsInterface {
    explicit Transactions(std::string name) : name(std::move(name)) {}
    std::string TypeName() const override { return name; }
    void Earn(const std::string& id, int amount) override { earned.emplace_back(id, amount); }
    bool Spend(const std::string&, int) override { return true; }
    bool CanSpend(const std::string&, int) override { return true; }
    std::string name;
    std::vector<std::pair<std::string, int>> earned;
};

TEST_F(TavoCoreTest, GameInterfacesRegistryAndStorage) {
    // Asking for an interface before the game has set one throws instead of returning an empty
    // one.
    EXPECT_THROW(sdk::TavoGameInterfaces::Transactions(), std::logic_error);
    EXPECT_THROW(sdk::TavoGameInterfaces::Ads(), std::logic_error);
    auto first = std::make_shared<Transactions>("First");
    auto second = std::make_shared<Transactions>("Second");
    sdk::TavoGameInterfaces::SetTransactionsInterface(first);
    sdk::TavoGameInterfaces::SetTransactionsInterface(second);
    EXPECT_TRUE(Logged("Switching from a First to a Second interface."));
    sdk::Earn(sdk::TavoGameInterfaces::Transactions(), {"Coin", 5});
    EXPECT_EQ(second->earned, (std::vector<std::pair<std::string, int>>{{"Coin", 5}}));
    // The first object is still held here, which lets the test show that earnings go to the
    // replacement alone.
    EXPECT_TRUE(first->earned.empty());

    sdk::TavoStorage::SetInt("ts_score", 12);
    sdk::TavoStorage::SetString("ts_name", "Ann");
    // The storage writes to the preferences under the same key, with no prefix, so keys can clash
    // with others kept there.
    EXPECT_EQ(engine::prefs::GetInt("ts_score"), 12);
    EXPECT_EQ(sdk::TavoStorage::GetString("ts_name"), "Ann");
    EXPECT_TRUE(sdk::TavoStorage::HasKey("ts_score"));
    EXPECT_EQ(sdk::TavoStorage::GetInt("missing", 4), 4);
}

// The condition is taken by value, so that it lives as long as the coroutine; done is a reference,
// and the caller's flag must outlive the wait.
engine::Routine Wait(bool& done, std::function<bool()> condition, int frequency, int timeout) {
    co_await sdk::TaskWaiter::WaitUntil(std::move(condition), frequency, timeout);
    done = true;
}

TEST_F(TavoCoreTest, WaitUntilPollsAndGivesUpAfterItsTimeout) {
    engine::Object owner;
    bool done = false;
    engine::Start(owner, Wait(
                             done, [] { return true; }, 100, 250));
    // Holds with no frame stepped, so Start() runs the routine at once up to its first real wait.
    EXPECT_TRUE(done);  // already true: no wait at all

    done = false;
    // Polls every 100 ms with a limit of 250 ms. The limit is noticed at a poll: 200 ms is still
    // below it, so the wait ends at about 300 ms, not 250.
    engine::Start(owner, Wait(
                             done, [] { return false; }, 100, 250));
    for (int i = 0; i < 17; ++i) app.Step(1.f / 60);  // 0.28 s: two waits done
    EXPECT_FALSE(done);
    for (int i = 0; i < 6; ++i) app.Step(1.f / 60);  // past 0.3 s: the third wait ends it
    EXPECT_TRUE(done);
    EXPECT_TRUE(Logged("WaitUntil timeout reached."));
}

TEST_F(TavoCoreTest, RemoteValuesFallBackToDefaults) {
    EXPECT_EQ(sdk::LiveOpsController::GetValue("TS_LeaguesConfig", std::string("{}")), "{}");
    auto values = engine::Json::Object();
    values.Set("n", 3);
    values.Set("cfg", engine::Json::Parse(R"({"a":1})"));
    sdk::LiveOpsController::SetValues(values);
    EXPECT_EQ(sdk::LiveOpsController::GetValue("n", 0), 3);
    // An object asked for as text comes back as compact JSON.
    EXPECT_EQ(sdk::LiveOpsController::GetValue("cfg", ""), R"({"a":1})");
    // The default's type decides what is asked for: "n" holds the number 3, so as a string it
    // counts as absent and gives "x".
    EXPECT_EQ(sdk::LiveOpsController::GetValue("n", std::string("x")), "x");
    // The fixture doesn't reset these values, so the test does it itself.
    sdk::LiveOpsController::Reset();
}

}  // namespace
