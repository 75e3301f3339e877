#pragma once
// What the town shows on the home screen: the build button with the latest
// town's progress, the town behind the level path in its home pose, and taps
// on the town that lead into it; and the town's and stories' dialogs in the
// menu's screen host.
#include "menu/home/home_entries.h"

namespace game {

class HomeBuildButton;
class MainMenuContentManager;
class TownManager;

/// Registers the story dialogs with the screen host and the town's entry with
/// the home screen (once; later calls do nothing).
void RegisterTownScreens();

/// The town's entry on the home screen, made by the home screen. Below the
/// town's unlock level there is no button and the home screen keeps its
/// painted town. It finds the town content in the menu that holds the home
/// screen; without one (a bare home screen) it shows only its button.
class TownHomeEntry : public HomeEntry {
public:
    explicit TownHomeEntry(HomeEntryContext& context);
    void OnHomeActive(bool active) override;
    HomeBuildButton& BuildButton() { return _buildButton; }
    /// Switches to the town with one button feedback.
    void TryGoToTown();

private:
    TownManager* Town() const;
    MainMenuContentManager* Contents() const;

    HomeEntryContext _context;
    HomeBuildButton& _buildButton;
    engine::Node& _buildFinger;  // points a new player at the build button
    bool _isTownCamLinked = false;
};

}  // namespace game
