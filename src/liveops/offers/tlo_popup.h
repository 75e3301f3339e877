#pragma once
// The popup of a limited-time offer: one store item shown as a large offer
// card (picture, rewards, countdown, price), the purchases left ("1/1") and
// the back end's header picture.
#include <memory>

#include "liveops/offers/base_offer_popup.h"

namespace game {

class SlotView;

/// Bought with its card's buy button. It follows the offer's limit: up to
/// nine purchases it stays open and counts down the purchases left (the
/// offer's end then closes it); with a larger limit it closes once its item
/// is bought. An offer that ends while it is open closes it at the next
/// offer update.
class TLOPopup : public BaseOfferPopup {
public:
    TLOPopup();
    void Init(const OfferPtr& offer, OfferService& offers, OfferPopupService& popups) override;
    void Refresh() override;

    SlotView& GetSlotView() { return _slotView; }
    ui::Label& LimitText() { return _tloLimit; }
    /// The pill the limit text sits on, shown with it.
    engine::Node& LimitPill() { return _limitPill; }
    /// "{left}/{limit}" for a limit of 1 to 99, else hidden.
    void UpdateLimitText();
    void OnStoreItemPurchased(const sdk::backend::StoreItem& item) override;

private:
    int Limit() const;
    int PurchasesMade() const;

    ui::Image& _popupHeader;
    engine::Node& _limitPill;
    ui::Label& _tloLimit;
    SlotView& _slotView;
    std::shared_ptr<const TLOData> _tloData;
    const sdk::backend::StoreItem* _currentStoreItem = nullptr;
};

}  // namespace game
