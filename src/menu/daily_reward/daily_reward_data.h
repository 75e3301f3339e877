#pragma once
// The daily reward's records: the saved claim times and the row's state.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/personal_data.h"

namespace game {

/// Which rule set the row follows; the remote configuration uses the same numbers.
enum class DailyRewardType { AllDaily = 10, Hexa = 20 };

enum class DailyRewardItemState { None = 10, Locked = 20, Cooldown = 25, Claimable = 30, Claimed = 40 };
/// Claimable or Claimed.
inline bool IsUnlocked(DailyRewardItemState state) { return static_cast<int>(state) >= 30; }

/// The epoch of the last claim of each gift (0 = never). A JSON array of numbers.
class DailyRewardClaimData {
public:
    std::vector<int32_t> ClaimEpochs;

    int32_t GetClaimEpoch(int index) const;
    /// Pads the list with zeros (never claimed) up to `index` + 1 entries.
    void PrepareClaimEpochs(int index);
    void SetClaimEpochs(int index, int32_t epoch);
    engine::Json ToJSON() const;
    std::string Serialize() const { return ToJSON().Dump(); }
    /// A non-empty array replaces the epochs; an empty one keeps them.
    void FromJSON(const engine::Json& array);
    void Deserialize(const std::string& text);
};

/// "DailyReward.dat": {"number": claim number, "claim_data": epochs}.
class DailyRewardPersonalData : public BasePersonalData {
public:
    static constexpr const char* KeyNumber = "number";
    static constexpr const char* KeyClaimData = "claim_data";
    int32_t ClaimNumber = 1;
    DailyRewardClaimData ClaimData;

    std::string FileName() const override { return "DailyReward.dat"; }
    std::string Serialize() const override;
    void Deserialize(const std::string& text) override;
    void ResetAllData() { ClaimNumber = 1, ClaimData = DailyRewardClaimData(); }
    void AddClaimNumber(int32_t amount) { ClaimNumber += amount; }
    void SetClaimNumber(int32_t value) { ClaimNumber = value; }
    void SetClaimData(DailyRewardClaimData data) { ClaimData = std::move(data); }
};

/// The row's state, computed on every query and never saved.
struct DailyRewardData {
    int Number = 0;
    DailyRewardType StrategyType = DailyRewardType::AllDaily;
    std::vector<DailyRewardItemState> ItemStates;
    bool IsItem1TierIncluded = true;
    std::optional<DateTime> NextItem1ReadyTime, NextResetTime;

    void SetItemStates(const std::vector<DailyRewardItemState>& states) { ItemStates = states; }
    bool AnyClaimable() const;
};

/// A rule set of the row.
class BaseDailyRewardStrategy {
public:
    virtual ~BaseDailyRewardStrategy() = default;
    virtual DailyRewardType StrategyType() const = 0;
    /// Whether claiming gift `index` (with the claims as they were before) starts a new claim number.
    virtual bool IsClaimIncrementNumber(int index, const DailyRewardClaimData& before) const = 0;
    virtual DailyRewardData CreateData(const std::vector<GameItem>& gifts, int number,
                                       const DailyRewardClaimData& claims) const = 0;
};

/// Every gift once per calendar day, left to right; all reset at midnight.
class AllDailyRewardStrategy : public BaseDailyRewardStrategy {
public:
    DailyRewardType StrategyType() const override { return DailyRewardType::AllDaily; }
    bool IsClaimIncrementNumber(int index, const DailyRewardClaimData& before) const override;
    DailyRewardData CreateData(const std::vector<GameItem>& gifts, int number,
                               const DailyRewardClaimData& claims) const override;
};

/// An hourly first gift, and a chain of the others that resets 12 hours
/// after its first claim.
class HexaDailyRewardStrategy : public BaseDailyRewardStrategy {
public:
    int Item1Cooldown = 3600;
    int TierCooldown = 43200;
    DailyRewardType StrategyType() const override { return DailyRewardType::Hexa; }
    bool IsClaimIncrementNumber(int index, const DailyRewardClaimData& before) const override;
    DailyRewardData CreateData(const std::vector<GameItem>& gifts, int number,
                               const DailyRewardClaimData& claims) const override;
};

}  // namespace game
