/*
 * Starts the local back end, keeps it ticking and answers for user id, time, texts, assets and
 * profiles. Init queues the loading of configuration and state, then the first Refresh, after
 * which a routine calls Refresh about once a second. Pause and quit lead to Save, which does
 * nothing until the state is loaded. Asset and profile requests answer through a deferred call,
 * never inside the request itself.
 */
#include "sdk/local_liveops_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/log.h"

namespace sdk::backend {

LocalLiveOpsBackend::LocalLiveOpsBackend() { _types.AddBaseTypes(); }

LocalLiveOpsBackend::~LocalLiveOpsBackend() {
    // The connected callbacks capture this, so they must not outlive the object.
    for (auto& c : _appConnections) c.Disconnect();
}

void LocalLiveOpsBackend::Init(const Config& config) {
    // The empty check keeps a second Init from connecting twice and saving twice on each pause.
    // Without an app there is nothing to connect to.
    if (engine::app::Exists() && _appConnections.empty()) {
        _appConnections.push_back(engine::app::Get().PauseCallback.Connect(*this, [this](bool paused) {
            if (paused) Save();
        }));
        _appConnections.push_back(engine::app::Get().QuitCallback.Connect(*this, [this] { Save(); }));
    }
    // Each readiness step on its own later frame: initialised, objects ready, profiles loaded.
    engine::app::Later(*this, [this, config] {
        if (!_modelsLoaded) LoadConfiguration();
        if (!_initialized) LoadState();  // a second start keeps the state it has
        _initialized = true;
        if (config.OnProgress) config.OnProgress(3);
        if (config.OnReady) config.OnReady(true);
        TimeSynchronized.Emit();
        engine::app::Later(*this, [this] {
            // Remembers whether a ticker already runs: a repeated Init refreshes again but must
            // not start a second endless routine.
            const bool ticking = _ticking;
            _ticking = true;
            Refresh();
            if (!ticking) engine::Start(*this, Ticker());
            if (_listener) _listener->OnSmartObjectsInitialized();
            engine::app::Later(*this, [this] {
                if (_listener) _listener->OnUserProfilesLoaded();
            });
        });
    });
}

engine::Routine LocalLiveOpsBackend::Ticker() {
    for (;;) {
        co_await engine::Seconds{1.f, true};
        Tick();
    }
}

void LocalLiveOpsBackend::Tick() { Refresh(); }

std::string LocalLiveOpsBackend::UserId() const { return _deviceId ? _deviceId() : _userId; }

int64_t LocalLiveOpsBackend::AdminNow() const {
    // The administrative clock reads the local wall time, as the game's own clock does.
    if (_adminNow) return _adminNow();
    auto& clock = engine::clock::Get();
    // Microseconds become whole seconds, then the local offset is added: 10:00 UTC with an offset
    // of 7200 reads as 12:00. ServerNow leaves the offset out.
    return clock.UtcMicros() / 1000000 + clock.LocalOffsetSeconds();
}
int64_t LocalLiveOpsBackend::ServerNow() const {
    return _serverNow ? _serverNow() : engine::clock::Get().UtcMicros() / 1000000;
}

std::string LocalLiveOpsBackend::Localize(std::string_view key) const {
    std::string text = LocalizeIn(_language, key);
    // An empty text counts as missing: first the current language, then English, and at last the
    // key itself, so a gap shows up as its key.
    if (text.empty() && _language != "en") text = LocalizeIn("en", key);
    return text.empty() ? std::string(key) : text;
}

std::string LocalLiveOpsBackend::LocalizeIn(std::string_view language, std::string_view key) const {
    return _texts[language][key].AsString();
}

LoadHandle LocalLiveOpsBackend::LoadAsset(const std::string& name, const engine::Object& owner,
                                          std::function<void(const engine::Json*)> done) {
    // The flag is shared by the returned handle and the queued call, which checks it just before
    // answering. The asset is looked up at once, and a missing one reaches done as nullptr.
    auto cancelled = std::make_shared<bool>(false);
    engine::Json asset = _assets[name];
    if (asset.IsNull()) engine::log::Warning(fmt::format("Live-ops: no asset named '{}'", name));
    engine::app::Later(owner, [cancelled, asset, done = std::move(done)] {
        if (*cancelled) return;
        done(asset.IsNull() ? nullptr : &asset);
    });
    return LoadHandle(cancelled);
}

void LocalLiveOpsBackend::LoadProfile(const std::string& name, const engine::Object& owner,
                                      std::function<void(StoredProfile*)> done) {
    engine::app::Later(owner, [this, name, done = std::move(done)] {
        // The first request for a name creates an empty profile; later ones get the same object,
        // which the map owns.
        auto& slot = _profiles[name];
        if (!slot) slot = std::make_unique<StoredProfile>(name);
        done(slot.get());
    });
}

void LocalLiveOpsBackend::ForceSave() { Save(); }

// Counts before use: serial 7 gives an id ending in "-8". The new serial is on disk only after the
// next Save.
std::string LocalLiveOpsBackend::NextInstanceId() { return fmt::format("{}-{}", _userId.substr(0, 8), ++_serial); }

}  // namespace sdk::backend
