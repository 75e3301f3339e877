/*
 * Draws one day of a calendar and the home screen's button for a whole calendar. A day box is told
 * its state from outside and switches its pictures and buttons to match; a touch raises a signal,
 * and the claim itself is made elsewhere. The side button works the other way: each RefreshView
 * asks the calendar service whether the event runs, how long is left and whether something waits.
 * It reaches the dialog through a reference that can come back null, so it does not depend on the
 * dialog outliving it.
 */
#include "menu/event_calendar/calendar_views.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "menu/event_calendar/calendar_popup.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/home/home_entries.h"

namespace game::EventCalendar {

namespace {

// Locked and claimed days share the cream fill and the disabled edge; SetViewState tells them
// apart by the lock, the tick and the opacity.
ui::ShapeStyle Box(ItemState state) {
    engine::Color fill = theme::CreamShade;
    if (state == ItemState::ClaimableFree) fill = theme::GreenTop;
    if (state == ItemState::ClaimableAds) fill = theme::GoldTop;
    ui::ShapeStyle s = theme::Flat(fill, 22);
    s.stroke = state == ItemState::ClaimableFree  ? theme::GreenLip
               : state == ItemState::ClaimableAds ? theme::GoldLip
                                                  : theme::Disabled;
    s.strokeWidth = 4;
    return s;
}

ui::ButtonStyle SmallButton(const ui::ButtonStyle& base) {
    ui::ButtonStyle s = base;
    s.text = theme::Sized(s.text, 36);  // the least size that white on green reads at
    return s;
}

}  // namespace

// ---- one day -----------------------------------------------------------------------

ItemView::ItemView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _boxImage(Add<ui::Image>("Box", Box(ItemState::Locked), engine::Fill())),
      // The whole box takes a touch; only its pictures show.
      _iconButton(_boxImage.Add<ui::Button>("IconButton", theme::TapArea, engine::Fill(0, 0, 0, 72))),
      _iconImage(_boxImage.Add<ui::Image>("Icon", engine::Sprite(), engine::Fill(30, 8, 30, 76))),
      _lockedImage(
          _boxImage.Add<ui::Image>("Lock", engine::Sprite::Emoji("\U0001F512"), engine::TopRight({4, 4}, {44, 44}))),
      _dayText(
          _boxImage.Add<ui::Label>("Day", theme::Sized(theme::Body, theme::TextSmall), engine::BottomStrip(8, 52, 6))),
      _claimAdsButton(_boxImage.Add<ui::Button>("ClaimAds", SmallButton(theme::GreenButton),
                                                engine::Bottom(8, {150, 64}), "\U0001F3AC")),
      _claimFreeButton(
          _boxImage.Add<ui::Button>("ClaimFree", SmallButton(theme::GreenButton), engine::Bottom(8, {150, 64}))),
      _claimedSymbolImage(
          _boxImage.Add<ui::Image>("Claimed", engine::Sprite::Emoji("\u2705"), engine::Bottom(10, {60, 60}))) {
    // The icon and lock are added after the icon button and so lie over it; as raycast targets
    // they would take the touches meant for it.
    _boxImage.SetRaycastTarget(false);
    _iconImage.SetRaycastTarget(false);
    _lockedImage.SetRaycastTarget(false);
    _claimedSymbolImage.SetRaycastTarget(false);
    _iconImage.SetPreserveAspect(true);
    _claimFreeButton.SetText(L10NString("UI/common.free", "Free").LocalizedValue());
    // The signal carries the box and not the button that was pressed, so a listener reads
    // ViewState to tell a free claim from an advert claim.
    for (ui::Button* b : {&_iconButton, &_claimAdsButton, &_claimFreeButton})
        b->Clicked.Connect(*this, [this] { ClaimCallback.Emit(*this); });
    SetViewState(ItemState::Locked);
}

// Everything shown follows from `state` alone, so calls may repeat or come in any order. The day
// text, the two claim buttons and the tick share the bottom of the box, and at most one of them is
// on: ClaimableAds, for example, leaves just the advert button on a gold box.
void ItemView::SetViewState(ItemState state) {
    _state = state;
    const bool claimable = state == ItemState::ClaimableFree || state == ItemState::ClaimableAds;
    // The icon button stays active in every state, so this is what keeps a touch on a locked or
    // claimed day from raising a claim.
    SetButtonsInteractable(claimable);
    _boxImage.SetShape(Box(state));
    _boxImage.SetOpacity(state == ItemState::Claimed ? 0.7f : 1.f);
    _lockedImage.SetActive(state == ItemState::Locked);
    _dayText.SetActive(state == ItemState::Locked);
    _claimAdsButton.SetActive(state == ItemState::ClaimableAds);
    _claimFreeButton.SetActive(state == ItemState::ClaimableFree);
    _claimedSymbolImage.SetActive(state == ItemState::Claimed);
}

// Sets the three buttons whatever the state is; the next SetViewState overrides it from the state.
void ItemView::SetButtonsInteractable(bool value) {
    for (ui::Button* b : {&_iconButton, &_claimAdsButton, &_claimFreeButton}) b->SetInteractable(value);
}

void ItemView::SetDayText(const std::string& text) { _dayText.SetText(text); }

const std::string& ItemView::DayText() const { return _dayText.GetText(); }

// ---- the side button -------------------------------------------------------------------

CalendarButton::CalendarButton(std::string calendarName, const std::string& glyph, CalendarView& calendarView)
    : SideButton("CalendarButton_" + calendarName, HomeRail::Right, 10),
      _calendarName(std::move(calendarName)),
      _button(Add<ui::Button>("CalendarOpenButton", theme::IconButton, engine::Top(0, {180, 180}), glyph)),
      _timerText(Add<ui::Image>("TimerPlate", theme::Flat(theme::NightDeep.WithAlpha(0.85f), 28),
                                engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {-20, 16}, {170, 56}})
                     .Add<ui::Label>("Timer", theme::Number, engine::Fill(8, 0, 8, 0))),
      _notif(Add<ui::Image>("Notif", theme::BadgeDot, engine::TopLeft({-8, -8}, {56, 56}))) {
    _button.GetLabel().SetFontSize(96);
    // Just the label is kept as a member, so the plate behind it is reached as its parent.
    if (engine::Node* plate = _timerText.GetParent()) plate->SetTouchable(false);
    _notif.SetRaycastTarget(false);
    _notif.Add<ui::Label>("Mark", theme::Number, engine::Fill()).SetText("!");
    _calendarView = engine::Ref<CalendarView>(calendarView);
    _button.Clicked.Connect(*this, [this] {
        ButtonClickedCallback.Emit();
        HandleButtonClicked();
    });
}

