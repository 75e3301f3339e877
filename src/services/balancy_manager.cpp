/*
 * Wraps the live-ops service so that the game can read and change the player's profile, segments,
 * events and language without checking its state first. Initialize must run first: it fetches the
 * service, relays its two readiness signals and starts it. Until the needed stage is reached,
 * getters return a neutral value and setters drop the change. Purchase records and the testing
 * variant are saved at once, while level and counters are only written. The last two methods pack
 * some of this state into JSON text for a cloud save and merge such text back.
 */
#include "services/balancy_manager.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/json.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/string_extension.h"
#include "liveops/balancy_service.h"
#include "liveops/debug_service.h"
#include "liveops/models/data_editor.h"
#include "liveops/no_ads_service.h"

namespace game {

void BalancyManager::Initialize() {
    _service = &LiveOpsSystem::Get<BalancyService>();
    // Both signals are connected before the service starts, so one raised during its Initialize
    // call is still passed on.
    _service->OnBalancyInitialized.Connect(*this, [this] { InitializedCallback.Emit(); });
    _service->OnSmartObjectsInitialized.Connect(*this, [this] { SmartObjectsInitializedCallback.Emit(); });
    _service->Initialize();
}

// The three readiness checks also test the pointer, so they can be called before Initialize and
// simply give false.
bool BalancyManager::IsInitialized() const { return _service && _service->IsInitialized(); }
bool BalancyManager::IsSmartObjectsInitialized() const { return _service && _service->IsSmartObjectsReady(); }
bool BalancyManager::IsProfileReady() const { return _service && _service->IsProfileReady(); }

DateTime BalancyManager::GetAdminTime() const {
    if (!IsInitialized()) return DateTimeExtension::GetGameNow();
    // The back end's clock counts seconds and FromMillis1970 takes milliseconds, hence the factor:
    // 5 becomes 5000. Before initialization the game's own clock is used instead.
    return DateTime::FromMillis1970(_service->Backend().AdminNow() * 1000);
}

// -1 means that the profile is not there yet, so callers must not take it for a real level.
int BalancyManager::GetLevel() const { return IsProfileReady() ? _service->Backend().GetLevel() : -1; }
void BalancyManager::SetLevel(int level) {
    if (IsProfileReady()) _service->Backend().SetLevel(level);
}

// Generates a method that adds 1 to one profile counter. With GameData and FailCount_Story it
// calls GetGameData, then SetFailCount_Story with FailCount_Story() + 1. The block is taken by
// reference so that the write lands in the profile. An increment before the profile is ready is
// lost, and no save is forced.
#define GAME_PROFILE_INCREMENT(Method, Block, Property)     \
    void BalancyManager::Method() {                         \
        if (!IsProfileReady()) return;                      \
        auto& block = _service->GetProfile()->Get##Block(); \
        block.Set##Property(block.Property() + 1);          \
    }
GAME_PROFILE_INCREMENT(IncrementDailyChallengeFail, GameData, FailCount_DailyChallenge)
GAME_PROFILE_INCREMENT(IncrementStoryFail, GameData, FailCount_Story)
GAME_PROFILE_INCREMENT(IncrementStoryRV, AdsData, RVCount_Story)
GAME_PROFILE_INCREMENT(IncrementDailyChallengeRV, AdsData, RVCount_DailyChallenge)
GAME_PROFILE_INCREMENT(IncrementBuildingRV, AdsData, RVCount_TownUpgrade)
GAME_PROFILE_INCREMENT(IncrementTownPersonRV, AdsData, RVCount_SelectPerson)
GAME_PROFILE_INCREMENT(IncrementReviveRV, AdsData, RVCount_PlusHeart)
#undef GAME_PROFILE_INCREMENT

bool BalancyManager::GetCurrentMonthChallengePurchasedFlag() const {
    return IsProfileReady() && _service->GetProfile()->GetPurchases().IsPurchased_UnlockCurrentMonthChallenge();
}

void BalancyManager::SaveCurrentMonthChallengePurchasedFlag(bool purchased) {
    if (!IsProfileReady()) return;
    _service->GetProfile()->GetPurchases().SetIsPurchased_UnlockCurrentMonthChallenge(purchased);
    // Forces the save right after the write, so the purchase does not wait for a later one.
    _service->Backend().ForceSave();
}

std::string BalancyManager::MonthText(const DateTime& date) {
    // Month first, then the last two digits of the year: March 2024 gives "0324".
    // GetDailyChallengePassPurchases relies on this order when it checks the stored texts.
    return fmt::format("{:02}{:02}", date.Month(), date.Year() % 100);
}

void BalancyManager::SaveDailyChallengePassPurchase(const DateTime& date) {
    if (!IsProfileReady()) return;
    // The save is forced only when the add call returns true.
    if (_service->GetProfile()->GetPurchases().AddDailyChallengeMonth(MonthText(date))) _service->Backend().ForceSave();
}

std::vector<std::string> BalancyManager::GetDailyChallengePassPurchases() const {
    if (!IsProfileReady()) return {};
    std::vector<std::string> months;
    for (auto& text : _service->GetProfile()->GetPurchases().DailyChallengeMonthArray()) {
        // A text that names no month ("1325", "xx") is left out.
        int n = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole text must be a number, and dividing by 100 drops the year: "0324" reads as 324
        // and gives month 3, while "0024" gives 0 and is refused. The original text is kept,
        // leading zero included.
        if (ec == std::errc() && end == text.data() + text.size() && n / 100 >= 1 && n / 100 <= 12)
            months.push_back(text);
    }
    return months;
}

std::string BalancyManager::GetTestingVariant() const {
    // "-" stands for a profile that is not loaded, which differs from a variant that is stored but
    // empty.
    if (!IsProfileReady()) return "-";
    return _service->GetProfile()->GetTesting().Variant();
}

void BalancyManager::SetTestingVariant(const std::string& variant) {
    if (!IsProfileReady()) return;  // nothing to write into before the profile is there
    _service->GetProfile()->GetTesting().SetVariant(variant);
    _service->Backend().ForceSave();
}

const sdk::backend::StoreItem* BalancyManager::GetDailyChallengePassStoreItem() const {
    // Null means either that the configuration is not ready or that it has no daily challenge
    // entry, so callers must check the result.
    if (!IsSmartObjectsInitialized()) return nullptr;
    auto* economy = DataEditor::Get<Economy::DailyChallenge>();
    return economy ? economy->PassStoreItem() : nullptr;
}

bool BalancyManager::IsInSegment(const std::string& segmentUnnyId) const {
    // Needs only the loaded models, not full initialization. False can therefore also mean "not
    // known yet", which is why GetCloudClientData checks readiness before storing the answer.
    if (!_service || !_service->Backend().AreModelsLoaded()) return false;
    auto* option = DataEditor::GetModelByUnnyId<sdk::backend::SegmentOption>(segmentUnnyId);
    return option && _service->Backend().IsInSegment(*option);
}

bool BalancyManager::IsGameEventActive(const sdk::backend::GameEvent* event) const {
    if (!event || !IsSmartObjectsInitialized()) return false;
    for (auto& running : _service->Backend().ActiveEvents())
        if (running.GetGameEvent() == event) return true;
    return false;
}

void BalancyManager::SetBalancyLanguage(SystemLanguage language) {
    // An early call is dropped and not remembered, so the language has to be set again once the
    // service is initialized.
    if (!IsInitialized()) return;
    // Chinese alone keeps its region: the back end holds traditional texts for it.
    const std::string code = language == SystemLanguage::Chinese
                                 ? std::string("zh-TW")
                                 : StringExtension::ToLowerAscii(LanguageHelper::To2LetterISOCode(language));
    _service->Backend().SetLanguage(code);
}

void BalancyManager::ResetProfile() {
    if (LiveOpsSystem::IsInitialized()) LiveOpsSystem::Get<DebugService>().ResetProfile();
}

std::string BalancyManager::GetCloudClientData() const {
    engine::Json data = engine::Json::Object();
    if (LiveOpsSystem::IsInitialized()) {
        auto& noAds = LiveOpsSystem::Get<NoAdsService>();
        // The expiry is written as decimal text, the form that ParseCloudClientData reads back.
        // Without a ready no-ads service the key is left out.
        if (noAds.IsInitialized()) data.Set(KeyNoAdsExpireDate, fmt::format("{}", noAds.GetNoAdsExpireDate()));
    }
    // The segment flags are left out until the configuration can tell them.
    if (IsInitialized() && IsSmartObjectsInitialized()) {
        data.Set(KeyStarterPackPurchased, IsInSegment(StarterPackUnnyId));
        data.Set(KeyInvestigatorPackPurchased, IsInSegment(InvestorgatorPackUnnyId));
    }
    return data.Dump();
}

void BalancyManager::ParseCloudClientData(const std::string& text) {
    engine::Json data = engine::Json::Parse(text);
    // Text that does not hold a JSON object changes nothing.
    if (!data.IsObject()) return;
    if (LiveOpsSystem::IsInitialized()) {
        auto& noAds = LiveOpsSystem::Get<NoAdsService>();
        const std::string stored = data[KeyNoAdsExpireDate].AsString();
        long long expiry = 0;
        auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), expiry);
        // The expiry can only be extended. With 1500 set locally, a stored 2000 replaces it and a
        // stored 1000 is ignored, so an old cloud save cannot shorten the period. Empty or partly
        // numeric text is refused.
        if (noAds.IsInitialized() && !stored.empty() && ec == std::errc() && end == stored.data() + stored.size() &&
            expiry > noAds.GetNoAdsExpireDate())
            noAds.OverrideNoAdsExpireDate(expiry);
    }
    // The no-ads part is handled before this check because it depends only on its own service, so
    // it is restored even when the profile is not ready.
    if (!IsSmartObjectsInitialized() || !IsProfileReady()) return;
    auto& purchases = _service->GetProfile()->GetPurchases();
    bool flag = false;
    if (data.Get(KeyStarterPackPurchased, flag) && flag != IsInSegment(StarterPackUnnyId))
        purchases.SetWasStarterPackPurchased(true);
    if (data.Get(KeyInvestigatorPackPurchased, flag) && flag != IsInSegment(InvestorgatorPackUnnyId))
        purchases.SetWasInvestigatorPackPurchased(true);
}

}  // namespace game
