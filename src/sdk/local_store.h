#pragma once
// A local purchase store for this machine. Its catalogue (titles, prices,
// currencies) is the content file store/catalogue.json; its ledger of
// transactions is store.json in the data folder, replaced atomically. A
// purchase shows a sheet marked as a test purchase; the application is paused
// while it is up, as a phone pauses for its store's dialog. Deliveries the
// game leaves pending are delivered again at the next start.
#include <map>
#include <vector>

#include "engine/json.h"
#include "sdk/purchase_store.h"

namespace sdk {

class LocalStore : public PurchaseStore {
public:
    static constexpr const char* LedgerFile = "store.json";
    /// Asks the player buy or cancel. The default shows `TestPurchaseSheet`.
    using Decider = std::function<void(const StoreProduct&, std::function<void(bool buy)>)>;
    LocalStore();
    void SetDecider(Decider decider) { _decider = std::move(decider); }

    void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) override;
    bool IsInitialized() const override { return _initialized; }
    const StoreProduct* GetProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;
    void ValidateReceipt(const std::string& receipt, const std::string& productId, const std::string& transactionId,
                         std::function<void(bool)> done) override;
    /// Transactions delivered and not yet confirmed.
    int PendingCount() const;

private:
    struct Transaction {
        std::string Id, ProductId, Token;
        bool Complete = false;
    };
    void LoadLedger();
    void SaveLedger();
    void Deliver(const Transaction& tx);
    std::string ReceiptOf(const Transaction& tx) const;
    void ShowSheet(const StoreProduct& product, std::function<void(bool)> answer);

    Decider _decider;
    StoreListener* _listener = nullptr;
    bool _initialized = false, _purchasing = false;
    std::map<std::string, StoreProduct> _products;
    std::vector<Transaction> _ledger;
    long long _serial = 0;
};

}  // namespace sdk
