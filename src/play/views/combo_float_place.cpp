#include "play/views/combo_float_place.h"

#include <algorithm>

namespace play {

namespace {
// A little air between the float and what bounds its band.
constexpr float Margin = 8;

struct Band {
    float bottom = 0, top = 0;
    float Height() const { return std::max(0.f, top - bottom); }
};

// The scale at which the float and its rise fit the band, 0 when even the
// smallest does not.
float FitScale(const Band& band, engine::Vec2 size, float rise, float minScale) {
    const float room = band.Height() - 2 * Margin - rise;
    const float scale = std::min(1.f, room / size.y);
    return scale >= minScale ? scale : 0;
}
}  // namespace

ComboFloatPlace PlaceComboFloat(const ComboFloatRoom& room, float cardX, engine::Vec2 size, float rise,
                                float minScale) {
    const Band under{room.lowerEdge, room.board.y};
    const Band over{room.board.y + room.board.h, room.upperEdge};
    Band band = under;
    float scale = FitScale(under, size, rise, minScale);
    if (scale <= 0) {
        band = over;
        scale = FitScale(over, size, rise, minScale);
    }
    if (scale <= 0) {
        // Neither fits: the taller band, at the smallest scale.
        band = under.Height() >= over.Height() ? under : over;
        scale = minScale;
    }
    const engine::Vec2 drawn{size.x * scale, size.y * scale};
    // Low in its band, so that the whole rise stays inside it.
    const float y = std::max(band.bottom + Margin + drawn.y / 2, band.bottom + (band.Height() - rise) / 2);
    const float left = room.screen.x + drawn.x / 2, right = room.screen.x + room.screen.w - drawn.x / 2;
    auto clampX = [&](float x) {
        return left <= right ? std::clamp(x, left, right) : room.screen.x + room.screen.w / 2;
    };
    auto blocked = [&](float x) {
        const engine::Rect path{x - drawn.x / 2, y - drawn.y / 2, drawn.x, drawn.y + rise};
        return std::any_of(room.obstacles.begin(), room.obstacles.end(),
                           [&](const engine::Rect& o) { return o.w > 0 && o.h > 0 && path.Overlaps(o); });
    };
    float x = clampX(cardX);
    if (blocked(x)) x = clampX(room.screen.x + room.screen.w / 2);
    return {{x, y}, scale};
}

}  // namespace play
