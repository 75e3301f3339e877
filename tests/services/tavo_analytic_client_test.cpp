/*
 * Checks what the analytics client sends by the text of the records that reach the publisher
 * service. Each test calls the client, or the facade beneath it, and compares the records the
 * fixture's hook collected; Take removes what it returns, so a later Take sees only newer ones.
 * Nothing arrives before StartCore: the facade queues its events, while level starts and cohorts
 * reported to the client are held back separately and get a further 0.4 seconds in the tests. The
 * table test therefore starts the core first, and the waiting tests start it half-way through.
 */
#include "services/analytics/tavo_analytic_client.h"

#include "services_test_support.h"

namespace {

using game::GameItem;
using game::GameItemType;
using game::GameplayMode;
using game::TavoAnalyticClient;
using sdk::TavoAnalytics;

class TavoClientTest : public services_test::ServicesTest {
protected:
    TavoAnalyticClient client;
    // The same client through its base interface, which is the type the table's calls and
    // ExpectEachSent take.
    game::BaseAnalyticClient& events = client;
};

// As a price, coins show up as a soft currency, while an advert makes the purchase send no economy
// record at all.
const GameItem Coins{GameItemType::Coin, 50};
const GameItem Advert{GameItemType::Ads, 1};
const GameItem Hint{GameItemType::Hint, 2};

// Economy events at "General", no product or transaction id, no receipt check.
std::string Economy(const std::string& name, const std::string& spent, const std::string& received,
                    const std::string& tail = "", const std::string& location = "General") {
    // Follows the short form that Brief writes, with the event name first and then key=value.
    // Whole strings are compared, so the order of the keys matters as much as their values.
    return "economy purchase_name=" + name + " spent=" + spent + " received=" + received + " location=" + location +
           " product_id= transaction_id= receipt_status=NoValidation" + tail;
}
// How one side of an economy record reads when nothing was spent or received. FiftyCoins is the
// same for `Coins`, so its amount has to follow that constant.
const std::string Nothing = "{items=[] virtual_currencies=[]}";
const std::string FiftyCoins = "{items=[] virtual_currencies=[{name=coin type=soft amount=50}]}";

TEST_F(TavoClientTest, MapsTheGameEventsOntoMissionsEconomyAndInteractions) {
    // All cases run in order on one client, and each one's records are taken before the next call.
    // An empty list is a real expectation: the event must send nothing to the publisher.
    const std::vector<services_test::ClientCase> cases = {
        {"level complete without a score",
         [](auto& c) { c.LevelComplete(GameplayMode::Main, "5", 2, {}, std::nullopt); },
         {"mission_completed is_tutorial=false mission_type=main mission_name=main_5 mission_id=5 mission_attempt=2 "
          "user_score=0 reward={name= products=" +
          Nothing + "}"}},
        {"level fail",
         [](auto& c) { c.LevelFail(GameplayMode::EscapeRoom, "s1-2", 1, 40); },
         {"mission_failed is_tutorial=false mission_type=escape_room mission_name=escape_room_s1-2 mission_id=s1-2 "
          "mission_attempt=1 user_score=40 fail_reason=null"}},
        {"booster used",
         [](auto& c) { c.UseBooster(GameplayMode::Main, "8", 1, GameItem(GameItemType::TimeFreeze, 1)); },
         {"power_up_used mission_id=8 mission_type=main mission_attempt=1 power_up_name=time_freeze "
          "mission_name=main_8"}},
        {"booster bought with coins",
         [](auto& c) { c.BuyBooster(GameplayMode::Main, "8", 1, Hint, Coins); },
         {Economy("buy_booster", FiftyCoins, "{items=[{name=hint type=power_up amount=2}] virtual_currencies=[]}")}},
        {"booster bought with an advert", [](auto& c) { c.BuyBooster(GameplayMode::Main, "8", 1, Hint, Advert); }, {}},
        {"witness asked for coins",
         [](auto& c) { c.UseWitness(GameplayMode::Story, "st_1", 3, Coins); },
         {"power_up_used mission_id=st_1 mission_type=story mission_attempt=3 power_up_name=ask_witness "
          "mission_name=story_st_1",
          Economy("ask_witness", FiftyCoins,
                  "{items=[{name=ask_witness type=power_up amount=1}] virtual_currencies=[]}")}},
        {"wrong slot earns nothing",
         [](auto& c) { c.OpenSlotCorrectReward(GameplayMode::Main, "2", Coins, false); },
         {}},
        {"town progress",
         [](auto& c) { c.ProgressTown("town_3", 3, 4, std::nullopt); },
         {"mission_step is_tutorial=false mission_type=meta mission_name=meta_3 mission_id=3 mission_attempt=1 "
          "user_score=4 reward=null step_name=null"}},
        {"town tutorial step",
         [](auto& c) { c.ProgressTownTutorial(5); },
         {"mission_started is_tutorial=false mission_type=meta_tutorial mission_name=drag_person mission_id=5 "
          "mission_attempt=1"}},
        {"building paid by an advert", [](auto& c) { c.PickBuildingModel("town_3", 3, "mill", nullptr, Advert); }, {}},
        {"retry story paid with nothing",
         [](auto& c) { c.PayRetryStory(GameItem()); },
         {Economy("retry_story", Nothing, Nothing)}},
        {"piggy page",
         [](auto& c) {
             // 700 tokens against a goal of 700 count as ready to collect, so reaching the goal is
             // enough. The leading 2 appears nowhere in the record.
             c.ViewPiggyBankPage({2, 700, 700});
         },
         {"ui_interaction additional_data={tokens=700 goal=700 ready_to_collect=true} ui_action=open_menu "
          "ui_name=piggy_bank ui_location= ui_type="}},
        {"spin page",
         [](auto& c) {
             // A count of 3 against a target of 5 gives ready_to_spin=false.
             c.ViewSpin({1, 3, 5});
         },
         {"ui_interaction additional_data={ready_to_spin=false current_count=3 target_count=5} ui_action=open "
          "ui_name=spin_wheel ui_location= ui_type="}},
        {"spin becomes ready",
         [](auto& c) {
             // The count has reached its target, 5 of 5, and the record names only the feature,
             // without the counts.
             c.FillSpinProgress({1, 5, 5}, 4);
         },
         {"feature_unlocked feature_name=spin_wheel feature_type=spin_wheel_ready"}},
        {"premium spin",
         [](auto& c) {
             // Same cycle and reward as the free spin below; only the premium flag differs, and it
             // silences the record.
             c.ClaimSpinReward(true, {1, 5, 5}, Coins);
         },
         {}},
        {"free spin",
         [](auto& c) {
             c.ClaimSpinReward(false, {1, 5, 5}, Coins);
         },
         {Economy("spin_wheel_reward", Nothing, FiftyCoins)}},
        {"daily reward paid with nothing",
         [](auto& c) {
             // The 4 becomes part of the purchase name, claim_daily_reward_4. The default GameItem
             // as payment leaves the spent side empty.
             c.ClaimDailyReward({1, "Hexa"}, 4, Coins, GameItem());
         },
         {Economy("claim_daily_reward_4", Nothing, FiftyCoins)}},
        {"calendar claim names its calendar",
         [](auto& c) { c.ClaimCalendarReward("xmas", 1, 2, {Coins}, Coins); },
         {Economy("claim_event_calendar", Nothing, FiftyCoins, "", "xmas")}},
        {"quest completed",
         [](auto& c) {
             // The last number of the quest, 30, is the coins received. Only a completed quest
             // earns them: with no result, as in the next case, nothing is sent.
             c.CompleteLevelQuest(GameplayMode::Main, {"OpenXCards", 3, 30}, true);
         },
         {Economy("level_quest_complete", Nothing, "{items=[] virtual_currencies=[{name=coin type=soft amount=30}]}")}},
        {"quest abandoned",
         [](auto& c) {
             c.CompleteLevelQuest(GameplayMode::Main, {"OpenXCards", 3, 30}, std::nullopt);
         },
         {}},
        {"ui interaction",
         [](auto& c) { c.UIInteract("shop", "open", "button", "home"); },
         {"ui_interaction ui_action=open ui_name=shop ui_location=home ui_type=button"}},
        {"events it leaves alone",
         [](auto& c) {
             // Both calls share one case, so neither may send a record.
             c.DoubleLevelReward(GameplayMode::Main, "1", 1);
             c.WatchRV("revive");
         },
         {}},
    };
    // Without a running core the records would sit in a queue, and the cases would find nothing to
    // take.
    StartCore();
    ExpectEachSent(events, "publisher", cases);
}

TEST_F(TavoClientTest, ForwardsThePayloadAndLevelStartsWaitForTheCore) {
    auto payload = engine::Json::Object().Set("mission_data", engine::Json::Object().Set("mission_attempt", 2));
    // The start is reported first but arrives last: the step is sent ahead of it once the core is
    // up. Both must carry attempt 2 from the payload, although it is changed to 9 before either is
    // sent.
    events.LevelStart(GameplayMode::DailyChallenge, "12", 2, payload);
    events.LevelStep(GameplayMode::Main, "3", 1, 7, payload);
    payload["mission_data"].Set("mission_attempt", 9);  // the deferred start kept its own copy
    EXPECT_TRUE(Take("publisher").empty());
    StartCore();
    // Comes to 24 frames of a sixtieth of a second, time for the deferred start to notice that the
    // core is ready.
    Seconds(0.4f);
    EXPECT_EQ(Take("publisher"),
              (std::vector<std::string>{
                  "mission_step additional_data={mission_data={mission_attempt=2}} is_tutorial=false mission_type=main "
                  "mission_name=main_3 mission_id=3 mission_attempt=1 user_score=7 reward=null step_name=null",
                  "mission_started additional_data={mission_data={mission_attempt=2}} is_tutorial=false "
                  "mission_type=daily_challenge mission_name=daily_challenge_12 mission_id=12 mission_attempt=2"}));
}

TEST_F(TavoClientTest, FacadeQueuesUntilReadyAndKeepsTheFirstCohort) {
    TavoAnalytics::FeatureUnlocked("a", "x");
    TavoAnalytics::FeatureUnlocked("b", "x");
    TavoAnalytics::AbCohort("colours", "A");
    TavoAnalytics::AbCohort("colours", "B");
    // Four calls were made but the count is 2, because cohorts do not go into the event queue.
    EXPECT_EQ(TavoAnalytics::QueuedCount(), 2);
    EXPECT_TRUE(Take("publisher").empty());
    StartCore();
    // No extra wait is needed here: the queue empties, in the order of the calls, within the
    // frames StartCore runs.
    EXPECT_EQ(Take("publisher"), (std::vector<std::string>{"feature_unlocked feature_name=a feature_type=x",
                                                           "feature_unlocked feature_name=b feature_type=x"}));
    // The second value for "colours" is dropped, not appended, so a player stays in the first
    // cohort reported.
    EXPECT_EQ(TavoAnalytics::AbCohorts().Dump(), R"({"colours":["A"]})");
}

TEST_F(TavoClientTest, CohortsOfTheClientWaitForTheCore) {
    events.TrackABTest("layout", "B");
    // The client holds the cohort back itself, so the facade knows of none until the core is ready
    // and some frames have passed.
    EXPECT_EQ(TavoAnalytics::AbCohorts().Size(), 0u);
    StartCore();
    Seconds(0.4f);
    EXPECT_EQ(TavoAnalytics::AbCohorts().Dump(), R"({"layout":["B"]})");
}

}  // namespace
