/*
 * Converts colours between text, JSON and the engine's struct, and does small sums on colours and
 * vectors. The functions keep no state and leave the reading of colour text to
 * `engine::Color::Parse`.
 */
#include "hub/foundation/color_extension.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game::ColorExtension {

engine::Color NewDarken(engine::Color c, float factor) {
    // The clamp keeps a factor outside 0..1 from brightening a colour or making it negative: 0.25
    // keeps 0.75 of each channel, 1.5 counts as 1 and gives black.
    const float keep = 1.f - std::clamp(factor, 0.f, 1.f);
    return {c.r * keep, c.g * keep, c.b * keep, c.a};
}

engine::Color ParseHexColor(std::string_view text) {
    engine::Color out{0, 0, 0, 0};
    std::string s(text);
    // A colour name reads as it stands; digits need their "#".
    bool isHex = !s.empty() && s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    // Text made only of hex digits is never tried as a name; at another length, such as 5, it ends
    // as transparent black.
    if (isHex && (s.size() == 3 || s.size() == 4 || s.size() == 6 || s.size() == 8)) {
        if (s.size() == 4) {  // #rgba -> #rrggbbaa
            std::string longer;
            // Each digit is doubled, so "f80c" becomes "ff8800cc".
            for (char c : s) longer += std::string(2, c);
            s = longer;
        }
        engine::Color parsed;
        if (engine::Color::Parse("#" + s, parsed)) return parsed;
        return out;
    }
    engine::Color parsed;
    if (!isHex && engine::Color::Parse(s, parsed)) return parsed;
    return out;
}

std::optional<engine::Color> ReadJsonColor(const engine::Json& json) {
    if (json.IsArray() && json.Size() >= 3)
        return engine::Color{json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat(),
                             json.Size() >= 4 ? json[3].AsFloat(1) : 1.f};
    engine::Color c;
    if (json.IsString() && engine::Color::Parse(json.AsString(), c)) return c;
    return std::nullopt;
}

engine::Json WriteJsonColor(engine::Color c) {
    auto a = engine::Json::Array();
    a.Push(c.r).Push(c.g).Push(c.b).Push(c.a);
    return a;
}

}  // namespace game::ColorExtension

namespace game::VectorExtension {

engine::Vec2 NewAbs(engine::Vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
engine::Vec3 NewAbs(engine::Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float TotalDistance(const engine::Vec2* points, int count) {
    float total = 0;
    // Starting at 1 pairs each point with the one before it; a null array skips the loop and gives
    // 0.
    for (int i = 1; points && i < count; ++i) total += engine::Vec2::Distance(points[i - 1], points[i]);
    return total;
}

}  // namespace game::VectorExtension
