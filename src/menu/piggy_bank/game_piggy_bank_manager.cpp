/*
 * Gives the shared cycle service what is special to the piggy bank: its target, its analytics
 * events and the item that fills it.
 */
#include "menu/piggy_bank/game_piggy_bank_manager.h"

#include "hub/foundation/game_item_list.h"
#include "services/analytics/analytic_manager.h"

namespace game {

bool GamePiggyBankManager::RefreshPiggyBankData() {
    // The argument goes unused: the target is the same whatever number is passed.
    return RefreshStoredCycle([this](int32_t) { return _targetValue; },
                              [](AnalyticManager& analytics, const PiggyBankData& d) { analytics.StartPiggyBank(d); });
}

void GamePiggyBankManager::ProcessGameItems(const std::vector<GameItem>& items) {
    // A list without piggy coins stores nothing and sends no event.
    if (auto* coin = GameItemExtension::GetGameItem(items, GameItemType::PiggyBankCoin))
        AddPiggyBankValue(coin->IntValue);
}

void GamePiggyBankManager::SetPiggyBankValue(int value) {
    StoreValue(value,
               [](AnalyticManager& analytics, const PiggyBankData& d, int old) { analytics.FillPiggyBank(d, old); });
}

}  // namespace game
