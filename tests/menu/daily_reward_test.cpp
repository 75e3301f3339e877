/*
 * Drives the daily reward manager without any view, under its default rules, which reset at
 * midnight, and under the Hexa rules, where the first gift runs on an hourly timer beside a chain
 * of the others. The fixture sets four gifts; tests claim them by index, move the clock and read
 * the states back, which follow from the stored claim times and the present moment. Claim times
 * and a claim number are kept in DailyReward.dat and can be replaced from cloud text. Availability
 * also hangs on the player's level, a feature switch and running calendar events.
 */
#include "menu/daily_reward/game_daily_reward_manager.h"

#include "hub/foundation/date_time_extension.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "meta_fixture.h"

namespace {

using game::DailyRewardItemState;
using game::GameItem;
using game::GameItemType;
using S = DailyRewardItemState;

class DailyRewardTest : public meta_test::MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        rewards.SetLinks(links);
        rewards.SetCalendarManager(&calendars);
        rewards.SetRewards(R"([{"type":"Coin","int":25},{"type":"Hint","int":1},)"
                           R"({"type":"Coin","int":50},{"type":"TimeFreeze","int":1}])");
        // Connected as the last step of the set-up, so the list holds just the changes a test sets
        // off itself.
        rewards.AvailabilityChangedCallback.Connect(owner, [this](bool v) { changes.push_back(v); });
    }
    // Asks the manager anew at each call, so a test sees the states move with the clock and needs
    // no refresh step.
    std::vector<S> States() { return rewards.GetDailyRewardData().ItemStates; }
    game::GameDailyRewardManager rewards;
    game::GameCalendarManager calendars;
    engine::Object owner;
    std::vector<bool> changes;
};

TEST_F(DailyRewardTest, AllDailyOpensLeftToRightAndResetsAtMidnight) {
    EXPECT_EQ(States(), (std::vector<S>{S::Claimable, S::Locked, S::Locked, S::Locked}));
    rewards.ClaimReward(0);
    rewards.ClaimReward(1);
    EXPECT_EQ(States(), (std::vector<S>{S::Claimed, S::Claimed, S::Claimable, S::Locked}));
    // Neither gift 0's first claim nor the claim of gift 1 raises the number, so it is still 1
    // after both.
    EXPECT_EQ(rewards.Record().ClaimNumber, 1);
    SetNow(2027, 3, 16, 0, 0, 0);
    EXPECT_EQ(States()[0], S::Claimable);
    rewards.ClaimReward(0);  // a claim at exactly midnight is not today's
    EXPECT_EQ(States()[0], S::Claimable);
    EXPECT_EQ(rewards.Record().ClaimNumber, 2);
    rewards.ClaimReward(0);
    EXPECT_EQ(rewards.Record().ClaimNumber, 3);  // every claim of the first gift after the first one counts
    // The next reset is the coming midnight, the start of the 17th, even though the clock stands
    // exactly on a midnight now.
    EXPECT_EQ(rewards.GetDailyRewardData().NextResetTime, game::DateTime::From(2027, 3, 17));
}

TEST_F(DailyRewardTest, HexaChainAndHourlyFirstGift) {
    rewards.SetActiveStrategy(game::DailyRewardType::Hexa);
    // Two gifts are open from the start: gift 0 on its own timer and gift 1 as the head of the
    // chain 1, 2, 3.
    EXPECT_EQ(States(), (std::vector<S>{S::Claimable, S::Claimable, S::Locked, S::Locked}));
    rewards.ClaimReward(0);
    // The cooldown includes its last second: at exactly 3600 the gift still waits, and at 3601 it
    // opens.
    Advance(3600);
    EXPECT_EQ(States()[0], S::Cooldown);
    Advance(1);
    EXPECT_EQ(States()[0], S::Claimable);
    rewards.ClaimReward(1);
    Advance(1);
    rewards.ClaimReward(2);
    Advance(1);
    rewards.ClaimReward(3);
    // With gift 1 claimed at T, gift 2 at T+1 and gift 3 at T+2, this lands on T+43199, one second
    // short of twelve hours after gift 1's claim, and the chain is still closed.
    Advance(43199 - 2);
    EXPECT_EQ(States(), (std::vector<S>{S::Claimable, S::Claimed, S::Claimed, S::Claimed}));
    // Now it is T+43202, twelve hours after the last claim as well, and the chain starts over from
    // gift 1.
    Advance(3);
    EXPECT_EQ(States(), (std::vector<S>{S::Claimable, S::Claimable, S::Locked, S::Locked}));
    // Here gift 1 moves the number: this is its second claim, giving 2, while the earlier claim of
    // gift 0 added nothing.
    rewards.ClaimReward(1);
    EXPECT_EQ(rewards.Record().ClaimNumber, 2);
    EXPECT_EQ(States(), (std::vector<S>{S::Claimable, S::Claimed, S::Claimable, S::Locked}));
}

TEST_F(DailyRewardTest, AvailabilityCalendarsAndAdverts) {
    mainLevel = 9;
    EXPECT_TRUE(rewards.IsAvailable());
    rewards.SetFeatureActive(false);
    rewards.SetFeatureActive(true);
    // Level 9 still meets a requirement of 5, so availability does not change and the callback
    // stays silent; the two entries come from the switch going off and on.
    rewards.SetMinLevelReq(5);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    game::EventCalendar::CalendarData c;
    c.CalendarName = "cny";
    c.IsEnabled = true;
    c.StartDateTimeStr = "01/03/2027 00:00:00";
    c.EndDateTimeStr = "31/03/2027 23:59:59";
    calendars.SetCalendarsData({c});
    EXPECT_FALSE(rewards.IsAvailable());
    EXPECT_FALSE(rewards.IsRewardUseAds(0));
    EXPECT_TRUE(rewards.IsRewardUseAds(1));
    rewards.SetEconomyV1Source([] { return true; });
    EXPECT_TRUE(rewards.IsRewardUseAds(0));
    // An empty list is logged and dropped, leaving the four gifts in place, while the one-gift
    // list below replaces them whole.
    rewards.SetRewards("[]");
    EXPECT_TRUE(Logged("Daily Reward: Reward data is empty!"));
    EXPECT_EQ(rewards.Rewards().size(), 4u);
    rewards.SetRewards(R"([{"type":"Coin","int":5}])");
    EXPECT_EQ(rewards.Rewards(), (std::vector<GameItem>{GameItem(GameItemType::Coin, 5)}));
}

TEST_F(DailyRewardTest, RecordPadsAndKeepsEpochsForAnEmptyArray) {
    // Claiming gift 2 first stretches the stored list to three entries, with 0 standing for gifts
    // 0 and 1, which have no claim.
    rewards.ClaimReward(2);
    auto epoch = game::DateTimeExtension::ToEpoch(game::DateTimeExtension::GetGameNow());
    EXPECT_EQ(File("DailyReward.dat"), R"({"number":1,"claim_data":[0,0,)" + std::to_string(epoch) + "]}");
    // The cloud's number is taken, but its empty array does not wipe the claim times already held.
    rewards.ParseCloudClientData(R"({"number":4,"claim_data":[]})");
    EXPECT_EQ(rewards.Record().ClaimNumber, 4);
    EXPECT_EQ(rewards.Record().ClaimData.GetClaimEpoch(2), epoch);
}

}  // namespace
