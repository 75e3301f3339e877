#pragma once
// The playtest driver's view of the board: the `board` command and grid
// labels ("B2") as touch targets.
#include <functional>

#include "engine/json.h"

namespace engine {
class Object;
}

namespace board {

class LevelCard;

/// Answers `board` with the level in play: "level", "lives", "status" and
/// "cards" (id, label, name, gender, occupation, state, criminal, liar, clue
/// without tags, rect); `playInfo` may add "number", "mode" and "toggle".
/// Both live as long as `owner`.
void RegisterBoardPlaytest(const engine::Object& owner, std::function<LevelCard*()> currentLevel,
                           std::function<void(engine::Json&)> playInfo = {});

/// The JSON of one card as `board` reports it.
std::string_view SlotStateName(int state);

}  // namespace board
