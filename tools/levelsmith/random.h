#pragma once
// A small generator with a fixed algorithm, so a seed gives the same levels
// on every machine and library.
#include <cstdint>
#include <vector>

namespace levelsmith {

class Rng {
public:
    explicit Rng(uint64_t seed) : _state(seed ^ 0x9E3779B97F4A7C15ull) {}
    uint64_t Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// 0 .. n-1; n must be positive.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool Chance(double p) { return static_cast<double>(Next() >> 11) / 9007199254740992.0 < p; }
    template <class T>
    void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Below(static_cast<int>(i))]);
    }
    template <class T>
    const T& Pick(const std::vector<T>& v) {
        return v[Below(static_cast<int>(v.size()))];
    }

private:
    uint64_t _state;
};

}  // namespace levelsmith
