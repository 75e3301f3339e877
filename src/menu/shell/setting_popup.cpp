/*
 * Builds the settings dialog, with labelled rows for sound, vibration and language above a column
 * of wide buttons, and passes presses on as signals. It changes no setting itself: a press on a
 * switch only emits its callback, and the switch looks different once SetSoundButtonView or
 * SetHapticButtonView is called with the new state. Those setters also store the state, so that
 * RefreshTexts can redraw the switches in a new language. OnCreated subscribes to language
 * changes, which lead back to RefreshTexts.
 */
#include "menu/shell/setting_popup.h"
#include "engine/text.h"

#include <cctype>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "menu/shell/delete_progress_button.h"

namespace game {

namespace {
constexpr float PanelWidth = 860, PanelHeight = 1180;
// Each row starts RowHeight + 30 = 150 below the one before, at 60, 210 and 360. The row buttons
// are 110 high, which leaves 40 between them; the last ends at 470, above the first wide button at
// 530.
constexpr float RowHeight = 120, SwitchWidth = 250, WideWidth = 700;

// The off look starts from the gold style and replaces its face colours with the disabled ones, so
// whatever is not set here still comes from gold. The border is passed in because its colours are
// members of the popup.
ui::ButtonStyle SwitchStyle(bool on, engine::Color border) {
    ui::ButtonStyle s = on ? theme::GreenButton : theme::GoldButton;
    if (!on) {
        s.face.fill = theme::Disabled;
        s.face.gradientTop = theme::Disabled;
        s.face.lip = theme::DisabledLip;
    }
    s.face.stroke = border;
    s.face.strokeWidth = 6;
    // White on the grey of an off switch reads poorly: ink there.
    s.text.color = on ? theme::White : theme::Ink;
    s.text.size = theme::TextButton;
    return s;
}

// Works on a copy, so the shared theme style keeps its own text size.
ui::ButtonStyle Wide(const ui::ButtonStyle& base) {
    ui::ButtonStyle s = base;
    s.text.size = theme::TextButton;
    return s;
}

engine::TextStyle RowText() {
    engine::TextStyle s = theme::Body;
    s.align = engine::HAlign::Left;
    s.size = theme::TextButton;
    return s;
}
}  // namespace

SettingPopup::SettingPopup(std::string name)
    : Popup(std::move(name)),
      EnabledBorderColor(theme::GreenLip),
      DisabledBorderColor(theme::DisabledLip),
      _frame(Add<DialogFrame>("Frame", engine::Center({PanelWidth, PanelHeight}), _titleText.LocalizedValue())),
      _soundButton(_frame.Content().Add<ui::Button>("SoundButton", SwitchStyle(true, EnabledBorderColor),
                                                    engine::TopRight({60, 60}, {SwitchWidth, 110}))),
      _hapticButton(_frame.Content().Add<ui::Button>("HapticButton", SwitchStyle(true, EnabledBorderColor),
                                                     engine::TopRight({60, 60 + RowHeight + 30}, {SwitchWidth, 110}))),
      _languageButton(
          _frame.Content().Add<ui::Button>("LanguageButton", Wide(theme::BlueButton),
                                           engine::TopRight({60, 60 + 2 * (RowHeight + 30)}, {SwitchWidth, 110}))),
      _languageImage(_languageButton.GetFace().Add<ui::Image>("Flag", engine::Sprite(), engine::Left(28, {76, 76}))),
      _languageCodeText(_languageButton.GetFace().Add<ui::Label>("Code", Wide(theme::BlueButton).text,
                                                                 engine::Fill(112, 10, 24, 10))),
      _restorePurchaseButton(_frame.Content().Add<ui::Button>("RestorePurchaseButton", Wide(theme::BlueButton),
                                                              engine::Top(530, {WideWidth, 120}))),
      _privacyButton(_frame.Content().Add<ui::Button>("PrivacyButton", Wide(theme::BlueButton),
                                                      engine::Top(680, {WideWidth, 120}))),
      _iCloudSyncButton(_frame.Content().Add<ui::Button>("CloudSyncButton", Wide(theme::BlueButton),
                                                         engine::Top(830, {WideWidth, 120}))),
      _deleteProgressButton(_frame.Content().Add<DeleteProgressButton>("DeleteProgressButton", *this,
                                                                       engine::Top(850, {WideWidth, 120}))) {
    _frame.SetTone(DialogFrame::Tone::Neutral);
    SetContentPanel(_frame);
    _languageImage.SetRaycastTarget(false);
    // The privacy page opens in the browser: the globe says so before the tap.
    // It stands on a dark disc, as the top bar's icons stand on their pills:
    // its blue would melt into the button's.
    auto& linkDisc = _privacyButton.GetFace().Add<ui::Image>("LinkDisc", theme::Flat(theme::NightDeep, 44),
                                                             engine::Right(28, {88, 88}));
    // The disc and the globe lie on the button's face; as raycast targets they would take presses
    // meant for the button.
    linkDisc.SetRaycastTarget(false);
    auto& linkIcon = linkDisc.Add<ui::Image>("LinkIcon", engine::Sprite::Emoji("\U0001F310"), engine::Center({68, 68}));
    linkIcon.SetRaycastTarget(false);
    linkIcon.AddTag("icon");
    // These offsets repeat the top offsets of the three row buttons in the initializer list; move
    // a label and its button together.
    AddRowLabel("SoundLabel", {"UI/setting.sound", "Sound"}, 60);
    AddRowLabel("HapticLabel", {"UI/setting.haptic", "Vibration"}, 60 + RowHeight + 30);
    AddRowLabel("LanguageLabel", {"UI/setting.language", "Language"}, 60 + 2 * (RowHeight + 30));

    _soundButton.Clicked.Connect(*this, [this] { SoundClickedCallback.Emit(); });
    _hapticButton.Clicked.Connect(*this, [this] { HapticClickedCallback.Emit(); });
    _languageButton.Clicked.Connect(*this, [this] { LanguageClickedCallback.Emit(); });
    _restorePurchaseButton.Clicked.Connect(*this, [this] { RestorePurchaseCallback.Emit(); });
    _privacyButton.Clicked.Connect(*this, [this] { PrivacyClickedCallback.Emit(); });
    _iCloudSyncButton.Clicked.Connect(*this, [this] {
        if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
        CloudSyncCallback.Emit();
    });
    // The sync needs a cloud store; the button stays hidden and nothing shows it.
    _iCloudSyncButton.SetActive(false);
    _deleteProgressButton.ClickedCallback.Connect(*this, [] {
        if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
    });
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseCallback);
    // Has to come after the AddRowLabel calls, because the row labels and most buttons are created
    // without text. It also restyles both switches, built in the on look above, from `_soundOn`
    // and `_hapticOn`.
    RefreshTexts();
}

