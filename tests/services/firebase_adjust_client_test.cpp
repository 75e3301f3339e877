#include <functional>

#include "sdk/adjust.h"
#include "sdk/firebase_analytics.h"
#include "services/analytics/adjust_analytic_client.h"
#include "services/analytics/firebase_analytic_client.h"
#include "services_test_support.h"

namespace {

using game::GameplayMode;

class FirebaseAdjustTest : public services_test::ServicesTest {
protected:
    // The base fixture comes up first and goes down last, with the local SDKs living in between.
    void SetUp() override {
        ServicesTest::SetUp();
        sdk::firebase::Set(sdk::firebase::MakeLocal());
        sdk::adjust::Set(sdk::adjust::MakeLocal());
    }
    void TearDown() override {
        sdk::firebase::Set(nullptr);
        sdk::adjust::Set(nullptr);
        ServicesTest::TearDown();
    }
};

// Milestones are exact numbers, not thresholds: completing main level 75 is logged and 76 is not,
// and 5 rewarded watches are logged while 6 are not.
TEST_F(FirebaseAdjustTest, FirebaseLogsMilestonesOnly) {
    game::FirebaseAnalyticClient client;
    game::BaseAnalyticClient& c = client;
    struct Case {
        std::function<void()> call;
        std::vector<std::string> sent;
    };
    // An empty list means that the call must send nothing.
    const std::vector<Case> cases = {
        {[&] { c.LevelComplete(GameplayMode::Main, "75", 1, {}, std::nullopt); }, {"level_complete_75 params={}"}},
        {[&] { c.LevelComplete(GameplayMode::Main, "76", 1, {}, std::nullopt); }, {}},
        {[&] { c.LevelComplete(GameplayMode::DailyChallenge, "10", 1, {}, std::nullopt); }, {}},
        {[&] { c.TrackRVWatchCount(5); }, {"watch_rewarded_5 params={}"}},
        {[&] { c.TrackRVWatchCount(6); }, {}},
        {[&] { c.TrackIntWatchCount(30); }, {"watch_interstitial_30 params={}"}},
        {[&] { c.TrackIntWatchCount(35); }, {}},
        {[&] {
             c.TrackMAXAdRevenue({"unit-1", "INTER", "net", "win_result", 0.5});
         },
         {"ad_impression params={ad_platform=AppLovin ad_source=net ad_unit_name=unit-1 ad_format=INTER value=0.5 "
          "currency=USD}"}},
        {[&] { c.IAPPurchase("Piggy", "com.dulvarin.piggybank", "EUR", 2.5f, "tx-9"); },
         {"purchase params={name=Piggy product_id=com.dulvarin.piggybank currency=EUR price=2.5 transaction_id=tx-9}"}},
        {[&] { c.IAPFail("com.dulvarin.piggybank"); }, {"purchase_failed params={product_id=com.dulvarin.piggybank}"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].call();
        // Take also empties the record, so each case sees its own lines only.
        EXPECT_EQ(Take("firebase"), cases[i].sent) << "case " << i;
    }
    auto params = game::FirebaseAnalyticClient::GetGameItemParams(
        {{game::GameItemType::Coin, 5}, {game::GameItemType::Hint, 2}}, "reward");
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[1].name, "reward_Hint");
    // Merging keeps duplicates: two parameters joined with the same two give four.
    EXPECT_EQ(game::FirebaseAnalyticClient::MergeArrays(params, params).size(), 4u);
}

// A counter's entry is found by using the count as the index, so this table covers counts 0 to 3,
// and count 1 has an empty token.
game::AdjustAnalyticClient::Tokens FourCounters() {
    game::AdjustAnalyticClient::Tokens t;
    t.levelComplete = {"done", "done-ios"};
    t.counterLevelComplete = {{"zero", ""}, {"", ""}, {"two", ""}, {"three", ""}};
    t.counterWatchInt = t.counterLevelComplete;
    return t;
}

// Count 3 picks the entry "three". Count 4 lies past the end of the table, and count 0 sends
// nothing although entry 0 has a token.
TEST_F(FirebaseAdjustTest, AdjustCountersUseTheEntryOfTheirCount) {
    StartCore();
    game::AdjustAnalyticClient client(FourCounters());
    game::BaseAnalyticClient& c = client;
    c.TrackIntWatchCount(3);
    c.TrackIntWatchCount(4);
    c.TrackIntWatchCount(0);
    c.TrackIntWatchCount(1);  // an empty token sends nothing
    EXPECT_EQ(Take("adjust"), std::vector<std::string>{"event event=three"});
}

TEST_F(FirebaseAdjustTest, AdjustQueuesTokenEventsUntilTheCoreStartsButNotRevenue) {
    game::AdjustAnalyticClient client(FourCounters());
    game::BaseAnalyticClient& c = client;
    c.Initialize();
    // One main level makes two token events, the general "done" and the counter entry "two". The
    // story level below adds none, hence a queue of 2.
    c.LevelComplete(GameplayMode::Main, "2", 1, {}, std::nullopt);
    c.LevelComplete(GameplayMode::Story, "2", 1, {}, std::nullopt);
    c.TrackMAXAdRevenue({"unit-2", "REWARDED", "net", "revive", 0.25});
    EXPECT_EQ(client.QueuedCount(), 2);
    EXPECT_EQ(Take("adjust"), std::vector<std::string>{"ad_revenue source=applovin_max_sdk revenue=0.25 currency=USD "
                                                       "network=net ad_unit=unit-2 placement=revive"});
    StartCore();
    c.Initialize();  // as the hub does once the core is up
    // The queue is flushed in the order in which the events were made.
    EXPECT_EQ(Take("adjust"), (std::vector<std::string>{"event event=done", "event event=two"}));
    EXPECT_EQ(client.QueuedCount(), 0);
}

TEST_F(FirebaseAdjustTest, AdjustSendsNoEventWithAnEmptyToken) {
    // With the core running nothing is queued, so an empty record really means that the event was
    // dropped.
    StartCore();
    game::AdjustAnalyticClient client(game::AdjustAnalyticClient::Tokens{});
    game::BaseAnalyticClient& c = client;
    c.LevelComplete(GameplayMode::Main, "1", 1, {}, std::nullopt);
    EXPECT_TRUE(Take("adjust").empty());
}

}  // namespace
