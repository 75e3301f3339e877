#pragma once
// A remote-configuration service of key-value parameters, and a local one.
// The local service has no server of its own: values arrive only when a test
// or a tool hands them over (`SetServerValues`), and fetches fail while offline.
// It records what it was asked; installation tokens are never logged.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json.h"

namespace sdk {

enum class ConfigValueSource { Static, Default, Remote };

struct ConfigValue {
    ConfigValueSource source = ConfigValueSource::Static;
    std::string text;  ///< the value as text ("" for a static value)
};

namespace remoteconfig {

/// Asks for the installation's token; `done` gets it (or "" and false) on a later frame.
void GetInstallationToken(bool forceRefresh, std::function<void(bool ok, const std::string& token)> done);
/// Fetch time-out in seconds and the minimum interval between fetches in milliseconds.
void SetSettings(int fetchTimeoutSeconds, int minimumFetchIntervalMs, std::function<void()> done);
void SetDefaults(const std::vector<std::pair<std::string, std::string>>& defaults, std::function<void()> done);
/// Fetches and activates the server's values; `done` gets whether it worked, on a later frame.
void FetchAndActivate(std::function<void(bool ok)> done);
/// The active value of a key: remote when fetched from the server, default when
/// set by `SetDefaults`, static (empty) otherwise.
ConfigValue GetValue(const std::string& key);
/// Every active key with its value text, in key order.
std::vector<std::pair<std::string, std::string>> AllValues();

/// What the "server" holds (an object of key -> value), seen at the next fetch.
void SetServerValues(const engine::Json& values);
/// Calls made so far: "token", "settings", "defaults", "fetch".
const std::vector<std::string>& Requests();
void Reset();

}  // namespace remoteconfig

}  // namespace sdk
