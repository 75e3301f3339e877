#pragma once
// Fractions: the chance roll every random reward and event uses, and small maths.
#include <optional>

namespace game::FloatExtension {

/// True when `p` is at least a uniform draw from 0.01 to 0.99 (both included):
/// below 0.01 never succeeds, 0.99 or more always does.
bool Roll(float p);
/// from + (to - from) * pct, not clamped.
float Lerp(float from, float to, float pct);
/// The angle brought into [-180, 180).
float AsNormalizedAngle(float degrees);
float GetCircleArea(float radius);
float GetCircleCircumference(float radius);
bool IsNearlyEqual(float a, float b, float threshold);
inline float GetValueOrDefault(std::optional<float> value, float fallback) { return value.value_or(fallback); }

}  // namespace game::FloatExtension
