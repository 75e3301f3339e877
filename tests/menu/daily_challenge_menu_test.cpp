// The daily challenge in the menu: the bar's widths and texts, the calendar's
// month layout, and the screen's payments, pass redraws and dialogs, run on
// the real menu scene on a manual clock.
#include <gtest/gtest.h>
#include <limits>

#include <cmath>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/tree.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/reward_popup.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/daily_challenge/daily_challenge_bar_view.h"
#include "menu/daily_challenge/daily_challenge_calendar_view.h"
#include "menu/daily_challenge/daily_challenge_home_entry.h"
#include "menu/daily_challenge/daily_challenge_home_views.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/daily_challenge/menu_daily_challenge_view.h"
#include "menu/energy/energy_currency_view.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/home/home_manager.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/screen_host.h"
#include "menu_fixture.h"

namespace {

using game::DailyChallengeCalItemState;
using game::DateTime;
namespace DTE = game::DateTimeExtension;

// 2027-03-17 10:00 local time (the manual clock's zone is UTC).
constexpr int64_t March17 = 1805277600LL * 1000000;

// The expected widths are read from the milestones rather than written as numbers, so a change of
// layout does not break the test. The text names the first threshold not yet passed: 10 shows
// 10/10, 11 shows 11/25, and 50 is held at 45/45.
TEST(DailyChallengeBar, WidthsAndTextsFollowTheSegments) {
    game::DailyChallengeBar bar("Bar", engine::Fill());
    bar.Initialize({10, 25, 45}, true);
    const float first = bar.GetBarMilestone(0)->EndWidth(), second = bar.GetBarMilestone(1)->EndWidth(),
                last = bar.GetBarMilestone(2)->EndWidth();
    struct Case {
        int value;
        float width;
        const char* text;
    };
    for (const Case& c :
         {Case{0, 0, "<color=#327811>0</color>/10"}, Case{10, first, "<color=#327811>10</color>/10"},
          Case{11, first, "<color=#327811>11</color>/25"}, Case{25, second, "<color=#327811>25</color>/25"},
          Case{45, last, "<color=#327811>45</color>/45"}, Case{50, last, "<color=#327811>50</color>/45"}}) {
        EXPECT_FLOAT_EQ(bar.GetBarWidth(c.value), c.width) << c.value;
        EXPECT_EQ(bar.ProgressText(c.value), c.text) << c.value;
    }
    // Halfway through the second segment (11..25) is halfway between its widths.
    EXPECT_FLOAT_EQ(bar.GetBarWidth(18), first + (second - first) / 14 * 7);
}

// A segment starts one past the threshold before it, so 5 followed by 5 would run from 6 to 5, a
// negative length, and one past Top does not fit in an int. Widths must stay finite and in order
// even then.
TEST(DailyChallengeBar, EqualOrFallingThresholdsGiveFiniteWidths) {
    // The last case is a damaged remote file's: thresholds at the top of the range.
    constexpr int Top = std::numeric_limits<int>::max();
    for (const std::vector<int>& thresholds :
         {std::vector<int>{5, 5, 5}, std::vector<int>{10, 4, 2}, std::vector<int>{Top, Top, Top}}) {
        game::DailyChallengeBar bar("Bar", engine::Fill());
        bar.Initialize(thresholds, false);
        float previous = 0;
        // The values 0 to 12 cross the thresholds of the first two lists, and stay far below those
        // of the third.
        for (int value = 0; value <= 12; ++value) {
            const float w = bar.GetBarWidth(value);
            EXPECT_TRUE(std::isfinite(w)) << value;
            EXPECT_GE(w, previous) << value;  // never shrinks as progress grows
            previous = w;
        }
    }
}

TEST(DailyChallengeBar, ClaimedChestsTakeNoTap) {
    game::DailyChallengeBar bar("Bar", engine::Fill());
    bar.Initialize({10, 25, 45}, true);
    // Two flags are given for three chests, and the chest without a flag counts as unclaimed. It
    // still takes taps although 30 has not reached its threshold of 45, so a tap does not mean
    // that the chest can be claimed.
    bar.UpdateViewImmediate(30, {true, true});
    EXPECT_TRUE(bar.GetBarMilestone(0)->IsChestClaimed());
    EXPECT_FALSE(bar.GetBarMilestone(1)->NodeButton().IsInteractable());
    EXPECT_FALSE(bar.GetBarMilestone(2)->IsChestClaimed());
    EXPECT_TRUE(bar.GetBarMilestone(2)->NodeButton().IsInteractable());
    // An index outside the chests gives null instead of the nearest milestone.
    EXPECT_EQ(bar.GetBarMilestone(3), nullptr);
    EXPECT_EQ(bar.GetBarMilestone(-1), nullptr);
}

// A list is taken or refused whole. Two entries cannot serve three chests, so {7, 9} changes
// nothing, not even the first two values. A longer list is kept in full, its fourth entry
// included.
TEST(DailyChallengeMilestones, AListShorterThanTheChestsKeepsTheOldOne) {
    game::GameDailyChallengeManager daily;
    daily.SetChestMilestone({5, 12, 20});
    daily.SetChestMilestone({7, 9});
    EXPECT_EQ(daily.ChestMilestone(), (std::vector<int>{5, 12, 20}));
    daily.SetChestMilestone({6, 14, 30, 40});
    EXPECT_EQ(daily.ChestMilestone(), (std::vector<int>{6, 14, 30, 40}));
}

// The calendar is a member, so it is built before SetUp installs the clock and destroyed after
// TearDown resets the globals. Tests give it a month through Setup, which runs with the March
// clock in place.
class DailyChallengeCalendarTest : public ::testing::Test {
protected:
    void SetUp() override { engine::clock::Set(std::make_unique<engine::ManualClock>(March17)); }
    void TearDown() override { engine::app::ResetGlobals(); }

