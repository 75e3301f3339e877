#pragma once
// Integer sums and products that stop at the ends of int32 instead of
// wrapping round: counts read from saves, the cloud or the remote tuning may
// hold any number.
#include <cstdint>
#include <limits>

namespace game {

/// `v` held to the range of int32.
constexpr int32_t SaturateInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

/// a + b, held to the range of int32 (also when the sum overflows int64).
constexpr int32_t SaturatingAdd32(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    return SaturateInt32(r);
}

/// a * b, held to the range of int32 (also when the product overflows int64).
constexpr int32_t SaturatingMul32(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) != (b < 0) ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    return SaturateInt32(r);
}

}  // namespace game
