#include "services/analytics/bytebrew_analytic_client.h"

#include "sdk/bytebrew.h"
#include "services_test_support.h"

namespace {

using game::BytebrewAnalyticClient;
using game::GameItem;
using game::GameItemType;
using game::GameplayMode;

// Installs the local SDK for each test and removes it before the base class is torn down.
class BytebrewClientTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        sdk::bytebrew::Set(sdk::bytebrew::MakeLocal());
    }
    void TearDown() override {
        sdk::bytebrew::Set(nullptr);
        ServicesTest::TearDown();
    }
    BytebrewAnalyticClient client;
    // Default arguments are chosen by the static type, so calls through this base reference use
    // those declared in BaseAnalyticClient.
    game::BaseAnalyticClient& events = client;  // with the default payload
};

// Items used as rewards and costs below; the number is the quantity, so a reward of Coins shows up
// as reward_qty=50.
const GameItem Coins{GameItemType::Coin, 50};
const GameItem Advert{GameItemType::Ads, 1};
const GameItem Hint{GameItemType::Hint, 1};

TEST_F(BytebrewClientTest, MapsEachEventOntoItsByteBrewEvent) {
    // A case holds a title, a call and the lines it must send, in order; an empty list means that
    // nothing may be sent. Level numbers are padded to two digits: "7" becomes 07, "123" stays,
    // and a name that is no number becomes 00. A missing score is sent as 0.0.
    const std::vector<services_test::ClientCase> cases = {
        {"level start pads the number",
         [](auto& c) { c.LevelStart(GameplayMode::Main, "7", 1); },
         {"progression type=started environment=Main stage=07"}},
        {"three digits stay",
         [](auto& c) { c.LevelStart(GameplayMode::Main, "123", 1); },
         {"progression type=started environment=Main stage=123"}},
        {"a name that is no number",
         [](auto& c) { c.LevelStart(GameplayMode::Story, "abc", 1); },
         {"progression type=started environment=Story stage=00"}},
        {"complete with a score",
         [](auto& c) { c.LevelComplete(GameplayMode::Main, "7", 1, {}, 1500); },
         {"progression type=completed environment=Main stage=07 value=1500.0"}},
        {"complete without a score",
         [](auto& c) { c.LevelComplete(GameplayMode::Main, "7", 1, {}, std::nullopt); },
         {"progression type=completed environment=Main stage=07 value=0.0"}},
        {"fail",
         [](auto& c) { c.LevelFail(GameplayMode::DailyChallenge, "3", 2, 10); },
         {"progression type=failed environment=DailyChallenge stage=03 value=10.0"}},
        {"revive shown",
         [](auto& c) { c.LevelStep(GameplayMode::Main, "12", 1, std::nullopt); },
         {"custom name=revive_shown params={level_mode=Main level_number=12}"}},
        {"booster bought",
         [](auto& c) { c.BuyBooster(GameplayMode::Main, "5", 1, Hint, Coins); },
         {"custom name=buy_booster params={name=Hint level_mode=Main level_number=05}"}},
        {"revive cost",
         [](auto& c) { c.UseRevive(GameplayMode::EscapeRoom, "2", 1, Advert); },
         {"custom name=use_revive params={level_mode=EscapeRoom level_number=02 cost_type=Ads}"}},
        {"wrong answers skip empty ids",
         [](auto& c) {
             // One event goes out for each non-empty id, so three ids with an empty one between
             // give two events.
             c.LevelWrongAnswer(GameplayMode::Main, "4", {"A1", "", "B3"});
         },
         {"custom name=wrong_answer params={level_mode=Main level_number=04 name2=A1}",
          "custom name=wrong_answer params={level_mode=Main level_number=04 name2=B3}"}},
        {"slot reward flag",
         [](auto& c) { c.OpenSlotCorrectReward(GameplayMode::Main, "4", Coins, true); },
         {"custom name=slot_correct_reward params={level_mode=Main level_number=04 reward_type=Coin flag=True}"}},
        {"town person without an advert",
         [](auto& c) { c.AddTownPerson("town_1", 1, 3, {Coins}); },
         {"custom name=add_town_person params={name=town_1 cost_type=None}"}},
        {"town person with an advert among the costs",
         [](auto& c) {
             // The cost type is Ads as soon as an advert is among the costs, wherever it stands in
             // the list; coins alone give None.
             c.AddTownPerson("town_1", 1, 3, {Coins, Advert});
         },
         {"custom name=add_town_person params={name=town_1 cost_type=Ads}"}},
        {"town tutorial",
         [](auto& c) { c.ProgressTownTutorial(8, {}); },
         {"custom name=meta_tutorial params={mission_id=8 mission_name=story_popup}"}},
        {"story retry has no parameters", [](auto& c) { c.PayRetryStory(Coins); }, {"custom name=pay_retry_story"}},
        {"stories unlocked one by one",
         [](auto& c) {
             // The list is split into one event per story, in list order. The chest case below
             // joins year and month, 2025 * 100 + 3 = 202503, and turns the zero-based chest 0
             // into level_number 1.
             c.UnlockLevelStories({2, 5});
         },
         {"custom name=unlock_story_level params={name=2}", "custom name=unlock_story_level params={name=5}"}},
        {"chest of March 2025",
         [](auto& c) { c.ClaimDailyChallengeChest(game::DateTime::From(2025, 3, 14), 0, {}); },
         {"custom name=claim_daily_challenge_chest params={name=202503 level_number=1}"}},
        {"refill from empty",
         [](auto& c) { c.RefillEnergy(0, 5, Advert); },
         {"custom name=refill_energy params={type=from_depleted cost_type=Ads count=5}"}},
        {"energy left",
         [](auto& c) { c.UseEnergy(GameplayMode::Main, "4", 1, 0); },
         {"custom name=use_energy params={type=depleted}"}},
        {"piggy bank fills up",
         [](auto& c) {
             // The record holds its number, the amount now and the amount when full; the last
             // argument is the amount before. The event marks the moment of filling up: 90 was
             // below 100 and 100 reaches it.
             c.FillPiggyBank({3, 100, 100}, 90);
         },
         {"custom name=piggy_bank_full params={count=3}"}},
        {"piggy bank already full before",
         [](auto& c) {
             // Already at 100 before this fill, so the event does not go out a second time.
             c.FillPiggyBank({3, 100, 100}, 100);
         },
         {}},
        {"piggy bank not yet full",
         [](auto& c) {
             // 95 of 100 is still short of full, so nothing is sent.
             c.FillPiggyBank({3, 95, 100}, 90);
         },
         {}},
        {"spin claim",
         [](auto& c) {
             // Only the first number of the progress, 4, is sent, as count; the bool becomes the
             // text True.
             c.ClaimSpinReward(true, {4, 5, 5}, Coins);
         },
         {"custom name=spin_claim params={count=4 reward_type=Coin reward_qty=50 flag=True}"}},
        {"daily reward",
         [](auto& c) {
             // The two item arguments, Coins and Advert, do not appear in the event; count is the
             // 6 of the record and count2 the separate 2.
             c.ClaimDailyReward({6, "Hexa"}, 2, Coins, Advert);
         },
         {"custom name=claim_daily_reward params={type=Hexa count=6 count2=2}"}},
        {"escape level",
         [](auto& c) { c.PlayEscapeRoomLevel("s1-2", 1, 2, Coins); },
         {"custom name=play_escape_level params={chapter_number=1 level_number=2 cost_type=Coin}"}},
        {"abandoned quest",
         [](auto& c) {
             // The result has three states: no value is sent as abandoned, while a bool is sent as
             // its text, as the next case shows with False.
             c.CompleteLevelQuest(GameplayMode::Main, {"OpenXMale", 3, 30}, std::nullopt);
         },
         {"custom name=level_quest_complete params={type=Main name=OpenXMale count=3 flag=abandoned}"}},
        {"failed quest",
         [](auto& c) {
             c.CompleteLevelQuest(GameplayMode::Main, {"OpenXCards", 4, 40}, false);
         },
         {"custom name=level_quest_complete params={type=Main name=OpenXCards count=4 flag=False}"}},
        {"interstitial watch",
         [](auto& c) { c.WatchInt("win_result"); },
         {"ad type=interstitial placement=win_result"}},
        {"rewarded watch", [](auto& c) { c.WatchRV("revive"); }, {"ad type=reward placement=revive"}},
        {"store purchase",
         [](auto& c) { c.IAPPurchase("Piggy", "com.dulvarin.piggybank", "USD", 2.5f, "t-1"); },
         {"iap store=LinuxPlayer currency=USD amount=2.5 item_id=com.dulvarin.piggybank category=iap"}},
        {"events it leaves alone",
         [](auto& c) {
             // The watch count stays silent here although WatchRV itself is sent as an advert
             // event in a case above.
             c.LevelAbandoned(GameplayMode::Main, "3", 1, std::nullopt);
             c.ViewSpin({1, 2, 3});
             c.TrackRVWatchCount(3);
             c.UIInteract("a", "b", "c", "d");
             c.ReceiveRVReward("revive", {Coins});
         },
         {}},
    };
    client.Initialize();
    // The client has to be running before the table starts, since some events are held back until
    // it is.
    Frames(2);
    ExpectEachSent(events, "bytebrew", cases);
}

