#pragma once
// The leaderboard package's clock and small statistics: tournament keys,
// elapsed fractions and remaining-time texts. Leaderboards read the device's
// local clock, not the game clock with its debug offset.
#include <cstdint>
#include <string>

#include "hub/foundation/date_time.h"

namespace game::leagues {

/// Tournament time helpers. All date-times are zone-less local readings.
/// What a countdown or a badge asks of a leaderboard, a league or a race alike.
class ILeaderboardSystem {
public:
    virtual ~ILeaderboardSystem() = default;
    virtual bool HasJoined() const = 0;
    virtual bool HasOutdatedScores() = 0;
    virtual DateTime NextEndTime() = 0;
    virtual TimeSpan RemainingTime() = 0;
    virtual std::string RemainingTimeString() = 0;
    virtual int PlayerScore() = 0;
};

namespace TimeUtils {
/// 1970-01-01 00:00:00.
DateTime Epoch();
/// The device's local time now.
DateTime LocalNow();
/// Whole seconds since `Epoch`, rounded to nearest with halves to even: a tournament's key.
int64_t ToUnixTime(const DateTime& time);
DateTime FromUnixTime(int64_t seconds);
/// The time without its millisecond component.
DateTime Round(const DateTime& time);
/// The elapsed fraction of [start, end] at `time`, clamped to [0, 1], in
/// single precision. A tournament without length counts as over once it started.
float GetTimeSpentRatio(const DateTime& start, const DateTime& end, const DateTime& time);
float GetCurrentTimeSpentRatio(const DateTime& start, const DateTime& end);
/// "1d 5h", "5h 3m" or "0m 59s"; a negative span is written from its size in the last form.
std::string DynamicFormat(TimeSpan span);
/// At most two seconds apart.
bool IsSameTime(const DateTime& a, const DateTime& b);
}  // namespace TimeUtils

namespace StatUtils {
/// "st", "nd", "rd" or "th".
std::string OrdinalSuffix(int n);
/// The standard normal quantile of p (rational approximation); NaN for NaN.
double CalculateZScoreInNormalDistrib(double p);
}  // namespace StatUtils

/// The score a participant would reach at the end at the present pace:
/// score / elapsed fraction in single precision, rounded half to even. An
/// infinite pace reads as the smallest 32-bit value and no pace as 0; other
/// values beyond 32 bits saturate.
int32_t GetProjectedScore(int32_t currentScore, float normalizedTime);

/// Rounds half to even and saturates to 32 bits; NaN gives 0, +inf the smallest value.
int32_t RoundToInt32(float value);

}  // namespace game::leagues
