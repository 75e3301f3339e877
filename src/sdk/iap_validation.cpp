/*
 * Turns a store purchase into two records and one answer. The request is recorded first, then the
 * receipt goes to the store, and the store's reply decides the status, which is recorded before
 * the matching callback runs. One shared state holds the recorder and the transaction ids accepted
 * so far, so duplicates are recognised across calls until a reset clears both. The product
 * overload only builds the purchase info and hands it to the main one.
 */
#include "sdk/iap_validation.h"

#include <set>

#include "engine/app.h"

namespace sdk::IAPValidation {

namespace {
struct State : engine::Object {
    std::function<void(const std::string&, const engine::Json&)> recorder;
    std::set<std::string> validated;
};
State& Get() {
    static State state;
    return state;
}
const engine::app::ResetHook resetValidation(&Reset);
// Without a recorder the data is dropped, but validation and its callbacks go on as usual.
void Record(const std::string& event, const engine::Json& data) {
    if (Get().recorder) Get().recorder(event, data);
}
}  // namespace

void SetRecorder(std::function<void(const std::string&, const engine::Json&)> recorder) {
    Get().recorder = std::move(recorder);
}

void Reset() {
    Get().recorder = nullptr;
    Get().validated.clear();
}

void ValidateAndLog(const IAPInfo& info, const IAPGameplayInfo& gameplay, Success onSuccess, Failure onFailure,
                    const engine::Json& extra) {
    engine::Json request = engine::Json::Object();
    request.Set("productID", info.productID);
    request.Set("transactionID", info.transactionID);
    Record("iap_validation_requested", request);
    const std::string tx = info.transactionID;
    // A separate copy, so that price, currency and location stay out of the request already handed
    // to the recorder.
    engine::Json logged = request.Clone();
    logged.Set("price", info.localizedPrice);
    logged.Set("currency", info.isoCurrencyCode);
    logged.Set("location", gameplay.PurchaseLocation);
    if (!extra.IsNull()) logged.Set("extra", extra);
    // The reply may come after this call has returned, so the lambda holds copies and never the
    // reference parameters.
    store::Get().ValidateReceipt(info.receipt, info.productID, info.transactionID,
                                 [tx, logged, onSuccess, onFailure](bool valid) {
                                     ValidationStatus status = ValidationStatus::Accepted;
                                     // The id is stored only when the receipt is valid, so a
                                     // failed attempt does not use it up: T1 failing, then passing
                                     // twice, gives Failed, Accepted, Duplicate.
                                     if (!valid)
                                         status = ValidationStatus::Failed;
                                     else if (!Get().validated.insert(tx).second)
                                         status = ValidationStatus::Duplicate;
                                     engine::Json result = logged.Clone();
                                     result.Set("status", static_cast<int>(status));
                                     Record("iap_purchase", result);
                                     if (status == ValidationStatus::Accepted) {
                                         if (onSuccess) onSuccess();
                                     } else if (onFailure) {
                                         onFailure(status);
                                     }
                                 });
}

void ValidateAndLog(const StoreProduct& product, const IAPGameplayInfo& gameplay, Success onSuccess, Failure onFailure,
                    const engine::Json& extra) {
    // The values are matched to the fields by position, and several neighbours are strings, so
    // reordering the fields of IAPInfo would mix them up without a compile error.
    IAPInfo info{product.TransactionId,
                 product.StoreSpecificId.empty() ? product.Id : product.StoreSpecificId,
                 product.Receipt,
                 product.IsoCurrencyCode,
                 product.Price,
                 product.Title,
                 static_cast<LoggedProductType>(product.Type)};
    // The store's own id is what its ledger knows.
    info.productID = product.Id;
    ValidateAndLog(info, gameplay, std::move(onSuccess), std::move(onFailure), extra);
}

}  // namespace sdk::IAPValidation
