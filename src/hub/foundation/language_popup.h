#pragma once
// The language chooser that the settings screen opens: one button per
// language with its flag and code, and a mark on the chosen one.
#include <vector>

#include "engine/assets.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/language_helper.h"
#include "hub/foundation/popup.h"

namespace game {

class DialogFrame;

/// One language button. A tap raises `ClickedCallback` with the item.
class LanguageItem : public engine::Node {
public:
    LanguageItem(std::string name, const engine::Layout& layout, SystemLanguage language, engine::Sprite flag,
                 std::string code);
    engine::Sprite LanguageSprite() const;
    std::string LanguageCode() const;
    SystemLanguage Language() const { return _language; }
    void SetSelectedImageEnabled(bool value);
    bool IsSelectedImageEnabled() const;
    ui::Button& GetButton() { return _button; }
    engine::Signal<LanguageItem&> ClickedCallback;

private:
    SystemLanguage _language;
    ui::Button& _button;
    ui::Image& _flag;
    ui::Label& _code;
    ui::Image& _selected;
};

/// The chooser. A tap on an item only reports its language
/// (`LanguageClickedCallback`); the owner changes the language. The close
/// button hides the popup and then raises `CloseCallback`.
class LanguagePopup : public Popup {
public:
    struct Entry {
        SystemLanguage language;
        engine::Sprite flag;
        std::string code;
    };
    explicit LanguagePopup(std::string name = "LanguagePopup", std::vector<Entry> entries = DefaultEntries());
    /// The first item of that language, else the first item (null when none).
    LanguageItem* GetLanguageItem(SystemLanguage language);
    /// Marks every item of that language and unmarks the others.
    void SelectItem(SystemLanguage language);
    /// Shows the title in the active language (the owner calls it when the language changes).
    void RefreshTexts();
    const std::vector<LanguageItem*>& Items() const { return _languageItems; }

    engine::Signal<SystemLanguage> LanguageClickedCallback;
    engine::Signal<> CloseCallback;

    static std::vector<Entry> DefaultEntries();

private:
    DialogFrame& _frame;
    std::vector<LanguageItem*> _languageItems;
};

}  // namespace game
