/*
 * Picks list entries at random in proportion to their weights, and builds random text ids. A
 * weighted draw turns the weights into running sums, draws a number below the total and takes the
 * first sum that reaches it. Both kinds of draw use the shared engine generator.
 */
#include "hub/foundation/weighted_random.h"

#include "engine/random.h"

namespace game {

namespace WeightedExtension {

// Weights 1, 2, 3 give 1, 3, 6: each entry owns the stretch between the previous sum and its own.
std::vector<float> GetAccWeights(const std::vector<float>& weights) {
    std::vector<float> sums;
    sums.reserve(weights.size());
    float total = 0;
    for (float w : weights) sums.push_back(total += w);
    return sums;
}

int PickIndex(const std::vector<float>& accumulated, float r) {
    // With sums 1, 3, 6 and r = 2.5 the answer is index 1. An empty list, or r above the last sum,
    // gives -1.
    for (size_t i = 0; i < accumulated.size(); ++i)
        if (accumulated[i] >= r) return static_cast<int>(i);
    return -1;
}

namespace {
template <class T>
int Draw(const std::vector<T>& list) {
    // The list must not be empty, because sums.back() needs an element; both callers check first.
    std::vector<float> weights;
    for (auto& e : list) weights.push_back(e.Weight);
    auto sums = GetAccWeights(weights);
    const float r = engine::random::Get().Range(0.f, sums.back() - 0.01f);
    return PickIndex(sums, r);
}
}  // namespace

engine::Color GetRandom(const std::vector<WeightedColor>& list) {
    if (list.empty()) return engine::Color::White();
    int i = Draw(list);
    return i < 0 ? engine::Color::White() : list[static_cast<size_t>(i)].Color;
}

WrappedSprite GetRandom(const std::vector<WeightedWrappedSprite>& list) {
    if (list.empty()) return {};
    int i = Draw(list);
    // If no index was found the first entry stands in, where the colour version falls back to
    // white.
    return list[static_cast<size_t>(i < 0 ? 0 : i)].Sprite;
}

}  // namespace WeightedExtension

std::string RandomIdGenerator::GenerateUniqueId(int length, std::string_view characters) {
    std::string id;
    // Leaves early with an empty id, so no draw is made from an empty character set.
    if (length <= 0 || characters.empty()) return id;
    id.reserve(static_cast<size_t>(length));
    auto& rng = engine::random::Get();
    for (int i = 0; i < length; ++i)
        id += characters[static_cast<size_t>(rng.Range(0, static_cast<int>(characters.size())))];
    return id;
}

}  // namespace game
