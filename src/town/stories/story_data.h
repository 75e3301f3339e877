#pragma once
// The story catalogue and the saved progress of every story.
#include <deque>
#include <string>
#include <vector>

#include "hub/foundation/personal_data.h"

namespace game {

/// A story's state in the town and in the Christmas calendar.
enum class StoryItemState { None = 0, Locked = 10, Unlocked = 20, Completed = 30 };

/// A catalogue entry: the story's id and the name of its level.
struct StoryData {
    std::string StoryId;
    std::string LevelPrefab;
};

struct StoryGroupData {
    std::string GroupName;
    std::vector<StoryData> Stories;
};

/// A town story: the catalogue id and the town stars it needs.
struct TownStoryData {
    std::string StoryId;
    int StarReq = 0;
};

/// One story's saved progress.
struct StoryProgressData {
    std::string Id;
    int AttemptCount = 0;
    bool IsCompleted = false;
    int HighScore = 0;
};

/// "Story.dat": {"progresses": [{"id", "attempt_count", "is_completed",
/// "high_score"}]}. A text without "progresses" keeps the entries. Entries
/// stay where they are while others are appended.
class StoryPersonalData : public BasePersonalData {
public:
    std::deque<StoryProgressData> Progresses;

    std::string FileName() const override { return "Story.dat"; }
    std::string Serialize() const override;
    void Deserialize(const std::string& text) override;
    /// The entry of the id, or null.
    StoryProgressData* Find(const std::string& id);
    /// The entry of the id, appended with zeros (not saved) when missing.
    StoryProgressData& SafeGet(const std::string& id);
};

}  // namespace game
