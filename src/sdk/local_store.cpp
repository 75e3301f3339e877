/*
 * Plays the part of a payment store on this machine: products come from a catalogue asset, a test
 * sheet or a preset outcome decides each purchase, and paid transactions go into a ledger file. A
 * purchase runs from InitiatePurchase through the decider to the ledger and then through Deliver
 * to the listener. It stays pending until the listener completes it or ConfirmPendingPurchase is
 * called, and pending ones are delivered again at the next Initialize. Initialize must come first,
 * since it supplies the listener, the products and the ledger.
 */
#include "sdk/local_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/enum_names.h"
#include "engine/files.h"
#include "engine/global_slot.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "sdk/state_file.h"
#include "sdk/store_switch.h"
#include "sdk/test_purchase_sheet.h"

namespace sdk {

namespace {
constexpr engine::EnumName<PurchaseFailureReason> kFailureReasons[] = {
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"}};
}  // namespace

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    auto name = engine::NameOf(kFailureReasons, reason);
    // A value that is not in the table is reported as "Unknown" instead of an empty name.
    return name.empty() ? "Unknown" : name;
}

LocalStore::LocalStore() {
    // The default decider asks the player through the sheet. InitiatePurchase bypasses it when the
    // playtest switch holds a fixed outcome.
    _decider = [this](const StoreProduct& product, std::function<void(bool)> answer) {
        ShowSheet(product, std::move(answer));
    };
}

void LocalStore::ShowSheet(const StoreProduct& product, std::function<void(bool)> answer) {
    // Over the shown scene's interface; a scene change under it counts as a cancel.
    engine::Scene* scene = engine::scenes::Current();
    // Without a current scene the sheet hangs under the persistent node instead.
    engine::Node& parent = scene ? static_cast<engine::Node&>(scene->GetCanvas()) : engine::scenes::Persistent();
    parent.Add<TestPurchaseSheet>(product, std::move(answer));
}

void LocalStore::Initialize(std::vector<ProductDefinition> products, StoreListener& listener) {
    // Only the address is kept, so the listener must live for as long as the store may call it.
    _listener = &listener;
    engine::app::Later(*this, [this, products = std::move(products)] {
        engine::Json file;
        engine::assets::ReadJson("store", "catalogue", file);
        engine::Json catalogue = file["products"];
        _products.clear();
        for (auto& def : products) {
            for (size_t i = 0; i < catalogue.Size(); ++i) {
                engine::Json entry = catalogue[i];
                // An entry fits by either the store's id or the game's own id. The scan goes on
                // after a match, so of two fitting entries the later one stands.
                if (entry["Id"].AsString() != def.StoreSpecificId && entry["Id"].AsString() != def.Id) continue;
                StoreProduct p;
                p.Id = def.Id;
                p.StoreSpecificId = def.StoreSpecificId;
                p.Type = def.Type;
                p.Title = entry["Title"].AsString(def.Id);
                p.Price = entry["Price"].AsDouble();
                p.IsoCurrencyCode = entry["Currency"].AsString("USD");
                // The fallback text is built from the amount and currency: 3.5 with EUR gives
                // "3.50 EUR".
                p.PriceText = entry["PriceText"].AsString(fmt::format("{:.2f} {}", p.Price, p.IsoCurrencyCode));
                _products[def.Id] = p;
            }
            if (!_products.count(def.Id))
                engine::log::Warning(fmt::format("Store: product {} is not in the catalogue", def.Id));
        }
        // Initialisation fails only when no product at all was found; with some missing, the store
        // opens with the rest, each gap having been logged.
        if (_products.empty()) {
            _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        // The flag and the ledger come before OnInitialized, because the listener may call
        // GetProduct from there, which returns null until the flag is set, or confirm a
        // transaction, which needs the ledger.
        _initialized = true;
        LoadLedger();
        _listener->OnInitialized();
        // What was paid for and never confirmed is delivered again.
        auto pending = _ledger;
        // The loop walks a copy, as Deliver hands control to the listener and may mark entries in
        // _ledger on the way.
        for (auto& tx : pending)
            if (!tx.Complete && _products.count(tx.ProductId)) Deliver(tx);
    });
}

// The pointer leads into the product table, so Deliver's changes to the transaction id and receipt
// show through it. A new Initialize clears the table and ends its life.
const StoreProduct* LocalStore::GetProduct(const std::string& id) const {
    if (!_initialized) return nullptr;
    auto it = _products.find(id);
    return it == _products.end() ? nullptr : &it->second;
}

void LocalStore::InitiatePurchase(const std::string& id) {
    // Refusals are deferred as well, so the listener is never called from inside InitiatePurchase.
    // The product is captured by value because the caller's one is gone by then.
    auto fail = [this](StoreProduct product, PurchaseFailureReason reason) {
        engine::app::Later(*this, [this, product, reason] {
            if (_listener) _listener->OnPurchaseFailed(product, reason);
        });
    };
    const StoreProduct* product = GetProduct(id);
    // For an id without a product, the failure carries a blank product with just the id, so the
    // listener can still tell what was asked for.
    StoreProduct unknown;
    unknown.Id = id;
    if (!_initialized) return fail(unknown, PurchaseFailureReason::PurchasingUnavailable);
    if (!product) return fail(unknown, PurchaseFailureReason::ProductUnavailable);
    // One purchase at a time: the flag stays set until the deferred outcome below has run.
    if (_purchasing) return fail(*product, PurchaseFailureReason::ExistingPurchasePending);
    // The playtest switch answers for the player when it has been thrown.
    const store::Outcome outcome = store::GetOutcome();
    if (outcome == store::Outcome::Fail) return fail(*product, PurchaseFailureReason::PaymentDeclined);
    Decider decide = _decider;
    // With a preset outcome the sheet is replaced by a decider that answers at once, so Ok runs
    // through the same ledger and delivery steps as a real choice.
    if (outcome != store::Outcome::Ask)
        decide = [buy = outcome == store::Outcome::Ok](const StoreProduct&, std::function<void(bool)> answer) {
            answer(buy);
        };
    // The flag and the pause must be set before decide, since a preset decider answers within the
    // call. Paused afterwards, the app would miss its own resume.
    _purchasing = true;
    const bool app = engine::app::Exists();
    if (app) engine::app::Get().SetPaused(true);
    // The answer can come long after this call, when the store may have been replaced; the
    // reference lets the callback notice that and stop.
    engine::Ref<LocalStore> self(this);
    decide(*product, [self, id, app](bool buy) {
        if (!self) return;
        if (app && engine::app::Exists()) engine::app::Get().SetPaused(false);
        engine::app::Later(*self, [self, id, buy] {
            if (!self) return;
            // Released before the listener is told, so it can start the next purchase from inside
            // its callback.
            self->_purchasing = false;
            StoreProduct p = self->_products[id];
            if (!buy) {
                if (self->_listener) self->_listener->OnPurchaseFailed(p, PurchaseFailureReason::UserCancelled);
                return;
            }
            // The mask keeps the low 32 bits, so the random part has exactly eight hex digits:
            // serial 4 and a random part of 42 give "test-5-0000002a". The token goes into the
            // receipt and is what ValidateReceipt compares; the final false marks the transaction
            // as unconfirmed.
            Transaction tx{fmt::format("test-{}-{:08x}", ++self->_serial, engine::random::Get().Next() & 0xffffffffu),
                           id, fmt::format("{:016x}", engine::random::Get().Next()), false};
            self->_ledger.push_back(tx);
            self->SaveLedger();  // paid: on record before the game hears of it
            self->Deliver(tx);
        });
    });
}

// Used for new, pending and restored transactions alike. Without a listener or a matching product
// it returns quietly and the ledger entry stays as it was, so an unconfirmed one can still be
// delivered by a later Initialize.
void LocalStore::Deliver(const Transaction& tx) {
    if (!_listener) return;
    auto it = _products.find(tx.ProductId);
    if (it == _products.end()) return;
    it->second.TransactionId = tx.Id;
    it->second.Receipt = ReceiptOf(tx);
    // The listener gets a copy, so nothing it does to the product table during the call can change
    // the object it is handling.
    StoreProduct delivered = it->second;
    // Any other answer than Complete leaves the transaction pending until the game confirms it.
    // For a restored one, already complete, the confirmation changes nothing.
    if (_listener->ProcessPurchase(delivered) == StoreListener::Processing::Complete) ConfirmPendingPurchase(tx.Id);
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    // An unknown or already confirmed id leaves the ledger alone and writes no file, so confirming
    // twice does no harm.
    for (auto& tx : _ledger)
        if (tx.Id == transactionId && !tx.Complete) {
            tx.Complete = true;
            SaveLedger();
        }
}

int LocalStore::PendingCount() const {
    return static_cast<int>(std::count_if(_ledger.begin(), _ledger.end(), [](auto& t) { return !t.Complete; }));
}

// The result passed to done says whether the store was initialised, not whether anything was
// restored: an empty ledger still gives true.
void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    engine::app::Later(*this, [this, done = std::move(done)] {
        if (_initialized)
            for (auto tx : _ledger)
                if (tx.Complete && _products.count(tx.ProductId) && _products[tx.ProductId].Type == 1) Deliver(tx);
        if (done) done(_initialized);
    });
}

// ValidateReceipt reads TransactionID, ProductID and Payload back from this text, so those names
// must stay the same in both.
std::string LocalStore::ReceiptOf(const Transaction& tx) const {
    engine::Json receipt = engine::Json::Object();
    receipt.Set("Store", "LocalTestStore");
    receipt.Set("TransactionID", tx.Id);
    receipt.Set("ProductID", tx.ProductId);
    receipt.Set("Payload", tx.Token);
    return receipt.Dump();
}

void LocalStore::ValidateReceipt(const std::string& receipt, const std::string& productId,
                                 const std::string& transactionId, std::function<void(bool)> done) {
    engine::Json r = engine::Json::Parse(receipt);
    const std::string tx = r["TransactionID"].AsString(), token = r["Payload"].AsString();
    const std::string product = r["ProductID"].AsString();
    bool valid = false;
    // Id, token and product must all match within one ledger entry; parts taken from two entries
    // do not add up to a valid receipt. Confirmed and pending entries both count.
    for (auto& t : _ledger)
        if (t.Id == tx && t.Token == token && t.ProductId == product) valid = true;
    // An empty id argument skips its comparison. A genuine receipt for product "a" checked against
    // "b" is still refused.
    valid = valid && (productId.empty() || productId == product) && (transactionId.empty() || transactionId == tx);
    engine::app::Later(*this, [valid, done = std::move(done)] {
        if (done) done(valid);
    });
}

void LocalStore::LoadLedger() {
    _ledger.clear();
    engine::Json root;
    if (!ReadStateFile(LedgerFile, "Store", root)) return;
    engine::Json list = root["transactions"];
    // A ledger of another shape than written is read as empty, and said so.
    const engine::Json serial = root["serial"];
    // Missing members are accepted, but a wrong kind in either one drops the whole ledger, since
    // serial and transactions belong together.
    if ((!serial.IsNull() && !serial.IsInteger()) || (!list.IsNull() && !list.IsArray())) {
        engine::log::Error(
            fmt::format("Store: {} holds values of the wrong kind; the ledger starts empty", LedgerFile));
        _serial = 0;
        return;
    }
    _serial = serial.AsInt64();
    // Transaction ids count up from the serial: one that cannot count up is broken.
    constexpr int64_t MaxSerial = int64_t{1} << 53;
    // Out-of-range values are pulled to the nearest bound: -3 becomes 0, and the next purchase is
    // then numbered 1.
    if (_serial < 0 || _serial > MaxSerial) {
        engine::log::Error(fmt::format("Store: {} holds a serial out of range ({})", LedgerFile, _serial));
        _serial = std::clamp<int64_t>(_serial, 0, MaxSerial);
    }
    for (size_t i = 0; i < list.Size(); ++i)
        _ledger.push_back({list[i]["Id"].AsString(), list[i]["ProductId"].AsString(), list[i]["Token"].AsString(),
                           list[i]["Complete"].AsBool()});
}

// Writes the full ledger each time, confirmed entries included, because restoring and receipt
// checks depend on them.
void LocalStore::SaveLedger() {
    engine::Json root = engine::Json::Object();
    root.Set("serial", _serial);
    engine::Json list = engine::Json::Array();
    for (auto& t : _ledger) {
        engine::Json j = engine::Json::Object();
        j.Set("Id", t.Id);
        j.Set("ProductId", t.ProductId);
        j.Set("Token", t.Token);
        j.Set("Complete", t.Complete);
        list.Push(j);
    }
    root.Set("transactions", list);
    SaveStateFile(LedgerFile, "Store", "the ledger", root);
}

namespace store {
namespace {
const engine::app::ResetHook resetStore(&Reset);
constexpr auto Current = engine::GlobalSlot<PurchaseStore>;
}  // namespace
PurchaseStore& Get() { return engine::GlobalInstance<PurchaseStore, LocalStore>(); }
// Replacing the store destroys the one held before, so a reference obtained from Get must not be
// kept across Set or Reset.
void Set(std::unique_ptr<PurchaseStore> s) { Current() = std::move(s); }
void Reset() { Current().reset(); }
}  // namespace store

}  // namespace sdk
