/*
 * Decides which Christmas stories are open for a number of points that the caller passes in. This
 * service holds just the ordered list of ids and needs; the story service supplies the rest of the
 * state, so an answer can change between two calls without a change here.
 */
#include "menu/event_calendar/game_xmas_story_manager.h"

#include "engine/assets.h"
#include "engine/json.h"
#include "town/stories/game_story_manager.h"

namespace game {

bool GameXmasStoryManager::LoadEditorData() {
    engine::Json j;
    if (!engine::assets::ReadJson("meta", "stories", j)) return false;
    // Cleared only after a successful read, so a missing file keeps the earlier list.
    XmasStories.clear();
    j["xmas"].ForEach([&](const std::string&, const engine::Json& s) {
        XmasStories.push_back({s["id"].AsString(), s["points"].AsInt()});
    });
    return true;
}

int GameXmasStoryManager::GetXmasStoryIndex(const std::string& storyId) const {
    for (size_t i = 0; i < XmasStories.size(); ++i)
        if (XmasStories[i].StoryId == storyId) return static_cast<int>(i);
    return -1;
}

const XmasStoryData* GameXmasStoryManager::GetXmasStoryData(const std::string& storyId) const {
    int i = GetXmasStoryIndex(storyId);
    return i < 0 ? nullptr : &XmasStories[i];
}

// Without a story service the story is null, and the overload below then passes on no need.
StoryItemState GameXmasStoryManager::GetStoryState(const std::string& storyId, int points) const {
    return GetStoryState(_storyManager ? _storyManager->GetStoryData(storyId) : nullptr, points);
}

StoryItemState GameXmasStoryManager::GetStoryState(const StoryData* story, int points) const {
    // A story the Christmas list does not name has no need to meet, and so stays locked.
    auto* xmas = story ? GetXmasStoryData(story->StoryId) : nullptr;
    return GameStoryManager::GetGatedStoryState(_storyManager, story,
                                                xmas ? std::optional<int>(xmas->PointReq) : std::nullopt, points);
}

bool GameXmasStoryManager::AnyUnlockedStory(int points) const {
    for (auto& s : XmasStories)
        if (GetStoryState(s.StoryId, points) == StoryItemState::Unlocked) return true;
    return false;
}

// A locked story counts as not completed: with the first story done and the second still locked,
// the focus is index 1.
int GameXmasStoryManager::GetCurrentFocusIndex(int points) const {
    for (size_t i = 0; i < XmasStories.size(); ++i)
        if (GetStoryState(XmasStories[i].StoryId, points) != StoryItemState::Completed) return static_cast<int>(i);
    return 0;
}

}  // namespace game
