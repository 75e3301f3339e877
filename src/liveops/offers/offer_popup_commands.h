#pragma once
// The playtest command "offers": what the offer popup on screen shows, and
// the presses a script makes on it.
namespace game {
void RegisterOfferPopupCommands();
}