void CalendarButton::HandleButtonClicked() { ShowCalendarView(); }

void CalendarButton::ShowCalendarView() {
    if (CalendarView* view = _calendarView.Get()) view->AnimateShow();
}

void CalendarButton::RemoveNotifFunc(NotifFunc f) {
    _extraNotifFuncs.erase(std::remove(_extraNotifFuncs.begin(), _extraNotifFuncs.end(), f), _extraNotifFuncs.end());
}

// The time left is worked out anew on each call and does not run by itself, so the countdown moves
// only as often as this is called.
void CalendarButton::RefreshView() {
    auto* hub = GameManager::Instance();
    if (!hub || !hub->IsReady()) return;
    GameCalendarManager& calendars = hub->CalendarManager();
    if (calendars.IsEventActive(_calendarName)) {
        // Switched on before sliding in, because the end of the previous slide out leaves the
        // button off.
        SetActive(true);
        if (!IsShown()) AnimateShow();
        const EventCalendar::CalendarData* data = calendars.GetCalendarData(_calendarName);
        const std::optional<DateTime> end = data ? data->EndDateTime() : std::nullopt;
        // -1 stands for a missing end date and reads "-". The cast drops the fraction, so 90.4
        // seconds left is formatted as 90.
        const int64_t left = end ? static_cast<int64_t>((*end - DateTimeExtension::GetGameNow()).TotalSeconds()) : -1;
        _timerText.SetText(left < 0 ? "-" : IntExtension::FormatTime(left));
        const bool dot = HasNotif();
        if (dot != _notif.IsActiveSelf()) _notif.SetActive(dot);
    } else {
        _notif.SetActive(false);
        if (IsShown()) {
            // Out, then off, so that its place on the rail is given back.
            AnimateHide().OnComplete([this] { SetActive(false); });
        } else if (IsActiveSelf() && !IsSliding()) {
            // Covers a button that is on but was never slid in, such as when its calendar is not
            // running at the first refresh. A slide in progress is left to end by itself.
            SetActive(false);
        }
    }
}

// The days are asked first and the added reasons only when no day can be claimed. Both come after
// the active test, so an added reason cannot light the dot of a calendar that is not running. Null
// entries count as no reason.
bool CalendarButton::HasNotif() {
    auto* hub = GameManager::Instance();
    if (!hub) return false;
    GameCalendarManager& calendars = hub->CalendarManager();
    if (!calendars.IsEventActive(_calendarName)) return false;
    if (calendars.AnyCalendarItemWithState(_calendarName, {ItemState::ClaimableFree, ItemState::ClaimableAds}))
        return true;
    return std::any_of(_extraNotifFuncs.begin(), _extraNotifFuncs.end(), [this](NotifFunc f) { return f && f(*this); });
}

bool CalendarButton::IsNotifActive() const { return _notif.IsActiveSelf(); }

}  // namespace game::EventCalendar
