// The hub's pay call: the one place where coins are taken, the pop-up shop is
// asked for when they are short, and a rewarded advert pays for an action.
#include "engine/prefs.h"
#include "hub/foundation/tip_popup.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/pay_flow.h"
#include "services/ads/advert_managers.h"

namespace game {

PayLinks GameManager::MakePayLinks() {
    PayLinks links;
    links.coins = [this] { return static_cast<int64_t>(_inventory->GetItemQuantity(GameItemType::Coin)); };
    links.spendCoins = [this](int64_t price) { _inventory->AddItem(GameItemType::Coin, -price); };
    links.openPopupShop = [this] {
        auto owner = _shopOpenerOwner.lock();
        if (owner && owner->object && _shopOpener) _shopOpener();
    };
    links.showAdvert = [this](const PayRequest& request, std::function<void()> rewarded,
                              std::function<void(bool)> closed) {
        // Whether the advert appeared at all tells a skip from a failure.
        auto shown = std::make_shared<bool>(false);
        auto watch = std::make_shared<engine::Object>();
        _rvAds->GlobalShowCallback.ConnectOnce(*watch, [shown](RVAdManager&) { *shown = true; });
        const bool started = _rvAds->Show(
            request.placement, request.rewards, std::move(rewarded),
            [shown, watch, closed = std::move(closed)] {
                if (closed) closed(*shown);
            },
            request.payload);
        if (!started) {
            _tipPopup->SetupWithTemplate(TipTemplateType::AdsUnavailable);
            _tipPopup->AnimateShow();
        }
        return started;
    };
    return links;
}

bool GameManager::Pay(const PayRequest& request, std::function<void()> grant, const engine::Object& reportOwner,
                      std::function<void(PayOutcome)> report) {
    if (!_payFlow) _payFlow = std::make_unique<PayFlow>(MakePayLinks());
    // The coins taken wait in the preferences for their next write, while what
    // they bought may be a record written at once (a building): both reach
    // the disk as the grant ends, so a kill just after never keeps a purchase
    // without its price.
    auto granted = [grant = std::move(grant)] {
        if (grant) grant();
        engine::prefs::Flush();
    };
    return _payFlow->Pay(request, std::move(granted), reportOwner, std::move(report));
}

void GameManager::SetPopupShopOpener(const engine::Object& owner, std::function<void()> open) {
    _shopOpenerOwner = owner.GetLife();
    _shopOpener = std::move(open);
}

}  // namespace game
