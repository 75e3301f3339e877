#pragma once
// The live-ops back end as the game's live-ops package sees it: configuration
// models, the player's stored profiles, running events and offers, the
// default store, texts, assets, segments, A/B tests, the clock and purchase
// reports. Every answer comes on a later frame, never inside the call.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "sdk/base_models.h"
#include "sdk/model_table.h"

namespace sdk::backend {

enum class Environment : int { Development = 0, Stage = 1, Production = 2 };

/// A running activation of a single offer. `InstanceId` is unique per
/// activation and survives a restart.
struct OfferInfo {
    std::string InstanceId;
    std::string OfferId, EventId;
    int64_t StartTime = 0, EndTime = 0;  ///< back-end seconds; EndTime 0: while the event runs
    int Purchases = 0;
    const GameOffer* GetGameOffer() const { return Resolve<GameOffer>(OfferId); }
    const GameEvent* GetGameEvent() const { return Resolve<GameEvent>(EventId); }
};

/// A running activation of an offer group, with which of its items were bought.
struct OfferGroupInfo {
    std::string InstanceId;
    std::string GroupId, EventId;
    int64_t StartTime = 0, EndTime = 0;
    std::vector<std::string> Bought;  ///< store item ids bought in this activation
    const GameOfferGroup* GetGameOfferGroup() const { return Resolve<GameOfferGroup>(GroupId); }
    const GameEvent* GetGameEvent() const { return Resolve<GameEvent>(EventId); }
    bool WasBought(const StoreItem& item) const;
};

struct EventInfo {
    std::string EventId;
    int64_t EndTime = 0;  ///< 0: no end
    const GameEvent* GetGameEvent() const { return Resolve<GameEvent>(EventId); }
};

enum class AbTestStatus : int { Inactive = 0, Active = 1, Finished = 2, FinishedWithoutChange = 3, Collect = 4 };
struct AbTest {
    std::string Name, Variant;
    AbTestStatus Status = AbTestStatus::Inactive;
};

/// A product the back end sells through the platform store. `Type`:
/// Consumable 1, NonConsumable 2, Subscription 3.
struct ProductInfo {
    std::string ProductId, ItemId;
    int Type = 1;
};

/// A real-money payment as reported to the back end.
struct PaymentInfo {
    std::string Receipt, ProductId, Currency, OrderId;
    float Price = 0;
};

/// Notifications of the back end, delivered on the main thread.
class SmartObjectsListener {
public:
    virtual ~SmartObjectsListener() = default;
    virtual void OnSystemProfileConflictAppeared() {}
    virtual void OnNewOfferActivated(const OfferInfo&) {}
    virtual void OnNewOfferGroupActivated(const OfferGroupInfo&) {}
    virtual void OnOfferDeactivated(const OfferInfo&, bool wasPurchased) {}
    virtual void OnOfferGroupDeactivated(const OfferGroupInfo&, bool wasPurchased) {}
    virtual void OnNewEventActivated(const EventInfo&) {}
    virtual void OnEventDeactivated(const EventInfo&) {}
    virtual void OnOfferPurchased(const OfferInfo&) {}
    virtual void OnOfferGroupPurchased(const OfferGroupInfo&, const StoreItem&) {}
    virtual void OnOfferFailedToPurchase(const OfferInfo&, const std::string& error) {}
    virtual void OnStoreItemFailedToPurchase(const StoreItem&, const std::string& error) {}
    virtual void OnSegmentUpdated(const SegmentOption&) {}
    virtual void OnUserProfilesLoaded() {}
    virtual void OnSmartObjectsInitialized() {}
    virtual void OnAbTestStarted(const AbTest&) {}
    virtual void OnAbTestEnded(const AbTest&) {}
};

/// A stored profile object: named values under dotted paths ("AdsData.RVCount_Story").
class StoredProfile {
public:
    explicit StoredProfile(std::string name) : _name(std::move(name)), _data(engine::Json::Object()) {}
    const std::string& Name() const { return _name; }
    engine::Json Get(std::string_view path) const { return _data[path]; }
    /// Stores a value; the back end saves it on its own schedule.
    void Set(std::string_view path, const engine::Json& value);
    bool IsChanged() const { return _changed; }
    engine::Json& Data() { return _data; }
    void MarkSaved() { _changed = false; }

private:
    std::string _name;
    engine::Json _data;
    bool _changed = false;
};

/// A pending asset or sprite load; cancelling stops its answer.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<bool> cancelled) : _cancelled(std::move(cancelled)) {}
    void Cancel() {
        if (_cancelled) *_cancelled = true;
    }

private:
    std::shared_ptr<bool> _cancelled;
};