    // Counts the blank cells in front of the 1st: they are active but carry day 0. Cells that the
    // month does not need are inactive and must not be counted.
    int Lead() const {
        int lead = 0;
        for (auto* item : calendar.DateItems()) lead += item->IsActiveSelf() && item->Day() == 0;
        return lead;
    }
    int Days() const {
        int days = 0;
        for (auto* item : calendar.DateItems()) days += item->IsActiveSelf() && item->Day() > 0;
        return days;
    }
    game::DailyChallengeCalendar calendar{"Calendar", engine::Fill()};
};

// Weeks start on Sunday, so the number of blanks is the weekday of the 1st: Sunday 0, Monday 1,
// Tuesday 2, Saturday 6. One calendar is set up again for each case, so the cells left over from a
// longer month have to be hidden; May 2027 uses 6 + 31 = 37 of them.
TEST_F(DailyChallengeCalendarTest, MonthsStartOnTheirWeekday) {
    struct Case {
        int month, year, lead, days;
    };
    // August 2027 starts on a Sunday, May 2027 on a Saturday; February 2028 is a leap month.
    for (const Case& c : {Case{8, 2027, 0, 31}, Case{5, 2027, 6, 31}, Case{2, 2028, 2, 29}, Case{3, 2027, 1, 31}}) {
        game::DailyChallengeMonthProgress progress(c.month, c.year);
        calendar.Setup(c.month, c.year, progress, true, false);
        EXPECT_EQ(Lead(), c.lead) << c.month << "/" << c.year;
        EXPECT_EQ(Days(), c.days) << c.month << "/" << c.year;
        // GetDateItem takes the day of the month, not the position of a cell, so the blanks in
        // front do not shift it.
        ASSERT_TRUE(calendar.GetDateItem(5));
        EXPECT_EQ(calendar.GetDateItem(5)->Day(), 5);
    }
}

TEST_F(DailyChallengeCalendarTest, LaterDaysLockUnlessTheMonthHasAPass) {
    game::DailyChallengeMonthProgress progress(3, 2027);
    progress.AddWonDay(2);  // won before stars: three stars
    // The fourth argument opens the later days. The progress record has no pass in either call, so
    // the locks follow this argument and not the record. On the 17th, day 17 is open and day 18 is
    // locked.
    calendar.Setup(3, 2027, progress, false, true);
    EXPECT_EQ(calendar.GetDateItem(17)->State(), DailyChallengeCalItemState::Unlocked);
    EXPECT_EQ(calendar.GetDateItem(18)->State(), DailyChallengeCalItemState::Locked);
    EXPECT_FALSE(calendar.GetDateItem(18)->IsPressable());
    EXPECT_EQ(calendar.GetDateItem(2)->State(), DailyChallengeCalItemState::Won);
    EXPECT_EQ(calendar.GetDateItem(2)->ShownStars(), 3);
    calendar.Setup(3, 2027, progress, true, true);
    EXPECT_EQ(calendar.GetDateItem(31)->State(), DailyChallengeCalItemState::Unlocked);
    // Selecting moves the selected look; the old day opens again.
    calendar.SelectDateItem(calendar.GetDateItem(17));
    // The second selection must hand day 17 back its own state, or two days would look selected at
    // once.
    calendar.SelectDateItem(calendar.GetDateItem(16));
    EXPECT_EQ(calendar.GetDateItem(17)->State(), DailyChallengeCalItemState::Unlocked);
    EXPECT_EQ(calendar.SelectedDateItem(), calendar.GetDateItem(16));
}

// At 23:00:00 the answer is 3599 and not 3600, and half a second before midnight it is already 0.
// Zero and negative times show a dash rather than a count.
TEST(DailyChallengeTimeLeft, CountsWholeSecondsToMidnight) {
    EXPECT_EQ(game::SecondsToEndOfDay(DateTime::From(2027, 3, 17, 23, 0, 0)), 3599);
    EXPECT_EQ(game::SecondsToEndOfDay(DateTime::From(2027, 3, 17, 23, 59, 59, 500)), 0);
    EXPECT_EQ(game::ShortTimeLeft(0), "-");
    EXPECT_EQ(game::ShortTimeLeft(-5), "-");
}

// ---- the screen in the menu ---------------------------------------------------------

class DailyChallengeScreenTest : public menutest::MenuTest {
protected:
    // The clock goes in before StartHub, so start-up code reads March 17. Level 25 puts the player
    // past the level that opens the daily challenge.
    void SetUp() override {
        MenuTest::SetUp();
        engine::clock::Set(std::make_unique<engine::ManualClock>(March17));
        StartHub();
        hub->MainLevelManager().SetLevelNumber(25);
    }
    game::GameDailyChallengeManager& Daily() { return hub->DailyChallengeManager(); }
    game::MenuDailyChallengeManager& Screen() { return menu->DailyChallenge(); }
    // The extra second lets the change of content finish, so that tests act on a settled screen.
    void ShowScreen() {
        menu->ContentManager().SetActiveContent(game::MainMenuContentType::DailyChallenge);
        Seconds(1);
    }
    // The tests play in 2027, so a month record of year 1 or earlier can only come from a date
    // that was not set, such as a calendar redrawn before it had a month.
    bool HasYearOneMonth() {
        for (auto& month : Daily().GetPersonalData().MonthProgresses)
            if (month.Year() <= 1) return true;
        return false;
    }
};

TEST_F(DailyChallengeScreenTest, APassBeforeTheScreenShowsDrawsNoMonthOfItsOwn) {
    OpenMenu();
    // The pass arrives while the screen is still hidden. Its callback must not redraw a calendar
    // that has no month yet, since reading the progress of such a month would leave a stray record
    // in the saved data.
    Daily().SetPass(DTE::GetGameNow(), true);
    Seconds(0.1f);
    EXPECT_FALSE(HasYearOneMonth());
    EXPECT_FALSE(Screen().Calendar().IsSetUp());
    ShowScreen();
    // Shown, the month has its pass: no day is locked, and the last open day is the default.
    for (int day = 1; day <= 31; ++day)
        EXPECT_NE(Screen().Calendar().GetDateItem(day)->State(), DailyChallengeCalItemState::Locked) << day;
    // The pass opens the days after today as well, so the last open day is the 31st and not the
    // 17th.
    EXPECT_EQ(Screen().Calendar().SelectedDateItem(), Screen().Calendar().GetDateItem(31));
    EXPECT_FALSE(HasYearOneMonth());
}

TEST_F(DailyChallengeScreenTest, ADoublePressOnACoinPricePaysOnce) {
    OpenMenu();
    // After the start-up's remote tuning: a retry that costs coins only.
    Daily().RetryPayOption = game::CoinRVPayOption(true, 1, 50, false, 1);
    ShowScreen();
    // The 16th is yesterday on this clock. Just the first attempt at today's challenge is free, so
    // this day costs 50 coins although no attempt at it is recorded.
    Screen().SelectCalendarItem(*Screen().Calendar().GetDateItem(16));
    ASSERT_TRUE(Screen().PlayCoinButton().IsActiveSelf());
    const int coins = hub->InventoryManager().GetItemQuantity(game::GameItemType::Coin);
    // Both presses come before a frame runs, so the second must be stopped by state set during the
    // first one. Paying twice would leave coins - 100.
    Screen().CheckRequestPlayCurrentPlayDate();
    Screen().CheckRequestPlayCurrentPlayDate();
    Seconds(0.1f);
    EXPECT_EQ(hub->InventoryManager().GetItemQuantity(game::GameItemType::Coin), coins - 50);
    EXPECT_EQ(hub->GetGameplayMode(), game::GameplayMode::DailyChallenge);
    ASSERT_TRUE(Daily().PlayDate());
    EXPECT_EQ(Daily().PlayDate()->Day(), 16);
    // The leaving menu takes no further press at all.
    EXPECT_TRUE(menu->IsGoingToGameplay());
}

TEST_F(DailyChallengeScreenTest, MidnightRefreshesAChangedPriceAndStartsNothing) {
    // An attempt already made today takes away the free play, so the screen opens with the advert
    // button instead of the free one.
    Daily().AddPlayAttempt(DTE::GetGameNow());
    OpenMenu();
    ShowScreen();
    ASSERT_TRUE(Screen().PlayAdsButton().IsActiveSelf());
    // Past midnight the selected day (yesterday now) keeps its advert price,
    // but today's card asks the price of a new day: free.
    engine::clock::GetManual()->Advance(14 * 3600);
    // The press carries the advert price shown before midnight, while the price of the new day is
    // None. A price that no longer matches must refresh the view and start nothing, otherwise the
    // player would watch an advert for a free day.
    Screen().CheckRequestPlay(DTE::GetGameNow(), game::GameItem(game::GameItemType::Ads, 1));
    Seconds(0.1f);
    EXPECT_FALSE(Screen().IsPlayStarted());
    EXPECT_FALSE(menu->IsGoingToGameplay());
}

TEST_F(DailyChallengeScreenTest, AChestRewardDialogTakesTapsOverAHighlightedDay) {
    OpenMenu();
    ShowScreen();
    game::DailyChallengeCalItem& day = *Screen().Calendar().GetDateItem(10);
    // A highlighted day is drawn above its neighbours, and that raised order must stay below the
    // dialogs.
    day.AnimateHighlight();
    Seconds(0.25f);  // grown over its neighbours
    auto& popup = menu->Host().Get<game::RewardPopup>();
    popup.ImmediateShow();
    Seconds(0.05f);
    const engine::Rect r = day.GetLocalRect();
    // The centre goes from the day's own space to world space and then to screen space, because
    // the raycast takes screen points. The first hit is the topmost one, and it has to be the
    // popup or something inside it.
    const engine::Vec2 centre = day.GetWorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2});
    const auto hits = engine::input::RaycastAll(engine::tree::ScreenFromWorld().Apply(centre));
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front()->IsDescendantOf(popup) || hits.front() == &popup);
}

