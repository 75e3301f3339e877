#pragma once
// The Christmas stories: story levels that claimed calendar days unlock.
#include <string>
#include <vector>

#include "engine/object.h"
#include "town/stories/story_data.h"

namespace game {

class GameStoryManager;

/// A Christmas story: a catalogue id and the claimed days it needs.
struct XmasStoryData {
    std::string StoryId;
    int PointReq = 0;
};

/// The hub's Christmas-story service. Points are the claimed days of the
/// Christmas calendar; the stories' progress is the story service's. Keeps no
/// record of its own. Main thread only.
class GameXmasStoryManager : public engine::Object {
public:
    static constexpr const char* CalendarName = "xmas24_calendar";

    std::vector<XmasStoryData> XmasStories;

    void SetStoryManager(GameStoryManager* storyManager) { _storyManager = storyManager; }
    /// The story list from "meta/stories" ("xmas"); false when missing.
    bool LoadEditorData();

    int GetXmasStoryIndex(const std::string& storyId) const;
    const XmasStoryData* GetXmasStoryData(const std::string& storyId) const;
    StoryItemState GetStoryState(const std::string& storyId, int points) const;
    StoryItemState GetStoryState(const StoryData* story, int points) const;
    bool AnyUnlockedStory(int points) const;
    /// The first story not yet completed; 0 when all are (or none exist).
    int GetCurrentFocusIndex(int points) const;

private:
    GameStoryManager* _storyManager = nullptr;
};

}  // namespace game
