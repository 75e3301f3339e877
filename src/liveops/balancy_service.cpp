/*
 * Starts the back end and turns its callbacks into the service's readiness events. Initialize
 * configures it and the finished status raises OnBalancyInitialized; the listener's notice of user
 * profiles leads to LoadProfile, which loads two profiles. The trackers subscribe to these events
 * to report start-up times and A/B tests.
 */
#include "liveops/balancy_service.h"

#include "engine/clock.h"
#include "liveops/event_service.h"
#include "liveops/models/data_editor.h"
#include "sdk/tavo_core.h"

namespace game {

void BalancySmartObjectsEvents::OnSystemProfileConflictAppeared() {
    // The cloud's version always wins, without asking the player.
    sdk::backend::Get().ResolveConflict(0);
}

double BalancyInitializationTracker::Now() { return static_cast<double>(engine::clock::Get().UtcMicros()) / 1e6; }

BalancyInitializationTracker::BalancyInitializationTracker(BalancyService& service)
    : _service(service), _launch(Now()) {
    service.OnBalancyInitialized.Connect(*this, [this] { _sdkSpan = Now() - _initStart; });
    service.OnProfileLoaded.Connect(*this, [this] { _profileSpan = Now() - _initStart; });
    // The spans overlap, as they share one start. Created at 8 s, started at 10, back end up at
    // 12, profile at 13 and smart objects at 15 send a total of 7, then 2, 3 and 5. On the first
    // start, a step not yet done by then sends 0.
    service.OnSmartObjectsInitialized.Connect(*this, [this] {
        auto& events = LiveOpsSystem::Get<EventService>();
        events.TrackInitializationData(_online ? "online" : "offline", static_cast<float>(Now() - _launch),
                                       static_cast<float>(_sdkSpan), static_cast<float>(_profileSpan),
                                       static_cast<float>(Now() - _initStart));
    });
}

bool BalancySegmentation::IsInSegment(const std::string& segmentUnnyId) const {
    auto& backend = sdk::backend::Get();
    // Before the back end is up the answer is false, the same as for an unknown segment.
    if (!backend.IsInitialized()) return false;
    auto* option = DataEditor::GetModelByUnnyId<sdk::backend::SegmentOption>(segmentUnnyId);
    return option && backend.IsInSegment(*option);
}

BalancyService::BalancyService() {
    auto& backend = sdk::backend::Get();
    backend.SetDeviceIdProvider([] { return sdk::TavoCore::PlayerUniqueIdentifier(); });
    backend.SetListener(&_listener);
    _listener.OnUserProfileLoaded.Connect(*this, [this] { LoadProfile(); });
    _listener.OnSmartObjectInitialized.Connect(*this, [this] {
        _smartObjectsReady = true;
        OnSmartObjectsInitialized.Emit();
    });
    _tracker = std::make_unique<BalancyInitializationTracker>(*this);
    _abTestTracker = std::make_unique<BalancyAbTestTracker>(*this);
}

BalancyService::~BalancyService() {
    // The back end was given a pointer to a member of this service, so it must let go before that
    // member is destroyed.
    if (sdk::backend::Exists()) Backend().SetListener(nullptr);
}

BalancyAbTestTracker::BalancyAbTestTracker(BalancyService& service) : _service(service) {
    service.OnBalancyInitialized.Connect(*this, [this] {
        for (auto& test : _service.Backend().AbTests()) Report(test);
    });
    service.Listener().OnABTestStarted.Connect(*this, [this](const sdk::backend::AbTest& test) {
        // Starts heard before the profile is ready are not reported here; the pass above covers
        // the tests listed when the back end came up.
        if (_service.IsProfileReady()) Report(test);
    });
}

void BalancyAbTestTracker::Report(const sdk::backend::AbTest& test) {
    if (test.Status == sdk::backend::AbTestStatus::Active || test.Status == sdk::backend::AbTestStatus::Collect)
        LiveOpsSystem::Get<EventService>().TrackABTestData(test);
}

void BalancyService::Initialize() {
    _started = true;
    // Must precede Init, as the spans of the start-up are measured from this mark.
    _tracker->MarkInitializationStart();
    LiveOpsSystemSettings s;
    s.LoadFromContent();
    auto& backend = Backend();
    DataEditor::RegisterTypes(backend.Types());
    sdk::backend::LiveOpsBackend::Config config;
    config.GameId = s.ApiGameID;
    config.PublicKey = s.PublicKey;
    config.Env = s.GetEnvironment();
    config.UpdateType = 0;
    config.InstallVersion = sdk::TavoUserData::InstallVersion();
    // The callbacks may outlast the service; through the Ref they test that it still exists.
    engine::Ref<BalancyService> self(this);
    config.OnProgress = [self](int status) {
        if (status == 3 && self) self->OnInitialized();
    };
    config.OnReady = [self](bool success) {
        if (self) self->_tracker->SetOnline(success);
    };
    backend.Init(config);
}

void BalancyService::OnInitialized() {
    _initialized = true;
    OnBalancyInitialized.Emit();
}

void BalancyService::LoadProfile() {
    Backend().LoadProfile("Profile", *this, [this](sdk::backend::StoredProfile* stored) {
        if (!stored) return;
        // A repeated load destroys the earlier object, so pointers taken from GetProfile before it
        // dangle. The new one is in place before the event goes out.
        _profile = std::make_unique<Profile::PlayerProfile>(stored);
        OnProfileLoaded.Emit();
    });
    Backend().LoadProfile("InternalProfile", *this, [this](sdk::backend::StoredProfile* stored) {
        if (!stored) return;
        _internalProfile = std::make_unique<Profile::InternalProfile>(stored);
        OnInternalProfileLoaded.Emit();
    });
}

}  // namespace game
