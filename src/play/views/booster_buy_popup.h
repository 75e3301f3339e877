#pragma once
// The offer to buy a booster the player has none of: a quantity for coins or
// for a rewarded advert.
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/popup.h"
#include "services/ads/coin_rv_pay_option.h"

namespace game {
class DialogFrame;
}
namespace sdk::backend {
class StoreItem;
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
    void Update(float dt) override;
    engine::Signal<game::GameItemType, game::GameItemType> BuyClickedCallback;
    engine::Signal<> CloseClickedCallback;
    /// The offer banner under the dialog; the controller picks the placement
    /// of the mode and the booster on sale.
    game::BannerOfferActivator BannerOffers;
    /// The store item the banner under the dialog sells, or null when no
    /// banner has shown since the dialog was set up. A bought offer ends, and
    /// its banner goes, before its purchase is reported: the item is the one
    /// last seen, so the report still finds it.
    const sdk::backend::StoreItem* GetBannerStoreItem() const { return _bannerItem; }
    /// That item's integer id, or -1 without one. Ids that are not numbers
    /// all read 0, so a purchase is matched by the item itself.
    int GetBannerOfferId() const;

private:
    void OnBuyButtonClicked(game::GameItemType boosterType, game::GameItemType costType) {
        BuyClickedCallback.Emit(boosterType, costType);
    }
    game::DialogFrame& _frame;
    ui::Image& _icon;
    ui::Label& _desc;
    game::PayButton& _coin;
    game::PayButton& _ad;
    game::GameItemType _boosterType = game::GameItemType::Hint;
    const sdk::backend::StoreItem* _bannerItem = nullptr;
};

}  // namespace play
