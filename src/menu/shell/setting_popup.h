#pragma once
// The settings dialog of the menu: sound and haptic switches, the language,
// restore purchases, privacy, cloud sync (kept hidden) and delete progress.
// It holds no rules: every press raises a callback that the menu links.
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/popup.h"

namespace game {

class DialogFrame;
class DeleteProgressButton;

/// A `Popup`. The close button hides it (animated) and then raises
/// `CloseCallback`. Every visible text follows the language: the dialog
/// redraws its texts and both switches when the language changes.
class SettingPopup : public Popup {
public:
    explicit SettingPopup(std::string name = "SettingPopup");
    ~SettingPopup() override;

    void SetSoundButtonView(bool enabled);
    void SetHapticButtonView(bool enabled);
    void SetLanguageView(engine::Sprite flag, std::string code);
    /// The localised "ON" or "OFF", upper-cased.
    std::string GetOnOffText(bool enabled) const;
    void RefreshTexts();

    engine::Signal<> SoundClickedCallback, HapticClickedCallback, LanguageClickedCallback, RestorePurchaseCallback,
        PrivacyClickedCallback, CloudSyncCallback, CloseCallback;

    ui::Button& SoundButton() { return _soundButton; }
    ui::Button& HapticButton() { return _hapticButton; }
    ui::Button& LanguageButton() { return _languageButton; }
    const std::string& LanguageCode() const { return _languageCode; }
    ui::Button& RestorePurchaseButton() { return _restorePurchaseButton; }
    ui::Button& PrivacyButton() { return _privacyButton; }
    ui::Button& CloudSyncButton() { return _iCloudSyncButton; }
    ui::Button* CloseButton();
    DeleteProgressButton& GetDeleteProgressButton() { return _deleteProgressButton; }
    bool IsSoundShownOn() const { return _soundOn; }
    bool IsHapticShownOn() const { return _hapticOn; }

    engine::Color EnabledBorderColor, DisabledBorderColor;

    void OnCreated() override;

private:
    struct Text {
        ui::Label* label;
        L10NString text;
    };
    ui::Label& AddRowLabel(const std::string& name, L10NString text, float top);
    void SetSwitchView(ui::Button& button, bool enabled);

    // Texts first: the views below are built from them.
    L10NString _titleText{"UI/setting.title", "Settings"};
    L10NString _onStateText{"UI/general.on", "ON"};
    L10NString _offStateText{"UI/general.off", "OFF"};
    L10NString _restoreText{"UI/setting.restore_purchases", "Restore Purchases"};
    L10NString _privacyText{"UI/setting.privacy", "Privacy Policy"};
    L10NString _cloudSyncText{"UI/setting.cloud_sync", "Cloud Sync"};
    DialogFrame& _frame;
    ui::Button& _soundButton;
    ui::Button& _hapticButton;
    ui::Button& _languageButton;
    ui::Image& _languageImage;
    ui::Label& _languageCodeText;
    ui::Button& _restorePurchaseButton;
    ui::Button& _privacyButton;
    ui::Button& _iCloudSyncButton;
    DeleteProgressButton& _deleteProgressButton;
    std::vector<Text> _texts;
    std::string _languageCode;
    bool _soundOn = true, _hapticOn = true, _subscribed = false;
};

}  // namespace game
