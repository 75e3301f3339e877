/*
 * Turns item names into game items and passes earning, testing and spending on to the hub's
 * functions; if one of those is not set, Earn does nothing and the other two answer false.
 */
#include "services/game_tavo_transaction_handler.h"

namespace game {

// A name that cannot be parsed becomes GameItemType::None with the amount unchanged.
GameItem GameTavoTransactionHandler::ToGameItem(const std::string& id, int amount) {
    return GameItem(ParseGameItemType(id).value_or(GameItemType::None), amount);
}

void GameTavoTransactionHandler::Earn(const std::string& id, int amount) {
    if (_hub.Exists()) _hub.ProcessGameItem(ToGameItem(id, amount));
}

bool GameTavoTransactionHandler::CanSpend(const std::string& id, int amount) {
    if (!_hub.Exists()) return false;
    return _hub.GetItemQuantity(ToGameItem(id, amount).ItemType) >= amount;
}

bool GameTavoTransactionHandler::Spend(const std::string& id, int amount) {
    // A negative spend would add items.
    if (amount < 0 || !CanSpend(id, amount)) return false;
    _hub.AddItem(ToGameItem(id, amount).ItemType, -amount);
    return true;
}

}  // namespace game
