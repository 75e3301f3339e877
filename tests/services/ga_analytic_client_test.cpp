/*
 * Checks the text that the GameAnalytics client sends for each game event: progression, design or
 * advert events whose ids are joined from modes, levels, items and numbers. A table of calls is
 * run against a local SDK that records what it receives, and each entry lists the exact lines
 * expected. Separate tests cover level names, claims that are spread over time and events raised
 * before the client is initialized. Those wait, and are sent only after Initialize.
 */
#include "services/analytics/ga_analytic_client.h"

#include "sdk/game_analytics.h"
#include "services_test_support.h"

namespace {

using game::GAAnalyticClient;
using game::GameItem;
using game::GameItemType;
using game::GameplayMode;

class GAClientTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        sdk::gameanalytics::Set(sdk::gameanalytics::MakeLocal());
    }
    void TearDown() override {
        sdk::gameanalytics::Set(nullptr);
        ServicesTest::TearDown();
    }
    GAAnalyticClient client;
    // Events go through the base interface, as a caller that knows only the common client would
    // send them, while Initialize is called on the client itself.
    game::BaseAnalyticClient& events = client;
};

const GameItem Coins{GameItemType::Coin, 50};
const GameItem Advert{GameItemType::Ads, 1};

// A numeric name is padded to two digits and held to the given maximum: "5" becomes "05", and
// "451" becomes "450". Spaces around a number are dropped, while a name that is not a number
// passes through unchanged.
TEST(GAParseLevelNameNum, PadsCapsOrKeepsTheName) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12", "12"}, {"5", "05"}, {"451", "450"}, {"900", "450"}, {"s1-2", "s1-2"}, {"", ""}, {" 7 ", "07"}};
    for (auto& [name, sent] : cases) EXPECT_EQ(GAAnalyticClient::ParseLevelNameNum(name, 450), sent) << name;
}

TEST_F(GAClientTest, MapsEachEventOntoItsGameAnalyticsEvent) {
    // The order of the id's parts differs from event to event, for example the cost comes last for
    // a witness but first for a revive, so each id is written out in full. Numbers that count from
    // zero are sent counting from one: chest 2 goes out as 03.
    const std::vector<services_test::ClientCase> cases = {
        {"level start",
         [](auto& c) { c.LevelStart(GameplayMode::Main, "7", 1); },
         {"progression status=start progression1=Main progression2=07"}},
        {"level cap",
         [](auto& c) { c.LevelStart(GameplayMode::Main, "600", 1); },
         {"progression status=start progression1=Main progression2=450"}},
        {"fail without a score",
         [](auto& c) { c.LevelFail(GameplayMode::Story, "story_3", 1, std::nullopt); },
         {"progression status=fail progression1=Story progression2=story_3 score=0"}},
        {"witness cost comes last",
         [](auto& c) { c.UseWitness(GameplayMode::DailyChallenge, "3", 1, Coins); },
         {"design event_id=use_witness:DailyChallenge:03:Coin"}},
        {"revive cost comes first",
         [](auto& c) { c.UseRevive(GameplayMode::DailyChallenge, "3", 1, Coins); },
         {"design event_id=use_revive:Coin:DailyChallenge:03"}},
        {"slot reward has no level",
         [](auto& c) { c.OpenSlotCorrectReward(GameplayMode::Main, "9", Coins, false); },
         {"design event_id=slot_correct_reward:Main:Coin:False"}},
        {"stories count padded",
         [](auto& c) { c.TrackCompleteStoryCount(4); },
         {"design event_id=track_completed_story:04"}},
        {"long counts stay",
         [](auto& c) { c.TrackCompleteStoryCount(120); },
         {"design event_id=track_completed_story:120"}},
        {"refill by advert",
         [](auto& c) { c.RefillEnergy(0, 5, Advert); },
         {"design event_id=refill_energy:from_depleted:Ads value=5.0"}},
        {"spin claim",
         [](auto& c) {
             // Only the record's first number is sent, padded to 03. The closing False is the
             // call's first argument.
             c.ClaimSpinReward(false, {3, 25, 25}, Coins);
         },
         {"design event_id=spin_claim:03:Coin_50:False"}},
        {"town tutorial joins step and name",
         [](auto& c) { c.ProgressTownTutorial(2); },
         {"design event_id=meta_tutorial:2.add_person"}},
        {"town person",
         [](auto& c) { c.AddTownPerson("town_2", 2, 1, {}); },
         {"design event_id=add_town_person:None:town_2"}},
        {"building model",
         [](auto& c) { c.PickBuildingModel("town_2", 2, "bakery", nullptr, Advert); },
         {"design event_id=pick_building_model:Ads:town_2:bakery"}},
        {"chest",
         [](auto& c) { c.ClaimDailyChallengeChest(game::DateTime::From(2025, 11, 2), 2, {}); },
         {"design event_id=claim_daily_challenge_chest:202511:03"}},
        {"daily reward",
         [](auto& c) {
             c.ClaimDailyReward({7, "AllDaily"}, 1, Coins, Coins);
         },
         {"design event_id=claim_daily_reward:AllDaily:07:1"}},
        {"abandoned quest",
         [](auto& c) {
             // A quest completed without a value in the last argument is sent as "abandoned".
             c.CompleteLevelQuest(GameplayMode::Main, {"OpenXFemale", 2, 20}, std::nullopt);
         },
         {"design event_id=level_quest_complete:Main:OpenXFemale:2:abandoned"}},
        {"wrong answers",
         [](auto& c) {
             // The empty answer is skipped, so two answers give a single event.
             c.LevelWrongAnswer(GameplayMode::Main, "1", {"", "C2"});
         },
         {"design event_id=wrong_answer:Main:01:C2"}},
        {"rewarded watch",
         [](auto& c) { c.WatchRV("revive"); },
         {"ad action=reward_received type=rewarded_video ad_sdk=applovin placement=revive"}},
        {"purchase sends the product only",
         [](auto& c) { c.IAPPurchase("Piggy", "com.dulvarin.piggybank", "USD", 2.5f, "t"); },
         {"design event_id=iap_purchase:com.dulvarin.piggybank"}},
        {"events it leaves alone",
         [](auto& c) {
             // An empty expectation pins down that these three calls send nothing at all.
             c.ViewSpin({1, 2, 3});
             c.TrackIntWatchCount(5);
             c.TrackABTest("e", "A");
         },
         {}},
    };
    // Must come before the table runs, since events raised earlier would be held back and miss
    // their case.
    client.Initialize();
    ExpectEachSent(events, "gameanalytics", cases);
}

