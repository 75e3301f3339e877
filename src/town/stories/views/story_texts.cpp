/*
 * Looks up a story's level in the hub's library by `LevelPrefab` on every call, and falls back to
 * the story id or a book emoji when the hub or the level is missing.
 */
#include "town/stories/views/story_texts.h"

#include "board/level_template.h"
#include "hub/game_manager.h"

namespace game::story_texts {

namespace {
const board::LevelTemplate* Level(const StoryData& story) {
    auto* hub = GameManager::Instance();
    return hub ? hub->LevelLibrary().Find(story.LevelPrefab) : nullptr;
}
}  // namespace

std::string Title(const StoryData& story) {
    const board::LevelTemplate* level = Level(story);
    return level ? level->LevelTitleL10N.LocalizedValue() : story.StoryId;
}

std::string Icon(const StoryData& story) {
    const board::LevelTemplate* level = Level(story);
    return level && !level->LevelIcon.empty() ? level->LevelIcon : "emoji:\U0001F4D6";
}

}  // namespace game::story_texts
