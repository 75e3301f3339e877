#pragma once
// What the town shows on the home screen: the build button with the latest
// town's progress, the town behind the level path in its home pose, and taps
// on the town that lead into it.
#include "engine/object.h"

namespace game {

class HomeBuildButton;
class HomeManager;
class MainMenuContentManager;
class TownManager;

/// Adds the build button to the home screen and follows the home screen's
/// switches. Below the town's unlock level there is no button and the home
/// screen keeps its painted town. Lives with the menu.
class TownHomeEntry : public engine::Object {
public:
    TownHomeEntry(HomeManager& home, TownManager& town, MainMenuContentManager& contents);
    HomeBuildButton& BuildButton() { return _buildButton; }
    /// Switches to the town with one button feedback.
    void TryGoToTown();

private:
    void OnHomeActive(bool value);

    HomeManager& _home;
    TownManager& _town;
    MainMenuContentManager& _contents;
    HomeBuildButton& _buildButton;
    bool _isTownCamLinked = false;
};

}  // namespace game
