#pragma once
// Typed access to the key-value parameters of the remote-configuration
// service. Nothing in the game reads it: the game's tuning comes from the
// live-ops back end. It is complete and can be used by making a
// `FirebaseRemoteConfigManager` and calling `Initialize`.
#include <string>

#include "engine/object.h"
#include "engine/signal.h"

namespace game {

/// Safe defaults: not initialised, every getter gives the caller's default.
class BaseRemoteConfigManager : public engine::Object {
public:
    /// Raised after every fetch attempt, on the main thread.
    engine::Signal<> ConfigsUpdatedCallback;

    virtual bool IsInitialized() const { return false; }
    virtual void Initialize() = 0;
    virtual void FetchConfigs() = 0;
    virtual std::string GetStringValue(const std::string& key, const std::string& defaultValue) const {
        return defaultValue;
    }
    virtual int GetIntValue(const std::string& key, int defaultValue) const { return defaultValue; }
    virtual float GetFloatValue(const std::string& key, float defaultValue) const { return defaultValue; }
    virtual bool GetBoolValue(const std::string& key, bool defaultValue) const { return defaultValue; }
    virtual std::string GetKeyValueStrings() const { return {}; }
};

/// Over the remote-configuration service: only values that came from the
/// server count; missing keys and the service's own defaults give the caller's
/// default. The installation token is kept but never logged.
class FirebaseRemoteConfigManager : public BaseRemoteConfigManager {
public:
    explicit FirebaseRemoteConfigManager(int minimumFetchIntervalSeconds = 1800)
        : _minimumFetchInterval(minimumFetchIntervalSeconds) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void FetchConfigs() override;
    std::string GetStringValue(const std::string& key, const std::string& defaultValue) const override;
    int GetIntValue(const std::string& key, int defaultValue) const override;
    float GetFloatValue(const std::string& key, float defaultValue) const override;
    bool GetBoolValue(const std::string& key, bool defaultValue) const override;
    /// "key : value" lines, each ending with a line break.
    std::string GetKeyValueStrings() const override;

    const std::string& InstallationToken() const { return _installationToken; }

private:
    int _minimumFetchInterval;
    bool _isInitialized = false;
    std::string _installationToken;
};

}  // namespace game
