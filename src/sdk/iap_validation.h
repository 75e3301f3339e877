#pragma once
// The publisher's receipt validation: checks a store purchase and logs it to
// the publisher analytics. The receipt itself is never logged.
#include <functional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "sdk/purchase_store.h"
#include "sdk/tavo_analytics_records.h"

namespace sdk {

enum class LoggedProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2, Unknown = 3 };

struct IAPInfo {
    std::string transactionID, productID, receipt, isoCurrencyCode;
    double localizedPrice = 0;
    std::string localizedTitle;
    LoggedProductType productType = LoggedProductType::Unknown;
};

struct IAPGameplayInfo {
    std::vector<Item> ReceivedItems;
    std::vector<VirtualCurrency> ReceivedCurrencies;
    std::string PurchaseLocation;
};

enum class ValidationStatus : int {
    Unknown = 0,
    GameNotAdded = 1,
    Accepted = 2,
    Failed = 3,
    Refused = 4,
    Duplicate = 5,
    Error400 = 6,
    Error403 = 7,
    InvalidStore = 8,
    WrongBundleId = 9,
    WrongTransactionId = 10,
    WrongStore = 11,
    IsSubscription = 12,
    NotVerified = 13,
};

namespace IAPValidation {
using Success = std::function<void()>;
using Failure = std::function<void(ValidationStatus)>;
/// Records the request ("iap_validation_requested"), validates with the
/// store, then calls one of the two (either may be empty) on a later frame.
/// A transaction validated once reads as `Duplicate` the second time.
void ValidateAndLog(const IAPInfo& info, const IAPGameplayInfo& gameplay, Success onSuccess, Failure onFailure,
                    const engine::Json& extra = {});
void ValidateAndLog(const StoreProduct& product, const IAPGameplayInfo& gameplay, Success onSuccess, Failure onFailure,
                    const engine::Json& extra = {});
/// Watches what validation records (tests and the publisher analytics).
void SetRecorder(std::function<void(const std::string& event, const engine::Json& data)> recorder);
void Reset();
}  // namespace IAPValidation

}  // namespace sdk
