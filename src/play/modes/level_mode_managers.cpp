/*
 * Finds the board template for the daily challenge, story and escape room levels through the hub's
 * manager of each mode. A debug prefab wins over the hub's choice, and a missing hub gives null.
 */
#include "play/modes/level_mode_managers.h"

#include "hub/game_manager.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "town/stories/game_story_manager.h"

namespace play {

const board::LevelTemplate* LevelDailyChallengeManager::GetLevelPrefab(int) {
    if (const auto* debug = DebugLevelPrefab()) return debug;
    game::GameManager* hub = game::GameManager::Instance();
    return hub ? hub->LevelLibrary().Find(hub->DailyChallengeManager().GetLevelPrefab()) : nullptr;
}

const board::LevelTemplate* LevelStoryManager::GetLevelPrefab(int) {
    if (const auto* debug = DebugLevelPrefab()) return debug;
    game::GameManager* hub = game::GameManager::Instance();
    const game::StoryData* story = hub ? hub->StoryManager().GetPlayStoryData() : nullptr;
    // A non-null story implies a non-null hub, so no second check.
    return story ? hub->LevelLibrary().Find(story->LevelPrefab) : nullptr;
}

const board::LevelTemplate* ScoutLevelManager::GetLevelPrefab(int) {
    if (const auto* debug = DebugLevelPrefab()) return debug;
    game::GameManager* hub = game::GameManager::Instance();
    // This manager hands over the template itself, so no library lookup is needed.
    return hub ? hub->ScoutCaseManager().GetPlayLevelPrefab() : nullptr;
}

}  // namespace play
