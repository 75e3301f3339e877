/*
 * Drives GameDailyChallengeManager without any menu, on a clock that tests can move and a file
 * store they can read back. The fixture gives the manager its links, levels, rewards and retry
 * price before Initialize, and each test then changes a month's record through attempts, wins,
 * stars, chests or passes. The results are read from three sides: the manager's answers, the
 * events it reports and the exact text it saves. Several expected values depend on the clock
 * standing on March 15, 2027, so moving the start date changes prices, playable days and the
 * months that can be visited.
 */
#include "menu/daily_challenge/game_daily_challenge_manager.h"

#include "meta_fixture.h"

namespace {

using game::DailyChallengeMonthProgress;
using game::DateTime;
using game::GameDailyChallengeManager;
using game::GameItem;
using game::GameItemType;

class DailyChallengeTest : public meta_test::MetaTest {
protected:
    // The configuration goes in before Initialize. The level list A to D is what the order texts
    // are checked against, and D is left out of the local order so that it can come only from a
    // remote one.
    void SetUp() override {
        MetaTest::SetUp();
        dc.SetLinks(links);
        dc.SetLevelPrefabs({"A", "B", "C", "D"});
        dc.SetLocalLevelOrderText("A B\nC");
        dc.SetWinRewardGens(
            {game::GameItemGen(GameItem(GameItemType::Coin, 20)), game::GameItemGen(GameItem(GameItemType::Hint, 1))});
        // The retry costs 50 coins, with adverts switched off until a test turns them on.
        dc.RetryPayOption = game::CoinRVPayOption(true, 1, 50, false, 1);
        dc.Initialize();
        // Stores how many months each activation covers, so a test can tell one report of two
        // months from two reports of one.
        dc.PassActivatedCallback.Connect(owner, [this](const std::vector<DateTime>& dates) {
            passEvents.push_back(static_cast<int>(dates.size()));
        });
    }
    GameDailyChallengeManager dc;
    engine::Object owner;
    std::vector<int> passEvents;
};

TEST(LevelOrderTest, LevelNumbersAndOrders) {
    // Level 1 belongs to January 1, 2024. The time of day does not count, and earlier dates stay
    // at 1 instead of going to zero or below.
    EXPECT_EQ(GameDailyChallengeManager::GetLevelNumber(DateTime::From(2024, 1, 1, 23, 59)), 1);
    EXPECT_EQ(GameDailyChallengeManager::GetLevelNumber(DateTime::From(2024, 1, 2)), 2);
    EXPECT_EQ(GameDailyChallengeManager::GetLevelNumber(DateTime::From(2023, 6, 1)), 1);
    game::LevelOrder order;
    // Spaces, tabs and both kinds of line end separate names, and blank runs add no empty names.
    order.SetLevelOrder("a\r\nb \t c\n\n");
    EXPECT_EQ(order.Names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(order.GetLevelPrefabName(1), "a");
    // Numbers start at 1 and wrap: with three names, number 4 is (4 - 1) % 3 = 0, the first name
    // again.
    EXPECT_EQ(order.GetLevelPrefabName(4), "a");
    EXPECT_EQ(order.GetLevelPrefabName(0), "");
    order.SetLevelOrder("only");
    EXPECT_EQ(order.GetLevelPrefabName(57), "only");
}

TEST_F(DailyChallengeTest, RemoteOrderFallsBackToLocalPerDate) {
    dc.RemoteLevelOrder.SetLevelOrder("D Missing");
    EXPECT_EQ(dc.GetLevelPrefab(1), "D");
    EXPECT_EQ(dc.GetLevelPrefab(2), "B");  // the remote name is no level: the local order's second
    // The date is level 1, whose remote name is D. The analytics number is D's place in the level
    // list, 4, and not the number of the day.
    EXPECT_EQ(dc.GetAnalyticLevelNumber(DateTime::From(2024, 1, 1)), 4);
    EXPECT_EQ(dc.GetLevelPrefabByName(""), "");
}

TEST_F(DailyChallengeTest, MonthRecordWritesItsJSONExactly) {
    DailyChallengeMonthProgress month(5, 2027);
    // The record packs a day and its count as day * 100 + count: day 3 gives 399, day 1 gives 102,
    // and 2 stars on day 17 give 1702. The count is held at 99, because 150 would make 450 and
    // read back as day 4 with 50 attempts.
    month.SetAttemptCount(3, 150);
    month.SetAttemptCount(1, 2);
    month.AddWonDay(9);
    month.AddStarsCount(17, 2);
    // Claiming the third chest makes the list three long, with the two before it written as false.
    month.SetIsChestClaimed(2, true);
    EXPECT_EQ(month.Serialize().Dump(),
              R"({"month":5,"year":2027,"has_pass":false,"is_chests_claimed":[false,false,true],)"
              R"("attempt_map":[399,102],"won_days":[9],"stars_map":[1702]})");
    DailyChallengeMonthProgress back(month.Serialize());
    EXPECT_EQ(back.GetAttemptCount(3), 99);
    EXPECT_EQ(back.Serialize().Dump(), month.Serialize().Dump());
    EXPECT_FALSE(month.IsChestClaimed(5));
    EXPECT_FALSE(month.IsChestClaimed(-1));
}

TEST_F(DailyChallengeTest, ReadingKeepsWhatATextLeavesOutAndTakesTheLastOfADay) {
    auto& record = dc.GetPersonalData();
    // 501 and 504 both unpack to day 5, with counts 1 and 4.
    record.Deserialize(R"({"month_progresses":[{"month":3,"year":2027,"attempt_map":[501,504],"won_days":[2]}]})");
    ASSERT_EQ(record.MonthProgresses.size(), 1u);
    EXPECT_EQ(record.MonthProgresses[0].GetAttemptCount(5), 4);  // a day twice: the last value
    EXPECT_EQ(record.MonthProgresses[0].GetStarsCount(2), 3);    // no stars map: a won day has 3
    // A text without the month list is not an order to clear it, so the month read before stays.
    record.Deserialize(R"({"other":1})");
    EXPECT_EQ(record.MonthProgresses.size(), 1u);
}

TEST_F(DailyChallengeTest, PlayPriceFollowsTodayAttemptsAndPass) {
    auto today = DateTime::From(2027, 3, 15, 9);
    // The price is settled in steps: a pass makes the day free, then today's first attempt is
    // free, and otherwise the retry price applies. The 14th costs coins without an attempt of its
    // own because it is not today.
    EXPECT_EQ(dc.GetPlayReq(today), GameItem(GameItemType::None, 0));
    dc.AddPlayAttempt(today);
    EXPECT_EQ(dc.GetPlayReq(today), GameItem(GameItemType::Coin, 50));
    EXPECT_EQ(dc.GetPlayReq(DateTime::From(2027, 3, 14)), GameItem(GameItemType::Coin, 50));
    // With adverts and coins both on offer, the advert is the price asked.
    dc.RetryPayOption.SetIsRVActive(true);
    EXPECT_EQ(dc.GetPlayReq(today), GameItem(GameItemType::Ads, 1));
    // A pass covers its whole month, so March 2, a past day, becomes free too.
    dc.SetPass(today, true);
    EXPECT_EQ(dc.GetPlayReq(DateTime::From(2027, 3, 2)), GameItem(GameItemType::None, 0));
    // Across midnight the next day is free again.
    SetNow(2027, 3, 16, 0, 0, 1);
    // The pass is taken away first, so the free price of the 16th can come only from its being a
    // new day.
    dc.SetPass(today, false);
    EXPECT_EQ(dc.GetPlayReq(DateTime::From(2027, 3, 16)), GameItem(GameItemType::None, 0));
    // One attempt on day 15 is saved as 15 * 100 + 1 = 1501.
    EXPECT_TRUE(File("DailyChallenge.dat").find("\"attempt_map\":[1501]") != std::string::npos);
}

TEST_F(DailyChallengeTest, StarsPayOnlyForNewlyEarnedStars) {
    // Stars need a timer on every level, so under HardOnly the request is refused. It has to be
    // made again after the mode changes, because a refused request is not remembered.
    dc.SetTimerMode(game::GameplayTimerMode::HardOnly);
    dc.SetIsUsingStars(true);
    EXPECT_FALSE(dc.IsUsingStars());
    dc.SetTimerMode(game::GameplayTimerMode::All);
    dc.SetIsUsingStars(true);
    dc.SetWinLevelRewardCoin(5);
    // An entry reads as lowest value, dash, stars. The malformed one is logged and skipped, and
    // the rest still load: 60 reaches 50 for 3 stars, 49.9 reaches 25 for 2, and -1 reaches
    // nothing.
    dc.SetStarsRequirements({"50-3", "25-2", "bad", "0-1"});
    EXPECT_TRUE(Logged("'bad'"));
    EXPECT_EQ(dc.GetWinLevelStarAmount(60), 3);
    EXPECT_EQ(dc.GetWinLevelStarAmount(49.9f), 2);
    EXPECT_EQ(dc.GetWinLevelStarAmount(0), 1);
    EXPECT_EQ(dc.GetWinLevelStarAmount(-1), 0);
    // The first entry that the value reaches decides, so the list must run from the highest value
    // down. With "0-1" in front, 90 stops there and gets 1 star.
    dc.SetStarsRequirements({"0-1", "50-3"});  // replaced, not added
    EXPECT_EQ(dc.StarsRequirement.Size(), 2u);
    EXPECT_EQ(dc.GetWinLevelStarAmount(90), 1);

    auto day = DateTime::From(2027, 3, 15);
    dc.SetPlayDate(day);
    int claimed = 0, coins = 0;
    // The day had no stars, so 2 are new and pay 2 * 5 = 10 coins. Going from 2 to 3 later pays
    // for one star, 5 coins, and a repeat of 3 pays nothing and returns false.
    EXPECT_TRUE(dc.ClaimStars(2, claimed, coins));
    EXPECT_EQ(std::make_pair(claimed, coins), std::make_pair(2, 10));
    dc.SetWinDate();
    // With the flag set, a day won with 2 stars does not count as won yet, which leaves the third
    // star to be earned.
    EXPECT_FALSE(dc.GetMonthProgress(day).IsWin(day, true));
    EXPECT_TRUE(dc.ClaimStars(3, claimed, coins));
    EXPECT_EQ(coins, 5);
    EXPECT_FALSE(dc.ClaimStars(3, claimed, coins));
    EXPECT_EQ(dc.LastClaimedStarAmount, 0);
    // The set reward of 20 coins gives way to the coins earned by stars. None were earned in the
    // last claim, so the Hint is left alone in the list.
    auto gens = dc.GetWinRewardWithStars(coins);
    ASSERT_EQ(gens.size(), 1u);
    EXPECT_EQ(gens[0].ItemType, GameItemType::Hint);
    EXPECT_EQ(events, (std::vector<std::string>{"CompleteDaily 1"}));
}

TEST_F(DailyChallengeTest, PassItemsGrantEachMonthOnce) {
    // The chosen month is January while the clock stands in March, so the two items grant
    // different months, one activation each.
    dc.SetBuyPassCalDate(DateTime::From(2027, 1, 1));
    std::vector<GameItem> items{GameItem(GameItemType::DailyChallengePassPack, 1),
                                GameItem(GameItemType::DailyChallengePassSingle, 1)};
    dc.ProcessGameItems(items);
    EXPECT_TRUE(dc.GetMonthProgress(DateTime::From(2027, 3, 1)).HasPass());
    EXPECT_TRUE(dc.GetMonthProgress(DateTime::From(2027, 1, 20)).HasPass());
    EXPECT_EQ(passEvents, (std::vector<int>{1, 1}));
    // Both months already have their pass, so granting the same items again reports nothing.
    dc.ProcessGameItems(items);
    EXPECT_EQ(passEvents.size(), 2u);
    // A code is a two-digit month and a two-digit year: 1226 is December 2026. Month 13 and the
    // plain x are skipped without stopping the rest, and one report covers the months that were
    // new.
    dc.RestorePassesFromProfile({"1226", "1327", "x", "0227", "0327"});
    EXPECT_TRUE(dc.GetMonthProgress(DateTime::From(2026, 12, 1)).HasPass());
    EXPECT_TRUE(dc.GetMonthProgress(DateTime::From(2027, 2, 1)).HasPass());
    EXPECT_EQ(passEvents.back(), 2);  // December and February; March already had its pass
}

TEST_F(DailyChallengeTest, NavigationAndDefaultDayAcrossMonthsAndAClockSetBack) {
    // The pair says whether there is an earlier and a later month to go to. From March 2027 the
    // window reaches back to October 2026.
    EXPECT_EQ(dc.CanNavigate(DateTime::From(2027, 3, 1)), std::make_pair(true, false));
    EXPECT_EQ(dc.CanNavigate(DateTime::From(2026, 10, 1)), std::make_pair(false, true));
    // The last open day of this month is today; future days are closed without a pass.
    EXPECT_EQ(dc.GetPlayableDate(DateTime::From(2027, 3, 1)), DateTime::From(2027, 3, 15));
    // Winning today moves the answer to the nearest earlier day not yet won, the 14th. The pass
    // then opens the rest of March, and the search starts from the 31st.
    dc.SetWinDate(DateTime::From(2027, 3, 15));
    EXPECT_EQ(dc.GetPlayableDate(DateTime::From(2027, 3, 1)), DateTime::From(2027, 3, 14));
    dc.SetPass(DateTime::From(2027, 3, 1), true);
    EXPECT_EQ(dc.GetPlayableDate(DateTime::From(2027, 3, 1)), DateTime::From(2027, 3, 31));
    // Every day won from the window's second day on: nothing is left.
    dc.SetPass(DateTime::From(2027, 3, 1), false);
    for (auto d = DateTime::From(2026, 10, 2); d <= DateTime::From(2027, 3, 15); d = d.AddDays(1)) dc.SetWinDate(d);
    EXPECT_EQ(dc.GetPlayableDate(DateTime::From(2027, 3, 1)), std::nullopt);
    // The clock set back to February: the window reaches back to September, whose
    // days were never won, and the walk crosses every won month to get there.
    SetNow(2027, 2, 10);
    // March now lies after the current month. Going back must still work from there, or the player
    // would be stuck on it.
    EXPECT_EQ(dc.CanNavigate(DateTime::From(2027, 3, 1)), std::make_pair(true, false));
    // The days from October 2 on are won, so October 1 is the latest one left.
    EXPECT_EQ(dc.GetPlayableDate(DateTime::From(2027, 2, 1)), DateTime::From(2026, 10, 1));
}

TEST_F(DailyChallengeTest, ChestsAndCloudText) {
    dc.SetChestRewardGens(1, {GameItem(GameItemType::Coin, 100), GameItem(GameItemType::Hammer, 1)});
    dc.SetChestRewardGens(7, {GameItem(GameItemType::Coin, 1)});
    EXPECT_EQ(dc.GetChestReward(1).size(), 2u);
    EXPECT_TRUE(dc.GetChestReward(3).empty());
    dc.SetChestClaimed(DateTime::From(2027, 3, 2), 1);
    // The event names the chest's index and the number of its reward items, two here.
    EXPECT_EQ(events.back(), "Chest 1 x2");
    auto text = dc.GetCloudClientData();
    EXPECT_EQ(text, File("DailyChallenge.dat"));
    // Clearing the shared data and the file store drops what was kept in memory and on disk, so
    // the claimed chest found below can come only from the cloud text. That text has to be taken
    // before this point.
    game::PersonalDataManager::ResetInstance();
    engine::files::Set(engine::MakeMemoryFileSystem());
    dc.ParseCloudClientData("");
    EXPECT_FALSE(HasFile("DailyChallenge.dat"));
    dc.ParseCloudClientData(text);
    // The chest was claimed on March 2 and is asked for on March 9: chests belong to the month,
    // not to a day.
    EXPECT_TRUE(dc.GetMonthProgress(DateTime::From(2027, 3, 9)).IsChestClaimed(1));
    EXPECT_EQ(File("DailyChallenge.dat"), text);
}

TEST_F(DailyChallengeTest, UnlockPopupFlag) {
    EXPECT_TRUE(dc.IsNeedShowUnlockPopup());
    // The flag lives in the preferences and not in the saved record, so a cloud text does not
    // carry it.
    dc.SetUnlockPopupShown(true);
    EXPECT_EQ(engine::prefs::GetInt(GameDailyChallengeManager::PrefKeyUnlockPopupShown), 1);
    EXPECT_FALSE(dc.IsNeedShowUnlockPopup());
    mainLevel = 19;
    EXPECT_FALSE(dc.IsFeatureUnlocked());
    // Without an argument the current main level is tested; with one, the given level is. Level 19
    // is closed and 20 is open, whatever the current level.
    EXPECT_TRUE(dc.IsFeatureUnlocked(20));
}

}  // namespace
