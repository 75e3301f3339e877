#pragma once
// Energy: the stock of lives for main levels, refilled one unit per interval.
#include <cstdint>
#include <string>
#include <utility>

#include "hub/foundation/personal_data.h"

namespace game {

class EnergyPersonalData;

/// The live energy state. Times are epoch seconds of the game clock, read at
/// the moment of each operation. `MaxEnergy` and `RefillInterval` are never
/// saved. A negative interval counts as 0: nothing refills.
class EnergyData {
public:
    int32_t CurrEnergy = 0;
    int32_t MaxEnergy = 5;
    int32_t RefillStartEpoch = 0;
    int32_t RefillInterval = 1800;
    int32_t EternalStartEpoch = 0;
    int32_t EternalDuration = 0;

    /// True while start + duration >= now.
    bool IsEternal() const;
    /// -1 when not eternal, else the seconds left.
    int32_t GetEternalSecondsRemaining() const;
    /// (energy, refill start) that the elapsed time has produced; changes nothing.
    std::pair<int32_t, int32_t> Recalc() const;
    void RecalcThenApply();
    /// -1 at or above the cap; else the seconds to the next unit, never below 0.
    int32_t GetRefillSecondsRemaining(int32_t energy, int32_t refillStart) const;
    int32_t GetRefillSecondsRemaining() const { return GetRefillSecondsRemaining(CurrEnergy, RefillStartEpoch); }
    void SetFromPersonalData(const EnergyPersonalData& record);

    void SetCurrEnergy(int32_t value);
    void SetMaxEnergy(int32_t value) { MaxEnergy = value; }
    void SetRefillStartEpoch(int32_t value) { RefillStartEpoch = value; }
    void SetRefillInterval(int32_t value) { RefillInterval = value; }
    void SetEternalStartEpoch(int32_t value) { EternalStartEpoch = value; }
    void SetEternalDuration(int32_t value) { EternalDuration = value; }
    void AddRefillStartEpoch(int32_t seconds) { RefillStartEpoch += seconds; }
    void AddEternalDuration(int32_t seconds) { EternalDuration += seconds; }
    bool IsDepleted() const { return CurrEnergy <= 0; }
    bool IsMax() const { return IsMax(CurrEnergy); }
    bool IsMax(int32_t value) const { return value >= MaxEnergy; }

    /// The game clock as epoch seconds.
    static int32_t Now();
};

/// The saved part of the energy, "Energy.dat": {"curr_energy",
/// "refill_start_epoch", "eternal_start_epoch", "eternal_duration"}, always
/// written whole; read key by key.
class EnergyPersonalData : public BasePersonalData {
public:
    int32_t CurrEnergy = 0;
    int32_t RefillStartEpoch = 0;
    int32_t EternalStartEpoch = 0;
    int32_t EternalDuration = 0;

    std::string FileName() const override { return "Energy.dat"; }
    std::string Serialize() const override;
    void Deserialize(const std::string& text) override;
    void SetFromData(const EnergyData& data);
};

/// Why energy was spent. `ToAnalyticName` gives "none", "quit", "fail".
enum class EnergyUsageType { None = 0, Quit = 10, Fail = 20 };
std::string ToAnalyticName(EnergyUsageType type);

}  // namespace game
