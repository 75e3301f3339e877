#pragma once
// The publisher analytics records that say what an event spent or received.
// The analytics facade that sends them is built on top of these.
#include <string>
#include <vector>

namespace sdk {

/// One non-currency thing (a booster, a pass). `itemType` may be empty.
struct Item {
    int itemAmount = 0;
    std::string itemName;
    std::string itemType;
    Item() = default;
    Item(std::string name, int amount) : itemAmount(amount), itemName(std::move(name)) {}
    Item(std::string name, std::string type, int amount)
        : itemAmount(amount), itemName(std::move(name)), itemType(std::move(type)) {}
    bool operator==(const Item&) const = default;
};

/// One in-game currency amount ("soft", "hard", "meta").
struct VirtualCurrency {
    int virtualCurrencyAmount = 0;
    std::string virtualCurrencyName;
    std::string virtualCurrencyType;
    VirtualCurrency() = default;
    VirtualCurrency(std::string name, std::string type, int amount)
        : virtualCurrencyAmount(amount), virtualCurrencyName(std::move(name)), virtualCurrencyType(std::move(type)) {}
    bool operator==(const VirtualCurrency&) const = default;
};

/// Real money; the game never fills it.
struct RealCurrency {
    std::string realCurrencyType;
    int realCurrencyAmount = 0;
    bool operator==(const RealCurrency&) const = default;
};

/// What an event spent or received. Empty stands for nothing.
struct Product {
    std::vector<Item> items;
    RealCurrency realCurrency;
    std::vector<VirtualCurrency> virtualCurrencies;
    bool Empty() const { return items.empty() && virtualCurrencies.empty(); }
    bool operator==(const Product&) const = default;
};

}  // namespace sdk
