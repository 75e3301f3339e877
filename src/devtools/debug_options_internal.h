#pragma once
// What the files declaring the debug options share: reaching the hub, the
// level play and the member names of the enumerations the panel chooses from.
#include <string>
#include <string_view>

#include "engine/enum_names.h"
#include "engine/log.h"
#include "hub/foundation/game_modes.h"
#include "hub/game_manager.h"

namespace play {
class GameplayManager;
}

namespace game {

/// The hub's answer, or `fallback` (for a read before the hub exists).
template <class R, class F>
R ReadHub(F&& read, R fallback) {
    GameManager* hub = GameManager::Instance();
    return hub ? static_cast<R>(read(*hub)) : fallback;
}

/// Runs `change` on the hub; without one (never after start-up) logs and does nothing.
template <class F>
void WithHub(F&& change) {
    if (GameManager* hub = GameManager::Instance())
        change(*hub);
    else
        engine::log::Error("Debug option: the hub is not there");
}

/// The level play of the shown scene; null (logged) outside level play.
play::GameplayManager* GetGameplayManager();

inline constexpr engine::EnumName<GameplayTimerMode> TimerModeNames[] = {
    {GameplayTimerMode::None, "None"}, {GameplayTimerMode::All, "All"}, {GameplayTimerMode::HardOnly, "HardOnly"}};
inline constexpr engine::EnumName<WitnessViewType> WitnessViewTypeNames[] = {{WitnessViewType::UI, "UI"},
                                                                             {WitnessViewType::Card, "Card"}};

std::vector<std::string> TimerModeChoices();

}  // namespace game
