#pragma once
// The name the player chose for the league tables, kept in the preferences,
// and the signal raised each time the name popup closes.
#include <string>

#include "engine/signal.h"

namespace game::leagues {

/// Preference key of the chosen name.
inline constexpr const char* TS_LEAGUES_USERNAME_KEY = "ts_leagues_username";
/// The stored name, "" when none was chosen.
std::string LeaguesUsername();
void SetLeaguesUsername(const std::string& name);
/// Raised when the name popup closes, by either of its buttons.
engine::Signal<>& OnUsernamePopupClosed();

}  // namespace game::leagues
