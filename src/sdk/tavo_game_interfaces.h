#pragma once
// The registry through which the publisher's packages reach the game's
// transactions, adverts, purchases and storage, and the typed key-value
// storage facade over it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace sdk {

/// Scopes the completion callback of the game interfaces.
struct ITavoGameInterface {
    using OnCompleteHandler = std::function<void(bool success)>;
    virtual ~ITavoGameInterface() = default;
    /// The type's name, for the registry's log lines.
    virtual std::string TypeName() const = 0;
};

/// What the packages may earn and spend of the game's resources (item names).
struct ITavoTransactionsInterface : ITavoGameInterface {
    virtual void Earn(const std::string& id, int amount) = 0;
    virtual bool Spend(const std::string& id, int amount) = 0;
    virtual bool CanSpend(const std::string& id, int amount) = 0;
    /// The screen object that shows that resource; none by default.
    virtual engine::Node* GetDisplayView(const std::string& id) { return nullptr; }
};

struct ITavoAdsInterface : ITavoGameInterface {
    virtual void ShowRewardedAd(const std::string& placement, OnCompleteHandler onComplete) = 0;
    virtual bool IsRewardedReady() = 0;
};

struct ITavoPurchasesInterface : ITavoGameInterface {
    virtual void Purchase(const std::string& productId, OnCompleteHandler onComplete) = 0;
    virtual std::string GetLocalizedPrice(const std::string& productId) = 0;
};

struct ITavoStorageInterface : ITavoGameInterface {
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int GetInt(const std::string& key, int fallback) = 0;
    virtual float GetFloat(const std::string& key, float fallback) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

/// A reward of the publisher's packages: an item name and an amount.
struct Reward {
    std::string id;
    int amount = 0;
};

/// The registry. Asking for transactions or adverts before one is registered
/// throws `std::logic_error` (a programming error of the calling package);
/// storage falls back to the engine preferences. Main thread only.
class TavoGameInterfaces {
public:
    static ITavoTransactionsInterface& Transactions();
    static ITavoAdsInterface& Ads();
    static ITavoPurchasesInterface* Purchases();
    static ITavoStorageInterface& Storage();
    /// Replaces any earlier one, with a warning naming both types.
    static void SetTransactionsInterface(std::shared_ptr<ITavoTransactionsInterface> transactions);
    static void SetAdsInterface(std::shared_ptr<ITavoAdsInterface> ads);
    static void SetPurchasesInterface(std::shared_ptr<ITavoPurchasesInterface> purchases);
    static void SetStorageInterface(std::shared_ptr<ITavoStorageInterface> storage);
    static bool HasTransactions();
    /// Empties every slot (tests).
    static void Reset();
};

/// Earns a reward through a transactions interface.
void Earn(ITavoTransactionsInterface& transactions, const Reward& reward);

/// Typed key-value storage; every call goes to `TavoGameInterfaces::Storage()`.
namespace TavoStorage {
int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key, float fallback = 0);
void SetFloat(const std::string& key, float value);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void Save();
}  // namespace TavoStorage

}  // namespace sdk
