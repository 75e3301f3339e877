#pragma once
// What the level play remembers of a failed level: its name, the attempt
// number and a prepared order of the cards still closed, so a retry can
// continue the count and open some cards for free.
#include <string>
#include <vector>

namespace board {
class Level;
class Slot;
}  // namespace board

namespace game {

class RetryLevelData {
public:
    static constexpr const char* SavePrefKey = "PrefKey_RetryLevelData";
    static constexpr const char* KeyLevelName = "name";
    static constexpr const char* KeyShuffledIds = "shuffled_ids";
    static constexpr const char* KeyAttemptCount = "attempt_count";

    std::string LevelName;
    std::vector<std::string> ShuffledClosedSlotIds;
    int AttemptCount = 0;

    RetryLevelData() = default;
    explicit RetryLevelData(const std::string& text) { Deserialize(text); }
    /// From a failed level: its closed cards, innocents with clues first, then
    /// innocents without, criminals last, each tier shuffled.
    RetryLevelData(const board::Level* level, int attemptCount);

    static RetryLevelData NewFromPref();
    /// Stores the record and flushes the preferences at once.
    void SaveToPref() const;
    std::string Serialize() const;
    void Deserialize(const std::string& text);
    bool IsEmpty() const { return LevelName.empty() && ShuffledClosedSlotIds.empty() && AttemptCount <= 0; }
    /// 2 for a criminal; 0 for a card with a clue of its own; 1 otherwise.
    static int GetSlotTier(const board::Slot& slot);
};

}  // namespace game
