/*
 * Shows one button per language and reports taps without acting on them. A tap goes from the
 * button to the item's ClickedCallback, then to the popup's LanguageClickedCallback with the
 * language. The tick and the title do not follow by themselves: SelectItem() moves the one and
 * RefreshTexts() reads the other again.
 */
#include "hub/foundation/language_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {
// Built anew on each call, and its text is looked up in the language active at that moment.
L10NString TitleText() { return {"UI/settings.language", "Language"}; }

ui::ButtonStyle ItemStyle() {
    ui::ButtonStyle s = theme::IconButton;
    s.face.fill = theme::Cream;
    s.face.gradientTop = theme::White;
    s.face.lip = theme::CreamShade;
    return s;
}
engine::TextStyle CodeStyle() {
    engine::TextStyle s = theme::Body;
    s.size = theme::TextButton;
    return s;
}
}  // namespace

LanguageItem::LanguageItem(std::string name, const engine::Layout& layout, SystemLanguage language, engine::Sprite flag,
                           std::string code)
    : engine::Node(std::move(name), layout),
      _language(language),
      _button(Add<ui::Button>("Button", ItemStyle(), engine::Fill())),
      _flag(_button.GetFace().Add<ui::Image>("Flag", std::move(flag), engine::Left(30, {120, 120}))),
      _code(_button.GetFace().Add<ui::Label>("Code", CodeStyle(), engine::Fill(170, 0, 110, 0), std::move(code))),
      _selected(_button.GetFace().Add<ui::Image>("Selected", engine::Sprite::Emoji("✅"), engine::Right(30, {80, 80}))) {
    // The flag and the tick lie on the button's face, so taps must pass through them to the
    // button.
    _flag.SetRaycastTarget(false);
    _selected.SetRaycastTarget(false);
    _selected.SetActive(false);
    _button.Clicked.Connect(*this, [this] { ClickedCallback.Emit(*this); });
}

engine::Sprite LanguageItem::LanguageSprite() const { return _flag.GetSprite(); }
std::string LanguageItem::LanguageCode() const { return _code.GetText(); }
void LanguageItem::SetSelectedImageEnabled(bool value) { _selected.SetActive(value); }
bool LanguageItem::IsSelectedImageEnabled() const { return _selected.IsActiveSelf(); }

std::vector<LanguagePopup::Entry> LanguagePopup::DefaultEntries() {
    return {{SystemLanguage::English, engine::Sprite::Emoji("🇬🇧"), "English"},
            {SystemLanguage::Spanish, engine::Sprite::Emoji("🇪🇸"), "Español"}};
}

// The height grows by 170 per entry, enough for a row of 140 and the gap of 24: two entries give
// 250 + 340 = 590.
LanguagePopup::LanguagePopup(std::string name, std::vector<Entry> entries)
    : Popup(std::move(name)),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 0}, {820, 250 + 170 * static_cast<float>(entries.size())}),
                              TitleText().LocalizedValue(), true)) {
    _frame.SetTone(DialogFrame::Tone::Neutral);
    SetContentPanel(_frame);
    auto& list = _frame.Content().Add<ui::LayoutGroup>("List", ui::LayoutGroup::Kind::Column, engine::Fill(), 24);
    list.SetAlignment({0.5f, 0.5f});
    for (auto& e : entries) {
        auto& item = list.Add<LanguageItem>("Lang" + std::to_string(static_cast<int>(e.language)),
                                            engine::Center({680, 140}), e.language, e.flag, e.code);
        item.ClickedCallback.Connect(
            *this, [this](LanguageItem& clicked) { LanguageClickedCallback.Emit(clicked.Language()); });
        _languageItems.push_back(&item);
    }
    // The frame was made with a close button, so this pointer is not null.
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseCallback);
}

LanguageItem* LanguagePopup::GetLanguageItem(SystemLanguage language) {
    for (auto* item : _languageItems)
        if (item->Language() == language) return item;
    // A language not in the list gives the first item, so compare its Language() when an exact
    // match matters; null means only that the list is empty.
    return _languageItems.empty() ? nullptr : _languageItems.front();
}

// The items are left alone, as each keeps the code text it was made with.
void LanguagePopup::RefreshTexts() { _frame.SetTitle(TitleText().LocalizedValue()); }

// Unticks the others in the same pass; a language without an item leaves none ticked.
void LanguagePopup::SelectItem(SystemLanguage language) {
    for (auto* item : _languageItems) item->SetSelectedImageEnabled(item->Language() == language);
}

}  // namespace game
