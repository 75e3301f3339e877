/*
 * Reads the quest rows from content and draws concrete quests from them. FromJSON turns each JSON
 * row into a generator row, using one name table to map kinds both ways, and the LevelQuestData
 * constructor later picks a target and a sentence from such a row. Duration and reward follow from
 * the target, so the per-target setters affect only quests drawn afterwards.
 */
#include "board/level_quest_data.h"

#include <fmt/format.h>

#include "board/clue_templates.h"
#include "engine/assets.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/random.h"
#include "hub/foundation/saturating.h"

namespace board {

namespace {

constexpr engine::EnumName<LevelQuestType> kQuestTypes[] = {{LevelQuestType::OpenXCriminal, "OpenXCriminal"},
                                                            {LevelQuestType::OpenXInnocent, "OpenXInnocent"},
                                                            {LevelQuestType::OpenXMale, "OpenXMale"},
                                                            {LevelQuestType::OpenXFemale, "OpenXFemale"},
                                                            {LevelQuestType::OpenXCards, "OpenXCards"}};

}  // namespace

std::string_view LevelQuestTypeName(LevelQuestType type) { return engine::NameOf(kQuestTypes, type); }

std::optional<LevelQuestType> ParseLevelQuestType(std::string_view name) {
    return engine::ParseName(kQuestTypes, name);
}

// Target is settled first because duration and reward are computed from it. A target of 3 with 20
// seconds and 5 coins per target gives 60 seconds and 15 coins.
LevelQuestData::LevelQuestData(const LevelQuestGenData& row, std::optional<int> target)
    : Name(row.Name), QuestType(row.QuestType), Target(target ? *target : row.TargetRange.Get()) {
    Duration = row.DurationPerTarget * static_cast<float>(Target);
    Reward = game::SaturatingMul32(Target, row.RewardPerTarget);  // the remote tuning may hold any number
    TextL10NString = LevelTemplateTextRepo::GetRandomL10N(row.TextTemplates);
}

// Changes only the rows loaded so far. A later FromJSON rebuilds the list from its input, so
// tuning has to come after loading.
void GameLevelQuestManager::SetDurationPerTarget(float v) {
    for (auto& row : GenDataList) row.SetDurationPerTarget(v);
}

void GameLevelQuestManager::SetRewardPerTarget(int v) {
    for (auto& row : GenDataList) row.SetRewardPerTarget(v);
}

void GameLevelQuestManager::LoadFromContent() {
    engine::Json json;
    // A failed read returns before FromJSON clears the list, so the rows already held stay.
    if (!engine::assets::ReadJson("quests", "level_quests", json)) {
        engine::log::Error("Quest rows are missing");
        return;
    }
    FromJSON(json);
}

// Replaces the whole list. A row of unknown kind is logged and skipped, while missing numbers get
// defaults: a target range of 1 to 1, 20 seconds and 5 coins per target.
void GameLevelQuestManager::FromJSON(const engine::Json& json) {
    GenDataList.clear();
    const auto rows = json["genDataList"];
    for (size_t i = 0; i < rows.Size(); ++i) {
        const auto r = rows[i];
        auto type = ParseLevelQuestType(r["questType"].AsString());
        if (!type) {
            engine::log::Error(fmt::format("Quest row {} has an unknown kind and is left out", i));
            continue;
        }
        LevelQuestGenData row;
        row.Name = r["name"].AsString();
        row.QuestType = *type;
        const auto range = r["targetRange"];
        row.TargetRange = game::RandomRangeInt(range["min"].AsInt(1), range["max"].AsInt(1), range["step"].AsInt(1));
        row.DurationPerTarget = r["durationPerTarget"].AsFloat(20);
        row.RewardPerTarget = r["rewardPerTarget"].AsInt(5);
        const auto texts = r["textTemplates"];
        for (size_t k = 0; k < texts.Size(); ++k) row.TextTemplates.push_back(ReadL10N(texts[k]));
        GenDataList.push_back(std::move(row));
    }
}

}  // namespace board
