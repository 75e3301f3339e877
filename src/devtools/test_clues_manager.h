#pragma once
// The clue test scene's controller: shows one level of the chosen mode with
// every card open, steps to the previous or next level or to a typed one, and
// lets the board be panned, zoomed and a card looked at closely.
#include "board/level_arranger.h"
#include "engine/node.h"
#include "play/gameplay_camera_manager.h"

namespace board {
class Level;
class LevelCard;
class Slot;
}  // namespace board
namespace game {
class BannerRectHandler;
class GameManager;
}  // namespace game
namespace play {
class GameplayInputManager;
}

namespace VEKTest {

class TestCluesLevelManager;
class TestCluesViewManager;

/// Runs once the scene's level manager is chosen (`Begin`). A level number
/// that names no level, typed or stepped to, leaves the level shown and the
/// field showing its number; the menu button always goes back.
class TestCluesManager : public engine::Node {
public:
    TestCluesManager(engine::Camera& camera, play::GameplayInputManager& input, TestCluesViewManager& views,
                     game::BannerRectHandler& bannerRects);
    /// Starts with `levels` (the mode's level manager) at `_levelNumber`.
    void Begin(TestCluesLevelManager& levels);
    int LevelNumber() const { return _levelNumber; }
    board::LevelCard* CurrentLevel() const;

private:
    void StartLevel();
    /// Shows `number` when it names a level; false (logged) keeps the level shown.
    bool TryShowLevel(int number);
    void UpdateCameraPanBoundary(board::Level& level, float orthoSize);
    void OnInputManagerZoom(float delta);
    void ShowZoomFocusView(board::Slot& slot);
    board::LevelArranger ForScreen() const;

    play::GameplayCameraManager _camManager;
    float _camPanExtra = 6, _camDefMaxOrtho = 40;
    engine::Ref<TestCluesLevelManager> _levelManager;
    board::LevelArranger _levelArranger;
    play::GameplayInputManager& _inputManager;
    game::BannerRectHandler& _bannerRectHandler;
    TestCluesViewManager& _viewManager;
    engine::Ref<game::GameManager> _gameManager;
    int _levelNumber = 1;
    bool _begun = false;
};

}  // namespace VEKTest
