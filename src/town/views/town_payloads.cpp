/*
 * Builds two JSON entries and sets each on the caller's data. Data that is not yet an object is
 * replaced by an empty one first; an object keeps its other entries.
 */
#include "town/views/town_payloads.h"

#include <fmt/format.h>

#include "engine/json.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"

namespace game {

void FillTownMissionData(AddiData& addiData, int number) {
    if (!addiData.IsObject()) addiData = engine::Json::Object();
    auto mission = engine::Json::Object();
    mission.Set("mission_type", "meta");
    mission.Set("mission_name", fmt::format("{}_{}", "meta", number));
    mission.Set("mission_id", number);
    mission.Set("mission_attempt", 1);
    addiData.Set("mission_data", mission);
}

void FillTownEconomyData(AddiData& addiData, GameItemType currency, int coinSpent) {
    if (!addiData.IsObject()) addiData = engine::Json::Object();
    auto* hub = GameManager::Instance();
    auto economy = engine::Json::Object();
    // Without a game manager both balances are written as 0, while the spent coins are still the
    // number passed in.
    economy.Set("meta_currency_balance", hub ? hub->InventoryManager().GetItemQuantity(currency) : 0);
    economy.Set("coin_balance", hub ? hub->InventoryManager().GetItemQuantity(GameItemType::Coin) : 0);
    economy.Set("coin_spent", coinSpent);
    addiData.Set("economy_data", economy);
}

}  // namespace game
