/*
 * Draws a shade over the node's whole rectangle, optionally with a hole in it, and lets touches
 * pass through the hole. The cut-out is stored in world space and converted to local space afresh
 * for each hit test and each draw, so it stays over the same world area when the mask itself
 * moves. The sign of the radius picks the shape in both places: negative means a circle, otherwise
 * a rectangle with rounded corners.
 */
#include <cmath>

#include "engine/draw.h"
#include "engine/ui/widgets.h"

namespace ui {

namespace {

// Outline of the cut-out in local space, counter-clockwise.
std::vector<Vec2> CutoutOutline(engine::Rect r, float radius) {
    std::vector<Vec2> pts;
    if (radius < 0) {
        const Vec2 c = r.Center();
        // Half the diagonal, so the circle passes through the rectangle's corners: a 60 by 80
        // rectangle gives a radius of 50. HitTest uses the same formula, and the two must stay
        // equal.
        const float rr = 0.5f * std::sqrt(r.w * r.w + r.h * r.h);
        for (int i = 0; i < 64; ++i) {
            float a = 2 * engine::math::Pi * i / 64;
            pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * rr);
        }
        return pts;
    }
    // Corner arcs must not overlap, so the radius stops at half the shorter side: 24 on a 100 by
    // 40 rectangle becomes 20.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 8; ++i) {
            // Each corner sweeps 90 degrees in nine points, starting at -90 for the first. The
            // order of the centres has to match these angles, or the outline would cross itself.
            float a = (-90.f + 90.f * c + 90.f * i / 8) * engine::math::Pi / 180;
            pts.push_back(centres[c] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    return pts;
}

}  // namespace

SpotlightMask::SpotlightMask(std::string name, engine::Color shade)
    : Node(std::move(name), engine::Fill()), _shade(shade) {
    SetTouchable(true);
}

void SpotlightMask::SetCutout(engine::Rect worldRect, float radius) {
    _cutout = worldRect;
    _radius = radius;
    _hasCutout = true;
}

void SpotlightMask::ClearCutout() { _hasCutout = false; }

namespace {

engine::Rect LocalCutout(const engine::Node& node, engine::Rect world) {
    const Vec2 a = node.WorldToLocal(world.Min()), b = node.WorldToLocal(world.Max());
    // Sorting the converted corners keeps width and height from going negative when the mask is
    // mirrored.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace

bool SpotlightMask::HitTest(Vec2 local) const {
    const engine::Rect r = GetLocalRect();
    if (!r.Contains(local)) return false;
    if (!_hasCutout) return true;
    const engine::Rect c = LocalCutout(*this, _cutout);
    if (_radius < 0) {
        const float rr = 0.5f * std::sqrt(c.w * c.w + c.h * c.h);
        return Vec2::Distance(local, c.Center()) > rr;
    }
    return !c.Contains(local);  // touches inside the cut-out reach what is under it
}

void SpotlightMask::Draw(engine::DrawList& list) const {
    const engine::Rect r = GetLocalRect();
    if (!_hasCutout) {
        list.FillRect(r, _shade);
        return;
    }
    const engine::Rect c = LocalCutout(*this, _cutout);
    const std::vector<Vec2> inner = CutoutOutline(c, _radius);
    // Each outline point is pushed out from the cut-out's centre to the mask's
    // edge (or far beyond it, then clipped), which gives a ring around the hole.
    const Vec2 centre = c.Center();
    const float far = 4 * std::max(r.w, r.h) + 4 * std::max(c.w, c.h);
    std::vector<engine::Vertex> verts;
    std::vector<uint32_t> idx;
    const uint32_t n = static_cast<uint32_t>(inner.size());
    for (const Vec2& p : inner) {
        Vec2 d = p - centre;
        const float len = d.Length();
        // A cut-out of zero size puts its points on the centre; a fixed direction then avoids
        // dividing by zero.
        d = len > 1e-4f ? d / len : Vec2{1, 0};
        verts.push_back({p, _shade, {}});
        verts.push_back({centre + d * far, _shade, {}});
    }
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = (i + 1) % n;
        // Even indices are on the hole and odd ones outside, two triangles per segment: the first
        // uses 0, 2, 3 and 0, 3, 1. The modulo joins the last segment to the first point.
        idx.insert(idx.end(), {2 * i, 2 * j, 2 * j + 1, 2 * i, 2 * j + 1, 2 * i + 1});
    }
    list.PushClip(r);
    list.Triangles(0, verts, idx);
    list.PopClip();
}

}  // namespace ui
