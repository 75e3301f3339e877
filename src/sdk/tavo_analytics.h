#pragma once
// The publisher's analytics facade: missions, economy events, power-ups, UI
// interactions, feature unlocks and A/B cohorts. The local module writes each
// event to analytics/publisher.jsonl.
//
// Every operation except `AbCohort` keeps its own copy of its arguments and
// hands the event to the scheduler: while the analytics module is not ready
// (the publisher core has not started) events wait in arrival order, and they
// go out in that order once it is. Callers may therefore use the facade at any
// time. `additionalData` is an object of extra values, or null for none.
#include <optional>
#include <string>

#include "engine/json.h"
#include "sdk/tavo_analytics_records.h"

namespace sdk {

namespace analytics {
/// What a mission or a watched advert rewarded. Callers that name a reward set
/// `rewardName` after construction.
struct Reward {
    std::string rewardName;
    Product rewardProducts;
    Reward() = default;
    explicit Reward(Product product) : rewardProducts(std::move(product)) {}
    bool operator==(const Reward&) const = default;
};
}  // namespace analytics

/// Which UI element was touched, and how. The constructor sets nothing.
struct UiInteractionEventArgs {
    std::string UiAction, UiName, UiLocation, UiType;
};

enum class ReceiptStatus { Success = 0, Failure = 1, Unknown = 2, NoValidation = 3, Error = 4 };
enum class ErrorEventType { Undefined = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };

/// Static facade. Main thread only.
class TavoAnalytics {
public:
    using Data = engine::Json;

    static void DebugEvent(const std::string& message, const Data& additionalData = {});
    /// Records the cohort of an experiment; the first cohort recorded for a name stays.
    static void AbCohort(const std::string& experimentName, const std::string& experimentCohort,
                         const Data& additionalData = {});
    static void RewardVideoCollect(const std::string& placement, const analytics::Reward& reward,
                                   std::optional<int> level, const Data& additionalData = {});
    static void ErrorEvent(ErrorEventType errorType, const std::string& message, const Data& additionalData = {});
    static void EconomyEvent(const std::string& purchaseName, const Product& spentProducts,
                             const Product& receivedProducts, const std::string& purchaseLocation,
                             const std::string& productID, const std::string& transactionID, const Data& additionalData,
                             ReceiptStatus receiptStatus);
    static void ShopEntered(const std::string& shopName, const std::string& shopID, const std::string& shopType,
                            const Data& additionalData = {});
    static void UiInteraction(const std::string& uiAction, const std::string& uiName, const std::string& uiLocation,
                              const std::string& uiType, const Data& additionalData = {});
    static void UiInteraction(const UiInteractionEventArgs& args, const Data& additionalData = {});
    static void PowerUpUsed(const std::string& missionID, const std::string& missionType, int missionAttempt,
                            const std::string& powerUpName, const std::string& missionName,
                            const Data& additionalData = {});
    static void FeatureUnlocked(const std::string& featureName, const std::string& featureType,
                                const Data& additionalData = {});
    static void MissionStarted(bool isTutorial, const std::string& missionType, const std::string& missionName,
                               const std::string& missionID, std::optional<int> missionAttempt,
                               const Data& additionalData = {});
    static void MissionCompleted(bool isTutorial, const std::string& missionType, const std::string& missionName,
                                 const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                                 const Data& additionalData = {}, std::optional<analytics::Reward> reward = {});
    static void MissionFailed(bool isTutorial, const std::string& missionType, const std::string& missionName,
                              const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                              const Data& additionalData = {}, std::optional<std::string> failReason = {});
    static void MissionStep(bool isTutorial, const std::string& missionType, const std::string& missionName,
                            const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                            const Data& additionalData = {}, std::optional<analytics::Reward> reward = {},
                            std::optional<std::string> stepName = {});
    static void MissionAbandoned(bool isTutorial, const std::string& missionType, const std::string& missionName,
                                 const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                                 const Data& additionalData = {});
    /// The advert layer's own reports ("rewarded_show", "interstitial_show", ...).
    static void AdEvent(const std::string& eventName, const std::string& placement, const std::string& network,
                        const Data& additionalData = {});

    /// The experiments recorded so far: name -> [cohort, additional data when given].
    static engine::Json AbCohorts();
    /// Events waiting for the module.
    static int QueuedCount();
    /// Drops the queue and the cohort table (tests).
    static void Reset();
};

/// The JSON form of the records, as the local module writes them.
engine::Json ToJson(const Product& product);
engine::Json ToJson(const analytics::Reward& reward);

}  // namespace sdk
