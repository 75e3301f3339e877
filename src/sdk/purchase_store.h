#pragma once
// The platform's in-app purchase store as the game's purchase bridge sees it:
// products registered at start, a purchase per request, deliveries that stay
// pending with the store until the game confirms them, restores, and receipt
// validation. Every answer comes on a later frame. Receipts are secrets of the
// player: nothing here or in its callers logs them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace sdk {

/// `Type`: Consumable 0, NonConsumable 1, Subscription 2.
struct ProductDefinition {
    std::string Id, StoreSpecificId;
    int Type = 0;
};

/// A product as the store knows it, with the last transaction delivered for it.
struct StoreProduct {
    std::string Id, StoreSpecificId, Title, PriceText, IsoCurrencyCode;
    double Price = 0;
    int Type = 0;
    std::string TransactionId, Receipt;
    bool HasReceipt() const { return !Receipt.empty(); }
};

enum class PurchaseFailureReason : int {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
/// The member's name; "Unknown" for a number that is no member.
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

enum class InitializationFailureReason : int { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

/// What the store tells the game. `ProcessPurchase` answers whether the
/// delivery is complete (the store forgets it) or stays pending (the store
/// delivers it again at the next start until `ConfirmPendingPurchase`).
class StoreListener {
public:
    enum class Processing { Complete, Pending };
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual Processing ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class PurchaseStore : public engine::Object {
public:
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    /// The product with that id, or null (also before initialisation).
    virtual const StoreProduct* GetProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    /// Delivers every past non-consumable purchase again, then calls `done`.
    virtual void RestoreTransactions(std::function<void(bool ok)> done) = 0;
    /// Checks a receipt the store issued; `done(true)` when it is genuine and
    /// for that product and transaction.
    virtual void ValidateReceipt(const std::string& receipt, const std::string& productId,
                                 const std::string& transactionId, std::function<void(bool valid)> done) = 0;
};

namespace store {
/// The store in use; a local test store made on first use.
PurchaseStore& Get();
void Set(std::unique_ptr<PurchaseStore> store);
void Reset();
}  // namespace store

}  // namespace sdk
