#pragma once
// The package's single contact with the live-ops back end: starts it, hears
// its notifications, loads the two profile objects and publishes four
// readiness flags, each with its event. Every user tests the flag first and
// otherwise subscribes to the event.
#include <chrono>
#include <memory>

#include "liveops/live_ops_system.h"
#include "liveops/models/profile_models.h"
#include "sdk/liveops_backend.h"

namespace game {

/// The back end's notifications as events. Offer and group (de)activations
/// raise `OnOffersUpdated`; event ones `OnEventsUpdated`.
class BalancySmartObjectsEvents : public engine::Object, public sdk::backend::SmartObjectsListener {
public:
    engine::Signal<> OnOffersUpdated, OnSegmentsUpdated, OnSmartObjectInitialized, OnUserProfileLoaded, OnEventsUpdated;
    engine::Signal<const sdk::backend::AbTest&> OnABTestStarted;

    void OnSystemProfileConflictAppeared() override;
    void OnNewOfferActivated(const sdk::backend::OfferInfo&) override { OnOffersUpdated.Emit(); }
    void OnNewOfferGroupActivated(const sdk::backend::OfferGroupInfo&) override { OnOffersUpdated.Emit(); }
    void OnOfferDeactivated(const sdk::backend::OfferInfo&, bool) override { OnOffersUpdated.Emit(); }
    void OnOfferGroupDeactivated(const sdk::backend::OfferGroupInfo&, bool) override { OnOffersUpdated.Emit(); }
    void OnNewEventActivated(const sdk::backend::EventInfo&) override { OnEventsUpdated.Emit(); }
    void OnEventDeactivated(const sdk::backend::EventInfo&) override { OnEventsUpdated.Emit(); }
    void OnSegmentUpdated(const sdk::backend::SegmentOption&) override { OnSegmentsUpdated.Emit(); }
    void OnUserProfilesLoaded() override { OnUserProfileLoaded.Emit(); }
    void OnSmartObjectsInitialized() override { OnSmartObjectInitialized.Emit(); }
    void OnAbTestStarted(const sdk::backend::AbTest& test) override { OnABTestStarted.Emit(test); }
    // Purchases are followed through the purchase service, and a test's end
    // changes nothing for the player: these notices are heard and dropped.
    void OnOfferPurchased(const sdk::backend::OfferInfo&) override {}
    void OnOfferGroupPurchased(const sdk::backend::OfferGroupInfo&, const sdk::backend::StoreItem&) override {}
    void OnOfferFailedToPurchase(const sdk::backend::OfferInfo&, const std::string&) override {}
    void OnStoreItemFailedToPurchase(const sdk::backend::StoreItem&, const std::string&) override {}
    void OnAbTestEnded(const sdk::backend::AbTest&) override {}
};

class BalancyService;

/// Reports how long the start-up took ("balancy_init").
class BalancyInitializationTracker : public engine::Object {
public:
    explicit BalancyInitializationTracker(BalancyService& service);
    void MarkInitializationStart() { _initStart = Now(); }
    void SetOnline(bool online) { _online = online; }

private:
    static double Now();
    BalancyService& _service;
    double _launch = 0, _initStart = 0, _sdkSpan = 0, _profileSpan = 0;
    bool _online = false;
};

/// Reports the A/B tests the player takes part in: those known when the
/// back end is up, then each one that starts once the profile is loaded.
/// Only active and collecting tests are reported.
class BalancyAbTestTracker : public engine::Object {
public:
    explicit BalancyAbTestTracker(BalancyService& service);

private:
    void Report(const sdk::backend::AbTest& test);
    BalancyService& _service;
};

/// Whether the player is in a back-end segment.
class BalancySegmentation {
public:
    bool IsInSegment(const std::string& segmentUnnyId) const;
};

class BalancyService : public LiveOpsService {
public:
    BalancyService();
    ~BalancyService() override;
    /// Starts the back end. A second call starts it again.
    void Initialize();
    void LoadProfile();

    engine::Signal<> OnBalancyInitialized, OnProfileLoaded, OnSmartObjectsInitialized, OnInternalProfileLoaded;
    bool IsInitializationStarted() const { return _started; }
    bool IsInitialized() const { return _initialized; }
    bool IsSmartObjectsReady() const { return _smartObjectsReady; }
    bool IsProfileReady() const { return _profile != nullptr; }
    bool IsInternalProfileReady() const { return _internalProfile != nullptr; }
    Profile::PlayerProfile* GetProfile() const { return _profile.get(); }
    Profile::InternalProfile* GetInternalProfile() const { return _internalProfile.get(); }
    BalancySmartObjectsEvents& Listener() { return _listener; }
    const BalancySegmentation& Segmentation() const { return _segmentation; }
    sdk::backend::LiveOpsBackend& Backend() const { return sdk::backend::Get(); }
    /// What the finished status of the start-up does; nothing else calls it.
    void OnInitialized();

private:
    bool _started = false, _initialized = false, _smartObjectsReady = false;
    BalancySmartObjectsEvents _listener;
    BalancySegmentation _segmentation;
    std::unique_ptr<BalancyInitializationTracker> _tracker;
    std::unique_ptr<BalancyAbTestTracker> _abTestTracker;
    std::unique_ptr<Profile::PlayerProfile> _profile;
    std::unique_ptr<Profile::InternalProfile> _internalProfile;
};

}  // namespace game
