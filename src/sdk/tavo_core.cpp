#include "sdk/tavo_core.h"

#include <random>

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/global_slot.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "sdk/live_ops_controller.h"
#include "sdk/location_info.h"

namespace sdk {

namespace {
struct CoreState : engine::Object {
    bool started = false;
    bool initialized = false;
    std::string appIdentifier = TavoCore::DefaultAppIdentifier;
    std::string playerId;
    engine::Signal<> onInitialized;
    engine::Signal<> onDeleteProgressConfirmed;
};

constexpr auto Slot = engine::GlobalSlot<CoreState>;
// A new run starts the core afresh (tests reset the globals between cases).
void ResetCore() {
    Slot().reset();
    LocationInfoService::Reset();
}
const engine::app::ResetHook resetCore(&ResetCore);
CoreState& State() { return engine::GlobalInstance<CoreState>(); }
}  // namespace

std::string NewGuid() {
    std::random_device device;
    std::uniform_int_distribution<uint32_t> dist;
    uint32_t w[4] = {dist(device), dist(device), dist(device), dist(device)};
    // Version 4, variant 10xx.
    w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u;
    w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", w[0], w[1] >> 16, w[1] & 0xFFFFu, w[2] >> 16,
                       w[2] & 0xFFFFu, w[3]);
}

void TavoCore::Start(std::string appVersion, std::string appIdentifier) {
    auto& state = State();
    if (state.started) return;
    state.started = true;
    state.appIdentifier = std::move(appIdentifier);
    if (TavoUserData::InstallVersion().empty()) engine::prefs::SetString(TavoUserData::InstallVersionKey, appVersion);
    // The location is looked up on the side: start-up never waits for it.
    LocationInfoService::Initialize();
    engine::app::Later(state, [] {
        auto& s = State();
        // The remote values are there by the time anyone hears the core started.
        LiveOpsController::LoadContentValues();
        s.initialized = true;
        s.onInitialized.Emit();
    });
}

bool TavoCore::IsInitialized() { return Slot() && Slot()->initialized; }
engine::Signal<>& TavoCore::OnInitialized() { return State().onInitialized; }
engine::Signal<>& TavoCore::OnDeleteProgressConfirmed() { return State().onDeleteProgressConfirmed; }
void TavoCore::ConfirmDeleteProgress() { State().onDeleteProgressConfirmed.Emit(); }
const std::string& TavoCore::AppIdentifier() { return State().appIdentifier; }

const std::string& TavoCore::PlayerUniqueIdentifier() {
    auto& state = State();
    if (state.playerId.empty()) {
        const std::string key = state.appIdentifier + "_id";
        state.playerId = engine::prefs::GetString(key);
        if (state.playerId.empty()) {
            // This platform has no device id to offer, so a new GUID stands for it.
            state.playerId = NewGuid();
            engine::prefs::SetString(key, state.playerId);
        }
    }
    return state.playerId;
}

void TavoCore::Reset() {
    Slot().reset();
    LocationInfoService::Reset();
}

std::string TavoUserData::InstallVersion() { return engine::prefs::GetString(InstallVersionKey); }

}  // namespace sdk
