#pragma once
// The player's store of items: how many of each kind are held. Amounts live in
// the preferences between runs, are mirrored to the live-ops inventory, and
// travel to the cloud as "vek_inv".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/signal.h"
#include "hub/foundation/game_item.h"
#include "liveops/inventory_service.h"
#include "services/cloud/cloud_save_client.h"

namespace game {

/// One item kind as the designers define it (content/items/inventory.json).
struct InventoryItemDef {
    GameItemType ItemType = GameItemType::None;
    int StartAmount = 0;
    std::string UnnyId;   ///< the item's id in the live-ops back end
    engine::Sprite Icon;  ///< shown by item views and the live-ops inventory
    std::string SaveKey;  ///< preference key of the stored amount; empty: not stored
};

/// Reads the item definitions from content; an unreadable entry is logged and skipped.
std::vector<InventoryItemDef> LoadInventoryItemDefs();

/// The inventory. `Initialize` before any other use. Amounts never drop below
/// 0 and saturate at the 32-bit limit. Every change raises `ItemChangedCallback`;
/// kinds with a definition are also stored and reported to the live-ops inventory.
class GameInventoryManager : public engine::Object, public IInventoryAdapter, public ICloudSaveClient {
public:
    explicit GameInventoryManager(std::vector<InventoryItemDef> definitions = {});

    void Initialize();
    int GetItemQuantity(GameItemType type) const;
    void SetItem(GameItemType type, int64_t amount);
    void AddItem(GameItemType type, int64_t amount);
    void AddItem(const std::string& unnyId, int amount);
    void RemoveItem(const std::string& unnyId, int amount) override;
    const InventoryItemDef* GetItemDefinition(const std::string& unnyId) const;
    const InventoryItemDef* GetItemDefinition(GameItemType type) const;
    const std::vector<InventoryItemDef>& Definitions() const { return _definitions; }

    std::unique_ptr<UnnyInventoryItem> CreateInventoryItem(const std::string& unnyId) override;
    engine::Signal<const std::string&, int>& OnItemAmountChangedEvent() override { return _onItemAmountChanged; }

    /// The inventory's share of the hub's item fan-out.
    void ProcessGameItems(const std::vector<GameItem>& items);
    /// One item per reward entry whose id has a definition, in order.
    std::vector<GameItem> GetGameItems(const std::vector<std::unique_ptr<UnnyInventoryItem>>& items) const;
    /// A copy of every held item, in the order kinds were first held.
    std::vector<GameItem> GetClonedGameItems() const;
    /// The held items, one per kind in the order kinds were first held
    /// (before a reward is added), for showing balances.
    const std::vector<GameItem>& ItemMap() const { return _items; }
    /// Each kind with a definition and the first of the given items of that kind.
    std::map<GameItemType, const UnnyInventoryItem*> GetUnnyItemMap(
        const std::vector<std::unique_ptr<UnnyInventoryItem>>& items) const;

    std::string CloudClientkey() const override { return "vek_inv"; }
    std::string GetCloudClientData() override;
    void ParseCloudClientData(const std::string& data) override;
    void UpdateLocalCloudSummary(CloudSaveSummary& summary) override;
    void UpdateServerCloudSummary(CloudSaveSummary& summary, const std::string& data) override;

    engine::Signal<const GameItem&> ItemChangedCallback;

private:
    GameItem* Find(GameItemType type);
    const GameItem* Find(GameItemType type) const;

    std::vector<InventoryItemDef> _definitions;
    std::vector<GameItem> _items;  // one per kind, in insertion order
    engine::Signal<const std::string&, int> _onItemAmountChanged;
};

}  // namespace game
