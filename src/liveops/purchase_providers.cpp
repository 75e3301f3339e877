/*
 * Answers a buy button's questions about price and turns a finished purchase into reports. The
 * price half reads the item, the inventory, the advert module or the store, and passes changes on
 * through StatusChanged while subscribed. The purchase half is called back by PurchaseService once
 * the reward is granted: free, item and advert purchases end in TrackSoftPurchase, which reports
 * and tracks at once. Store purchases end in ReportPaid, where offer tracking and completion wait
 * for the back end's answer. The services are looked up at each use, so LiveOpsSystem must hold
 * them before a provider is built or asked.
 */
#include "liveops/purchase_providers.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "liveops/balancy_service.h"
#include "liveops/inventory_service.h"
#include "liveops/models/data_editor.h"
#include "liveops/offer_service.h"

namespace game {

namespace {
sdk::backend::LiveOpsBackend& Backend() { return sdk::backend::Get(); }
BalancyService& Balancy() { return LiveOpsSystem::Get<BalancyService>(); }
OffersTracking& Tracking() { return LiveOpsSystem::Get<OfferService>().Tracking(); }
std::string Text(const char* key) { return Backend().Localize(key); }

// Reports a store purchase to the back end; once it has answered, `then` runs
// with the store's order id, and then `onFinished`.
void ReportPaid(const sdk::backend::LiveOpsBackend::PurchaseTarget& target, const sdk::backend::PaymentInfo& payment,
                std::function<void(const std::string& order)> then, std::function<void()> onFinished) {
    // The order id is copied into the callback because `payment` is a reference to the caller's
    // object, which may be gone when the answer comes. The answer's flag is not read, so both
    // outcomes lead on to `then` and `onFinished`.
    Backend().ReportPaidPurchase(target, payment, BasePurchaseProvider::GetPlatform(), Balancy(),
                                 [then = std::move(then), order = payment.OrderId, onFinished](bool) {
                                     // Empty for shop slots and plain store items, which have no
                                     // offer to track.
                                     if (then) then(order);
                                     if (onFinished) onFinished();
                                 });
}
}  // namespace

std::unique_ptr<BasePriceProvider> BasePriceProvider::For(const sdk::backend::StoreItem& item,
                                                          engine::Sprite watchAdIcon) {
    // Tested before the kind of price, so a free item gets the claim text whatever its price type
    // says.
    if (item.IsFree()) return std::make_unique<FreePriceProvider>(item);
    switch (item.Price.Type) {
        case sdk::backend::PriceType::Ads:
            return std::make_unique<AdsPriceProvider>(item, watchAdIcon);
        case sdk::backend::PriceType::Soft:
            return std::make_unique<SoftCurrencyPriceProvider>(item);
        case sdk::backend::PriceType::Hard:
            return std::make_unique<InAppPurchasePriceProvide>(item);
    }
    return nullptr;
}

std::string FreePriceProvider::GetPriceText() const { return Text("DEFAULT/CLAIM"); }

// Looks at the first price item alone, the same one PurchaseService::Purchase charges. With no
// price items both pointers stay null, the provider is unavailable and its text is empty.
SoftCurrencyPriceProvider::SoftCurrencyPriceProvider(const sdk::backend::StoreItem& item) : BasePriceProvider(item) {
    if (!item.Price.Items.empty()) {
        _priceItem = &item.Price.Items.front();
        _inventoryItem = LiveOpsSystem::Get<InventoryService>().GetItem(_priceItem->unnyIdItem);
    }
    _isAvailable = Compute();
}

// Holding exactly the price is enough: for a count of 50, an amount of 50 is available and 49 is
// not. An item missing from the inventory counts as unavailable.
bool SoftCurrencyPriceProvider::Compute() const {
    return _priceItem && _inventoryItem && _inventoryItem->Amount() >= _priceItem->Count;
}

std::string SoftCurrencyPriceProvider::GetPriceText() const {
    return _priceItem ? fmt::format("{}", _priceItem->Count) : std::string();
}

// `done` runs before this returns, or not at all when the price item is of another type or is not
// held, so a caller must not wait for it.
void SoftCurrencyPriceProvider::TryLoadIcon(std::function<void(const engine::Sprite&)> done) {
    if (_priceItem && _inventoryItem && dynamic_cast<const QIV::Items::MyItem*>(_priceItem->Item()))
        done(_inventoryItem->Icon());
}

void SoftCurrencyPriceProvider::SubscribeListeners() {
    if (!_inventoryItem) return;
    _connection = _inventoryItem->OnAmountChanged.Connect(*this, [this] {
        const bool now = Compute();
        // Amounts change far more often than the answer does. With a price of 50, going from 40 to
        // 45 emits nothing, while going from 45 to 60 updates the cached flag and emits once.
        if (now == _isAvailable) return;
        _isAvailable = now;
        StatusChanged.Emit();
    });
}

void SoftCurrencyPriceProvider::UnsubscribeListeners() { _connection.Disconnect(); }

bool AdsPriceProvider::IsAvailable() const {
    auto* ads = LiveOpsSystem::Get<PurchaseService>().Ads();
    return ads && ads->IsRewardedReady();
}

// Three stages: claim once enough adverts are watched, "free" when a single one is asked for, else
// progress. With one of three adverts watched the text is "1/3".
std::string AdsPriceProvider::GetPriceText() const {
    if (Backend().IsAdPriceMet(StoreItem)) return Text("DEFAULT/CLAIM");
    if (StoreItem.Price.Ads == 1) return Text("DEFAULT/FREE");
    return fmt::format("{}/{}", Backend().WatchedAds(StoreItem), StoreItem.Price.Ads);
}

// Hands over an empty sprite once the adverts are watched, so that the advert icon goes away
// together with the change of text to claim.
void AdsPriceProvider::TryLoadIcon(std::function<void(const engine::Sprite&)> done) {
    done(Backend().IsAdPriceMet(StoreItem) ? engine::Sprite() : _rvIcon);
}

void AdsPriceProvider::SubscribeListeners() {
    if (auto* ads = LiveOpsSystem::Get<PurchaseService>().Ads())
        _connection = ads->RewardedStatusChanged().Connect(*this, [this] { StatusChanged.Emit(); });
}

InAppPurchasePriceProvide::InAppPurchasePriceProvide(const sdk::backend::StoreItem& item) : BasePriceProvider(item) {
    // If the store is not ready yet, the product stays null until the adapter's initialized
    // signal, which SubscribeListeners listens for, fetches it.
    if (LiveOpsSystem::Get<PurchaseService>().IsPurchaseAdapterReady()) FetchProduct();
}

void InAppPurchasePriceProvide::FetchProduct() {
    auto* adapter = LiveOpsSystem::Get<PurchaseService>().PurchaseAdapter();
    _product = adapter ? adapter->GetProduct(StoreItem.Price.Product.ProductId) : nullptr;
}

// A ready store is not enough: a product id that the store does not know leaves `_product` null
// and the button unavailable.
bool InAppPurchasePriceProvide::IsAvailable() const {
    return LiveOpsSystem::Get<PurchaseService>().IsPurchaseAdapterReady() && _product;
}

std::string InAppPurchasePriceProvide::GetPriceText() const {
    return LiveOpsSystem::Get<PurchaseService>().GetPrice(StoreItem);
}

void InAppPurchasePriceProvide::SubscribeListeners() {
    _connection = LiveOpsSystem::Get<PurchaseService>().OnPurchaseAdapterInitialized.Connect(*this, [this] {
        // Must come before the signal, since listeners will ask IsAvailable, which reads
        // `_product`.
        FetchProduct();
        StatusChanged.Emit();
    });
}

// --- purchase providers ---

template <class Data>
void OfferPurchaseProvider<Data>::TrackIAPPurchaseFailure() {
    Tracking().TrackOfferMissionFailed(*_offer);
}
// The member template is defined in this source file, so the types it serves are instantiated
// here. A new kind of offer data needs its own line, or the link fails.
template class OfferPurchaseProvider<TLOData>;
template class OfferPurchaseProvider<COData>;
template class OfferPurchaseProvider<ChooseOneOfferData>;

void TLOPurchaseProvider::TrackSoftPurchase() {
    // The target's fields are, in order, this offer's instance id, the instance id used by chain
    // and choose-one offers, the slot id and the store item. Fields that do not apply stay empty.
    Backend().ReportSoftPurchase({_offer->GetInstanceID(), {}, {}, GetStoreItem()});
    Tracking().TrackOfferMissionCompleted(*_offer, "");
}

void TLOPurchaseProvider::TrackIAPPurchaseSuccess(const sdk::backend::PaymentInfo& payment,
                                                  std::function<void()> onFinished) {
    // The callback holds the offer itself, not this provider, so tracking still has its data if
    // the provider is released before the answer.
    ReportPaid(
        {_offer->GetInstanceID(), {}, {}, GetStoreItem()}, payment,
        [offer = _offer](const std::string& order) { Tracking().TrackOfferMissionCompleted(*offer, order); },
        std::move(onFinished));
}

bool COPurchaseProvider::IsPurchaseAvailable() const { return Backend().CanPurchase(_offer->OfferGroupInfo(), _item); }

// Shared by soft and store purchases; soft ones pass an empty transaction id.
void COPurchaseProvider::ChainReport(const std::string& transactionId) {
    auto items = _offer->OfferCO().StoreItems();
    // Compares addresses, not ids, so `_item` must be the very object the offer lists. In a chain
    // of three items, buying the first or second reports a step and the third reports completion.
    // An empty list counts as a step.
    const bool last = !items.empty() && items.back() == &_item;
    if (last)
        Tracking().TrackOfferMissionCompleted(*_offer, transactionId);
    else
        Tracking().TrackOfferMissionStep(*_offer, transactionId);
}

void COPurchaseProvider::TrackSoftPurchase() {
    Backend().ReportSoftPurchase({{}, _offer->GetInstanceID(), {}, &_item});
    ChainReport("");
}

void COPurchaseProvider::TrackIAPPurchaseSuccess(const sdk::backend::PaymentInfo& payment,
                                                 std::function<void()> onFinished) {
    // ChainReport needs both the offer and the item, so the callback keeps the whole provider
    // alive until the back end answers. This requires the provider to be owned by a shared_ptr.
    auto self = std::static_pointer_cast<COPurchaseProvider>(shared_from_this());
    ReportPaid(
        {{}, _offer->GetInstanceID(), {}, &_item}, payment,
        [self](const std::string& order) { self->ChainReport(order); }, std::move(onFinished));
}

void ChooseOnePurchaseProvider::TrackSoftPurchase() {
    Backend().ReportSoftPurchase({{}, _offer->GetInstanceID(), {}, &_item});
    // One purchase completes the offer whichever item was chosen, so there are no step reports as
    // in a chain.
    Tracking().TrackOfferMissionCompleted(*_offer, "");
}

void ChooseOnePurchaseProvider::TrackIAPPurchaseSuccess(const sdk::backend::PaymentInfo& payment,
                                                        std::function<void()> onFinished) {
    ReportPaid(
        {{}, _offer->GetInstanceID(), {}, &_item}, payment,
        [offer = _offer](const std::string& order) { Tracking().TrackOfferMissionCompleted(*offer, order); },
        std::move(onFinished));
}

ShopSlotPurchaseProvider::ShopSlotPurchaseProvider(const sdk::backend::Slot& slot)
    : _slot(slot), _storeItem(slot.StoreItem()), _storeItemId(_storeItem ? _storeItem->unnyId : std::string()) {}

bool ShopSlotPurchaseProvider::IsPurchaseAvailable() const { return Backend().IsSlotAvailable(_slot); }

bool ShopSlotPurchaseProvider::IsTimeLogicValid() const {
    // A slot with neither limit nor cycle does not depend on the clock, so it is valid even before
    // the time is synchronized.
    return (_slot.Limit <= 0 && _slot.CycleSeconds <= 0) || Backend().IsTimeSynchronized();
}

int ShopSlotPurchaseProvider::GetSecondsLeftUntilAvailable() const {
    return static_cast<int>(Backend().SlotSecondsLeft(_slot));
}

// Fills the localized text with purchases left and the limit: a limit of 5 with 2 bought in this
// cycle gives 3 and 5. An unlimited slot has no hint.
std::string ShopSlotPurchaseProvider::GetHintText() const {
    if (_slot.Limit <= 0) return {};
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    args.push_back(_slot.Limit - Backend().SlotPurchasesInCycle(_slot));
    args.push_back(_slot.Limit);
    try {
        // The format comes from localization at run time, so it cannot be checked at compile time
        // and a malformed one throws here.
        return fmt::vformat(Text("DEFAULT/ITEMS_AVAILABLE"), args);
    } catch (const fmt::format_error&) {
        return Text("DEFAULT/ITEMS_AVAILABLE");  // a text whose format does not read is shown as it is
    }
}

void ShopSlotPurchaseProvider::TrackSoftPurchase() { Backend().ReportSoftPurchase({{}, {}, _slot.unnyId, _storeItem}); }

void ShopSlotPurchaseProvider::TrackIAPPurchaseSuccess(const sdk::backend::PaymentInfo& payment,
                                                       std::function<void()> onFinished) {
    // No offer is involved, so there is no tracking step and completion follows the answer
    // directly.
    ReportPaid({{}, {}, _slot.unnyId, _storeItem}, payment, {}, std::move(onFinished));
}

void StoreItemPurchaseProvider::TrackSoftPurchase() { Backend().ReportSoftPurchase({{}, {}, {}, &_item}); }

void StoreItemPurchaseProvider::TrackIAPPurchaseSuccess(const sdk::backend::PaymentInfo& payment,
                                                        std::function<void()> onFinished) {
    ReportPaid({{}, {}, {}, &_item}, payment, {}, std::move(onFinished));
}

}  // namespace game
