/*
 * Keeps one amount per item kind and carries each change to listeners, the preferences and the
 * live-ops inventory. Initialize builds the held items from the definitions and stored amounts;
 * after that, adding, removing, rewards and cloud loads all end in SetItem, the one place that
 * limits, stores and announces an amount. The definitions link a kind to its live-ops id and its
 * save key, and where two match a lookup, the first wins. The cloud text uses the same save keys
 * as the preferences.
 */
#include "hub/inventory/game_inventory_manager.h"

#include <fmt/format.h>

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/saturating.h"

namespace game {

namespace {

/// Reads a member as an integer only when it is a number: a cloud text with a
/// word where a count belongs must not zero the player's balance.
bool ReadNumber(const engine::Json& object, const std::string& key, int32_t& out) {
    engine::Json value = object[key];
    // On false, out is left untouched, so callers can tell a missing count from a real 0.
    if (!value.IsNumber()) return false;
    out = SaturateInt32(value.AsInt64());
    return true;
}

// Text that is not a JSON object becomes an empty one, in which no key holds a number, so a bad
// cloud text changes no balance.
engine::Json ParseObject(const std::string& text) {
    engine::Json json = engine::Json::Parse(text);
    return json.IsObject() ? json : engine::Json::Object();
}

}  // namespace

std::vector<InventoryItemDef> LoadInventoryItemDefs() {
    std::vector<InventoryItemDef> out;
    engine::Json json;
    // An unreadable file gives an empty list, not a failure: a manager built from it starts with
    // no items, yet SetItem can still add kinds.
    if (!engine::assets::ReadJson("items", "inventory", json)) {
        engine::log::Error("Inventory: content/items/inventory.json is missing");
        return out;
    }
    engine::Json list = json["definitions"];
    for (size_t i = 0; i < list.Size(); ++i) {
        engine::Json entry = list[i];
        auto type = ParseGameItemType(entry["itemType"].AsString());
        if (!type) {
            engine::log::Error(fmt::format("Inventory: definition {} has an unknown item type", i));
            continue;
        }
        InventoryItemDef def;
        def.ItemType = *type;
        def.StartAmount = entry["startAmount"].AsInt();
        def.UnnyId = entry["unnyId"].AsString();
        def.Icon = engine::Sprite::Named(entry["icon"].AsString());
        def.SaveKey = entry["saveKey"].AsString();
        out.push_back(std::move(def));
    }
    return out;
}

GameInventoryManager::GameInventoryManager(std::vector<InventoryItemDef> definitions)
    : _definitions(std::move(definitions)) {}

// Rebuilds from scratch and raises no signals. On a second call, kinds without a save key fall
// back to their start amount and kinds without a definition are dropped.
void GameInventoryManager::Initialize() {
    _items.clear();
    for (const InventoryItemDef& def : _definitions) {
        if (Find(def.ItemType)) continue;  // the first definition of a kind wins
        int amount = def.StartAmount;
        // Asking HasKey keeps a stored 0 distinct from nothing stored: with a start amount of 3, a
        // player who spent them all still has 0 on the next run.
        if (!def.SaveKey.empty() && engine::prefs::HasKey(def.SaveKey)) amount = engine::prefs::GetInt(def.SaveKey);
        _items.emplace_back(def.ItemType, amount);
    }
}

// The pointer leads into _items, so adding a new kind may invalidate it; don't keep it across
// SetItem or a signal.
GameItem* GameInventoryManager::Find(GameItemType type) {
    for (GameItem& item : _items)
        if (item.ItemType == type) return &item;
    return nullptr;
}

const GameItem* GameInventoryManager::Find(GameItemType type) const {
    for (const GameItem& item : _items)
        if (item.ItemType == type) return &item;
    return nullptr;
}

int GameInventoryManager::GetItemQuantity(GameItemType type) const {
    const GameItem* item = Find(type);
    return item ? item->IntValue : 0;
}

void GameInventoryManager::SetItem(GameItemType type, int64_t amount) {
    // -5 becomes 0 and 3000000000 becomes 2147483647. The signals below are raised even when the
    // amount stays the same.
    int32_t value = SaturateInt32(amount < 0 ? 0 : amount);
    GameItem* item = Find(type);
    if (item)
        item->IntValue = value;
    else
        _items.emplace_back(type, value);
    GameItem changed = *Find(type);  // listeners may add kinds while they run
    // Raised before the definition check, so kinds without a definition are announced too, and
    // before the preference is written, so listeners should use the item they are given.
    ItemChangedCallback.Emit(changed);

    const InventoryItemDef* def = GetItemDefinition(type);
    if (!def) return;
    if (!def->SaveKey.empty()) engine::prefs::SetInt(def->SaveKey, value);
    _onItemAmountChanged.Emit(def->UnnyId, value);
}

void GameInventoryManager::AddItem(GameItemType type, int64_t amount) {
    // The sum is made in 64 bits, so 2147483647 plus 1 saturates instead of wrapping. Taking 8
    // from 5 gives 0 without an error, so a caller that needs the full price must check the
    // quantity first.
    SetItem(type, static_cast<int64_t>(GetItemQuantity(type)) + amount);
}

void GameInventoryManager::AddItem(const std::string& unnyId, int amount) {
    if (const InventoryItemDef* def = GetItemDefinition(unnyId)) AddItem(def->ItemType, amount);
}

void GameInventoryManager::RemoveItem(const std::string& unnyId, int amount) {
    // Widened before negation, since the lowest int has no positive counterpart in 32 bits. An
    // unknown id is ignored.
    if (const InventoryItemDef* def = GetItemDefinition(unnyId)) AddItem(def->ItemType, -static_cast<int64_t>(amount));
}

const InventoryItemDef* GameInventoryManager::GetItemDefinition(const std::string& unnyId) const {
    for (const InventoryItemDef& def : _definitions)
        if (def.UnnyId == unnyId) return &def;
    return nullptr;
}

const InventoryItemDef* GameInventoryManager::GetItemDefinition(GameItemType type) const {
    for (const InventoryItemDef& def : _definitions)
        if (def.ItemType == type) return &def;
    return nullptr;
}

// Never returns null: an unknown id or a kind not held gives an item with that id, amount 0 and an
// empty sprite.
std::unique_ptr<UnnyInventoryItem> GameInventoryManager::CreateInventoryItem(const std::string& unnyId) {
    const InventoryItemDef* def = GetItemDefinition(unnyId);
    if (def && Find(def->ItemType))
        return std::make_unique<UnnyInventoryItem>(unnyId, GetItemQuantity(def->ItemType), def->Icon);
    return std::make_unique<UnnyInventoryItem>(unnyId, 0, engine::Sprite());
}

void GameInventoryManager::ProcessGameItems(const std::vector<GameItem>& items) {
    // Entries are applied one by one, so Coin 5 and Coin 10 add 15 but announce two changes.
    for (const GameItem& item : items) AddItem(item.ItemType, item.IntValue);
}

std::vector<GameItem> GameInventoryManager::GetGameItems(
    const std::vector<std::unique_ptr<UnnyInventoryItem>>& items) const {
    std::vector<GameItem> out;
    for (const auto& entry : items)
        if (const InventoryItemDef* def = GetItemDefinition(entry->UnnyId()))
            out.emplace_back(def->ItemType, entry->Amount());
    return out;
}

std::map<GameItemType, const UnnyInventoryItem*> GameInventoryManager::GetUnnyItemMap(
    const std::vector<std::unique_ptr<UnnyInventoryItem>>& items) const {
    std::map<GameItemType, const UnnyInventoryItem*> out;
    for (const auto& entry : items)
        if (const InventoryItemDef* def = entry ? GetItemDefinition(entry->UnnyId()) : nullptr)
            out.emplace(def->ItemType, entry.get());
    return out;
}

std::vector<GameItem> GameInventoryManager::GetClonedGameItems() const { return _items; }

std::string GameInventoryManager::GetCloudClientData() {
    engine::Json json = engine::Json::Object();
    for (const InventoryItemDef& def : _definitions)
        if (!def.SaveKey.empty() && !json.Has(def.SaveKey)) json.Set(def.SaveKey, GetItemQuantity(def.ItemType));
    return json.Dump();
}

void GameInventoryManager::ParseCloudClientData(const std::string& data) {
    engine::Json json = ParseObject(data);
    for (const InventoryItemDef& def : _definitions) {
        int32_t amount = 0;
        // Going through SetItem also stores and announces the loaded amount. Kinds whose key is
        // absent or not a number keep their balance.
        if (!def.SaveKey.empty() && ReadNumber(json, def.SaveKey, amount)) SetItem(def.ItemType, amount);
    }
}

void GameInventoryManager::UpdateLocalCloudSummary(CloudSaveSummary& summary) {
    summary.Coin = GetItemQuantity(GameItemType::Coin);
}

void GameInventoryManager::UpdateServerCloudSummary(CloudSaveSummary& summary, const std::string& data) {
    const InventoryItemDef* coin = GetItemDefinition(GameItemType::Coin);
    if (!coin || coin->SaveKey.empty()) return;
    int32_t amount = 0;
    // Only the summary is filled in; the held coins stay as they are. Without a usable number,
    // summary.Coin keeps its earlier value.
    if (ReadNumber(ParseObject(data), coin->SaveKey, amount)) summary.Coin = amount;
}

}  // namespace game
