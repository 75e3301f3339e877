/*
 * Builds a message dialog from a frame, a description label and one main button, and fills it
 * either text by text or from a template. SetupWithTemplate looks a template up by type, resolves
 * its localised texts and passes them to the same setters that callers use. It touches neither the
 * tone nor the close button, so a reused popup keeps what SetDestructive and SetCloseButtonActive
 * last set.
 */
#include "hub/foundation/tip_popup.h"

#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {
// Names used only for the error log in SetupWithTemplate; a type added to the enum needs an entry
// here to be logged by name.
constexpr engine::EnumName<TipTemplateType> kTypeNames[] = {{TipTemplateType::AdsUnavailable, "AdsUnavailable"},
                                                            {TipTemplateType::PurchaseFail, "PurchaseFail"}};
}  // namespace

// The texts hold a backslash followed by "n", two characters, which must become a real line break
// before the label shows them. Title and Button skip this step.
std::string TipTemplateData::Desc() const { return BaseL10NManager::Unescape(_descL10N.LocalizedValue()); }

std::vector<TipTemplateData> TipPopup::DefaultTipTemplates() {
    return {
        {TipTemplateType::AdsUnavailable,
         {"UI/tip.ads_unavailable_title", "No video"},
         {"UI/tip.ads_unavailable_desc", "There is no video to watch right now.\\nPlease try again later."},
         {"UI/general.ok", "OK"}},
        {TipTemplateType::PurchaseFail,
         {"UI/tip.purchase_fail_title", "Purchase failed"},
         {"UI/tip.purchase_fail_desc", "The purchase did not go through.\\nYou were not charged."},
         {"UI/general.ok", "OK"}},
    };
}

// The frame must be created first, since the label and button are added to its content. Members
// are initialised in the order the class declares them, so that order must keep _frame ahead of
// both.
TipPopup::TipPopup(std::string name, std::vector<TipTemplateData> templates)
    : Popup(std::move(name)),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 40}, {820, 640}), "")),
      _desc(_frame.Content().Add<ui::Label>("Desc", theme::Body, engine::Fill(0, 0, 0, 170))),
      _button(_frame.Content().Add<ui::Button>("Button", theme::GoldButton, engine::Bottom(10, {560, 130}), "OK")),
      _templatesData(std::move(templates)) {
    _frame.SetTone(DialogFrame::Tone::Neutral);
    SetContentPanel(_frame);
    HideThenRaiseOnClick(&_button, ButtonClickedCallback);
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseClickedCallback);
}

ui::Label& TipPopup::GetTitleLabel() { return _frame.GetTitle(); }
ui::Label& TipPopup::GetDescLabel() { return _desc; }
ui::Button* TipPopup::GetCloseButton() { return _frame.GetCloseButton(); }

// The pointer leads into the popup's own list, so it must not outlive the popup. With two
// templates of one type, the first wins.
const TipTemplateData* TipPopup::GetTemplateData(TipTemplateType type) const {
    for (auto& t : _templatesData)
        if (t.TemplateType == type) return &t;
    return nullptr;
}

void TipPopup::SetupWithTemplate(TipTemplateType type) {
    const auto* data = GetTemplateData(type);
    if (!data) {
        auto name = engine::NameOf(kTypeNames, type);
        engine::log::Error("Tip Popup: No template data found for " + std::string(name.empty() ? "Unknown" : name));
        // Returns before any setter runs, so the dialog never shows a mix of old and new texts.
        return;
    }
    SetTitle(data->Title());
    SetDesc(data->Desc());
    SetButton(data->Button());
}

void TipPopup::SetTitle(std::string text) { _frame.SetTitle(std::move(text)); }
void TipPopup::SetDesc(std::string text) { _desc.SetText(std::move(text)); }
void TipPopup::SetButton(std::string text) { _button.SetText(std::move(text)); }
// Sets ribbon and button together in both directions, so passing false brings back the ordinary
// look.
void TipPopup::SetDestructive(bool destructive) {
    _frame.SetTone(destructive ? DialogFrame::Tone::Alert : DialogFrame::Tone::Neutral);
    _button.SetStyle(destructive ? theme::RedButton : theme::GoldButton);
}

void TipPopup::SetCloseButtonActive(bool value) {
    // The frame may have no close button, in which case the call does nothing.
    if (auto* close = _frame.GetCloseButton()) close->SetActive(value);
}

}  // namespace game
