/*
 * Keeps a button's colour and price text in line with how its action is paid for, and passes a
 * click on only when the dialog around it has settled. The base button's click goes through the
 * hold check first, so owners listen to the filtered signal rather than the raw one.
 */
#include "hub/foundation/pay_button.h"

#include <fmt/format.h>

#include "hub/foundation/int_extension.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/popup.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {
// Advert and Free share one style, so switching between them changes nothing visible until the
// next offer is set.
const ui::ButtonStyle& StyleOf(PaySide side) { return side == PaySide::Coins ? theme::GoldButton : theme::GreenButton; }
}  // namespace

PayButton::PayButton(std::string name, PaySide side, const engine::Layout& layout)
    : Button(std::move(name), StyleOf(side), layout), _side(side) {
    Clicked.Connect(*this, [this] {
        // A held tap is dropped, not kept for later.
        if (IsHeldByShow()) return;
        Pressed.Emit();
    });
}

void PayButton::SetSide(PaySide side) {
    if (side == _side) return;
    _side = side;
    SetStyle(StyleOf(side));
}

void PayButton::SetOffer(const std::string& what, int64_t coins) {
    // A negative price is stored as 0, and the amount is stored on every side, though only the
    // coin side prints it.
    _coins = coins < 0 ? 0 : coins;
    const std::string free = L10NString("UI/common.free", "Free").LocalizedValue();
    std::string price;
    switch (_side) {
        case PaySide::Coins:
            price = "\U0001FA99 " + IntExtension::FormatNumber(_coins);
            break;
        case PaySide::Advert:
            price = "\U0001F3AC " + free;
            break;
        case PaySide::Free:
            price = free;
            break;
    }
    SetText(what.empty() ? price : fmt::format("{}   {}", what, price));
}

bool PayButton::IsHeldByShow() const {
    // The nearest dialog above decides alone, and a button outside any dialog is never held. If a
    // show begins at 10.0 s and its animation ends at 10.5 s, taps count from 10.8 s; a longer
    // animation holds them until it ends.
    for (const engine::Node* n = GetParent(); n; n = n->GetParent())
        if (const auto* popup = dynamic_cast<const Popup*>(n))
            return popup->IsShowing() || popup->SecondsSinceShowBegan() < TapGuardSeconds;
    return false;
}

}  // namespace game
