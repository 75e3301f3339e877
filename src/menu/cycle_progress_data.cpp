/*
 * Moves a cycle between stopped, running and claimed, judged by its two epochs alone: a start
 * above 0 with no claim is running. A claim does not start the next cycle by itself; the next
 * active refresh does. The reporting overload runs the plain one and turns its outcome into
 * callbacks.
 */
#include "menu/cycle_progress_data.h"

#include <algorithm>

#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/saturating.h"

namespace game {

float CycleProgressData::GetProgressPct() const {
    // Not capped at 1: 30 of 25 gives 1.2.
    return TargetValue > 0 ? static_cast<float>(CurrentValue) / static_cast<float>(TargetValue) : 0.f;
}

// The inner max keeps the upper bound at 0 or more, since std::clamp is undefined when the bounds
// cross.
int32_t CycleProgressData::ClampedValue() const { return std::clamp(CurrentValue, 0, std::max(TargetValue, 0)); }

int32_t CycleProgressData::GetTargetRemaining() const {
    // Widened before the minus, because the lowest int32 has no positive counterpart in 32 bits.
    return std::max(SaturatingAdd32(TargetValue, -static_cast<int64_t>(CurrentValue)), 0);
}

int32_t CycleProgressData::AddCurrentValue(int32_t n) { return CurrentValue = SaturatingAdd32(CurrentValue, n); }

CycleProgressData::Refresh CycleProgressData::RefreshCycle(bool active, const std::function<int32_t(int32_t)>& target) {
    if (!active) {
        if (StartEpoch <= 0) return Refresh::Unchanged;
        // Number and value stay, so after cycle 4 is stopped the next start is cycle 5.
        StartEpoch = 0;
        ClaimEpoch = 0;
        return Refresh::Stopped;
    }
    const int32_t oldTarget = TargetValue;
    TargetValue = target(Number);
    if (StartEpoch > 0 && ClaimEpoch <= 0) return TargetValue != oldTarget ? Refresh::Retargeted : Refresh::Unchanged;
    // A fresh record drops the old value and claim in one step.
    CycleProgressData next;
    next.Number = SaturatingAdd32(Number, 1);
    next.TargetValue = target(next.Number);
    next.StartEpoch = static_cast<int32_t>(DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow()));
    *this = next;
    return Refresh::Started;
}

bool CycleProgressData::RefreshCycle(bool active, const std::function<int32_t(int32_t)>& target,
                                     const RefreshReport& report) {
    const Refresh outcome = RefreshCycle(active, target);
    if (outcome == Refresh::Unchanged) return false;
    // A new target alone is not saved: the target is set again at every refresh.
    const bool save = outcome != Refresh::Retargeted;
    if (save) report.save();
    report.changed();
    if (outcome == Refresh::Started) report.started();
    return save;
}

engine::Json CycleProgressData::ToJSON() const {
    auto j = engine::Json::Object();
    j.Set(KeyNumber, Number);
    j.Set(KeyCurrent, CurrentValue);
    j.Set(KeyStartEpoch, StartEpoch);
    j.Set(KeyClaimEpoch, ClaimEpoch);
    return j;
}

void CycleProgressData::FromJSON(const engine::Json& json) {
    if (!json.IsObject()) return;
    json.Get(KeyNumber, Number);
    json.Get(KeyCurrent, CurrentValue);
    json.Get(KeyStartEpoch, StartEpoch);
    json.Get(KeyClaimEpoch, ClaimEpoch);
}

}  // namespace game
