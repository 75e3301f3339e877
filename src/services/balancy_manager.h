#pragma once
// The game's bridge to the live-ops back end: starts it and relays its
// readiness, answers its clock, writes the player's counters and purchase
// flags into the back-end profile (dropped while the profile is not ready),
// keeps the months whose daily-challenge pass was bought, answers segments and
// running events, switches the back end's language, resets the profile, and
// saves a few back-end facts in the cloud entry "vek_balancy".
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/language_helper.h"
#include "sdk/base_models.h"

namespace game {

class BalancyService;

class BalancyManager : public engine::Object {
public:
    static constexpr const char* KeyNoAdsExpireDate = "noads_ed";
    static constexpr const char* KeyStarterPackPurchased = "starterpack_purchased";
    static constexpr const char* StarterPackUnnyId = "1987";
    static constexpr const char* KeyInvestigatorPackPurchased = "investigatorpack_purchased";
    static constexpr const char* InvestorgatorPackUnnyId = "1988";
    static constexpr const char* EconomyV1UnnyId = "2838";
    static constexpr const char* CloudClientkey = "vek_balancy";

    engine::Signal<> InitializedCallback, SmartObjectsInitializedCallback;

    void Initialize();
    BalancyService* GetBalancyService() const { return _service; }
    bool IsInitialized() const;
    bool IsSmartObjectsInitialized() const;

    /// The back end's administrative date while it is initialised, else the game clock's now.
    DateTime GetAdminTime() const;

    int GetLevel() const;
    void SetLevel(int level);
    void IncrementDailyChallengeFail();
    void IncrementStoryFail();
    void IncrementStoryRV();
    void IncrementDailyChallengeRV();
    void IncrementBuildingRV();
    void IncrementTownPersonRV();
    void IncrementReviveRV();
    bool GetCurrentMonthChallengePurchasedFlag() const;
    void SaveCurrentMonthChallengePurchasedFlag(bool purchased);
    void SaveDailyChallengePassPurchase(const DateTime& date);
    std::vector<std::string> GetDailyChallengePassPurchases() const;
    std::string GetTestingVariant() const;
    void SetTestingVariant(const std::string& variant);

    const sdk::backend::StoreItem* GetDailyChallengePassStoreItem() const;
    /// False for an id without a segment model.
    bool IsInSegment(const std::string& segmentUnnyId) const;
    bool IsGameEventActive(const sdk::backend::GameEvent* event) const;
    void SetBalancyLanguage(SystemLanguage language);
    void ResetProfile();

    // The cloud-save client "vek_balancy" (the hub wraps it as one).
    std::string GetCloudClientData() const;
    void ParseCloudClientData(const std::string& text);

    /// "MMYY" of a date: December 2024 is "1224".
    static std::string MonthText(const DateTime& date);

    /// Whether the player's live-ops profile is loaded (writes to it are dropped before).
    bool IsProfileReady() const;

private:
    BalancyService* _service = nullptr;
};

}  // namespace game
