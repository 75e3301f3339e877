#pragma once
// The one look of a button that takes a payment: the coin side of a pay
// option (gold, with the price), its advert side (green, "Free" beside a
// film), or a free action (green, "Free").
#include <cstdint>
#include <string>

#include "engine/signal.h"
#include "engine/ui/button.h"

namespace game {

/// How an action is paid for.
enum class PaySide { Coins, Advert, Free };

/// A chunky button that reads "<what>   <price>". It reports a press through
/// `Pressed`, never while the dialog that holds it is still coming in, nor
/// within `TapGuardSeconds` of the dialog's animated show: a tap meant for
/// what lay under the dialog (a card, as the time runs out) must not buy
/// anything. The owner asks the hub's pay flow to take the payment; the
/// button decides nothing.
class PayButton : public ui::Button {
public:
    static constexpr double TapGuardSeconds = 0.8;

    PayButton(std::string name, PaySide side, const engine::Layout& layout);

    /// Switches the side (and with it the colour). The text follows at the next `SetOffer`.
    void SetSide(PaySide side);
    PaySide GetSide() const { return _side; }
    /// `what` is what the payment buys ("+1 Chance"); `coins` the coin price, read only on the coin side.
    void SetOffer(const std::string& what, int64_t coins = 0);
    int64_t GetCoins() const { return _coins; }
    /// True while the dialog above it comes in or has only just appeared.
    bool IsHeldByShow() const;

    engine::Signal<> Pressed;

private:
    PaySide _side;
    int64_t _coins = 0;
};

}  // namespace game
