#pragma once
// The Firebase analytics client.
#include "sdk/firebase_analytics.h"
#include "services/analytics/base_analytic_client.h"

namespace game {

/// Logs main-level and advert-count milestones, advert impressions with their
/// revenue, store purchases and failed purchases to Firebase, at once. The
/// payload is ignored.
class FirebaseAnalyticClient : public BaseAnalyticClient {
public:
    static constexpr const char* PrefixItemReward = "reward";

    void LevelComplete(GameplayMode mode, const std::string& levelName, int attemptNum,
                       const std::vector<GameItem>& rewards, std::optional<int> score,
                       const AddiData& addiData) override;
    CASEBOOK_ATTRIBUTION_EVENTS(CASEBOOK_OVERRIDE_EVENT)
    void IAPPurchase(const std::string& purchaseName, const std::string& productId, const std::string& itemCurrency,
                     float itemPrice, const std::string& transactionId, const AddiData& addiData) override;
    void IAPFail(const std::string& productId, const AddiData& addiData) override;

    /// One integer parameter per item, named prefix + "_" + the item's kind.
    static std::vector<sdk::FirebaseParameter> GetGameItemParams(const std::vector<GameItem>& items,
                                                                 const std::string& prefix);
    static std::vector<sdk::FirebaseParameter> MergeArrays(const std::vector<sdk::FirebaseParameter>& array1,
                                                           const std::vector<sdk::FirebaseParameter>& array2);

private:
    static void SendEvent(const std::string& eventName, const std::vector<sdk::FirebaseParameter>& parameters);
};

}  // namespace game