TEST_F(DailyChallengeScreenTest, WithTheEnergySystemOffItsCounterStaysHiddenOnTheDailyTab) {
    OpenMenu();
    // The switch happens with the menu already open, so both later changes of content have to ask
    // the energy system before they show the counter.
    hub->EnergyManager().SetIsSystemActive(false);
    menu->ContentManager().SetActiveContent(game::MainMenuContentType::Home);
    Seconds(0.2f);
    EXPECT_FALSE(menu->EnergyView().IsActiveSelf());
    ShowScreen();
    EXPECT_FALSE(menu->EnergyView().IsActiveSelf());
}

TEST_F(DailyChallengeScreenTest, TheUnlockDialogIsQueuedOnceAfterTheUnlockLevel) {
    // The level and the return to the main mode are set before the menu opens, so opening it is
    // what finds the feature newly unlocked.
    hub->MainLevelManager().SetLevelNumber(Daily().UnlockLevelNumber());
    hub->SwitchGameplayToMain();
    OpenMenu();
    auto* entry = menu->Home().FindEntry<game::DailyChallengeHomeEntry>();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsShortcutShown());
    // The flag is already down here, two seconds before the dialog is checked. It drops when the
    // dialog is queued and not when it is seen, which keeps it from being queued again.
    EXPECT_FALSE(Daily().IsNeedShowUnlockPopup());
    Seconds(2);
    auto* popup = menu->Host().Find<game::DailyChallengeUnlockedPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsShow());
    // Its play button starts today's challenge and leaves the dialog open.
    popup->PlayButton().Click();
    Seconds(0.1f);
    EXPECT_EQ(hub->GetGameplayMode(), game::GameplayMode::DailyChallenge);
    EXPECT_TRUE(popup->IsShow());
}

}  // namespace
