// The menu's energy refill: the counter's press, the popup and its payments.
#include <algorithm>

#include "engine/log.h"
#include "hub/game_manager.h"
#include "hub/pay_flow.h"
#include "menu/energy/energy_currency_view.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/energy/refill_energy_popup.h"
#include "menu/home/home_manager.h"
#include "menu/shell/main_menu_manager.h"
#include "services/analytics/analytic_manager.h"

namespace game {

void MainMenuManager::CheckToShowRefillEnergy() { ShowRefillEnergyPopup(); }

void MainMenuManager::ShowRefillEnergyPopup() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    GameEnergyManager& energy = hub->EnergyManager();
    RefillPopup().SetupView(energy.Data, energy.RefillPayOption);
    RefillPopup().AnimateShow();
}

void MainMenuManager::OnRefillEnergyPopupAction(GameItemType type) {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    if (type != GameItemType::Coin && type != GameItemType::Ads) return;
    PayRequest request;
    int count = 1;
    GameItem cost(GameItemType::Ads, 1);
    if (type == GameItemType::Coin) {
        // Coins buy every missing unit at once.
        auto [missing, price] = hub->EnergyManager().GetCoinRefillCountAndCost();
        count = missing;
        cost = GameItem(GameItemType::Coin, price);
        request.side = PaySide::Coins;
        request.coins = price;
    } else {
        // An advert gives one unit, never all.
        request.side = PaySide::Advert;
        request.placement = "refill_energy";
    }
    // Short of coins the shop opens over the popup, which stays. An advert's
    // reward may arrive after the menu has closed: the watched unit is still
    // granted, with no popup.
    engine::Ref<MainMenuManager> self(*this);
    hub->Pay(
        request,
        [self, count, cost] {
            if (auto* menu = self.Get()) return menu->RefillEnergyFromPopup(count, cost);
            if (auto* h = GameManager::Instance()) {
                auto [from, to] = h->EnergyManager().AddCurrEnergy(count);
                h->GetAnalyticManager().RefillEnergy(from, to, cost);
            }
        },
        *this);
}

void MainMenuManager::ApplyEnergyViewRule() {
    auto* hub = GameManager::Instance();
    const bool systemOn = !hub || hub->EnergyManager().IsSystemActive();
    auto& hidden = _home.MenuDisabledGOs;
    engine::Node* counter = &_energyView;
    auto it = std::find_if(hidden.begin(), hidden.end(),
                           [counter](const engine::Ref<engine::Node>& go) { return go.Get() == counter; });
    if (systemOn && it != hidden.end()) {
        hidden.erase(it);
        counter->SetActive(true);
    } else if (!systemOn && it == hidden.end()) {
        hidden.emplace_back(*counter);
    }
}

void MainMenuManager::RefillEnergyFromPopup(int count, const GameItem& cost) {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    GameEnergyManager& energy = hub->EnergyManager();
    auto [from, to] = energy.AddCurrEnergy(count);
    RefillPopup().AnimateRefill(energy.Data);
    hub->GetAnalyticManager().RefillEnergy(from, to, cost);
}

}  // namespace game
