/*
 * Finds a reward's icon by name, reading the content file on the first lookup. The main set is
 * searched first, then the additions in file order, then icons registered by code; an unknown name
 * gives an empty sprite.
 */
#include "sdk/reward_icons.h"

#include <map>
#include <vector>

#include "engine/app.h"
#include "engine/json.h"
#include "engine/log.h"

namespace sdk::RewardIconsManager {

namespace {
using Set = std::map<std::string, std::string>;
struct State {
    bool loaded = false;
    Set main;
    std::vector<Set> additions;
    std::map<std::string, engine::Sprite> registered;
};
State& Get() {
    static State state;
    return state;
}
void ResetIcons() { Get() = State{}; }
const engine::app::ResetHook resetIcons(&ResetIcons);

Set ReadSet(const engine::Json& object) {
    Set set;
    object.ForEach([&](const std::string& name, const engine::Json& value) {
        // Entries whose value is not a string are skipped, so the lookup goes on to the later sets
        // for them.
        if (value.IsString()) set[name] = value.AsString();
    });
    return set;
}

void Load(State& state) {
    // Set before reading, so a missing or malformed file is tried once and not at every lookup; a
    // reset allows another try.
    state.loaded = true;
    engine::Json json;
    if (!engine::assets::ReadJson("icons", "reward_icons", json)) return;
    if (!json.IsObject()) {
        engine::log::Error("Reward icons: content/icons/reward_icons.json is not a JSON object");
        return;
    }
    state.main = ReadSet(json["main"]);
    auto additions = json["additions"];
    for (size_t i = 0; i < additions.Size(); ++i) state.additions.push_back(ReadSet(additions[i]));
}
}  // namespace

engine::Sprite GetRewardIcon(const std::string& rewardName) {
    auto& state = Get();
    if (!state.loaded) Load(state);
    if (auto it = state.main.find(rewardName); it != state.main.end()) return engine::Sprite::Named(it->second);
    for (auto& set : state.additions)
        if (auto it = set.find(rewardName); it != set.end()) return engine::Sprite::Named(it->second);
    if (auto it = state.registered.find(rewardName); it != state.registered.end()) return it->second;
    return {};
}

void RegisterIcon(const std::string& rewardName, engine::Sprite icon) {
    // Replaces an earlier registration of the same name, but a name found in the content file
    // still takes precedence over it.
    Get().registered[rewardName] = std::move(icon);
}

void Reset() { Get() = State{}; }

}  // namespace sdk::RewardIconsManager
