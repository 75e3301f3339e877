#pragma once
// The live-ops package's registry: eleven plain services created once per
// run, before the first scene, and handed out by type. Also the package's
// settings (environment, game id and key from configuration) and its
// duration text.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/object.h"
#include "engine/signal.h"
#include "sdk/liveops_backend.h"
#include "sdk/tavo_settings.h"

namespace game {

/// Base of every live-ops service: an owner for subscriptions and delayed calls.
class LiveOpsService : public engine::Object {
public:
    ~LiveOpsService() override = default;
};

/// The registry. `Get<T>` of a type that is not registered, and `Add<T>` of
/// one that is, are programming errors and throw `std::logic_error` with the
/// messages "TAVO OFFER SYSTEM: Service of type {0} not registered." and
/// "TAVO OFFER SYSTEM: Service of type {0} already added".
class LiveOpsSystem {
public:
    static void Initialize();
    static bool IsInitialized() { return State().initialized; }
    static engine::Signal<>& OnInitialized() { return State().onInitialized; }
    template <class T>
    static T& Get() {
        auto& services = State().services;
        auto it = services.find(typeid(T));
        if (it == services.end())
            throw std::logic_error("TAVO OFFER SYSTEM: Service of type " + TypeName(typeid(T)) + " not registered.");
        return static_cast<T&>(*it->second);
    }
    /// The service of type T, or null where none is registered (a build or a
    /// test without the live-ops services): for callers that carry on without it.
    template <class T>
    static T* Find() {
        auto& services = State().services;
        auto it = services.find(typeid(T));
        return it == services.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    static T& Add(std::unique_ptr<T> service) {
        auto& services = State().services;
        if (services.count(typeid(T)))
            throw std::logic_error("TAVO OFFER SYSTEM: Service of type " + TypeName(typeid(T)) + " already added");
        T& ref = *service;
        services.emplace(typeid(T), std::move(service));
        State().order.push_back(typeid(T));
        return ref;
    }
    /// Drops every service and the back end (tests; a fresh start).
    static void Reset();

private:
    struct Registry {
        /// At exit too, each service goes before those it was made with.
        ~Registry();
        std::map<std::type_index, std::unique_ptr<LiveOpsService>> services;
        std::vector<std::type_index> order;
        bool initialized = false;
        engine::Signal<> onInitialized;
    };
    static Registry& State();
    static std::string TypeName(const std::type_info& type);
};

/// The package's settings. The game id and public key come from configuration
/// (the content file settings/liveops.json), never from the code.
struct LiveOpsSystemSettings : sdk::ITavoSettingsInfo {
    std::string ApiGameID, PublicKey;
    int EditorPlatform = 1;
    sdk::backend::Environment EditorEnvironment = sdk::backend::Environment::Development;
    sdk::backend::Environment DebugBuild = sdk::backend::Environment::Stage;
    sdk::backend::Environment ProductionBuild = sdk::backend::Environment::Production;
    /// `DebugBuild` in a debug build, else `ProductionBuild`.
    sdk::backend::Environment GetEnvironment() const;
    /// Reads ApiGameID and PublicKey from the content file when present.
    void LoadFromContent();
};

/// Finds the settings under the name "LiveOpsSystem".
struct LiveOpsSystemSettingsProvider : sdk::ITavoSettingsProvider {
    std::shared_ptr<LiveOpsSystemSettings> Settings = std::make_shared<LiveOpsSystemSettings>();
    std::string Name() const override { return "LiveOpsSystem"; }
    std::shared_ptr<sdk::ITavoSettingsInfo> GetSettings() override { return Settings; }
    void ApplySettings(std::shared_ptr<sdk::ITavoSettingsInfo> s) override;
};

namespace TimeUtils {
/// "3d 4h", "2h 0m", "5m 7s" or "42s": two pieces at most.
std::string FormatTime(int seconds);
}  // namespace TimeUtils

}  // namespace game
