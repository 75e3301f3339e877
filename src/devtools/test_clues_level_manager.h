#pragma once
// The level source of the clue test scene, one variant per gameplay mode: the
// main levels by number, the daily challenge's order by number, and the
// stories by their running number. A number that names no level is refused
// (no template), so the scene keeps the level it shows.
#include "board/level_manager.h"

namespace VEKTest {

/// The main levels: the main level manager's template for the number.
class TestCluesLevelManager : public board::LevelManager {
public:
    explicit TestCluesLevelManager(board::LevelContent content, const board::LevelAddonRegistry* addons = nullptr);
    const board::LevelTemplate* GetLevelPrefab(int levelNumber) override;
};

/// The daily challenge: its level order by number (which wraps at its end).
class TestCluesLevelDailyChallengeManager : public TestCluesLevelManager {
public:
    using TestCluesLevelManager::TestCluesLevelManager;
    const board::LevelTemplate* GetLevelPrefab(int levelNumber) override;
};

/// The stories: the level of the story with that running number over every
/// group. Numbers past the last story name none, rather than wrapping round.
class TestCluesLevelStoryManager : public TestCluesLevelManager {
public:
    using TestCluesLevelManager::TestCluesLevelManager;
    const board::LevelTemplate* GetLevelPrefab(int levelNumber) override;
};

}  // namespace VEKTest
