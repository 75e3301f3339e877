#pragma once
// The Firebase analytics SDK as the game uses it, and a local implementation
// that records every call in analytics/firebase.jsonl.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

/// One event parameter: a name with a text, integer or floating value.
struct FirebaseParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
    bool operator==(const FirebaseParameter&) const = default;
};

/// Firebase's predefined event and parameter names.
namespace FirebaseNames {
inline constexpr const char* EventAdImpression = "ad_impression";
inline constexpr const char* EventPurchase = "purchase";
inline constexpr const char* ParameterAdPlatform = "ad_platform";
inline constexpr const char* ParameterAdSource = "ad_source";
inline constexpr const char* ParameterAdUnitName = "ad_unit_name";
inline constexpr const char* ParameterAdFormat = "ad_format";
inline constexpr const char* ParameterValue = "value";
inline constexpr const char* ParameterCurrency = "currency";
inline constexpr const char* ParameterPrice = "price";
inline constexpr const char* ParameterTransactionId = "transaction_id";
}  // namespace FirebaseNames

class FirebaseAnalytics {
public:
    virtual ~FirebaseAnalytics() = default;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
};

namespace firebase {
FirebaseAnalytics& Get();
void Set(std::unique_ptr<FirebaseAnalytics> sdk);
std::unique_ptr<FirebaseAnalytics> MakeLocal();
}  // namespace firebase

}  // namespace sdk
