/*
 * Works out energy from stored numbers and the game clock instead of running a timer. Recalc turns
 * elapsed time into units and a moved refill start, RecalcThenApply keeps that result, and the
 * remaining-time methods read the same fields. EnergyPersonalData carries the four saved fields to
 * and from JSON text.
 */
#include "menu/energy/energy_data.h"

#include <algorithm>

#include "engine/enum_names.h"
#include "engine/json.h"
#include "hub/foundation/date_time_extension.h"

namespace game {

int32_t EnergyData::Now() { return static_cast<int32_t>(DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow())); }

// Summed in 64 bits, as start plus a large saved duration can pass the 32-bit range. The end is
// inclusive: start 1000 and duration 60 still count at 1060, with 0 seconds left.
bool EnergyData::IsEternal() const { return static_cast<int64_t>(EternalStartEpoch) + EternalDuration >= Now(); }

int32_t EnergyData::GetEternalSecondsRemaining() const {
    if (!IsEternal()) return -1;
    return static_cast<int32_t>(static_cast<int64_t>(EternalStartEpoch) + EternalDuration - Now());
}

// With 2 of 5 held, start 1000, interval 1800 and now 5000, two intervals have passed: the result
// is 4 and start 4600, which keeps the 400 seconds already waited. At the cap or in an eternal
// period the stored pair comes back untouched.
std::pair<int32_t, int32_t> EnergyData::Recalc() const {
    int32_t e = CurrEnergy, s = RefillStartEpoch;
    if (e >= MaxEnergy || IsEternal()) return {e, s};
    int64_t now = Now();
    int64_t interval = std::max(RefillInterval, 0);
    int64_t n = interval == 0 ? 0 : (now - s) / interval;
    int32_t energy = e + (n < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(n, MaxEnergy - e)));
    // The clock went back: the interval restarts now rather than waiting out the gap.
    int32_t start = now < s ? static_cast<int32_t>(now) : static_cast<int32_t>(s + n * interval);
    return {energy, start};
}

void EnergyData::RecalcThenApply() { std::tie(CurrEnergy, RefillStartEpoch) = Recalc(); }

int32_t EnergyData::GetRefillSecondsRemaining(int32_t energy, int32_t refillStart) const {
    if (energy >= MaxEnergy) return -1;
    return static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(refillStart) + RefillInterval - Now(), 0));
}

void EnergyData::SetFromPersonalData(const EnergyPersonalData& record) {
    // Clamped to the current cap, so MaxEnergy must be set before a record is loaded.
    SetCurrEnergy(record.CurrEnergy);
    RefillStartEpoch = record.RefillStartEpoch;
    EternalStartEpoch = record.EternalStartEpoch;
    EternalDuration = record.EternalDuration;
}

// The inner max keeps the upper bound from falling below 0; std::clamp is undefined when its
// bounds cross.
void EnergyData::SetCurrEnergy(int32_t value) { CurrEnergy = std::clamp(value, 0, std::max(MaxEnergy, 0)); }

std::string EnergyPersonalData::Serialize() const {
    auto j = engine::Json::Object();
    j.Set("curr_energy", CurrEnergy);
    j.Set("refill_start_epoch", RefillStartEpoch);
    j.Set("eternal_start_epoch", EternalStartEpoch);
    j.Set("eternal_duration", EternalDuration);
    return j.Dump();
}

void EnergyPersonalData::Deserialize(const std::string& text) {
    auto j = engine::Json::Parse(text);
    j.Get("curr_energy", CurrEnergy);
    j.Get("refill_start_epoch", RefillStartEpoch);
    j.Get("eternal_start_epoch", EternalStartEpoch);
    j.Get("eternal_duration", EternalDuration);
}

void EnergyPersonalData::SetFromData(const EnergyData& data) {
    CurrEnergy = data.CurrEnergy;
    RefillStartEpoch = data.RefillStartEpoch;
    EternalStartEpoch = data.EternalStartEpoch;
    EternalDuration = data.EternalDuration;
}

namespace {
constexpr engine::EnumName<EnergyUsageType> kUsageNames[] = {
    {EnergyUsageType::None, "none"}, {EnergyUsageType::Quit, "quit"}, {EnergyUsageType::Fail, "fail"}};
}  // namespace

std::string ToAnalyticName(EnergyUsageType type) {
    auto name = engine::NameOf(kUsageNames, type);
    return std::string(name.empty() ? "none" : name);
}

}  // namespace game
