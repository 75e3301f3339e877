#pragma once
// A small working live-ops back end on this machine. It reads the remote
// configuration from content/remote/*.json and keeps the player's side (both
// profiles, offer activations, purchase and advert counts, slot cycles) in
// backend.json in the data folder, replaced atomically on a forced save, a
// purchase, pause and quit. An unreadable backend.json is set aside, never
// overwritten. A broken configuration file or a dangling reference is logged
// by file and name and skipped; readiness is still signalled.
//
// Start-up answers come on later frames, one each: initialised, objects
// ready, profiles loaded.
#include <map>
#include <optional>
#include <set>

#include "engine/routine.h"
#include "sdk/liveops_backend.h"

namespace sdk::backend {

class LocalLiveOpsBackend : public LiveOpsBackend {
public:
    static constexpr const char* FileName = "backend.json";
    LocalLiveOpsBackend();
    ~LocalLiveOpsBackend() override;

    void Init(const Config& config) override;
    bool IsInitialized() const override { return _initialized; }
    void SetDeviceIdProvider(std::function<std::string()> provider) override { _deviceId = std::move(provider); }
    std::string UserId() const override;
    void SetListener(SmartObjectsListener* listener) override { _listener = listener; }
    ModelTypes& Types() override { return _types; }
    const ModelTable& Models() const override { return _models; }
    bool AreModelsLoaded() const override { return _modelsLoaded; }
    bool AppliesToPlayer(const Condition& condition) const override;

    void LoadProfile(const std::string& name, const engine::Object& owner,
                     std::function<void(StoredProfile*)> done) override;
    void ResolveConflict(int) override {}
    void RestartProfile() override;
    void ForceSave() override;
    int GetLevel() const override { return _level; }
    void SetLevel(int level) override { _level = level; }

    int64_t AdminNow() const override;
    int64_t ServerNow() const override;
    void SetAdminDateProvider(std::function<int64_t()> p) override { _adminNow = std::move(p); }
    void SetServerDateProvider(std::function<int64_t()> p) override { _serverNow = std::move(p); }
    bool IsTimeSynchronized() const override { return _initialized; }

    std::string Localize(std::string_view key) const override;
    std::string LocalizeIn(std::string_view language, std::string_view key) const override;
    void SetLanguage(std::string code) override { _language = std::move(code); }
    const std::string& Language() const override { return _language; }
    LoadHandle LoadAsset(const std::string& name, const engine::Object& owner,
                         std::function<void(const engine::Json*)> done) override;

    bool IsInSegment(const SegmentOption& option) const override;
    std::vector<AbTest> AbTests() const override { return _abTests; }

    std::vector<EventInfo> ActiveEvents() const override;
    std::vector<OfferInfo> ActiveOffers() const override { return _offers; }
    std::vector<OfferGroupInfo> ActiveOfferGroups() const override { return _groups; }
    int64_t SecondsLeft(const std::string& instanceOrEventId) const override;
    bool CanPurchase(const OfferGroupInfo& group, const StoreItem& item) const override;
    const GameStoreBase* DefaultStore() const override;
    bool IsSlotAvailable(const Slot& slot) const override;
    int SlotPurchasesInCycle(const Slot& slot) const override;
    int64_t SlotSecondsLeft(const Slot& slot) const override;
    void Refresh() override;

    void RequestProducts(const engine::Object& owner,
                         std::function<void(bool, int, std::vector<ProductInfo>)> done) override;
    void AdWatched(const StoreItem& item) override;
    int WatchedAds(const StoreItem& item) const override;
    bool IsAdPriceMet(const StoreItem& item) const override;
    void ReportSoftPurchase(const PurchaseTarget& target) override;
    void ReportPaidPurchase(const PurchaseTarget& target, const PaymentInfo& payment, int platform,
                            const engine::Object& owner, std::function<void(bool)> done) override;
    int TimesPurchased(const StoreItem& item) const override;

    /// The configuration's own path of files, for log lines and tests.
    void LoadConfiguration();
    /// Writes backend.json now; false when the write failed (old file kept).
    bool Save();

private:
    struct SlotCycle {
        int64_t Start = 0;
        int Count = 0;
    };
    void LoadFile(const std::string& file, const std::string& text);
    void CheckReferences();
    void LoadState();
    engine::Json StateJson() const;
    void ClearPlayerState();
    /// What a recorded purchase bought, for the listener's purchase notices.
    struct Bought {
        std::optional<OfferInfo> Offer;
        std::optional<OfferGroupInfo> Group;
        const StoreItem* Item = nullptr;
    };
    Bought Record(const PurchaseTarget& target);
    void NotifyPurchased(const Bought& bought);
    void EndOffer(size_t index, bool purchased);
    void EndGroup(size_t index, bool purchased);
    bool IsEventRunning(const GameEvent& e, int64_t now, int64_t* end) const;
    bool ProfileFlag(const std::string& path) const;
    std::string NextInstanceId();
    void Tick();
    engine::Routine Ticker();
    template <class F>
    void Notify(F&& fn);

    ModelTypes _types;
    ModelTable _models;
    engine::Json _texts = engine::Json::Object(), _assets = engine::Json::Object();
    std::vector<ProductInfo> _products;
    std::vector<AbTest> _abTests;
    std::string _language = "en";
    bool _initialized = false, _modelsLoaded = false, _stateReadable = true, _ticking = false;
    SmartObjectsListener* _listener = nullptr;
    std::function<std::string()> _deviceId;
    std::function<int64_t()> _adminNow, _serverNow;
    std::map<std::string, std::unique_ptr<StoredProfile>> _profiles;
    std::string _userId;
    int _level = 0;  ///< a fresh profile is at level 0; -1 is the bridge's "not loaded"
    int64_t _serial = 0;
    std::vector<OfferInfo> _offers;
    std::vector<OfferGroupInfo> _groups;
    std::set<std::string> _runningEvents;
    std::map<std::string, int64_t> _endedAt;  ///< offer or group id -> when its last activation ended
    std::set<std::string> _boughtOut;         ///< offers and groups bought to their limit
    std::map<std::string, int> _watchedAds;   ///< store item id -> adverts watched toward it
    std::map<std::string, int> _purchases;    ///< store item id -> times bought
    std::map<std::string, SlotCycle> _slotCycles;
    std::vector<engine::Connection> _appConnections;
};

}  // namespace sdk::backend
