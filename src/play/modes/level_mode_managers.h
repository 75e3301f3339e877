#pragma once
// The level sources of the daily challenge, the story levels and the escape
// room: level managers that find their template from the mode's own manager
// instead of a level number.
#include "board/level_manager.h"

namespace play {

/// Plays the daily challenge of the hub's play date; the level number is not used.
class LevelDailyChallengeManager : public board::LevelManager {
public:
    LevelDailyChallengeManager(board::LevelContent content, const board::LevelAddonRegistry* addons)
        : LevelManager(content, nullptr, addons) {}
    const board::LevelTemplate* GetLevelPrefab(int levelNumber) override;
};

/// Plays the story the hub's story manager is playing; the level number is not used.
class LevelStoryManager : public board::LevelManager {
public:
    LevelStoryManager(board::LevelContent content, const board::LevelAddonRegistry* addons)
        : LevelManager(content, nullptr, addons) {}
    const board::LevelTemplate* GetLevelPrefab(int levelNumber) override;
};

/// Plays the escape room's chosen chapter and level; the level number is not used.
class ScoutLevelManager : public board::LevelManager {
public:
    ScoutLevelManager(board::LevelContent content, const board::LevelAddonRegistry* addons)
        : LevelManager(content, nullptr, addons) {}
    const board::LevelTemplate* GetLevelPrefab(int levelNumber) override;
};

}  // namespace play
