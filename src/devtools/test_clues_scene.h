#pragma once
// The clue test scene, "TestCluesScene": the levels of one gameplay mode with
// every card open, to read all of a level's clues at once. The debug panel
// opens it for the main levels, the daily challenge or the stories.
#include <functional>
#include <vector>

#include "hub/boot/game_initer.h"
#include "hub/foundation/game_modes.h"

namespace game {
class FullLoadingView;
}

namespace VEKTest {

class TestCluesLevelManager;
class TestCluesManager;

/// The objects that belong to one mode: here, the mode's level manager, made
/// when the mode is chosen.
struct GameplayModeGOs {
    game::GameplayMode GameplayMode = game::GameplayMode::Main;
    std::function<TestCluesLevelManager&()> GOs;
};

/// Covers the scene until the hub is ready, then picks the mode and starts.
class TestCluesInitHandler : public game::BaseGameInitHandler {
public:
    static constexpr const char* PrefKeyGameplayMode = "PrefKey_TestLevelClues_GameplayMode";

    TestCluesInitHandler(game::FullLoadingView& loading, TestCluesManager& manager,
                         std::vector<GameplayModeGOs> modeGOs);
    /// Stores the mode, flushes the preferences and loads the scene.
    static void StartTest(game::GameplayMode mode);
    /// The mode the scene shows: `debugMode` when set in a debug run, else the
    /// stored one, else the main levels (a stored 0 counts as the main levels).
    static game::GameplayMode PickMode(game::GameplayMode debugMode);

    void OnPreInit() override;
    void HandleInitialized() override;

    /// Editor setting: the mode to show in debug runs whatever is stored (Undefined: none).
    game::GameplayMode _debugGameplayMode = game::GameplayMode::Undefined;

private:
    game::FullLoadingView& fullLoadingView;
    TestCluesManager& _manager;
    std::vector<GameplayModeGOs> _modeGOs;
};

/// Registers "TestCluesScene" with the engine's scene list.
void RegisterTestCluesScene();

}  // namespace VEKTest
