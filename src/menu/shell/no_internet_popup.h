#pragma once
// A two-button dialog for a missing connection: close, or try again.
#include <string>

#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/popup.h"

namespace game {

class DialogFrame;

/// Each button hides the dialog (animated) and then raises its callback.
class NoInternetPopup : public Popup {
public:
    explicit NoInternetPopup(std::string name = "NoInternetPopup");
    void RefreshTexts();
    ui::Button& ActionButton() { return _actionButton; }
    ui::Button* CloseButton();

    engine::Signal<> CloseClickedCallback, ActionClickedCallback;

private:
    L10NString _title{"UI/no_internet.title", "No Internet"};
    L10NString _desc{"UI/no_internet.desc", "Please check your connection and try again."};
    L10NString _action{"UI/no_internet.retry", "Retry"};
    DialogFrame& _frame;
    ui::Label& _descText;
    ui::Button& _actionButton;
};

/// Registers the no-internet dialog with the screen host (once).
void RegisterNoInternetScreens();

}  // namespace game
