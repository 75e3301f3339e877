/*
 * Turns the saved progress into JSON text and back, and answers lookups on it. Play counts sit in
 * a map keyed by chapter * 100 + level, and a saved array element packs such a key together with
 * its count, so Serialize and Deserialize must agree on the packing. The open paid play is written
 * when there is one, and reading an object without it clears it.
 */
#include "menu/scout_case/scout_case_personal_data.h"

#include <algorithm>

#include "engine/json.h"

namespace game {

std::string ScoutCasePersonalData::Serialize() const {
    engine::Json json = engine::Json::Object();
    json.Set(KeyChapterNumber, ChapterNumber);
    json.Set(KeyLevelNumber, LevelNumber);
    engine::Json attempts = engine::Json::Array();
    // The count gets two decimal digits, since a larger one would spill into the key: chapter 2,
    // level 3 with 7 plays is 203 * 100 + 7 = 20307, and 150 plays are stored as 99.
    for (const auto& [key, count] : _attemptMap)
        attempts.Push(static_cast<int64_t>(key) * AttemptMultiplier + std::clamp(count, 0, 99));
    json.Set(KeyAttemptMap, attempts);
    if (PaidAttempt > 0) {
        json.Set(KeyPaidAttempt, PaidAttempt);
        json.Set(KeyPaidAttemptCounted, PaidAttemptCounted);
    }
    return json.Dump();
}

void ScoutCasePersonalData::Deserialize(const std::string& text) {
    engine::Json json = engine::Json::Parse(text);
    // Text that does not parse to an object leaves the current values as they are.
    if (!json.IsObject()) return;
    if (json.Has(KeyChapterNumber)) ChapterNumber = json[KeyChapterNumber].AsInt(1);
    if (json.Has(KeyLevelNumber)) LevelNumber = json[KeyLevelNumber].AsInt(1);
    if (json.Has(KeyAttemptMap)) {
        _attemptMap.clear();
        engine::Json attempts = json[KeyAttemptMap];
        for (size_t i = 0; i < attempts.Size(); ++i) {
            int64_t e = attempts[i].AsInt64();
            // A key stored twice takes its last count.
            _attemptMap[static_cast<int>(e / AttemptMultiplier)] = static_cast<int>(e % AttemptMultiplier);
        }
    }
    // A record from before paid plays were kept has none open.
    PaidAttempt = std::max(0, json[KeyPaidAttempt].AsInt(0));
    PaidAttemptCounted = PaidAttempt > 0 && json[KeyPaidAttemptCounted].AsBool(false);
}

int ScoutCasePersonalData::GetAttemptCount(int chapter, int level) const {
    auto it = _attemptMap.find(GetChapterLevelAttNumber(chapter, level));
    return it == _attemptMap.end() ? 0 : it->second;
}

void ScoutCasePersonalData::SetAttemptCount(int chapter, int level, int value) {
    _attemptMap[GetChapterLevelAttNumber(chapter, level)] = value;
}

int ScoutCasePersonalData::CompareProgress(int chapter, int level) const {
    if (chapter != ChapterNumber) return chapter < ChapterNumber ? -1 : 1;
    if (level != LevelNumber) return level < LevelNumber ? -1 : 1;
    return 0;
}

}  // namespace game
