#include "liveops/offers/base_offer_popup.h"

#include "engine/time.h"
#include "engine/ui/button.h"
#include "hub/foundation/back_key.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/pay_button.h"
#include "liveops/live_ops_system.h"
#include "liveops/offer_service.h"
#include "liveops/purchase_service.h"

namespace game {

BaseOfferPopup::BaseOfferPopup(std::string name, engine::Vec2 dialogSize)
    : Node(std::move(name), engine::Fill()),
      _frame(Add<DialogFrame>("Frame", engine::Center(dialogSize), std::string())),
      _popupAppearAnimation(std::make_unique<PopupAppearZoomIn>()) {
    CloseButton().Clicked.Connect(*this, [this] { CloseOffer(); });
    // The phone's back button closes the offer as its close button does.
    CloseButton().AddTag(BackKey::CloseTag);
}

ui::Button& BaseOfferPopup::CloseButton() { return *_frame.GetCloseButton(); }

void BaseOfferPopup::Init(const OfferPtr& offer, OfferService& offers, OfferPopupService& popups) {
    _offerData = offer;
    _offerService = &offers;
    _offerPopupService.Reset(&popups);
    _shownAt = engine::time::UnscaledTime();
    if (_offerData) offers.Tracking().TrackOfferImpression(*_offerData, SourceTypes::POPUP);
    AnimationExtensions::AnimateOrComplete<engine::Node>(_popupAppearAnimation.get(), _frame, nullptr);
}

bool BaseOfferPopup::HoldsPresses() const {
    return engine::time::UnscaledTime() - _shownAt < PayButton::TapGuardSeconds;
}

bool BaseOfferPopup::IsOfferActive() const {
    return _offerData && _offerService && _offerService->IsOfferActive(*_offerData);
}

void BaseOfferPopup::CloseOffer() {
    if (_closing) return;
    if (_offerData && _offerService) _offerService->Tracking().TrackOfferAbandoned(*_offerData);
    ClosePopup();
}

void BaseOfferPopup::ClosePopup() {
    // A purchase and an ended offer can both ask in one frame; the service
    // hears the first only, or it would move its sequence on twice.
    if (_closing) return;
    _closing = true;
    CloseButton().SetInteractable(false);
    OfferPopupService* service = _offerPopupService.Get();
    if (service && service->CurrentPopup() == this) {
        service->DestroyCurrentPopup();
        return;
    }
    // Not (or no longer) the service's popup: nothing waits for it.
    Destroy();
}

void BaseOfferPopup::OnEnable() {
    if (!LiveOpsSystem::IsInitialized()) return;
    if (auto* purchases = LiveOpsSystem::Find<PurchaseService>())
        _purchased = purchases->OnStoreItemPurchased.Connect(
            *this, [this](const sdk::backend::StoreItem& item) { OnStoreItemPurchased(item); });
}

void BaseOfferPopup::OnDisable() { _purchased.Disconnect(); }

}  // namespace game
