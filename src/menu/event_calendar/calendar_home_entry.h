#pragma once
// The event calendars on the home screen: each calendar's side button and
// dialog, and its place at the head of the start-of-menu queue.
#include <vector>

#include "hub/foundation/game_item.h"
#include "menu/home/home_entries.h"

namespace game {

namespace EventCalendar {
class CalendarButton;
class CalendarView;
}  // namespace EventCalendar

/// Registers the calendars' dialogs (and the reward dialog their claims
/// open) with the screen host and their entries with the home screen (once).
void RegisterCalendarHomeEntries();

/// Every calendar's button and dialog, made by the home screen. A calendar
/// comes from the queue once a run while today's gift waits, and again after
/// a Christmas story level.
class CalendarHomeEntry : public HomeEntry {
public:
    explicit CalendarHomeEntry(HomeEntryContext& context);
    void OnHomeActive(bool active) override;
    void RefreshButtons();
    EventCalendar::CalendarButton* FindButton(const std::string& calendarName);
    /// A Christmas story from the calendar: played free once unlocked,
    /// replayed for an advert once completed; anything else starts nothing.
    void InitiatePlay(const std::string& storyId, bool replay);
    void PlayStoryLevel(const std::string& storyId, const GameItem& cost);

private:
    struct Calendar {
        EventCalendar::CalendarButton* button;
        EventCalendar::CalendarView* view;
    };
    template <class View>
    void AddCalendar(const std::string& glyph);

    HomeEntryContext _context;
    std::vector<Calendar> _calendars;
    engine::Tween _tick;
    bool _started = false;
};

}  // namespace game
