#pragma once
// The generic message dialog: a title, a description, one main button and an
// optional close button, filled by the caller or from content templates.
#include <string>
#include <vector>

#include "engine/ui/fwd.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/popup.h"

namespace game {

class DialogFrame;

enum class TipTemplateType { AdsUnavailable = 0, PurchaseFail = 1 };

/// One template (content data). `Desc` resolves escape sequences, so
/// translators write line breaks as "\n".
struct TipTemplateData {
    TipTemplateType TemplateType = TipTemplateType::AdsUnavailable;
    L10NString _titleL10N, _descL10N, _buttonL10N;
    std::string Title() const { return _titleL10N.LocalizedValue(); }
    std::string Desc() const;
    std::string Button() const { return _buttonL10N.LocalizedValue(); }
};

/// A `Popup` with a title ribbon, a description and a gold main button. A tap
/// on the main or close button hides it (animated) and then raises
/// `ButtonClickedCallback` or `CloseClickedCallback`; owners add their own
/// listeners and the popup never clears them.
class TipPopup : public Popup {
public:
    explicit TipPopup(std::string name = "TipPopup", std::vector<TipTemplateData> templates = DefaultTipTemplates());

    /// Fills the texts from the first template of that type; logs
    /// "Tip Popup: No template data found for <type>" and keeps them when none.
    void SetupWithTemplate(TipTemplateType type);
    void SetTitle(std::string text);
    void SetDesc(std::string text);
    void SetButton(std::string text);
    void SetCloseButtonActive(bool value);
    /// A confirmation of something that cannot be undone: a red ribbon and a
    /// red main button, not the gold of an ordinary go-ahead.
    void SetDestructive(bool destructive);
    const TipTemplateData* GetTemplateData(TipTemplateType type) const;

    engine::Signal<> CloseClickedCallback;
    engine::Signal<> ButtonClickedCallback;

    ui::Label& GetTitleLabel();
    ui::Label& GetDescLabel();
    ui::Button& GetMainButton() { return _button; }
    ui::Button* GetCloseButton();

    static std::vector<TipTemplateData> DefaultTipTemplates();

private:
    DialogFrame& _frame;
    ui::Label& _desc;
    ui::Button& _button;
    std::vector<TipTemplateData> _templatesData;
};

}  // namespace game
