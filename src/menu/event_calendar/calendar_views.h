#pragma once
// An event calendar's small views: one day box with its claim states, and
// the home screen's side button with the time left and a dot.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "menu/event_calendar/calendar_data.h"
#include "menu/home/side_button.h"

namespace game::EventCalendar {

class CalendarView;
class CalendarButton;

/// A further reason for a calendar button's dot, asked with the button. A
/// plain function, so the one who added it can take out the same one again.
using NotifFunc = bool (*)(const CalendarButton& button);

/// One calendar day: its gift, its date while locked, the free or advert
/// claim while claimable, a tick once claimed. A touch raises `ClaimCallback`.
class ItemView : public engine::Node {
public:
    ItemView(std::string name, const engine::Layout& layout);
    void SetViewState(ItemState state);
    ItemState ViewState() const { return _state; }
    void SetButtonsInteractable(bool value);
    const std::string& DateStr() const { return _dateStr; }
    void SetDateStr(std::string date) { _dateStr = std::move(date); }
    void SetDayText(const std::string& text);
    const std::string& DayText() const;
    ui::Image& IconImage() { return _iconImage; }
    engine::Signal<ItemView&> ClaimCallback;

private:
    std::string _dateStr;
    ui::Image& _boxImage;
    ui::Button& _iconButton;
    ui::Image& _iconImage;
    ui::Image& _lockedImage;
    ui::Label& _dayText;
    ui::Button& _claimAdsButton;
    ui::Button& _claimFreeButton;
    ui::Image& _claimedSymbolImage;
    ItemState _state = ItemState::None;
};

/// The side button of one calendar: slides in while it runs, reads the time
/// left, and lights its dot while a day (or an added reason) waits. A press
/// raises `ButtonClickedCallback` (the owner's feedback), then opens the
/// calendar's dialog.
class CalendarButton : public SideButton {
public:
    CalendarButton(std::string calendarName, const std::string& glyph, CalendarView& calendarView);
    const std::string& CalendarName() const { return _calendarName; }
    /// Follows the calendar: in while it runs, out (and switched off) after.
    void RefreshView();
    bool HasNotif();
    bool IsNotifActive() const;
    void AddNotifFunc(NotifFunc f) { _extraNotifFuncs.push_back(f); }
    /// Takes out every entry equal to `f`.
    void RemoveNotifFunc(NotifFunc f);
    void HandleButtonClicked();
    /// Shows the calendar's dialog, animated; nothing once the dialog has gone.
    void ShowCalendarView();
    ui::Button& GetButton() { return _button; }
    engine::Signal<> ButtonClickedCallback;

private:
    std::string _calendarName;
    ui::Button& _button;
    ui::Label& _timerText;
    ui::Image& _notif;
    std::vector<NotifFunc> _extraNotifFuncs;
    engine::Ref<CalendarView> _calendarView;
};

}  // namespace game::EventCalendar