class LiveOpsBackend : public engine::Object {
public:
    struct Config {
        std::string GameId, PublicKey, InstallVersion;
        Environment Env = Environment::Development;
        int UpdateType = 0;
        std::function<void(int status)> OnProgress;  ///< 3: finished
        std::function<void(bool success)> OnReady;
    };

    // Start and identity.
    virtual void Init(const Config& config) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetDeviceIdProvider(std::function<std::string()> provider) = 0;
    virtual std::string UserId() const = 0;
    virtual void SetListener(SmartObjectsListener* listener) = 0;
    virtual ModelTypes& Types() = 0;
    virtual const ModelTable& Models() const = 0;
    virtual bool AreModelsLoaded() const = 0;
    virtual bool AppliesToPlayer(const Condition& condition) const = 0;

    // Profiles: answered on a later frame, null when unknown.
    virtual void LoadProfile(const std::string& name, const engine::Object& owner,
                             std::function<void(StoredProfile*)> done) = 0;
    virtual void ResolveConflict(int version) = 0;
    virtual void RestartProfile() = 0;
    virtual void ForceSave() = 0;
    virtual int GetLevel() const = 0;
    virtual void SetLevel(int level) = 0;

    // Clock: the administrative time (local wall seconds since 1970) and the
    // server time (UTC seconds); both can be replaced outside production.
    virtual int64_t AdminNow() const = 0;
    virtual int64_t ServerNow() const = 0;
    virtual void SetAdminDateProvider(std::function<int64_t()> provider) = 0;
    virtual void SetServerDateProvider(std::function<int64_t()> provider) = 0;
    virtual bool IsTimeSynchronized() const = 0;
    engine::Signal<> TimeSynchronized;

    // Texts and assets.
    virtual std::string Localize(std::string_view key) const = 0;
    virtual std::string LocalizeIn(std::string_view language, std::string_view key) const = 0;
    virtual void SetLanguage(std::string code) = 0;
    virtual const std::string& Language() const = 0;
    virtual LoadHandle LoadAsset(const std::string& name, const engine::Object& owner,
                                 std::function<void(const engine::Json* asset)> done) = 0;

    // Segments and tests.
    virtual bool IsInSegment(const SegmentOption& option) const = 0;
    virtual std::vector<AbTest> AbTests() const = 0;

    // Events, offers and the store.
    virtual std::vector<EventInfo> ActiveEvents() const = 0;
    virtual std::vector<OfferInfo> ActiveOffers() const = 0;
    virtual std::vector<OfferGroupInfo> ActiveOfferGroups() const = 0;
    virtual int64_t SecondsLeft(const std::string& instanceOrEventId) const = 0;
    virtual bool CanPurchase(const OfferGroupInfo& group, const StoreItem& item) const = 0;
    virtual const GameStoreBase* DefaultStore() const = 0;
    virtual bool IsSlotAvailable(const Slot& slot) const = 0;
    virtual int SlotPurchasesInCycle(const Slot& slot) const = 0;
    virtual int64_t SlotSecondsLeft(const Slot& slot) const = 0;
    engine::Signal<const GameStoreBase&> StoreUpdated;
    /// Re-evaluates events, offers and slots now (also done once a second).
    virtual void Refresh() = 0;

    // Purchases. `done` runs on a later frame.
    virtual void RequestProducts(const engine::Object& owner,
                                 std::function<void(bool ok, int errorCode, std::vector<ProductInfo>)> done) = 0;
    virtual void AdWatched(const StoreItem& item) = 0;
    virtual int WatchedAds(const StoreItem& item) const = 0;
    virtual bool IsAdPriceMet(const StoreItem& item) const = 0;
    /// What was bought: an offer (its instance), a group's item, a slot or a plain store item.
    struct PurchaseTarget {
        std::string OfferInstanceId, GroupInstanceId, SlotId;
        const StoreItem* Item = nullptr;
    };
    virtual void ReportSoftPurchase(const PurchaseTarget& target) = 0;
    virtual void ReportPaidPurchase(const PurchaseTarget& target, const PaymentInfo& payment, int platform,
                                    const engine::Object& owner, std::function<void(bool ok)> done) = 0;
    virtual int TimesPurchased(const StoreItem& item) const = 0;
};

/// The back end in use; a local one made on first use.
LiveOpsBackend& Get();
void Set(std::unique_ptr<LiveOpsBackend> backend);
bool Exists();
void Reset();

}  // namespace sdk::backend
