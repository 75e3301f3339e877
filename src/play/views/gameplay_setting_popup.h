#pragma once
// The settings dialog of a level: sound, haptics and leaving the level.
#include "engine/signal.h"
#include "hub/foundation/popup.h"

namespace ui {
class Button;
}
namespace game {
class DialogFrame;
}

namespace play {

/// Shows the two switches' states on their buttons; the owner flips them.
/// "Quit level" is interactable only where the mode allows going to the menu.
class GameplaySettingPopup : public game::Popup {
public:
    GameplaySettingPopup();
    void SetSoundView(bool on);
    void SetHapticView(bool on);
    void SetQuitInteractable(bool value);
    ui::Button& SoundButton() { return _sound; }
    ui::Button& HapticButton() { return _haptic; }
    ui::Button& QuitButton() { return _quit; }
    ui::Button& CloseButton();

    engine::Signal<> SoundClickedCallback, HapticClickedCallback, QuitClickedCallback, CloseClickedCallback;

private:
    game::DialogFrame& _frame;
    ui::Button& _sound;
    ui::Button& _haptic;
    ui::Button& _quit;
};

}  // namespace play
