#pragma once
// The playtest driver's commands of level play: `start`, `solve`, `monkey`,
// `board`, `items` and `give`, and card targets by grid label ("B2").
namespace board {
class Slot;
}
namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace play {

class GameplayManager;

/// Commands that work from any scene (registered once at start-up).
void RegisterGlobalPlayCommands();
/// `result`: the win result's blocks as they show now.
void RegisterResultPlayCommands();
/// `board` and the card-label targets, living as long as the scene.
void RegisterPlayCommands(engine::Scene& scene, GameplayManager& controller);

/// The controller of the scene being shown; null outside level play. The
/// commands of every mode look their level up through it.
GameplayManager* CurrentController();
/// The touchable face of a card, what a finger presses (the card itself,
/// which has no size of its own, only when no part of it is touchable).
engine::Node& CardFace(board::Slot& slot);

}  // namespace play
