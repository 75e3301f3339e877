/*
 * Turns a level number into a level template for three gameplay modes by asking the hub's
 * managers. In each mode a missing hub or a number below 1 gives null, which the caller takes as a
 * refusal.
 */
#include "devtools/test_clues_level_manager.h"

#include "board/level_template.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "town/stories/game_story_manager.h"

namespace VEKTest {

using game::GameManager;

TestCluesLevelManager::TestCluesLevelManager(board::LevelContent content, const board::LevelAddonRegistry* addons)
    : board::LevelManager(content, {}, addons) {}

const board::LevelTemplate* TestCluesLevelManager::GetLevelPrefab(int levelNumber) {
    GameManager* hub = GameManager::Instance();
    if (!hub || levelNumber < 1) return nullptr;
    return hub->MainLevelManager().GetLevelPrefab(levelNumber);
}

const board::LevelTemplate* TestCluesLevelDailyChallengeManager::GetLevelPrefab(int levelNumber) {
    GameManager* hub = GameManager::Instance();
    if (!hub || levelNumber < 1) return nullptr;
    // This manager answers with a level name, so the template takes a second step through the
    // library; an empty name means no level.
    const std::string name = hub->DailyChallengeManager().GetLevelPrefab(levelNumber);
    return name.empty() ? nullptr : hub->LevelLibrary().Find(name);
}

const board::LevelTemplate* TestCluesLevelStoryManager::GetLevelPrefab(int levelNumber) {
    GameManager* hub = GameManager::Instance();
    if (!hub || levelNumber < 1) return nullptr;
    // Groups of 3 and 4 stories make 7, so number 8 is refused here, before GetStoryDataByNumber
    // is asked.
    size_t total = 0;
    for (const game::StoryGroupData& group : hub->StoryManager().StoryGroups) total += group.Stories.size();
    if (static_cast<size_t>(levelNumber) > total) return nullptr;
    const game::StoryData* story = hub->StoryManager().GetStoryDataByNumber(levelNumber);
    return story ? hub->LevelLibrary().Find(story->LevelPrefab) : nullptr;
}

}  // namespace VEKTest
