/*
 * Keeps the player's location in one shared state, filled from the preference or from a fetch.
 * `Initialize` tries the stored copy first and fetches only when none can be read. The fetch here
 * answers with null on a later frame, so a start without a stored copy ends in `done(false)` and
 * leaves the shared state as it was.
 */
#include "sdk/location_info.h"

#include <memory>

#include "engine/app.h"
#include "engine/global_slot.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace sdk::LocationInfoService {

namespace {
struct State : engine::Object {
    LocationInfo current;
};
constexpr auto Slot = engine::GlobalSlot<State>;
State& Get() { return engine::GlobalInstance<State>(); }

// Leaves `out` untouched when it returns false. Any JSON object counts as a known location; its
// members are not checked. Text that parses to something else, such as `[]`, brings no parser
// error and is logged as "not an object".
bool ReadStored(LocationInfo& out) {
    if (!engine::prefs::HasKey(PrefKey)) return false;
    std::string error;
    auto json = engine::Json::Parse(engine::prefs::GetString(PrefKey), &error);
    if (!json.IsObject()) {
        engine::log::Info("Problem reading location info: " + (error.empty() ? std::string("not an object") : error));
        return false;
    }
    out.countryName = json["countryName"].AsString();
    out.countryCode = json["countryCode"].AsString();
    out.regionName = json["regionName"].AsString();
    out.regionCode = json["regionCode"].AsString();
    return true;
}
}  // namespace

void Initialize(std::function<void(bool)> done) {
    auto& state = Get();
    LocationInfo stored;
    if (ReadStored(stored)) {
        state.current = stored;
        // Deferred although the answer is already known, so `Initialize` returns before `done`
        // runs on this path as on the fetching one.
        if (done) engine::app::Later(state, [done] { done(true); });
        return;
    }
    engine::log::Info("[IP-API] Try Get Location");
    GetUserRegionByIpAsync([done](const LocationInfo* info, const std::string& error) {
        if (!info) {
            // Nothing is stored, so the next start asks again.
            engine::log::Warning(error);
            if (done) done(false);
            return;
        }
        // Set before `done` runs, so the callback can already read the location through `Current`.
        Get().current = *info;
        auto json = engine::Json::Object();
        json.Set("countryName", info->countryName);
        json.Set("countryCode", info->countryCode);
        json.Set("regionName", info->regionName);
        json.Set("regionCode", info->regionCode);
        engine::prefs::SetString(PrefKey, json.Dump());
        engine::log::Info("[IP-API] Updated Location: " + info->countryCode + " / " + info->regionCode);
        if (done) done(true);
    });
}

const LocationInfo& Current() { return Get().current; }

void GetUserRegionByIpAsync(std::function<void(const LocationInfo*, const std::string&)> result) {
    // No network on this platform: the request fails, on a later frame as any
    // answer of an outside service would.
    engine::app::Later(Get(), [result] {
        if (result) result(nullptr, "Location request failed or timed out");
    });
}

void Reset() { Slot().reset(); }

}  // namespace sdk::LocationInfoService
