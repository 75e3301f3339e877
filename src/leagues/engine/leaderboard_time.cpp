/*
 * Converts tournament times into keys, elapsed fractions and texts, and supplies the rounding and
 * statistics used for scores. The time helpers work on local readings and drop or round
 * milliseconds, so small differences do not disturb keys and fractions. `RoundToInt32` is the
 * common way from float to a 32-bit score, also for `GetProjectedScore`.
 */
#include "leagues/engine/leaderboard_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/clock.h"
#include "hub/foundation/time_words.h"

namespace game::leagues {

DateTime TimeUtils::Epoch() { return DateTime::From(1970, 1, 1); }

DateTime TimeUtils::LocalNow() { return DateTime::FromMillis1970(engine::clock::LocalMicros() / 1000); }

int64_t TimeUtils::ToUnixTime(const DateTime& time) {
    int64_t ms = (time - Epoch()).TotalMilliseconds();
    int64_t q = ms / 1000, r = ms % 1000;
    // C++ division truncates toward zero, so a negative remainder is moved up first: -1500 ms
    // becomes q = -2, r = 500.
    if (r < 0) r += 1000, --q;  // floor division
    // An exact half goes to the even second: 2500 ms gives 2 and 3500 ms gives 4.
    if (r > 500 || (r == 500 && (q & 1))) ++q;
    return q;
}

DateTime TimeUtils::FromUnixTime(int64_t seconds) { return Epoch().AddSeconds(seconds); }

DateTime TimeUtils::Round(const DateTime& time) { return time.AddMilliseconds(-time.Millisecond()); }

float TimeUtils::GetTimeSpentRatio(const DateTime& start, const DateTime& end, const DateTime& time) {
    auto s = Round(start), e = Round(end), t = Round(time);
    float length = static_cast<float>((e - s).TotalSeconds());
    // Catches an end at or before the start, which would otherwise divide by zero or by a negative
    // length.
    if (length <= 0) return t >= s ? 1.f : 0.f;
    float r = static_cast<float>((t - s).TotalSeconds()) / length;
    return std::clamp(r, 0.f, 1.f);
}

float TimeUtils::GetCurrentTimeSpentRatio(const DateTime& start, const DateTime& end) {
    return GetTimeSpentRatio(start, end, LocalNow());
}

std::string TimeUtils::DynamicFormat(TimeSpan span) {
    int64_t ms = span.TotalMilliseconds();
    // The signed span picks the form below, while the figures come from its size, so -90 seconds
    // reads "1m 30s".
    TimeSpan size(ms < 0 ? -ms : ms);
    using game::TimeWords::Unit;
    if (span.TotalDays() >= 1) return game::TimeWords::Pair(size.Days(), Unit::Day, size.Hours(), Unit::Hour);
    if (span.TotalHours() >= 1) return game::TimeWords::Pair(size.Hours(), Unit::Hour, size.Minutes(), Unit::Minute);
    return game::TimeWords::Pair(size.Minutes(), Unit::Minute, size.Seconds(), Unit::Second);
}

bool TimeUtils::IsSameTime(const DateTime& a, const DateTime& b) {
    return std::llabs((a - b).TotalMilliseconds()) <= 2000;
}

std::string StatUtils::OrdinalSuffix(int n) {
    int m = std::abs(n), a = m % 10;
    // The last test catches the teens: 12 - 2 is 10, so 12 and 112 take "th", while 22 - 2 is 20
    // and 22 takes "nd".
    if (a == 0 || a > 3 || (m % 100) - a == 10) return "th";
    return a == 1 ? "st" : a == 2 ? "nd" : "rd";
}

// Uses one rational formula for the middle and another for the two tails. `p` must lie strictly
// between 0 and 1, as the tails take a logarithm; 0.5 gives 0.
double StatUtils::CalculateZScoreInNormalDistrib(double p) {
    if (std::isnan(p)) return p;
    static const double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                               1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static const double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                               6.680131188771972e+01, -1.328068155288572e+01};
    static const double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                               -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static const double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                               3.754408661907416e+00};
    const double low = 0.02425, high = 1 - low;
    if (p < low) {
        double q = std::sqrt(-2 * std::log(p));
        return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
               ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    }
    if (p > high) {
        // The upper tail mirrors the lower one: the same formula on 1 - p, with the sign turned.
        double q = std::sqrt(-2 * std::log(1 - p));
        return -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
               ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    }
    double q = p - 0.5, r = q * q;
    return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
           (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
}

int32_t RoundToInt32(float value) {
    if (std::isnan(value)) return 0;
    if (std::isinf(value) && value > 0) return std::numeric_limits<int32_t>::min();
    float r = std::nearbyint(value);  // the default rounding mode: nearest, halves to even
    // Range checks come before the cast, since converting an out-of-range float to an integer is
    // undefined in C++. The largest 32-bit integer has no exact float, so the upper test uses the
    // next power of two; the smallest has one and may be cast.
    if (r >= 2147483648.f) return std::numeric_limits<int32_t>::max();
    if (r < -2147483648.f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

int32_t GetProjectedScore(int32_t currentScore, float normalizedTime) {
    // A score of 30 at 0.25 projects to 120. At time 0 a positive score divides to infinity and 0
    // to NaN, which `RoundToInt32` turns into the smallest value and 0.
    float q = static_cast<float>(currentScore) / normalizedTime;
    return RoundToInt32(q);
}

}  // namespace game::leagues
