#pragma once
// The settings dialog of a level: sound, haptics and leaving the level.
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/popup.h"

namespace game {
class DialogFrame;
}

namespace play {

/// Shows the two switches' states on their buttons ("ON"/"OFF", localised and
/// following a language change); the owner flips them. "Quit level" is
/// interactable only where the mode allows going to the menu. Close reports
/// after the hide has started.
class GameplaySettingPopup : public game::Popup {
public:
    GameplaySettingPopup();
    void SetSoundView(bool on);
    void SetHapticView(bool on);
    void SetQuitLevelButtonInteractable(bool value);
    ui::Button& SoundButton() { return _sound; }
    ui::Button& HapticButton() { return _haptic; }
    ui::Button& CloseButton();
    /// The localised "ON" or "OFF", upper-cased.
    std::string GetOnOffText(bool value) const;

    engine::Signal<> SoundClickedCallback, HapticClickedCallback, QuitLevelCallback, CloseClickedCallback;

protected:
    void OnCreated() override;

private:
    void RefreshTexts();

    game::DialogFrame& _frame;
    ui::Button& _sound;
    ui::Button& _haptic;
    ui::Button& _quit;
    game::L10NString _onStateText{"UI/general.on", "ON"}, _offStateText{"UI/general.off", "OFF"};
    game::L10NString _soundText{"UI/setting.sound", "Sound"}, _hapticText{"UI/setting.haptic", "Vibration"};
    game::L10NString _titleText{"UI/setting.title", "Settings"};
    game::L10NString _quitText{"UI/setting.quit_level", "Quit level"};
    bool _soundOn = true, _hapticOn = true, _subscribed = false;
};

}  // namespace play
