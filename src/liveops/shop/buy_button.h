#pragma once
// The buy button of everything the live-ops back end sells: shop slots,
// offers shown as slots, banners or popups, and single store items. A button
// is made of two providers: the price provider (chosen by the kind of price)
// says what the price reads, its icon and whether it can be paid now; the
// purchase provider (chosen by what is sold) names the store item and reports
// the purchase. Offer screens put these buttons in their own views.
#include <memory>

#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "liveops/purchase_providers.h"

namespace game {

class TimerView;

/// A button that buys one store item through the purchase service. Until one
/// of the `Init` operations runs it shows the loading look. Then it follows
/// its providers: live (interactable) when both say the purchase can be made
/// now, greyed when not, loading while the back end's clock is not known. A
/// press makes it inert until the purchase has finished, so one press buys
/// at most once. A price of a kind the button does not know shows the greyed
/// look with no price.
class BaseBuyButton : public engine::Node {
public:
    BaseBuyButton(std::string name, const engine::Layout& layout);
    ~BaseBuyButton() override;

    bool IsInteractable() const;
    bool IsPurchasing() const { return _purchasing; }
    ui::Button& GetButton() { return _button; }
    ui::Label& PriceText() { return _priceText; }
    /// The picture beside an advert price that still needs watching.
    engine::Sprite WatchAdIcon = engine::Sprite::Named("emoji:\U0001F3AC");

    virtual void RefreshButtonState();
    /// A press: what a tap does (tests and playtest press through the button).
    void TryToBuy();

    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

protected:
    virtual void OnPurchaseAvailable() {}
    virtual void OnPurchaseUnavailable() {}
    /// Takes the purchase provider, chooses the price provider for its store
    /// item and follows them from now on (the old providers are let go).
    void InitButton(std::shared_ptr<BasePurchaseProvider> purchaseProvider);
    BasePurchaseProvider* PurchaseProvider() const { return _purchaseProvider.get(); }
    engine::Node& PriceLayout() { return _priceLayout; }

private:
    void Subscribe();
    void Unsubscribe();
    void ShowLoading();
    void ApplyFace();
    void LayOutPrice();

    ui::Button& _button;
    engine::Node& _priceLayout;
    ui::Image& _icon;
    ui::Label& _priceText;
    std::shared_ptr<BasePurchaseProvider> _purchaseProvider;
    std::unique_ptr<BasePriceProvider> _priceProvider;
    engine::Connection _statusChanged, _timeSynchronized;
    bool _isSubscribed = false, _isInitialized = false, _purchasing = false;
};

/// The button of slots and offers: it also shows the purchase limit's hint
/// line ("2/3 left") and, while the item cannot be bought yet, the time until
/// it can in place of the price.
class BuyButton : public BaseBuyButton {
public:
    BuyButton(std::string name, const engine::Layout& layout);
    void Init(const sdk::backend::Slot& slot, const QIV::Shop::ShopSlotUI* shopSlotUI);
    void Init(std::shared_ptr<const TLOData> tloData, const QIV::ViewUI* viewUI);
    void Init(std::shared_ptr<const ChooseOneOfferData> offer, const sdk::backend::StoreItem& storeItem);
    void Init(std::shared_ptr<const COData> offer, const sdk::backend::StoreItem& storeItem,
              const sdk::backend::UnnyObject* buttonBackground);
    /// The look's own picture behind the price, when it names one.
    void InitBackground(const sdk::backend::UnnyObject& image);
    void RefreshButtonState() override;
    ui::Label& HintText() { return _amountText; }
    TimerView& Timer() { return _timerView; }

protected:
    void OnPurchaseAvailable() override;
    void OnPurchaseUnavailable() override;

private:
    ui::Image& _background;
    engine::Node& _amountContainer;
    ui::Label& _amountText;
    TimerView& _timerView;
};

/// The button of one plain store item (the daily challenge's month pass).
class StoreItemBuyButton : public BaseBuyButton {
public:
    using BaseBuyButton::BaseBuyButton;
    void Init(const sdk::backend::StoreItem& storeItem);
};

}  // namespace game
