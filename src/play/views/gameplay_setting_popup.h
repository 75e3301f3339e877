#pragma once
// The settings dialog of a level: sound, haptics and leaving the level.
#include <functional>

#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/language_helper.h"
#include "hub/foundation/popup.h"

namespace game {
class DialogFrame;
class TipPopup;
}  // namespace game

namespace play {

/// Shows the two switches' states on their buttons ("ON"/"OFF", localised and
/// following a language change); the owner flips them. "Quit level" is
/// interactable only where the mode allows going to the menu; it asks first,
/// over this dialog (so the level stays paused), and reports the quit only
/// once the player confirms, with this dialog already gone. Close reports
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
    game::TipPopup& QuitConfirm() { return _quitConfirm; }
    /// Whether leaving now keeps the level to come back to; the question says so.
    std::function<bool()> KeepsProgressOnQuit;

    engine::Signal<> SoundClickedCallback, HapticClickedCallback, QuitLevelCallback, CloseClickedCallback;
    /// "Quit level" was pressed and the question shows.
    engine::Signal<> QuitAskedCallback;

    /// Hides the question with the dialog.
    void ImmediateHide() override;

protected:
    void OnCreated() override;

private:
    /// The ON/OFF words follow a language change, read afresh from the hub's switches.
    void OnLocalized(game::SystemLanguage language);
    void RefreshTexts();
    void AskToQuit();

    game::DialogFrame& _frame;
    ui::Button& _sound;
    ui::Button& _haptic;
    ui::Button& _quit;
    game::TipPopup& _quitConfirm;
    game::L10NString _onStateText{"UI/general.on", "ON"}, _offStateText{"UI/general.off", "OFF"};
    game::L10NString _soundText{"UI/setting.sound", "Sound"}, _hapticText{"UI/setting.haptic", "Vibration"};
    game::L10NString _titleText{"UI/setting.title", "Settings"};
    game::L10NString _quitText{"UI/setting.quit_level", "Quit level"};
    game::L10NString _quitTitle{"UI/setting.quit_title", "Quit level?"};
    game::L10NString _quitKeeps{"UI/setting.quit_keeps", "You can pick this case up where you left it."};
    game::L10NString _quitRestarts{"UI/setting.quit_restarts", "This case starts afresh next time."};
    game::L10NString _quitButton{"UI/setting.quit_button", "Quit"};
    bool _soundOn = true, _hapticOn = true, _subscribed = false;
};

}  // namespace play
