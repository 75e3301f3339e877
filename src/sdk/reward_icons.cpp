#include "sdk/reward_icons.h"

namespace sdk::RewardIconsManager {

namespace {
using Set = std::vector<std::pair<std::string, engine::Sprite>>;

/// The game's resources drawn as glyphs of the emoji font; artists may swap in content images.
const Set& MainSet() {
    static const Set set = {
        {"Coin", engine::Sprite::Named("emoji:\U0001FA99")},
        {"Hammer", engine::Sprite::Named("emoji:\U0001F528")},
        {"Hint", engine::Sprite::Named("emoji:\U0001F4A1")},
        {"Reveal", engine::Sprite::Named("emoji:\U0001F50D")},
        {"TimeFreeze", engine::Sprite::Named("emoji:\u2744\uFE0F")},
        {"AskWitness", engine::Sprite::Named("emoji:\U0001F5E3\uFE0F")},
        {"Shield", engine::Sprite::Named("emoji:\U0001F6E1\uFE0F")},
        {"Trophy", engine::Sprite::Named("emoji:\U0001F3C6")},
        {"Ingot", engine::Sprite::Named("emoji:\U0001F9C8")},
        {"NoAds", engine::Sprite::Named("emoji:\U0001F6AB")},
    };
    return set;
}

struct State {
    std::vector<Set> additions;
    Set registered;
};
State& S() {
    static State state;
    return state;
}

const engine::Sprite* Find(const Set& set, std::string_view name) {
    for (auto& [key, sprite] : set)
        if (key == name) return &sprite;
    return nullptr;
}
}  // namespace

engine::Sprite GetRewardIcon(std::string_view rewardName) {
    if (auto* s = Find(MainSet(), rewardName)) return *s;
    for (auto& set : S().additions)
        if (auto* s = Find(set, rewardName)) return *s;
    if (auto* s = Find(S().registered, rewardName)) return *s;
    return {};
}

void AddIconSet(std::vector<std::pair<std::string, engine::Sprite>> icons) {
    S().additions.push_back(std::move(icons));
}

void RegisterIcon(std::string rewardName, engine::Sprite icon) {
    auto& registered = S().registered;
    for (auto& [key, sprite] : registered)
        if (key == rewardName) {
            sprite = std::move(icon);
            return;
        }
    registered.emplace_back(std::move(rewardName), std::move(icon));
}

void Reset() { S() = {}; }

}  // namespace sdk::RewardIconsManager
