/*
 * Runs the in-level settings dialog and the question asked before quitting. The sound and haptics
 * buttons only emit signals; the owner answers by calling the view setters, which store the state
 * and redraw the button. Quit swaps the settings panel for the question, and then either closing
 * it brings the panel back or confirming hides everything and reports the quit. Texts are looked
 * up again on a language change, using the stored states.
 */
#include "play/views/gameplay_setting_popup.h"

#include <fmt/format.h>

#include "hub/foundation/string_extension.h"

#include "engine/ui/button.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/theme.h"
#include "hub/foundation/tip_popup.h"
#include "hub/game_manager.h"

namespace play {

GameplaySettingPopup::GameplaySettingPopup()
    : Popup("SettingPopup"),
      _frame(Add<game::DialogFrame>("Frame", engine::Center({0, 60}, {820, 820}), "Settings")),
      _sound(_frame.Content().Add<ui::Button>("Sound", theme::BlueButton, engine::Top(30, {620, 140}))),
      _haptic(_frame.Content().Add<ui::Button>("Haptics", theme::BlueButton, engine::Top(210, {620, 140}))),
      _quit(_frame.Content().Add<ui::Button>("Quit", theme::RedButton, engine::Top(420, {620, 140}), "Quit level")),
      _quitConfirm(Add<game::TipPopup>("QuitConfirm")) {
    _frame.SetTone(game::DialogFrame::Tone::Neutral);
    SetContentPanel(_frame);
    _sound.Clicked.Connect(*this, [this] { SoundClickedCallback.Emit(); });
    _haptic.Clicked.Connect(*this, [this] { HapticClickedCallback.Emit(); });
    // This press does not report a quit; QuitLevelCallback comes only from the question's own
    // button.
    _quit.Clicked.Connect(*this, [this] { AskToQuit(); });
    // A tap on a red button is easily made by mistake, and leaving takes the
    // player out of the case: it is asked first. Confirmed, this dialog goes
    // at once, so nothing of it shows again on the way to the menu.
    _quitConfirm.SetDestructive(true);
    _quitConfirm.SetCloseButtonActive(true);
    _quitConfirm.ButtonClickedCallback.Connect(*this, [this] {
        ImmediateHide();
        QuitLevelCallback.Emit();
    });
    // While the question stands the settings' own panel steps aside; kept
    // playing, it comes back.
    _quitConfirm.CloseClickedCallback.Connect(*this, [this] { _frame.SetActive(true); });
    // The question is a child of this dialog and has to start hidden, or it would appear together
    // with the settings.
    _quitConfirm.ImmediateHide();
    HideThenRaiseOnClick(&CloseButton(), CloseClickedCallback);
    RefreshTexts();
}

void GameplaySettingPopup::OnCreated() {
    Popup::OnCreated();
    auto* hub = game::GameManager::Instance();
    // Without a hub the active localisation manager is used instead, so the dialog can still
    // follow language changes.
    auto* l10n = hub ? &hub->L10NManager() : game::BaseL10NManager::GetActive();
    // The flag stops a second call from connecting twice. It stays false when no manager is found,
    // so a later call can still subscribe.
    if (!l10n || _subscribed) return;
    _subscribed = true;
    l10n->ActiveLanguageChangedCallback.Connect(*this,
                                                [this](game::SystemLanguage language) { OnLocalized(language); });
}

void GameplaySettingPopup::OnLocalized(game::SystemLanguage) {
    // Without a hub the last states given to the view setters stay in use.
    if (auto* h = game::GameManager::Instance()) {
        _soundOn = h->IsSoundEnabled();
        _hapticOn = h->IsHapticEnabled();
    }
    RefreshTexts();
}

void GameplaySettingPopup::ImmediateHide() {
    Popup::ImmediateHide();
    _quitConfirm.ImmediateHide();
    // AskToQuit may have switched the panel off; switching it on here lets the next show open on
    // the settings and not on an empty dialog.
    _frame.SetActive(true);
}

void GameplaySettingPopup::AskToQuit() {
    // A repeated request while the question stands changes nothing and emits nothing.
    if (_quitConfirm.IsShow()) return;
    _quitConfirm.SetTitle(_quitTitle.LocalizedValue());
    // An unset callback counts as progress being kept; only one that returns false selects the
    // text about starting afresh.
    const bool keeps = !KeepsProgressOnQuit || KeepsProgressOnQuit();
    _quitConfirm.SetDesc((keeps ? _quitKeeps : _quitRestarts).LocalizedValue());
    _quitConfirm.SetButton(_quitButton.LocalizedValue());
    // As the last sibling the question is placed above the rest of the dialog.
    _quitConfirm.SetAsLastSibling();
    _frame.SetActive(false);
    _quitConfirm.AnimateShow();
    // Emitted last, so listeners find the question already filled in and showing.
    QuitAskedCallback.Emit();
}

void GameplaySettingPopup::RefreshTexts() {
    _frame.SetTitle(_titleText.LocalizedValue());
    _quit.SetText(_quitText.LocalizedValue());
    // Passing the stored state back in rebuilds the label in the current language without changing
    // the switch.
    SetSoundView(_soundOn);
    SetHapticView(_hapticOn);
}

std::string GameplaySettingPopup::GetOnOffText(bool value) const {
    return game::StringExtension::ToUpper((value ? _onStateText : _offStateText).LocalizedValue());
}

// The frame must have a close button, since its pointer is dereferenced here and the constructor
// already relies on it.
ui::Button& GameplaySettingPopup::CloseButton() { return *_frame.GetCloseButton(); }

void GameplaySettingPopup::SetSoundView(bool on) {
    // Kept so that RefreshTexts can redraw later; the real setting is not touched. With the
    // English defaults, on reads "Sound: ON" after the speaker glyph.
    _soundOn = on;
    _sound.SetStyle(on ? theme::BlueButton : theme::IconButton);
    _sound.SetText(
        fmt::format("{} {}: {}", on ? "\U0001F50A" : "\U0001F507", _soundText.LocalizedValue(), GetOnOffText(on)));
}

void GameplaySettingPopup::SetHapticView(bool on) {
    _hapticOn = on;
    _haptic.SetStyle(on ? theme::BlueButton : theme::IconButton);
    _haptic.SetText(
        fmt::format("{} {}: {}", on ? "\U0001F4F3" : "\U0001F4F4", _hapticText.LocalizedValue(), GetOnOffText(on)));
}

void GameplaySettingPopup::SetQuitLevelButtonInteractable(bool value) { _quit.SetInteractable(value); }

}  // namespace play
