/*
 * Connects a buy button to PurchaseService from both sides. Before a purchase, the button shows a
 * price provider's text, icon and availability, and listens to StatusChanged between
 * SubscribeListeners and UnsubscribeListeners. To buy, BasePurchaseProvider::Purchase hands the
 * purchase provider to the service, which asks it for the store item and parent id and later calls
 * one of its Track methods with the outcome. Store items and slots are held by reference or
 * pointer, so the data behind them must outlive the providers.
 */
#pragma once
// The two provider families of a buy button. A price provider, chosen by the
// kind of price, says what the price reads and whether it can be paid now; a
// purchase provider, chosen by what is sold, names the store item and reports
// the purchase to the back end and the offer tracking.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets.h"
#include "liveops/offer_data.h"
#include "liveops/purchase_service.h"

namespace game {

class UnnyInventoryItem;

// Answers for one store item's price. A new kind of price needs a subclass and a case in For.
class BasePriceProvider : public engine::Object {
public:
    explicit BasePriceProvider(const sdk::backend::StoreItem& item) : StoreItem(item) {}
    engine::Signal<> StatusChanged;
    // Not a copy: the item must stay in place for as long as the provider, which reads it again on
    // later calls.
    const sdk::backend::StoreItem& StoreItem;
    virtual bool IsAvailable() const = 0;
    virtual std::string GetPriceText() const = 0;
    // May leave `done` uncalled, as the free and store versions do, so the button must look right
    // without an icon.
    virtual void TryLoadIcon(std::function<void(const engine::Sprite&)> done) = 0;
    virtual void SubscribeListeners() = 0;
    virtual void UnsubscribeListeners() = 0;
    /// Chooses by the price: free, adverts, items or the store; null for an unknown kind.
    static std::unique_ptr<BasePriceProvider> For(const sdk::backend::StoreItem& item, engine::Sprite watchAdIcon);
};

// The answer is constant, so there is nothing to listen to and StatusChanged stays silent.
class FreePriceProvider : public BasePriceProvider {
public:
    using BasePriceProvider::BasePriceProvider;
    bool IsAvailable() const override { return true; }
    std::string GetPriceText() const override;
    void TryLoadIcon(std::function<void(const engine::Sprite&)>) override {}
    void SubscribeListeners() override {}
    void UnsubscribeListeners() override {}
};

// A price paid in inventory items. Availability is worked out once at construction and then kept
// current by the inventory item's signal while subscribed, so IsAvailable is a plain read.
class SoftCurrencyPriceProvider : public BasePriceProvider {
public:
    explicit SoftCurrencyPriceProvider(const sdk::backend::StoreItem& item);
    bool IsAvailable() const override { return _isAvailable; }
    std::string GetPriceText() const override;
    void TryLoadIcon(std::function<void(const engine::Sprite&)> done) override;
    void SubscribeListeners() override;
    void UnsubscribeListeners() override;

private:
    bool Compute() const;
    // Owned by the inventory; null when the player's inventory has no entry for the price item,
    // which makes the price unavailable.
    UnnyInventoryItem* _inventoryItem = nullptr;
    // Points into the store item's own price list, so it is valid only as long as that list is
    // unchanged.
    const sdk::backend::ItemWithAmount* _priceItem = nullptr;
    // The last computed answer, also used to tell whether an amount change is worth a signal.
    bool _isAvailable = false;
    engine::Connection _connection;
};

// A price paid by watching adverts. Nothing is cached: readiness and the watched count are asked
// for on each call, and the signal just tells the button to ask again.
class AdsPriceProvider : public BasePriceProvider {
public:
    AdsPriceProvider(const sdk::backend::StoreItem& item, engine::Sprite rvIcon)
        : BasePriceProvider(item), _rvIcon(rvIcon) {}
    bool IsAvailable() const override;
    std::string GetPriceText() const override;
    void TryLoadIcon(std::function<void(const engine::Sprite&)> done) override;
    void SubscribeListeners() override;
    void UnsubscribeListeners() override { _connection.Disconnect(); }

private:
    engine::Sprite _rvIcon;
    engine::Connection _connection;
};

// A price paid in the store. The displayed text comes from PurchaseService::GetPrice, which has a
// loading text for when the product is not known yet.
class InAppPurchasePriceProvide : public BasePriceProvider {
public:
    explicit InAppPurchasePriceProvide(const sdk::backend::StoreItem& item);
    bool IsAvailable() const override;
    std::string GetPriceText() const override;
    void TryLoadIcon(std::function<void(const engine::Sprite&)>) override {}
    void SubscribeListeners() override;
    void UnsubscribeListeners() override { _connection.Disconnect(); }

private:
    void FetchProduct();
    // Owned by the adapter; null until the store is ready and knows the product id.
    const sdk::StoreProduct* _product = nullptr;
    engine::Connection _connection;
};

/// What the offer providers share: the offer sold from (kept alive while a
/// purchase runs), whose id names the purchase, and a failed store purchase
/// reported to the offer tracking.
template <class Data>
class OfferPurchaseProvider : public BasePurchaseProvider {
public:
    // Takes shared ownership, so the offer's data lasts through a store or advert purchase even if
    // the offer ends meanwhile.
    explicit OfferPurchaseProvider(std::shared_ptr<const Data> offer) : _offer(std::move(offer)) {}
    std::string GetUnnyId() const override { return _offer->GetOfferUnnyId(); }
    void TrackIAPPurchaseFailure() override;

protected:
    std::shared_ptr<const Data> _offer;
};

class TLOPurchaseProvider : public OfferPurchaseProvider<TLOData> {
public:
    using OfferPurchaseProvider::OfferPurchaseProvider;
    // Asks the offer on each call and keeps no copy of the pointer.
    const sdk::backend::StoreItem* GetStoreItem() const override { return _offer->OfferTLO().StoreItem(); }
    void TrackSoftPurchase() override;
    void TrackIAPPurchaseSuccess(const sdk::backend::PaymentInfo& payment, std::function<void()> onFinished) override;
};

// Sells one item of a chain. Whether the item can be bought now is the back end's decision, from
// the offer's group info; whether it ends the chain is decided in ChainReport.
class COPurchaseProvider : public OfferPurchaseProvider<COData> {
public:
    COPurchaseProvider(std::shared_ptr<const COData> offer, const sdk::backend::StoreItem& item)
        : OfferPurchaseProvider(std::move(offer)), _item(item) {}
    bool IsPurchaseAvailable() const override;
    const sdk::backend::StoreItem* GetStoreItem() const override { return &_item; }
    void TrackSoftPurchase() override;
    void TrackIAPPurchaseSuccess(const sdk::backend::PaymentInfo& payment, std::function<void()> onFinished) override;

private:
    void ChainReport(const std::string& transactionId);
    // Must refer to the object in the offer's own list, because ChainReport finds the last item by
    // address.
    const sdk::backend::StoreItem& _item;
};

// Sells the chosen item of an offer in which one purchase completes the whole.
class ChooseOnePurchaseProvider : public OfferPurchaseProvider<ChooseOneOfferData> {
public:
    ChooseOnePurchaseProvider(std::shared_ptr<const ChooseOneOfferData> offer, const sdk::backend::StoreItem& item)
        : OfferPurchaseProvider(std::move(offer)), _item(item) {}
    const sdk::backend::StoreItem* GetStoreItem() const override { return &_item; }
    void TrackSoftPurchase() override;
    void TrackIAPPurchaseSuccess(const sdk::backend::PaymentInfo& payment, std::function<void()> onFinished) override;

private:
    const sdk::backend::StoreItem& _item;
};

// Sells what a shop slot holds. Limits and cycles are kept by the back end, so availability,
// waiting time and the hint are asked for on each call.
class ShopSlotPurchaseProvider : public BasePurchaseProvider {
public:
    explicit ShopSlotPurchaseProvider(const sdk::backend::Slot& slot);
    bool IsPurchaseAvailable() const override;
    bool IsTimeLogicValid() const override;
    int GetSecondsLeftUntilAvailable() const override;
    std::string GetHintText() const override;
    const sdk::backend::StoreItem* GetStoreItem() const override { return _slot.StoreItem(); }
    std::string GetUnnyId() const override { return _storeItemId; }
    void TrackSoftPurchase() override;
    void TrackIAPPurchaseSuccess(const sdk::backend::PaymentInfo& payment, std::function<void()> onFinished) override;
    // Failures are reported to offer tracking alone, and a slot has no offer.
    void TrackIAPPurchaseFailure() override {}

private:
    const sdk::backend::Slot& _slot;
    // Keep this declared before `_storeItemId`: members are initialized in declaration order, and
    // the id is read through this pointer.
    const sdk::backend::StoreItem* _storeItem;
    // Empty when the slot had no store item at construction.
    std::string _storeItemId;
};

// Sells a bare store item, with neither offer nor slot; the item's own id serves as the parent id
// in purchase events.
class StoreItemPurchaseProvider : public BasePurchaseProvider {
public:
    explicit StoreItemPurchaseProvider(const sdk::backend::StoreItem& item) : _item(item) {}
    const sdk::backend::StoreItem* GetStoreItem() const override { return &_item; }
    std::string GetUnnyId() const override { return _item.unnyId; }
    void TrackSoftPurchase() override;
    void TrackIAPPurchaseSuccess(const sdk::backend::PaymentInfo& payment, std::function<void()> onFinished) override;
    void TrackIAPPurchaseFailure() override {}

private:
    const sdk::backend::StoreItem& _item;
};

}  // namespace game
