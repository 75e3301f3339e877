#pragma once
// A colour ramp: colours at positions 0..1, read at any point in between (a
// quest timer bar turning from green to red as time runs out).
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace ui {

/// Colour keys at positions in 0..1. `Evaluate(t)` blends the two keys around
/// `t` (clamped to 0..1); before the first key it gives the first, after the
/// last the last, and with no key white.
struct ColorGradient {
    std::vector<std::pair<float, engine::Color>> keys;

    engine::Color Evaluate(float t) const {
        if (keys.empty()) return engine::Color::White();
        t = engine::math::Clamp01(t);
        std::vector<std::pair<float, engine::Color>> sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first < b.first; });
        if (t <= sorted.front().first) return sorted.front().second;
        for (size_t i = 1; i < sorted.size(); ++i) {
            const auto& [p1, c1] = sorted[i];
            if (t > p1) continue;
            const auto& [p0, c0] = sorted[i - 1];
            return engine::Color::Lerp(c0, c1, p1 > p0 ? (t - p0) / (p1 - p0) : 1.f);
        }
        return sorted.back().second;
    }
};

}  // namespace ui
