/*
 * Sends a narrow set of events to Firebase. Level and advert counts are compared with fixed
 * milestone lists and sent only on an exact match, with the number built into the event name and
 * no parameters. Advert revenue and store results are sent whenever they are reported, with their
 * details as parameters. All of them go through SendEvent, which calls the SDK straight away, and
 * no record is kept of milestones already sent.
 */
#include "services/analytics/firebase_analytic_client.h"

#include <algorithm>
#include <array>

#include "hub/foundation/string_extension.h"

namespace game {

namespace {
using Params = std::vector<sdk::FirebaseParameter>;
namespace names = sdk::FirebaseNames;

// Matched by equality, so a level between two entries sends nothing and 500 is the last one
// reported.
constexpr std::array LevelMilestones{1,  3,   5,   10,  15,  20,  25,  30,  40,  50,
                                     75, 100, 150, 200, 250, 300, 350, 400, 450, 500};
constexpr std::array IntMilestones{5, 10, 15, 20, 25, 30};
constexpr std::array RVMilestones{3, 5, 10, 15, 20};

// The length is a template parameter so that the three lists, which differ in size, share one
// search.
template <size_t N>
bool IsIn(const std::array<int, N>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void FirebaseAnalyticClient::SendEvent(const std::string& eventName, const Params& parameters) {
    sdk::firebase::Get().LogEvent(eventName, parameters);
}

void FirebaseAnalyticClient::LevelComplete(GameplayMode mode, const std::string& levelName, int attemptNum,
                                           const std::vector<GameItem>& rewards, std::optional<int> score,
                                           const AddiData& addiData) {
    // Without this test, level 5 of another mode would also be logged as "level_complete_5".
    if (mode != GameplayMode::Main) return;
    int number = StringExtension::ParseInt(levelName);
    // Level 10 logs "level_complete_10"; level 11 logs nothing.
    if (IsIn(LevelMilestones, number)) SendEvent(StringExtension::FormatArgs("level_complete_{0}", number), {});
}

void FirebaseAnalyticClient::TrackIntWatchCount(int watchCount, const AddiData& addiData) {
    if (IsIn(IntMilestones, watchCount))
        SendEvent(StringExtension::FormatArgs("watch_interstitial_{0}", watchCount), {});
}

void FirebaseAnalyticClient::TrackRVWatchCount(int watchCount, const AddiData& addiData) {
    if (IsIn(RVMilestones, watchCount)) SendEvent(StringExtension::FormatArgs("watch_rewarded_{0}", watchCount), {});
}

void FirebaseAnalyticClient::TrackMAXAdRevenue(const sdk::AdInfo& adInfo, const AddiData& addiData) {
    // Platform and currency are fixed text, so Revenue has to be in US dollars already.
    SendEvent(names::EventAdImpression, {{names::ParameterAdPlatform, std::string("AppLovin")},
                                         {names::ParameterAdSource, adInfo.NetworkName},
                                         {names::ParameterAdUnitName, adInfo.AdUnitIdentifier},
                                         {names::ParameterAdFormat, adInfo.AdFormat},
                                         {names::ParameterValue, adInfo.Revenue},
                                         {names::ParameterCurrency, std::string("USD")}});
}

void FirebaseAnalyticClient::IAPPurchase(const std::string& purchaseName, const std::string& productId,
                                         const std::string& itemCurrency, float itemPrice,
                                         const std::string& transactionId, const AddiData& addiData) {
    // The widened price keeps the float's rounding: 0.99f is logged as about 0.99000001.
    SendEvent(names::EventPurchase, {{"name", purchaseName},
                                     {"product_id", productId},
                                     {names::ParameterCurrency, itemCurrency},
                                     {names::ParameterPrice, static_cast<double>(itemPrice)},
                                     {names::ParameterTransactionId, transactionId}});
}

void FirebaseAnalyticClient::IAPFail(const std::string& productId, const AddiData& addiData) {
    SendEvent("purchase_failed", {{"product_id", productId}});
}

// Keeps the order of the items. Two items of one kind give two parameters with the same name;
// their amounts are not added up.
Params FirebaseAnalyticClient::GetGameItemParams(const std::vector<GameItem>& items, const std::string& prefix) {
    Params params;
    for (auto& item : items)
        params.push_back({prefix + "_" + GameItemTypeToString(item.ItemType), static_cast<int64_t>(item.IntValue)});
    return params;
}

// Puts array1 first and array2 after it, keeps duplicate names, and leaves both inputs untouched.
Params FirebaseAnalyticClient::MergeArrays(const Params& array1, const Params& array2) {
    Params merged = array1;
    merged.insert(merged.end(), array2.begin(), array2.end());
    return merged;
}

}  // namespace game
