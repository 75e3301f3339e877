#pragma once
// Weighted lists that content fills (portrait colours and sprites) and a
// random identifier maker.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/math.h"

namespace game {

struct WeightedColor {
    std::string Name;
    engine::Color Color = engine::Color::White();
    float Weight = 1;
};

/// An ordinary sprite and, optionally, the name of a distance-field version of
/// it (drawn sharper at large sizes where one exists).
struct WrappedSprite {
    engine::Sprite DefSprite;
    std::string SDFSpriteRef;
};

struct WeightedWrappedSprite {
    std::string Name;
    WrappedSprite Sprite;
    float Weight = 1;
};

namespace WeightedExtension {
/// Running sums of the weights, in list order.
std::vector<float> GetAccWeights(const std::vector<float>& weights);
/// A draw in proportion to the weights: r in [0, total - 0.01], the first entry
/// whose running sum reaches r. An empty list gives white; when no entry
/// qualifies (negative weights) white as well.
engine::Color GetRandom(const std::vector<WeightedColor>& list);
/// The same for sprites: an empty list gives an empty sprite; when no entry
/// qualifies, the first entry's.
WrappedSprite GetRandom(const std::vector<WeightedWrappedSprite>& list);
/// The index the draw `r` picks from running sums; -1 when none qualifies.
int PickIndex(const std::vector<float>& accumulated, float r);
}  // namespace WeightedExtension

/// Random identifiers of `length` characters drawn from `characters`. Draws come
/// from the engine generator, so each call gives a new identifier (and a seeded
/// run repeats them).
namespace RandomIdGenerator {
std::string GenerateUniqueId(int length, std::string_view characters);
}  // namespace RandomIdGenerator

}  // namespace game
