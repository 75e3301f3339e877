// The menu's energy refill: the counter's press, the popup and its payments.
#include "engine/log.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/energy/refill_energy_popup.h"
#include "menu/shell/main_menu_manager.h"
#include "services/analytics/analytic_manager.h"

namespace game {

void MainMenuManager::CheckToShowRefillEnergy() { ShowRefillEnergyPopup(); }

void MainMenuManager::ShowRefillEnergyPopup() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    GameEnergyManager& energy = hub->EnergyManager();
    _refillEnergyPopup.SetupView(energy.Data, energy.RefillPayOption);
    _refillEnergyPopup.AnimateShow();
}

void MainMenuManager::OnRefillEnergyPopupAction(GameItemType type) {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    if (type == GameItemType::Coin) {
        auto [count, cost] = hub->EnergyManager().GetCoinRefillCountAndCost();
        auto& inventory = hub->InventoryManager();
        if (inventory.GetItemQuantity(GameItemType::Coin) < cost) {
            // Short of coins: the shop opens over the popup, which stays.
            GoToShop(true);
            return;
        }
        inventory.AddItem(GameItemType::Coin, -static_cast<int64_t>(cost));
        RefillEnergyFromPopup(count, GameItem(GameItemType::Coin, cost));
    } else if (type == GameItemType::Ads) {
        // An advert gives one unit, never all. Its reward may arrive after the
        // menu has closed: the watched unit is still granted, with no popup.
        engine::Ref<MainMenuManager> self(*this);
        hub->TryShowRV("refill_energy", [self] {
            const GameItem cost(GameItemType::Ads, 1);
            if (auto* menu = self.Get()) return menu->RefillEnergyFromPopup(1, cost);
            if (auto* h = GameManager::Instance()) {
                auto [from, to] = h->EnergyManager().AddCurrEnergy(1);
                h->GetAnalyticManager().RefillEnergy(from, to, cost);
            }
        });
    }
}

void MainMenuManager::RefillEnergyFromPopup(int count, const GameItem& cost) {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    GameEnergyManager& energy = hub->EnergyManager();
    auto [from, to] = energy.AddCurrEnergy(count);
    _refillEnergyPopup.AnimateRefill(energy.Data);
    hub->GetAnalyticManager().RefillEnergy(from, to, cost);
}

}  // namespace game