SettingPopup::~SettingPopup() = default;

void SettingPopup::OnCreated() {
    Popup::OnCreated();
    auto* hub = GameManager::Instance();
    // Without a hub the active localization manager is used instead. `_subscribed` keeps a
    // repeated OnCreated from connecting twice; it stays false when no manager is found, so a
    // later call can still subscribe.
    if (auto* l10n = hub ? &hub->L10NManager() : BaseL10NManager::GetActive(); l10n && !_subscribed) {
        _subscribed = true;
        l10n->ActiveLanguageChangedCallback.Connect(*this, [this](SystemLanguage) {
            RefreshTexts();
            // RefreshTexts has just redrawn the switches from the stored states; with a hub at
            // hand, its current values replace them.
            if (auto* hub = GameManager::Instance()) {
                SetSoundButtonView(hub->IsSoundEnabled());
                SetHapticButtonView(hub->IsHapticEnabled());
            }
        });
    }
}

// Creates the label blank and lists it in `_texts`; the text appears at the next RefreshTexts. The
// list holds a plain pointer, so a label must not be destroyed while its entry remains.
ui::Label& SettingPopup::AddRowLabel(const std::string& name, L10NString text, float top) {
    auto& label = _frame.Content().Add<ui::Label>(name, RowText(), engine::TopLeft({70, top}, {420, 110}));
    _texts.push_back({&label, std::move(text)});
    return label;
}

ui::Button* SettingPopup::CloseButton() { return _frame.GetCloseButton(); }

// Capitals are applied after the lookup, so translations need not be written in them.
std::string SettingPopup::GetOnOffText(bool enabled) const {
    return engine::text::ToUpper((enabled ? _onStateText : _offStateText).LocalizedValue());
}

// Replaces the whole style and the text in one step, so the colour and the word show the same
// state.
void SettingPopup::SetSwitchView(ui::Button& button, bool enabled) {
    button.SetStyle(SwitchStyle(enabled, enabled ? EnabledBorderColor : DisabledBorderColor));
    button.SetText(GetOnOffText(enabled));
}

void SettingPopup::SetSoundButtonView(bool enabled) {
    // Stored for RefreshTexts, which would otherwise redraw the switch in an old state.
    _soundOn = enabled;
    SetSwitchView(_soundButton, enabled);
}

void SettingPopup::SetHapticButtonView(bool enabled) {
    _hapticOn = enabled;
    SetSwitchView(_hapticButton, enabled);
}

// RefreshTexts leaves the flag and the code alone, so the caller has to pass both again when the
// language changes.
void SettingPopup::SetLanguageView(engine::Sprite flag, std::string code) {
    _languageImage.SetSprite(std::move(flag));
    _languageCode = std::move(code);
    _languageCodeText.SetText(_languageCode);
}

// A new text follows the language only if it is listed in `_texts` or set here. The switches are
// included because their on and off words are localized too.
void SettingPopup::RefreshTexts() {
    _frame.SetTitle(_titleText.LocalizedValue());
    for (auto& t : _texts) t.label->SetText(t.text.LocalizedValue());
    _restorePurchaseButton.SetText(_restoreText.LocalizedValue());
    _privacyButton.SetText(_privacyText.LocalizedValue());
    _iCloudSyncButton.SetText(_cloudSyncText.LocalizedValue());
    _deleteProgressButton.RefreshText();
    SetSwitchView(_soundButton, _soundOn);
    SetSwitchView(_hapticButton, _hapticOn);
}

}  // namespace game
