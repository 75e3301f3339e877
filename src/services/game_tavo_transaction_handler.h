#pragma once
// Lets the publisher's packages earn, spend and test the game's items by item
// name ("Coin", or the kind's number). The hub supplies the inventory calls;
// without them nothing can be earned or spent.
#include <functional>
#include <string>

#include "hub/foundation/game_item.h"
#include "sdk/tavo_game_interfaces.h"

namespace game {

struct TransactionHub {
    std::function<void(const GameItem&)> ProcessGameItem;
    std::function<int(GameItemType)> GetItemQuantity;
    std::function<void(GameItemType, int)> AddItem;
    bool Exists() const { return ProcessGameItem && GetItemQuantity && AddItem; }
};

class GameTavoTransactionHandler : public sdk::ITavoTransactionsInterface {
public:
    explicit GameTavoTransactionHandler(TransactionHub hub) : _hub(std::move(hub)) {}
    std::string TypeName() const override { return "GameTavoTransactionHandler"; }
    void Earn(const std::string& id, int amount) override;
    /// False for a negative amount, without the hub, or when the items are not there.
    bool Spend(const std::string& id, int amount) override;
    bool CanSpend(const std::string& id, int amount) override;
    static GameItem ToGameItem(const std::string& id, int amount);

private:
    TransactionHub _hub;
};

}  // namespace game
