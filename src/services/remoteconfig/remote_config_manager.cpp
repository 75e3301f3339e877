/*
 * Reads typed parameters from the remote-configuration service and gives the caller's default when
 * the server has no usable value. Initialize runs a chain of settings, empty defaults and a first
 * fetch, and a finished fetch raises ConfigsUpdatedCallback. The getters ask the service on each
 * call and keep no copy, so their answers can change after a fetch.
 */
#include "services/remoteconfig/remote_config_manager.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/app.h"
#include "engine/log.h"
#include "sdk/remote_config.h"

namespace game {

namespace {
/// The server's text of a key, or nothing when the key has no server value.
std::optional<std::string> ServerText(const std::string& key) {
    sdk::ConfigValue value = sdk::remoteconfig::GetValue(key);
    if (value.source != sdk::ConfigValueSource::Remote) return std::nullopt;
    return value.text;
}
}  // namespace

void FirebaseRemoteConfigManager::Initialize() {
    if (_isInitialized) return;
    sdk::remoteconfig::GetInstallationToken(true,
                                            [life = std::weak_ptr(GetLife()), this](bool ok, const std::string& token) {
                                                // The answer may arrive after this manager is
                                                // destroyed, so its life is checked before any
                                                // member is touched.
                                                auto alive = life.lock();
                                                if (!alive || !alive->object) return;
                                                _installationToken = ok ? token : "";
                                                if (ok) engine::log::Info("Remote config: installation token received");
                                            });
    // The setting is in milliseconds: the default 1800 seconds become 1800000. Debug runs use 0,
    // so repeated fetches are not held back by the interval.
    int interval = engine::app::IsDebug() ? 0 : _minimumFetchInterval * 1000;
    sdk::remoteconfig::SetSettings(0, interval, [life = std::weak_ptr(GetLife()), this] {
        sdk::remoteconfig::SetDefaults({}, [life, this] {
            auto alive = life.lock();
            if (alive && alive->object) FetchConfigs();
        });
    });
    // Means that the set-up was started, not that values have arrived. Until the first fetch ends,
    // the getters may still give defaults.
    _isInitialized = true;
}

void FirebaseRemoteConfigManager::FetchConfigs() {
    if (!_isInitialized) {
        // The set-up chain ends in a fetch of its own, so this call still leads to one.
        Initialize();
        return;
    }
    // The result is ignored, so the signal says that an attempt has ended, not that any value
    // changed.
    sdk::remoteconfig::FetchAndActivate([life = std::weak_ptr(GetLife()), this](bool) {
        auto alive = life.lock();
        if (alive && alive->object) ConfigsUpdatedCallback.Emit();
    });
}

std::string FirebaseRemoteConfigManager::GetStringValue(const std::string& key, const std::string& defaultValue) const {
    if (!_isInitialized) return defaultValue;
    return ServerText(key).value_or(defaultValue);
}

int FirebaseRemoteConfigManager::GetIntValue(const std::string& key, int defaultValue) const {
    if (!_isInitialized) return defaultValue;
    auto text = ServerText(key);
    if (!text) return defaultValue;
    int64_t value = 0;
    // Parsing stops at the first unsuitable character, so the end pointer is compared too: "12"
    // gives 12, while "12a", "1.5" and "+12" give the default.
    auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || ptr != text->data() + text->size()) return defaultValue;
    return static_cast<int>(value);  // read wide, narrowed as the service does
}

float FirebaseRemoteConfigManager::GetFloatValue(const std::string& key, float defaultValue) const {
    if (!_isInitialized) return defaultValue;
    auto text = ServerText(key);
    // Empty text needs its own test: strtod would read nothing and leave the end pointer at the
    // text's end, which would pass below as 0.
    if (!text || text->empty()) return defaultValue;
    char* end = nullptr;
    double value = std::strtod(text->c_str(), &end);
    if (end != text->c_str() + text->size()) return defaultValue;
    return static_cast<float>(value);
}

bool FirebaseRemoteConfigManager::GetBoolValue(const std::string& key, bool defaultValue) const {
    if (!_isInitialized) return defaultValue;
    auto text = ServerText(key);
    if (!text) return defaultValue;
    // Only these four exact spellings count; "True" or "yes" gives the default.
    if (*text == "true" || *text == "1") return true;
    if (*text == "false" || *text == "0") return false;
    return defaultValue;
}

std::string FirebaseRemoteConfigManager::GetKeyValueStrings() const {
    std::string out;
    // Lists what the service returns without the getters' test for a server source, and does not
    // require Initialize.
    for (auto& [key, value] : sdk::remoteconfig::AllValues()) out += key + " : " + value + "\n";
    return out;
}

}  // namespace game
