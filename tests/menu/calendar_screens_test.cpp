// The event calendar's dialog and side button over the real hub and menu:
// the day labels in the player's language, a day list that changed after
// the boxes were bound, and the Christmas button's dot for a waiting story.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "hub/foundation/l10n_manager.h"
#include "menu/event_calendar/calendar_popup.h"
#include "menu/event_calendar/calendar_views.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/event_calendar/game_xmas_story_manager.h"
#include "menu/shell/screen_host.h"
#include "menu_fixture.h"

namespace {

using game::EventCalendar::CalendarButton;
using game::EventCalendar::XmasCalendarView;

// 10 December 2027, noon: the Christmas calendar runs.
constexpr int64_t December10 = 1828440000LL * 1000000;

class CalendarScreensTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::clock::Set(std::make_unique<engine::ManualClock>(December10));
    }
    const game::EventCalendar::CalendarData& Xmas() {
        const auto* data = hub->CalendarManager().GetCalendarData(game::GameXmasStoryManager::CalendarName);
        EXPECT_TRUE(data);
        return *data;
    }
};

TEST_F(CalendarScreensTest, DaysReadInThePlayersLanguageAndADayListChangedSinceIsReported) {
    StartHub();
    ASSERT_TRUE(hub->L10NManager().SetActiveLanguage(game::SystemLanguage::Spanish));
    OpenMenu();
    auto& view = menu->Host().Show<XmasCalendarView>();
    Seconds(1);
    ASSERT_EQ(view.ItemCount(), static_cast<int>(Xmas().ItemsData.size()));
    EXPECT_EQ(view.GetItem(0)->DayText(), "1 dic");
    EXPECT_EQ(view.GetItem(view.ItemCount() - 1)->DayText(), "25 dic");

    // A new tuning drops the last day: the next showing says so, and every
    // box still reads a state without reading past the shorter list.
    std::vector<game::EventCalendar::CalendarData> calendars;
    for (const char* name : {"xmas24_calendar", "cny25_calendar"})
        if (const auto* data = hub->CalendarManager().GetCalendarData(name)) calendars.push_back(*data);
    calendars[0].ItemsData.pop_back();
    hub->CalendarManager().SetCalendarsData(calendars);
    view.ImmediateHide();
    engine::log::TakeErrorCount();
    view.AnimateShow();
    Seconds(1);
    EXPECT_EQ(engine::log::TakeErrorCount(), 1);
    EXPECT_EQ(view.ItemCount(), static_cast<int>(Xmas().ItemsData.size()) + 1) << "the boxes stay bound";
}

TEST_F(CalendarScreensTest, TheChristmasButtonsDotLightsForAWaitingStoryUntilItsCheckGoes) {
    OpenMenu();
    auto* button = dynamic_cast<CalendarButton*>(engine::scenes::Current()->GetCanvas().Find(
        std::string("CalendarButton_") + game::GameXmasStoryManager::CalendarName));
    ASSERT_TRUE(button);
    // Every day opened: nothing left to claim, and three days unlock the first story.
    std::vector<std::string> dates;
    for (const auto& day : Xmas().ItemsData) dates.push_back(day.DateStr);
    hub->CalendarManager().SetClaimedDates(game::GameXmasStoryManager::CalendarName, dates);
    Seconds(1.5f);
    EXPECT_TRUE(button->HasNotif());
    EXPECT_TRUE(button->IsNotifActive());

    engine::Node* check = button->Find("XmasCalButtonNotifFunc");
    ASSERT_TRUE(check);
    check->Destroy();
    Seconds(1.5f);
    EXPECT_FALSE(button->HasNotif()) << "the check took itself out when it went";
    EXPECT_FALSE(button->IsNotifActive());
}

}  // namespace
