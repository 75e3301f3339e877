#pragma once
// The small pieces of the New-Year event around the event town: the door
// loading view in the event's dress, shown only while its calendar runs; the
// behaviour that takes a decoration away when its calendar event is not on;
// the home screen's button to the event town; and its explanation dialog.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/popup.h"
#include "menu/home/side_button.h"
#include "menu/shell/main_menu_content.h"
#include "town/views/people/town_birth_choice_view.h"

namespace game {

class DialogFrame;
class MainMenuContentManager;

/// The move between the event town and the home screen behind a loading
/// view: it closes over the screen, the menu shows `to`, it opens again
/// (without a view, only the switch). The sequence belongs to `owner`.
engine::Tween SwitchContentUnderCover(engine::Node& owner, FullLoadingView* cover, MainMenuContentManager* contents,
                                      MainMenuContentType to);

/// Whether the calendar event of that name runs now: false without a hub or
/// without that calendar.
bool IsCalendarEventActive(const std::string& calendarName);

/// Red lantern doors. Chosen by a holder only while "cny25_calendar" runs
/// (never without a hub), so a holder that lists it first falls back to its
/// next view outside the event.
class CNYLoadingView : public SlideDoorLoadingView {
public:
    explicit CNYLoadingView(std::string name = "CNYLoading");
    bool IsViewActive() const override;
    std::string EventCalendarName = "cny25_calendar";
};

/// A behaviour: put under a decoration, it waits for the hub to be ready
/// (checking at once and then at each frame's end) and then deactivates the
/// decoration when the calendar `CalendarName` is missing or its event not
/// on. It never activates it again; it checks once per start of its parent.
class CalendarGODeactivator : public engine::Node {
public:
    explicit CalendarGODeactivator(std::string calendarName);
    const std::string& CalendarName() const { return _calendarName; }
    bool IsChecked() const { return _checked; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void TryCheck();
    std::string _calendarName;
    bool _checked = false;
};

/// The home screen's way into the event town: a lantern button that covers
/// the screen with the holder's view, switches to the content `CNYTown` (42)
/// while covered, and uncovers it. It stands in on the left rail and slides
/// in again each time the home screen shows.
class CNYTownButton : public SideButton {
public:
    CNYTownButton(MainMenuContentManager* contents, FullLoadingViewHolder* holder);
    void OnButtonClicked();
    ui::Button& GetButton() { return _button; }

private:
    MainMenuContentManager* _contentManager;
    FullLoadingViewHolder* _loadingViewHolder;
    ui::Button& _button;
    engine::Tween _openTween;
};

/// The event's explanation: lanterns, ingots from level cards, buildings
/// that stand at once, chests along the bar, broken ingots mended.
class AnimTutorialPopup : public Popup {
public:
    AnimTutorialPopup();
    ui::Button& OkButton() { return _okButton; }

private:
    DialogFrame& _frame;
    ui::Button& _okButton;
};

/// The event's "Not enough ingots": the hammer dialog, speaking of ingots.
class NotEnoughIngotPopup : public NotEnoughHammerPopup {
public:
    NotEnoughIngotPopup();
};

}  // namespace game
