#pragma once
// The daily challenge on the home screen: the card that stands in for the
// level path while today's challenge is open, and the unlock dialog queued
// once, on the menu return right after the level that unlocks the feature.
#include "engine/object.h"
#include "menu/home/home_entries.h"

namespace game {

class DailyChallengeShortcutView;

/// Registers the unlock dialog with the screen host and the home entry.
void RegisterDailyChallengeScreens();

/// The home screen's part of the daily challenge. The daily-challenge screen
/// links the card's and the dialog's play presses to its "play today".
class DailyChallengeHomeEntry : public HomeEntry {
public:
    explicit DailyChallengeHomeEntry(HomeEntryContext& context);
    DailyChallengeShortcutView& Shortcut() { return _shortcut; }
    /// Whether the card stands in for the level path.
    bool IsShortcutShown() const;
    void OnHomeActive(bool active) override;

private:
    HomeEntryContext& _context;
    DailyChallengeShortcutView& _shortcut;
};

}  // namespace game
