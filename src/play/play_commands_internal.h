#pragma once
// What the files of the play commands share: the board as a command answers
// it, and the groups of commands that the global registration gathers.
#include <string>
#include <utility>
#include <vector>

#include "engine/json.h"

namespace board {
class LevelCard;
class Slot;
}  // namespace board
namespace game {
class GameManager;
}

namespace play {

class GameplayManager;

namespace detail {

/// Every card of the board in list order, then the witness cards under it.
std::vector<std::pair<std::string, board::Slot*>> AllCards(board::LevelCard& level);
/// The level in hand as `board`, `start` and `reveal` answer it.
engine::Json BoardAnswer(GameplayManager& gm);
/// The hub, once it is ready (commands may come before the boot is done).
game::GameManager* WaitHub();

/// `analytics` and `tune`: what the publisher's client logged, and tuning set by hand.
void RegisterTuningPlayCommands();
/// `start`, `solve` and `monkey`: levels begun and played by touches.
void RegisterSolvePlayCommands();

}  // namespace detail

}  // namespace play
