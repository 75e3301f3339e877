/*
 * Holds the game's implementations of the transactions, ads, purchases and storage interfaces in
 * one set of shared slots and hands them to the SDK packages on request. What an empty slot means
 * differs: transactions and ads throw, purchases gives null, and storage falls back to the engine
 * preferences. The game should therefore register transactions and ads before anything asks for
 * them. The TavoStorage functions are shortcuts that go through the storage slot on each call.
 */
#include "sdk/tavo_game_interfaces.h"

#include <stdexcept>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace sdk {

namespace {
/// The storage used when the game registers none: the engine preferences.
class PrefsStorage : public ITavoStorageInterface {
public:
    // The reported name is a fixed text and differs from the C++ class name.
    std::string TypeName() const override { return "PlayerPrefsStorage"; }
    void SetInt(const std::string& key, int value) override { engine::prefs::SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override { engine::prefs::SetFloat(key, value); }
    void SetString(const std::string& key, const std::string& value) override { engine::prefs::SetString(key, value); }
    int GetInt(const std::string& key, int fallback) override { return engine::prefs::GetInt(key, fallback); }
    float GetFloat(const std::string& key, float fallback) override { return engine::prefs::GetFloat(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        return engine::prefs::GetString(key, fallback);
    }
    void DeleteKey(const std::string& key) override { engine::prefs::DeleteKey(key); }
    bool HasKey(const std::string& key) override { return engine::prefs::HasKey(key); }
    // Works on the engine preferences themselves, where TavoCore also keeps the player id and the
    // install version, and not on a separate area for this storage.
    void DeleteAll() override { engine::prefs::DeleteAll(); }
    void Save() override { engine::prefs::Flush(); }
};

// A null pointer means nothing is registered. The slots share ownership with the game, so an
// implementation lives at least as long as it stays in its slot.
struct Slots {
    std::shared_ptr<ITavoTransactionsInterface> transactions;
    std::shared_ptr<ITavoAdsInterface> ads;
    std::shared_ptr<ITavoPurchasesInterface> purchases;
    std::shared_ptr<ITavoStorageInterface> storage;
};
Slots& Get() {
    static Slots slots;
    return slots;
}
// Assigning an empty set releases the held implementations, including a fallback storage that was
// made on demand.
void ResetSlots() { Get() = Slots{}; }
const engine::app::ResetHook resetSlots(&ResetSlots);
}  // namespace

// The reference is borrowed from the slot: keep it no longer than the registration, since setting
// another interface or a reset may destroy the object behind it.
ITavoTransactionsInterface& TavoGameInterfaces::Transactions() {
    if (!Get().transactions)
        throw std::logic_error(
            "The calling package requires a transactions interface. Call TavoGameInterfaces.SetTransactionsInterface.");
    return *Get().transactions;
}

ITavoAdsInterface& TavoGameInterfaces::Ads() {
    if (!Get().ads)
        throw std::logic_error(
            "The calling package requires an ads interface. Call TavoGameInterfaces.SetAdsInterface.");
    return *Get().ads;
}

// Purchases are optional, so callers have to test the pointer before they use it.
ITavoPurchasesInterface* TavoGameInterfaces::Purchases() { return Get().purchases.get(); }

ITavoStorageInterface& TavoGameInterfaces::Storage() {
    // The fallback is stored in the slot, so the message appears once and later calls reuse the
    // same object. Registering null storage empties the slot, and the next use makes a fallback
    // again.
    if (!Get().storage) {
        engine::log::Info("No storage interface set: using the preferences");
        Get().storage = std::make_shared<PrefsStorage>();
    }
    return *Get().storage;
}

void TavoGameInterfaces::SetTransactionsInterface(std::shared_ptr<ITavoTransactionsInterface> transactions) {
    auto& slot = Get().transactions;
    // The name is read before the pointer is moved into the slot, and null is allowed: it clears
    // the registration, after which Transactions throws again.
    const std::string newName = transactions ? transactions->TypeName() : "null";
    // A second registration is reported but still takes effect. The warning has to come before the
    // assignment because it asks the old object for its name.
    if (slot)
        engine::log::Warning(
            "Transaction interface has already been set. TavoGameInterfaces.SetTransactionsInterface should be called "
            "only once. Switching from a " +
            slot->TypeName() + " to a " + newName + " interface.");
    engine::log::Info("Setting transactions interface to " + newName);
    slot = std::move(transactions);
}

void TavoGameInterfaces::SetAdsInterface(std::shared_ptr<ITavoAdsInterface> ads) { Get().ads = std::move(ads); }
void TavoGameInterfaces::SetPurchasesInterface(std::shared_ptr<ITavoPurchasesInterface> purchases) {
    Get().purchases = std::move(purchases);
}
// Replaces the storage for later calls only; values written through the previous one are not
// carried over.
void TavoGameInterfaces::SetStorageInterface(std::shared_ptr<ITavoStorageInterface> storage) {
    Get().storage = std::move(storage);
}
bool TavoGameInterfaces::HasTransactions() { return Get().transactions != nullptr; }
void TavoGameInterfaces::Reset() { Get() = Slots{}; }

// Uses the interface it is given and not the registered slot, so it works without any
// registration.
void Earn(ITavoTransactionsInterface& transactions, const Reward& reward) {
    transactions.Earn(reward.id, reward.amount);
}

namespace TavoStorage {
// This and the functions below look the storage up anew each time, so a newly registered one is
// used from the next call. The first call may itself create the fallback.
int GetInt(const std::string& key, int fallback) { return TavoGameInterfaces::Storage().GetInt(key, fallback); }
void SetInt(const std::string& key, int value) { TavoGameInterfaces::Storage().SetInt(key, value); }
float GetFloat(const std::string& key, float fallback) { return TavoGameInterfaces::Storage().GetFloat(key, fallback); }
void SetFloat(const std::string& key, float value) { TavoGameInterfaces::Storage().SetFloat(key, value); }
std::string GetString(const std::string& key, const std::string& fallback) {
    return TavoGameInterfaces::Storage().GetString(key, fallback);
}
void SetString(const std::string& key, const std::string& value) {
    TavoGameInterfaces::Storage().SetString(key, value);
}
bool HasKey(const std::string& key) { return TavoGameInterfaces::Storage().HasKey(key); }
void DeleteKey(const std::string& key) { TavoGameInterfaces::Storage().DeleteKey(key); }
// With the fallback storage this flushes the engine preferences; a registered storage decides for
// itself what saving means.
void Save() { TavoGameInterfaces::Storage().Save(); }
}  // namespace TavoStorage

}  // namespace sdk
