#pragma once
// The values that travel with analytics events: the extra-data payload and
// the small views of feature records that the clients read.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/game_modes.h"
#include "sdk/ad_info.h"

namespace game {

/// The extra-data payload of every event: an object of text keys to ints,
/// texts or nested objects, or null for none. Copies share one object, so every
/// client sees the very payload the caller built; a client that sends later
/// keeps a deep copy (`Clone`).
using AddiData = engine::Json;

/// The town's building model; the clients never look inside it.
class BuildingModel;

/// What the clients read of a piggy bank or a spin cycle. Built from the
/// feature's record (any type with public `Number`, `CurrentValue` and
/// `TargetValue`): the values are copied when the event is made, and
/// `NumberNow` reads the record again, for an event sent only once its SDK
/// has started. The record must outlive such an event: the features hand in
/// their saved record, which lives for the whole run; a temporary record is
/// refused at compile time.
struct CycleProgress {
    int Number = 0;
    int CurrentValue = 0;
    int TargetValue = 0;
    CycleProgress() = default;
    CycleProgress(int number, int current, int target) : Number(number), CurrentValue(current), TargetValue(target) {}
    template <class Record>
    requires requires(const Record& r) {
        r.Number;
        r.CurrentValue;
        r.TargetValue;
    }
    CycleProgress(const Record& r)
        : Number(r.Number),
          CurrentValue(r.CurrentValue),
          TargetValue(r.TargetValue),
          _numberNow([&r] { return static_cast<int>(r.Number); }) {}
    template <class Record>
    requires requires(const Record& r) {
        r.Number;
        r.CurrentValue;
        r.TargetValue;
    }
    CycleProgress(const Record&&) = delete;
    bool IsFull() const { return CurrentValue >= TargetValue; }
    /// The record's number as it stands now; made from values, the number given.
    int NumberNow() const { return _numberNow ? _numberNow() : Number; }

private:
    std::function<int()> _numberNow;
};
using PiggyBankProgress = CycleProgress;
using SpinProgress = CycleProgress;

/// What the clients read of the daily reward's state: its claim number and the
/// member name of its rule set ("AllDaily" or "Hexa").
struct DailyRewardInfo {
    int Number = 0;
    std::string StrategyType;
};

/// What the clients read of a level quest: the member name of its kind
/// ("OpenXCriminal" ...), its target and its coin reward.
struct LevelQuestInfo {
    std::string QuestType;
    int Target = 0;
    int Reward = 0;
};

/// The member name of a mode as analytics send it ("Main", "DailyChallenge",
/// "Story", "StoryXmas", "EscapeRoom", "Undefined"); the number for any other value.
std::string AnalyticModeName(GameplayMode mode);

}  // namespace game
