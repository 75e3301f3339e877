#pragma once
// The random generator, given by the engine so a run can be repeated. The
// same seed gives the same numbers on every machine (xoroshiro128+).
#include <cstdint>
#include <vector>

namespace engine {

/// A small, fast generator; copies continue the same sequence independently.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    /// [min, maxExclusive); gives min when the range is empty.
    int Range(int min, int maxExclusive);
    /// [min, max]; gives min when max < min.
    float Range(float min, float max);
    float Value01();  ///< [0, 1)
    template <class T>
    void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(Next() % i)]);
    }

private:
    uint64_t _s[2]{};
};

namespace random {
/// The game's generator (seed 1 until seeded).
Random& Get();
void Seed(uint64_t seed);
/// Seed 1 again (tests).
void Reset();
}  // namespace random

}  // namespace engine
