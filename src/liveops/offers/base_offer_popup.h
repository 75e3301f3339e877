#pragma once
// What the three offer popups share: the offer they show, the impression
// reported as they open, the zoom-in, the purchases they hear of while they
// show, and one way out through the popup service, so that the request that
// opened a popup hears back exactly once.
#include <memory>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "liveops/offer_popup_service.h"
#include "liveops/offers/ui_animation.h"

namespace game {

class DialogFrame;
class OfferService;

/// An offer popup: a cream dialog with a red ribbon and a close button, made
/// by the screen host inside its offer layer and `Init`ed by the service.
/// It never destroys itself: every way out (the close button, its purchase
/// rules, an ended offer) goes through `OfferPopupService::DestroyCurrentPopup`,
/// and only once, however many of them happen together.
class BaseOfferPopup : public engine::Node, public IOfferPopup {
public:
    BaseOfferPopup(std::string name, engine::Vec2 dialogSize);

    /// Keeps the offer and the services, reports the impression ("popup") and
    /// plays the zoom-in.
    virtual void Init(const OfferPtr& offer, OfferService& offers, OfferPopupService& popups);
    /// Called by the service whenever the offer list changes; nothing by default.
    void Refresh() override {}
    bool IsVisible() const override { return IsLive(); }
    void DestroyView() override { Destroy(); }
    /// Within a pay button's tap guard of `Init` (the popup comes up where
    /// the player may be about to tap Play or Continue).
    bool HoldsPresses() const override;

    /// The close button: reports the offer abandoned, then closes.
    void CloseOffer();
    /// Closes without a report (a purchase, an ended offer).
    void ClosePopup();
    bool IsClosing() const { return _closing; }
    /// Every store-item purchase while the popup shows; nothing by default.
    virtual void OnStoreItemPurchased(const sdk::backend::StoreItem&) {}
    void OnEnable() override;
    void OnDisable() override;

    const OfferPtr& GetOfferData() const { return _offerData; }
    DialogFrame& Frame() { return _frame; }
    ui::Button& CloseButton();

protected:
    /// Whether the back end still runs this activation of the offer.
    bool IsOfferActive() const;
    OfferService* Offers() const { return _offerService; }

private:
    DialogFrame& _frame;
    std::unique_ptr<UIAnimation<engine::Node>> _popupAppearAnimation;
    engine::Connection _purchased;
    OfferPtr _offerData;
    OfferService* _offerService = nullptr;
    engine::Ref<OfferPopupService> _offerPopupService;
    bool _closing = false;
    double _shownAt = -1e9;
};

}  // namespace game
