/*
 * Prepares the order in which a failed level's closed cards can be opened on a retry, and keeps
 * that record as JSON text in the preferences. `SaveToPref` writes what `Serialize` produces, and
 * `NewFromPref` feeds the stored text back through `Deserialize`, so both sides must use the same
 * keys.
 */
#include "hub/retry/retry_level_data.h"

#include <array>

#include "board/level.h"
#include "board/slot.h"
#include "engine/json.h"
#include "engine/prefs.h"
#include "engine/random.h"

namespace game {

RetryLevelData::RetryLevelData(const board::Level* level, int attemptCount) {
    // A null level leaves the record empty, and `attemptCount` is dropped with it.
    if (!level) return;
    LevelName = level->GetName();
    AttemptCount = attemptCount;
    std::array<std::vector<std::string>, 3> tiers;
    for (const board::Slot* slot : level->GetClosedSlots())
        tiers[static_cast<size_t>(GetSlotTier(*slot))].push_back(slot->SlotId());
    for (auto& tier : tiers) {
        // Shuffling inside each tier before appending keeps the tiers in order: {a, b}, {c}, {d}
        // may become b, a, c, d, but d stays last.
        engine::random::Get().Shuffle(tier);
        ShuffledClosedSlotIds.insert(ShuffledClosedSlotIds.end(), tier.begin(), tier.end());
    }
}

int RetryLevelData::GetSlotTier(const board::Slot& slot) {
    // Tested first, so a criminal with a clue text still lands in the last tier.
    if (slot.IsCriminal()) return 2;
    return slot.DataMap().count("text") ? 0 : 1;
}

RetryLevelData RetryLevelData::NewFromPref() { return RetryLevelData(engine::prefs::GetString(SavePrefKey)); }

void RetryLevelData::SaveToPref() const {
    engine::prefs::SetString(SavePrefKey, Serialize());
    engine::prefs::Flush();
}

std::string RetryLevelData::Serialize() const {
    engine::Json json = engine::Json::Object();
    json.Set(KeyLevelName, LevelName);
    json.Set(KeyAttemptCount, AttemptCount);
    engine::Json ids = engine::Json::Array();
    for (const std::string& id : ShuffledClosedSlotIds) ids.Push(id);
    json.Set(KeyShuffledIds, ids);
    return json.Dump();
}

void RetryLevelData::Deserialize(const std::string& text) {
    engine::Json json = engine::Json::Parse(text);
    // Text that is not a JSON object leaves the fields as they were; below, a missing key likewise
    // leaves its own field alone.
    if (!json.IsObject()) return;
    if (json.Has(KeyLevelName)) LevelName = json[KeyLevelName].AsString();
    if (json.Has(KeyAttemptCount)) AttemptCount = json[KeyAttemptCount].AsInt();
    if (json.Has(KeyShuffledIds)) {
        // The stored list replaces the present one instead of being added to it.
        ShuffledClosedSlotIds.clear();
        engine::Json ids = json[KeyShuffledIds];
        for (size_t i = 0; i < ids.Size(); ++i) ShuffledClosedSlotIds.push_back(ids[i].AsString());
    }
}

}  // namespace game
