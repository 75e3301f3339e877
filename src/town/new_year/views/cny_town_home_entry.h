#pragma once
// The New-Year event on the home screen: the lantern button into the event
// town while the event's calendar runs, and the event's dialogs in the menu's
// screen host.
#include "menu/home/home_entries.h"

namespace game {

class CNYTownButton;

/// Registers the event town's dialogs with the screen host and its button
/// with the home screen (once; later calls do nothing).
void RegisterCNYTownScreens();

/// The event's entry on the home screen. Its button stands on the left rail
/// only while "cny25_calendar" runs; it finds the event town content in the
/// menu that holds the home screen (without one, a bare home screen, the
/// button switches to nothing).
class CNYTownHomeEntry : public HomeEntry {
public:
    explicit CNYTownHomeEntry(HomeEntryContext& context);
    void OnHomeActive(bool active) override;
    CNYTownButton& Button() { return _button; }

private:
    HomeEntryContext _context;
    CNYTownButton& _button;
};

}  // namespace game
