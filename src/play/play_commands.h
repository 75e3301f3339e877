#pragma once
// The playtest driver's commands of level play: `start`, `solve`, `monkey`,
// `board`, `items` and `give`, and card targets by grid label ("B2").
namespace engine {
class Scene;
}

namespace play {

class GameplayManager;

/// Commands that work from any scene (registered once at start-up).
void RegisterGlobalPlayCommands();
/// `result`: the win result's blocks as they show now.
void RegisterResultPlayCommands();
/// `board` and the card-label targets, living as long as the scene.
void RegisterPlayCommands(engine::Scene& scene, GameplayManager& controller);

}  // namespace play
