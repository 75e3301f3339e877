#pragma once
// Colour and vector helpers.
#include <optional>
#include <string_view>

#include "engine/json.h"
#include "engine/math.h"

namespace game::ColorExtension {

/// The colour with its alpha replaced.
constexpr engine::Color NewAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
/// `other`'s red, green and blue with `c`'s alpha.
constexpr engine::Color NewRGB(engine::Color c, engine::Color other) { return {other.r, other.g, other.b, c.a}; }
/// Each channel scaled toward black by `factor` (0 keeps it, 1 gives black); alpha kept.
engine::Color NewDarken(engine::Color c, float factor);
/// "#" + text read as a colour: 3, 4, 6 or 8 hex digits, or a colour name.
/// Transparent black (0, 0, 0, 0) when it is not one.
engine::Color ParseHexColor(std::string_view text);
/// A colour as content files write it: [r, g, b] or [r, g, b, a] in 0..1, or
/// the text `engine::Color::Parse` reads ("#rrggbb", a name). Nothing otherwise.
std::optional<engine::Color> ReadJsonColor(const engine::Json& json);
/// The colour as [r, g, b, a], the form `ReadJsonColor` reads back.
engine::Json WriteJsonColor(engine::Color c);

}  // namespace game::ColorExtension

namespace game::VectorExtension {

constexpr engine::Vec2 NewX(engine::Vec2 v, float x) { return {x, v.y}; }
constexpr engine::Vec2 NewY(engine::Vec2 v, float y) { return {v.x, y}; }
constexpr engine::Vec3 NewX(engine::Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr engine::Vec3 NewY(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
constexpr engine::Vec3 NewZ(engine::Vec3 v, float z) { return {v.x, v.y, z}; }
engine::Vec2 NewAbs(engine::Vec2 v);
engine::Vec3 NewAbs(engine::Vec3 v);
/// The summed distances between consecutive points; 0 for fewer than two.
float TotalDistance(const engine::Vec2* points, int count);

}  // namespace game::VectorExtension
