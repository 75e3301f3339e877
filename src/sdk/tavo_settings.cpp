/*
 * Looks up settings objects by C++ type: the cache is tried first, then the registered providers
 * in registration order, and the first match is cached. Providers and cache live in one
 * function-local state, which a reset replaces whole.
 */
#include "sdk/tavo_settings.h"

#include <map>
#include <vector>

#include "engine/app.h"
#include "engine/log.h"

namespace sdk {

namespace {
struct State {
    std::vector<std::shared_ptr<ITavoSettingsProvider>> providers;
    std::map<std::type_index, std::shared_ptr<ITavoSettingsInfo>> cache;
};
State& Get() {
    static State state;
    return state;
}
void ResetState() { Get() = State{}; }
const engine::app::ResetHook resetSettings(&ResetState);
}  // namespace

void TavoSettingsService::RegisterProvider(std::shared_ptr<ITavoSettingsProvider> provider) {
    if (provider) Get().providers.push_back(std::move(provider));
}

std::shared_ptr<ITavoSettingsInfo> TavoSettingsService::Find(std::type_index type, const std::string& typeName,
                                                             bool (*matches)(ITavoSettingsInfo&)) {
    auto& state = Get();
    // A cached type is answered without asking any provider, so one registered later cannot
    // replace it until a reset.
    if (auto it = state.cache.find(type); it != state.cache.end()) return it->second;
    for (auto& provider : state.providers) {
        auto settings = provider->GetSettings();
        // Only a match is cached; after a miss the next call searches again and can find a
        // provider added meanwhile.
        if (settings && matches(*settings)) return state.cache[type] = settings;
    }
    engine::log::Error("Tavo Settings Service: Failed to find settings provider for type '" + typeName +
                       "'. Implement ITavoSettingsProvider for it and register the provider.");
    return nullptr;
}

void TavoSettingsService::Reset() { Get() = State{}; }

}  // namespace sdk
