/*
 * Small float helpers that keep no state of their own; Roll draws from the engine's shared
 * generator.
 */
#include "hub/foundation/float_extension.h"

#include <cmath>

#include "engine/random.h"

namespace game::FloatExtension {

bool Roll(float p) { return p >= engine::random::Get().Range(0.01f, 0.99f); }

float Lerp(float from, float to, float pct) { return from + (to - from) * pct; }

// Shifting by half a turn lines the range up with fmod: 190 goes to 370, 10, then -170, and -190
// to -10, 350, then 170.
float AsNormalizedAngle(float degrees) {
    // fmod of an infinity is NaN, which would pass through both corrections below.
    if (!std::isfinite(degrees)) return 0;
    float a = std::fmod(degrees + 180.f, 360.f);
    if (a < 0) a += 360.f;
    // fmod can round a value just below 360 up to it.
    if (a >= 360.f) a -= 360.f;
    return a - 180.f;
}

float GetCircleArea(float radius) { return 3.1415927f * radius * radius; }
float GetCircleCircumference(float radius) { return 2.f * 3.1415927f * radius; }
bool IsNearlyEqual(float a, float b, float threshold) { return std::fabs(a - b) <= threshold; }

}  // namespace game::FloatExtension
