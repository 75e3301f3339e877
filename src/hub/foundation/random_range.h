#pragma once
// Ranges that designers fill in content data and that draw a random value from
// the engine's generator (so a seeded run repeats).

namespace game {

/// A float range; `Get` draws uniformly between min and max, both included.
/// A maximum below the minimum gives the minimum.
class RandomRangeFloat {
public:
    RandomRangeFloat() = default;
    RandomRangeFloat(float min, float max) : _minValue(min), _maxValue(max) {}
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    float Get() const;

private:
    float _minValue = 0, _maxValue = 0;
};

/// A stepped integer range: min + k * step for k drawn from 0 .. (max - min) / step.
/// A step below 1, a span shorter than one step, or a maximum below the minimum
/// gives the minimum. The result never exceeds the maximum. The shape of every
/// randomised reward amount.
class RandomRangeInt {
public:
    RandomRangeInt() = default;
    RandomRangeInt(int min, int max, int step) : _minValue(min), _maxValue(max), _step(step) {}
    int MinValue() const { return _minValue; }
    int MaxValue() const { return _maxValue; }
    int Step() const { return _step; }
    int Get() const;
    /// A fixed value: min = max = value, step 1.
    void SetValues(int value) { _minValue = _maxValue = value, _step = 1; }
    /// Sets all three; a step below 1 becomes 1.
    void SetValues(int min, int max, int step) { _minValue = min, _maxValue = max, _step = step < 1 ? 1 : step; }

private:
    int _minValue = 0, _maxValue = 0, _step = 1;
};

}  // namespace game