TEST_F(GAClientTest, CalendarClaimsArePaddedAndSpaced) {
    client.Initialize();
    // The two numbers are a half-open range counted from zero: 0 to 2 claims days 01 and 02. The
    // first goes out at once and the second only after a short gap.
    events.ClaimCalendarReward("xmas", 0, 2, {}, Coins);
    EXPECT_EQ(Take("gameanalytics"), std::vector<std::string>{"design event_id=claim_event_calendar:xmas:01"});
    Seconds(0.15f);
    EXPECT_EQ(Take("gameanalytics"), std::vector<std::string>{"design event_id=claim_event_calendar:xmas:02"});
    // From 2 to 2 is an empty range, so nothing may arrive even after a wait longer than the gap.
    events.ClaimCalendarReward("xmas", 2, 2, {}, Coins);
    Seconds(0.3f);
    EXPECT_TRUE(Take("gameanalytics").empty());
}

TEST_F(GAClientTest, DeferredEventsGoOutOnceTheStartIsRequestedWithTheRecordsNumberThen) {
    // The waiting events refer to these records instead of copying their numbers, so the records
    // have to outlive the wait.
    services_test::CycleRecord spin{3, 0, 25}, piggy{6, 0, 700};
    events.NewSpin(spin);
    events.StartPiggyBank(piggy);
    // Time alone does not release the events; they are still held after 1.4 seconds.
    Seconds(1.4f);
    EXPECT_TRUE(Take("gameanalytics").empty());
    // Changed while the events wait: the ids below carry 04 and 07, not the 03 and 06 that held
    // when the events were raised.
    spin.Number = 4;
    piggy.Number = 7;
    client.Initialize();
    Seconds(0.35f);
    EXPECT_EQ(Take("gameanalytics"),
              (std::vector<std::string>{"design event_id=spin_new:04", "design event_id=piggy_bank_start:07"}));
}

}  // namespace
