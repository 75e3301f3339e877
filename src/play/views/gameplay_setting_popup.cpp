#include "play/views/gameplay_setting_popup.h"

#include "engine/ui/button.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"

namespace play {

GameplaySettingPopup::GameplaySettingPopup()
    : Popup("SettingPopup"),
      _frame(Add<game::DialogFrame>("Frame", engine::Center({0, 60}, {820, 820}), "Settings")),
      _sound(_frame.Content().Add<ui::Button>("Sound", theme::BlueButton, engine::Top(30, {620, 140}))),
      _haptic(_frame.Content().Add<ui::Button>("Haptics", theme::BlueButton, engine::Top(210, {620, 140}))),
      _quit(_frame.Content().Add<ui::Button>("Quit", theme::RedButton, engine::Top(420, {620, 140}), "Quit level")) {
    SetContentPanel(_frame);
    _sound.Clicked.Connect(*this, [this] { SoundClickedCallback.Emit(); });
    _haptic.Clicked.Connect(*this, [this] { HapticClickedCallback.Emit(); });
    _quit.Clicked.Connect(*this, [this] { QuitClickedCallback.Emit(); });
    CloseButton().Clicked.Connect(*this, [this] {
        CloseClickedCallback.Emit();
        AnimateHide();
    });
    SetSoundView(true);
    SetHapticView(true);
}

ui::Button& GameplaySettingPopup::CloseButton() { return *_frame.GetCloseButton(); }

void GameplaySettingPopup::SetSoundView(bool on) {
    _sound.SetStyle(on ? theme::BlueButton : theme::IconButton);
    _sound.SetText(on ? "\U0001F50A Sound on" : "\U0001F507 Sound off");
}

void GameplaySettingPopup::SetHapticView(bool on) {
    _haptic.SetStyle(on ? theme::BlueButton : theme::IconButton);
    _haptic.SetText(on ? "\U0001F4F3 Vibration on" : "\U0001F4F4 Vibration off");
}

void GameplaySettingPopup::SetQuitInteractable(bool value) { _quit.SetInteractable(value); }

}  // namespace play
