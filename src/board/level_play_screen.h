#pragma once
// What level add-ons need of the level-play screen: parts of the head-up
// display to hide, the toggle, the tutorial blocker and spotlights, and a
// layer for tutorial pictures. The level-play view manager implements it
// and gives it to the level before the add-ons are initialised.
#include <string_view>

namespace engine {
class Node;
}

namespace board {

class GameplayIrisBlocker;
class GameplayIrisMask;

enum class HudPart { Chances, Coin, SettingButton, Toggle, Boosters };

class LevelPlayScreen {
public:
    virtual ~LevelPlayScreen() = default;
    virtual void SetHudVisible(HudPart part, bool visible) = 0;
    /// The innocent/criminal toggle's view, or null.
    virtual engine::Node* GetToggleView() = 0;
    /// The toggle's button for one side (true: innocent), or null.
    virtual engine::Node* GetToggleSide(bool isOpenMode) = 0;
    /// The full-screen tutorial blocker, or null.
    virtual GameplayIrisBlocker* GetIrisBlocker() = 0;
    /// A spotlight on "toggle", "criminalCount", "lives", "timer", "witness",
    /// "hint", "timeFreeze" or "board"; null when the screen has none.
    virtual GameplayIrisMask* GetSpotlight(std::string_view target) = 0;
    /// The spotlights the tutorials of the first levels use.
    GameplayIrisMask* ToggleIrisMask() { return GetSpotlight("toggle"); }
    GameplayIrisMask* CriminalCountIrisMask() { return GetSpotlight("criminalCount"); }
    GameplayIrisMask* LifeIrisMask() { return GetSpotlight("lives"); }
    /// Where tutorial pictures and markers go (in front of the board), or null.
    virtual engine::Node* GetTutorialLayer() = 0;
    virtual bool IsUseTallCard() const = 0;
    /// While set, the combo timer stands still.
    virtual void SetTutorialRunning(bool running) = 0;
    virtual bool IsQuestFeatureEnabled() const = 0;
    /// Lights the board (over `duration`) or dims it at once: a lesson that
    /// shows after the intro keeps the board dimmed until it does, so that
    /// the board never looks ready before the lesson has said what to do.
    virtual void SetBoardLit(bool lit, float duration) {}
};

}  // namespace board
