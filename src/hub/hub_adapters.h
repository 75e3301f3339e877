#pragma once
// Small adapters through which the hub plugs into the live-ops services and
// the cloud save: each forwards to the hub or a manager it owns.
#include "hub/foundation/item_source.h"
#include "liveops/inventory_service.h"
#include "services/balancy_manager.h"
#include "services/cloud/cloud_save_client.h"
#include "services/cloud/game_cloud_save_manager.h"

namespace game {

class GameManager;

/// The hub as the live-ops reward adapter.
class HubRewardAdapter : public IRewardAdapter {
public:
    explicit HubRewardAdapter(GameManager& hub) : _hub(hub) {}
    void GrantReward(RewardInfo& reward) override;

private:
    GameManager& _hub;
};

class GameInventoryManager;

/// The inventory as item views see it.
class HubItemSource : public IItemSource {
public:
    HubItemSource(GameManager& hub, GameInventoryManager& inventory) : _hub(hub), _inventory(inventory) {}
    bool IsReady() const override;
    bool HasDefinition(GameItemType type) const override;
    int GetItemQuantity(GameItemType type) const override;
    engine::Sprite GetItemSprite(GameItemType type) const override;
    engine::Signal<const GameItem&>& ItemChangedCallback() override;

private:
    GameManager& _hub;
    GameInventoryManager& _inventory;
};

/// The back-end bridge as the cloud-save client "vek_balancy".
class BalancyCloudClient : public ICloudSaveClient {
public:
    explicit BalancyCloudClient(BalancyManager& balancy) : _balancy(balancy) {}
    std::string CloudClientkey() const override { return BalancyManager::CloudClientkey; }
    std::string GetCloudClientData() override { return _balancy.GetCloudClientData(); }
    void ParseCloudClientData(const std::string& data) override { _balancy.ParseCloudClientData(data); }

private:
    BalancyManager& _balancy;
};

/// The cloud clients the hub registers after the inventory and main levels.
class HubCloudClients {
public:
    explicit HubCloudClients(BalancyManager& balancy) : _balancy(balancy) {}
    void RegisterWith(GameCloudSaveManager& cloud) { cloud.AddClient(_balancy); }

private:
    BalancyCloudClient _balancy;
};

}  // namespace game
