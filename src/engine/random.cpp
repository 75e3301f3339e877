/*
 * Expands a 64-bit seed into two state words and derives each integer or float from one step of
 * them, so adding or dropping a draw shifts all later results.
 */
#include "engine/random.h"

namespace engine {

namespace {
// Advances `x` itself, which is why two calls in a row give `Seed` different words.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    // Spread the seed over both words; the generator must never be all zero.
    _s[0] = SplitMix(seed);
    _s[1] = SplitMix(seed);
    if (_s[0] == 0 && _s[1] == 0) _s[1] = 1;
}

// xoroshiro128+
uint64_t Random::Next() {
    uint64_t s0 = _s[0], s1 = _s[1];
    uint64_t result = s0 + s1;
    s1 ^= s0;
    _s[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    _s[1] = Rotl(s1, 37);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without using up a draw.
    if (maxExclusive <= min) return min;
    // Widened before subtracting, since a span such as INT_MIN to INT_MAX overflows int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // The high bits are the better ones in this generator.
    uint64_t pick = static_cast<uint64_t>((static_cast<unsigned __int128>(Next()) * span) >> 64);
    // With span 6, a draw of 2^63 picks 3.
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

float Random::Range(float min, float max) {
    // Written negated so that NaN bounds also give `min`.
    if (!(max > min)) return min;
    float v = min + (max - min) * Value01();
    return v > max ? max : v;
}

// Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216, below 1.
float Random::Value01() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }

namespace random {
Random& Get() {
    static Random generator;
    return generator;
}
void Seed(uint64_t seed) { Get().Seed(seed); }
void Reset() { Seed(1); }
}  // namespace random

}  // namespace engine
