/*
 * Simulates a remote-configuration service in one shared record. Values handed to
 * `SetServerValues` stay invisible until a successful `FetchAndActivate` copies them to the active
 * remote set, which `GetValue` and `AllValues` place over the defaults. Requests are recorded at
 * the call, while their answers run on a later frame.
 */
#include "sdk/remote_config.h"

#include <map>

#include "engine/app.h"
#include "engine/global_slot.h"
#include "engine/object.h"
#include "sdk/network.h"
#include "sdk/tavo_core.h"

namespace sdk::remoteconfig {

namespace {
struct Service : engine::Object {
    engine::Json server = engine::Json::Object();
    std::map<std::string, std::string> defaults, remote;
    std::vector<std::string> requests;
    std::string token;
};
constexpr auto Slot = engine::GlobalSlot<Service>;
Service& S() { return engine::GlobalInstance<Service>(); }
// Strings are taken without JSON quotes and other values as their JSON text, so both "5" and 5
// read as 5.
std::string AsText(const engine::Json& v) { return v.IsString() ? v.AsString() : v.Dump(); }
}  // namespace

void GetInstallationToken(bool forceRefresh, std::function<void(bool, const std::string&)> done) {
    auto& s = S();
    s.requests.push_back("token");
    // The token is made at the call, even while offline, and kept for later calls. The answer
    // reads it when it runs, so a forced refresh made in between changes what an earlier caller
    // gets.
    if (forceRefresh || s.token.empty()) s.token = NewGuid();
    engine::app::Later(s, [&s, done = std::move(done)] {
        if (!network::IsOnline())
            done(false, "");
        else
            done(true, s.token);
    });
}

void SetSettings(int fetchTimeoutSeconds, int minimumFetchIntervalMs, std::function<void()> done) {
    auto& s = S();
    s.requests.push_back("settings");
    engine::app::Later(s, [done = std::move(done)] {
        if (done) done();
    });
}

void SetDefaults(const std::vector<std::pair<std::string, std::string>>& defaults, std::function<void()> done) {
    auto& s = S();
    s.requests.push_back("defaults");
    // Replaces the whole earlier set at once, before `done` runs; for a repeated key the last pair
    // wins.
    s.defaults.clear();
    for (auto& [k, v] : defaults) s.defaults[k] = v;
    engine::app::Later(s, [done = std::move(done)] {
        if (done) done();
    });
}

void FetchAndActivate(std::function<void(bool)> done) {
    auto& s = S();
    s.requests.push_back("fetch");
    engine::app::Later(s, [&s, done = std::move(done)] {
        bool ok = network::IsOnline();
        if (ok) {
            // Cleared first, so a key the server no longer holds falls back to its default. A
            // failed fetch skips this and keeps the values of the last good one.
            s.remote.clear();
            s.server.ForEach([&](const std::string& key, const engine::Json& value) { s.remote[key] = AsText(value); });
        }
        if (done) done(ok);
    });
}

ConfigValue GetValue(const std::string& key) {
    auto& s = S();
    if (auto it = s.remote.find(key); it != s.remote.end()) return {ConfigValueSource::Remote, it->second};
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return {ConfigValueSource::Default, it->second};
    return {};
}

std::vector<std::pair<std::string, std::string>> AllValues() {
    auto& s = S();
    std::map<std::string, std::string> all = s.defaults;
    // Remote wins: defaults a=1, b=2 with remote b=3 give a=1, b=3.
    for (auto& [k, v] : s.remote) all[k] = v;
    return {all.begin(), all.end()};
}

void SetServerValues(const engine::Json& values) {
    // Anything but an object becomes an empty one, so the next successful fetch drops all remote
    // values.
    S().server = values.IsObject() ? values.Clone() : engine::Json::Object();
}

const std::vector<std::string>& Requests() { return S().requests; }

void Reset() { Slot().reset(); }

namespace {
const engine::app::ResetHook resetRemoteConfig(&Reset);
}  // namespace

}  // namespace sdk::remoteconfig
