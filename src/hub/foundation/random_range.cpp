#include "hub/foundation/random_range.h"

#include <cstdint>

#include "engine/random.h"

namespace game {

float RandomRangeFloat::Get() const {
    if (!(_maxValue > _minValue)) return _minValue;
    return engine::random::Get().Range(_minValue, _maxValue);
}

int RandomRangeInt::Get() const {
    if (_step < 1 || _maxValue <= _minValue) return _minValue;
    // 64-bit so that a span of the whole int range cannot overflow.
    const int64_t n = (static_cast<int64_t>(_maxValue) - _minValue) / _step;
    if (n == 0) return _minValue;
    const auto k = static_cast<int64_t>(engine::random::Get().Next() % static_cast<uint64_t>(n + 1));
    return static_cast<int>(_minValue + k * _step);
}

}  // namespace game
