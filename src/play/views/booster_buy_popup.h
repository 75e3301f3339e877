#pragma once
// The offer to buy a booster the player has none of: a quantity for coins or
// for a rewarded advert.
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/popup.h"
#include "services/ads/coin_rv_pay_option.h"

namespace game {
class DialogFrame;
}

namespace play {

/// Shows what is on sale from the kind and a pay option (a clone the caller
/// has adjusted); the buttons report (booster kind, payment kind).
class BoosterBuyPopup : public game::Popup {
public:
    BoosterBuyPopup();
    /// `freezeSeconds` fills the time freeze's description.
    void SetupView(game::GameItemType boosterType, const game::CoinRVPayOption& option, float freezeSeconds);
    void SetButtonInteractable(bool value);
    engine::Signal<game::GameItemType, game::GameItemType> BuyClickedCallback;
    engine::Signal<> CloseClickedCallback;

private:
    game::DialogFrame& _frame;
    ui::Image& _icon;
    ui::Label& _desc;
    game::PayButton& _coin;
    game::PayButton& _ad;
    game::GameItemType _boosterType = game::GameItemType::Hint;
};

}  // namespace play
