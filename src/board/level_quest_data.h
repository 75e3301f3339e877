#pragma once
// Card quests as data: the kinds, the generator rows of the game's quest
// settings, and one concrete quest drawn from a row.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/l10n.h"
#include "engine/json.h"
#include "hub/foundation/random_range.h"

namespace board {

enum class LevelQuestType { OpenXCriminal = 0, OpenXInnocent = 1, OpenXMale = 2, OpenXFemale = 3, OpenXCards = 4 };
std::string_view LevelQuestTypeName(LevelQuestType type);
std::optional<LevelQuestType> ParseLevelQuestType(std::string_view name);

/// One generator row (content/quests/level_quests.json).
struct LevelQuestGenData {
    std::string Name;
    LevelQuestType QuestType = LevelQuestType::OpenXCards;
    game::RandomRangeInt TargetRange{1, 1, 1};
    float DurationPerTarget = 20;
    int RewardPerTarget = 5;
    std::vector<L10NString> TextTemplates;
    void SetDurationPerTarget(float v) { DurationPerTarget = v; }
    void SetRewardPerTarget(int v) { RewardPerTarget = v; }
};

/// One concrete quest: duration = per-target seconds x target, reward =
/// target x per-target coins, one of the row's sentences at random.
struct LevelQuestData {
    std::string Name;
    LevelQuestType QuestType = LevelQuestType::OpenXCards;
    int Target = 1;
    float Duration = 0;
    int Reward = 0;
    L10NString TextL10NString;

    LevelQuestData() = default;
    /// With no target given, one is drawn from the row's range.
    explicit LevelQuestData(const LevelQuestGenData& row, std::optional<int> target = {});
};

/// The game's quest settings (held by the hub; tuned remotely).
class GameLevelQuestManager {
public:
    std::vector<LevelQuestGenData> GenDataList;

    bool IsFeatureEnabled() const { return _isFeatureEnabled; }
    int MinMainLevelNumber() const { return _minMainLevelNumber; }
    int GenCardInterval() const { return _genCardInterval; }
    void SetIsFeatureEnabled(bool v) { _isFeatureEnabled = v; }
    void SetMinMainLevelNumber(int v) { _minMainLevelNumber = v; }
    void SetGenCardInterval(int v) { _genCardInterval = v; }
    void SetDurationPerTarget(float v);
    void SetRewardPerTarget(int v);
    /// Reads the generator rows of content/quests/level_quests.json.
    void LoadFromContent();
    void FromJSON(const engine::Json& json);

private:
    bool _isFeatureEnabled = false;
    int _minMainLevelNumber = 19;
    int _genCardInterval = 60;
};

}  // namespace board
