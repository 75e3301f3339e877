/*
 * Mirrors item amounts from the game's inventory, splits bundle items and passes rewards to the
 * game's adapter. Removing or granting goes out through an adapter and leaves the mirror
 * untouched; its amounts follow when the inventory adapter raises its change signal. Items load
 * once, while bundles are rebuilt whenever the configuration becomes ready.
 */
#include "liveops/inventory_service.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "liveops/balancy_service.h"
#include "liveops/models/data_editor.h"
#include "liveops/no_ads_service.h"

namespace game {

// The equality check keeps listeners quiet when the game reports an amount that is already known.
void UnnyInventoryItem::OverrideAmount(int amount) {
    if (amount == _amount) return;
    _amount = amount;
    OnAmountChanged.Emit();
}

// The adapter has to outlive this service's use of it, since just its address is kept. Changes
// signalled before loading find no entry and are dropped.
void InventoryService::Initialize(IInventoryAdapter& adapter) {
    _adapter = &adapter;
    adapter.OnItemAmountChangedEvent().Connect(*this, [this](const std::string& id, int amount) {
        auto it = _items.find(id);
        if (it != _items.end() && it->second) it->second->OverrideAmount(amount);
    });
    if (_balancy.IsInitialized())
        Load();
    else
        _balancy.OnBalancyInitialized.Connect(*this, [this] { Load(); });
}

// Runs once: _loaded turns a repeated initialization signal into a no-op, so pointers from GetItem
// are not invalidated by a reload.
void InventoryService::Load() {
    if (_loaded || !_adapter) return;
    _items.clear();
    for (auto* item : DataEditor::QIV::Items::MyItems()) {
        auto made = _adapter->CreateInventoryItem(item->unnyId);
        if (!made)
            engine::log::Error(
                fmt::format("[OFFER SYSTEM] Inventory item not found: {} : {}", item->Name.Value(), item->unnyId));
        // A failed creation is stored as null. GetItem then answers as for an unknown id, and the
        // change handler checks the pointer for this reason.
        _items[item->unnyId] = std::move(made);
    }
    _loaded = true;
}

// The map keeps ownership; callers must handle null and must not delete the result.
UnnyInventoryItem* InventoryService::GetItem(const std::string& unnyId) const {
    auto it = _items.find(unnyId);
    return it == _items.end() ? nullptr : it->second.get();
}

void InventoryService::RemoveItem(const std::string& unnyId, int amount) {
    if (_adapter) _adapter->RemoveItem(unnyId, amount);
}

ItemsBundleService::ItemsBundleService(BalancyService& balancy) {
    // Covers a configuration that became ready before this service existed; the connection below
    // covers later ones.
    if (balancy.IsSmartObjectsReady()) Prepare();
    balancy.OnSmartObjectsInitialized.Connect(*this, [this] { Prepare(); });
}

void ItemsBundleService::Prepare() {
    // Rebuilt from scratch each time the configuration is ready; the first bundle of a source item wins.
    _bundles.clear();
    for (auto* bundle : DataEditor::QIV::Utils::MyItemBundles()) {
        if (bundle->unnyIdFrom.empty() || _bundles.count(bundle->unnyIdFrom)) continue;
        // A bundle without a member list is kept with an empty one, so its entry disappears when
        // expanded instead of being granted as itself.
        _bundles[bundle->unnyIdFrom] = bundle->unnyIdTo.value_or(std::vector<std::string>{});
    }
}

// For example, 3 of a bundle with members A and B become 3 A and 3 B; entries that are no bundle
// keep their place in the order.
std::vector<sdk::backend::ItemWithAmount> ItemsBundleService::ToSeparateItems(
    const std::vector<sdk::backend::ItemWithAmount>& items) const {
    std::vector<sdk::backend::ItemWithAmount> out;
    bool expanded = false;
    for (auto& entry : items) {
        auto it = _bundles.find(entry.unnyIdItem);
        if (it == _bundles.end()) {
            out.push_back(entry);
            continue;
        }
        expanded = true;
        for (auto& member : it->second) {
            sdk::backend::ItemWithAmount part;
            part.unnyIdItem = member;
            part.Count = entry.Count;
            out.push_back(part);
        }
    }
    return expanded ? out : items;
}

void RewardService::GrantReward(const sdk::backend::StoreItem& item, engine::Node* collectionPoint) {
    // A hard-priced item that is free does not count as an in-app purchase.
    GrantReward(item.Reward, collectionPoint, item.Price.Type == sdk::backend::PriceType::Hard && !item.IsFree());
}

void RewardService::GrantReward(const sdk::backend::Reward& reward, engine::Node* collectionPoint, bool isIAP) {
    if (!_adapter) return;
    auto entries = _bundles.ToSeparateItems(reward.Items);
    RewardInfo info;
    info.CollectionPoint = collectionPoint;
    info.IsIAPReward = isIAP;
    for (auto& entry : entries) {
        // An entry without an inventory item is still granted, only without an icon.
        auto* owned = _inventory.GetItem(entry.unnyIdItem);
        info.Items.push_back(std::make_unique<UnnyInventoryItem>(entry.unnyIdItem, entry.Count,
                                                                 owned ? owned->Icon() : engine::Sprite()));
    }
    if (auto* settings = DataEditor::Get<QIV::Shop::ShopSettings>()) {
        std::map<std::string, int> secondsPerItem;  // the first row of an item counts
        for (auto& row : settings->TemporaryNoAds)
            if (!row.unnyIdItem.empty()) secondsPerItem.emplace(row.unnyIdItem, row.SecondsPerItem);
        // Works on the expanded entries, so bundle members earn ad-free time too: 2 of an item at
        // 1800 seconds add 3600. The cast comes before the multiplication to avoid integer
        // overflow.
        for (auto& entry : entries)
            if (auto it = secondsPerItem.find(entry.unnyIdItem); it != secondsPerItem.end())
                _noAds.IncreaseNoAdsDuration(static_cast<double>(entry.Count) * it->second);
    }
    _adapter->GrantReward(info);
}

}  // namespace game
