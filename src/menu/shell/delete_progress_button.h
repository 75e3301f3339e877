#pragma once
// The settings' delete-progress button: each press makes a new confirmation
// dialog on top of the settings; confirming wipes the player's progress
// through the hub and quits, dismissing destroys the dialog 2 s later.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/l10n_string.h"

namespace game {

class Popup;
class TipPopup;

class DeleteProgressButton : public engine::Node {
public:
    DeleteProgressButton(std::string name, Popup& settingPopup, const engine::Layout& layout);
    /// Makes and shows a confirmation, then raises `ClickedCallback`.
    void OnClicked();
    void RefreshText();
    ui::Button& GetButton() { return _button; }
    /// Confirmations still alive (shown, or waiting to be destroyed).
    int ConfirmationCount() const;

    /// Raised after the confirmation is shown.
    engine::Signal<> ClickedCallback;

private:
    Popup& _settingPopup;
    L10NString _buttonL10N{"UI/setting.delete_progress", "Delete Progress"};  // before the button
    ui::Button& _button;
    L10NString _confirmTitleL10N{"UI/general.warning", "Warning"};
    L10NString _confirmDescL10N{"UI/setting.delete_progress.desc",
                                "Caution! All your game progress will be permanently deleted!"};
    L10NString _confirmButtonL10N{"UI/general.confirm", "Confirm"};
    L10NString _errorTitleL10N{"UI/general.uh_oh", "Uh Oh!"};
    L10NString _errorButtonL10N{"UI/general.okay", "Okay"};
    std::vector<engine::Ref<TipPopup>> _confirmations;
};

}  // namespace game