TEST_F(BytebrewClientTest, DeferredEventsWaitForTheSdkAndReadTheRecordWhenSent) {
    // The waiting event refers to this record and does not copy it, so the record must stay alive
    // until the event is sent.
    services_test::CycleRecord piggy{4, 0, 700};
    events.StartPiggyBank(piggy);
    events.IAPInitializeFail("no store");
    EXPECT_TRUE(Take("bytebrew").empty());
    // The record moves on while the event waits: the number sent is the one it holds then.
    piggy.Number = 5;
    client.Initialize();
    // Longer than one 0.3 s wait, so the held events find the client ready and go out in the order
    // they were raised.
    Seconds(0.5f);
    EXPECT_EQ(Take("bytebrew"), (std::vector<std::string>{"custom name=piggy_bank_start params={count=5}",
                                                          "custom name=iap_initialize_fail params={type=no store}"}));
}

TEST_F(BytebrewClientTest, DeferredEventsAreDroppedWhenTheSdkNeverStarts) {
    const game::SpinProgress spin{2, 0, 25};
    events.NewSpin(spin);
    // The wait gives up after 30 tries of 0.3 s, which is 9 s, so the start that follows comes too
    // late for this event.
    Seconds(9.5f);
    client.Initialize();
    Seconds(1);
    EXPECT_TRUE(Take("bytebrew").empty());
}

TEST_F(BytebrewClientTest, CalendarClaimsGoOneDayAtATime) {
    client.Initialize();
    Frames(2);
    events.ClaimCalendarReward("xmas", 2, 5, {}, Coins);
    EXPECT_EQ(Take("bytebrew"),
              std::vector<std::string>{"custom name=claim_event_calendar params={name=xmas count=3}"});
    Seconds(0.12f);
    EXPECT_EQ(Take("bytebrew").size(), 1u);
    Seconds(0.12f);
    EXPECT_EQ(Take("bytebrew"),
              std::vector<std::string>{"custom name=claim_event_calendar params={name=xmas count=5}"});
    // With both days equal there is no new day to claim, so no event follows even after half a
    // second.
    events.ClaimCalendarReward("xmas", 5, 5, {}, Coins);
    Seconds(0.5f);
    EXPECT_TRUE(Take("bytebrew").empty());
}

}  // namespace
