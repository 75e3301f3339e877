/*
 * Turns index lists of textured triangles into ones the software rasteriser draws correctly, in
 * two separate passes: one cuts by size, the other redraws turned rectangles. Both passes append
 * the vertices they need to `verts` and write a new list to `out`, so old indices stay valid while
 * pointers into `verts` may not. The two `Has` functions let a caller skip a pass that would
 * change nothing. `ShapeCache::Render` cuts first, then hands that result to the second pass.
 */
#include "engine/sdl_triangles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Measures the bounding box, not the edges; a side of exactly 256 still passes.
bool Large(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x});
    const float x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y});
    const float y1 = std::max({a.position.y, b.position.y, c.position.y});
    return x1 - x0 > LargestTexturedSide || y1 - y0 > LargestTexturedSide;
}

// Gives the same vertex whichever end comes first, which keeps a shared side closed. Colour bytes
// are summed as int, so they cannot wrap, and halves round up: 254 and 255 give 255.
SDL_Vertex Middle(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](float x, float y) { return (x + y) * 0.5f; };
    auto midByte = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{mid(a.position.x, b.position.x), mid(a.position.y, b.position.y)},
            {midByte(a.color.r, b.color.r), midByte(a.color.g, b.color.g), midByte(a.color.b, b.color.b),
             midByte(a.color.a, b.color.a)},
            {mid(a.tex_coord.x, b.tex_coord.x), mid(a.tex_coord.y, b.tex_coord.y)}};
}

// Whether a triangle's bounds lie wholly outside `r`, with a pixel to spare
// for the rasteriser's rounding.
bool Outside(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Rect& r) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x});
    const float x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y});
    const float y1 = std::max({a.position.y, b.position.y, c.position.y});
    // With `r.x` at 0, a triangle ending at x = -0.5 is kept and one ending at -1.5 is dropped.
    return x1 < static_cast<float>(r.x) - 1 || y1 < static_cast<float>(r.y) - 1 ||
           x0 > static_cast<float>(r.x + r.w) + 1 || y0 > static_cast<float>(r.y + r.h) + 1;
}

struct Splitter {
    std::vector<SDL_Vertex>& verts;
    std::vector<uint32_t>& out;
    const SDL_Rect* visible;

    uint32_t Between(uint32_t a, uint32_t b) {
        // Taken by value before the push, which may move the vertices.
        const SDL_Vertex m = Middle(verts[a], verts[b]);
        verts.push_back(m);
        return static_cast<uint32_t>(verts.size() - 1);
    }

    void Split(uint32_t a, uint32_t b, uint32_t c) {
        // Tested at every depth, so an unseen quarter ends here with all the pieces it would have
        // had.
        if (visible && Outside(verts[a], verts[b], verts[c], *visible)) return;
        if (!Large(verts[a], verts[b], verts[c])) {
            out.insert(out.end(), {a, b, c});
            return;
        }
        // Each quarter's bounds are half as wide and high, so a side of 1000 goes to 500, then
        // 250: two rounds, 16 pieces if none is left out.
        const uint32_t ab = Between(a, b), bc = Between(b, c), ca = Between(c, a);
        Split(a, ab, ca);
        Split(ab, b, bc);
        Split(ca, bc, c);
        Split(ab, bc, ca);
    }
};

}  // namespace

bool HasLargeTriangle(const SDL_Vertex* verts, const uint32_t* indices, uint32_t count) {
    for (uint32_t t = 0; t + 3 <= count; t += 3)
        if (Large(verts[indices[t]], verts[indices[t + 1]], verts[indices[t + 2]])) return true;
    return false;
}

void SplitLargeTriangles(std::vector<SDL_Vertex>& verts, const uint32_t* indices, uint32_t count,
                         std::vector<uint32_t>& out, const SDL_Rect* visible) {
    out.clear();
    Splitter splitter{verts, out, visible};
    for (uint32_t t = 0; t + 3 <= count; t += 3) splitter.Split(indices[t], indices[t + 1], indices[t + 2]);
}

}  // namespace engine

namespace engine {

namespace {

// The corners of two triangles that make an upright rectangle showing its
// picture turned by a quarter, in the order top left, top right, bottom
// right, bottom left; false for any other pair.
bool TurnedQuad(const SDL_Vertex* verts, const uint32_t* pair, uint32_t (&corners)[4]) {
    uint32_t distinct[4];
    int n = 0;
    for (int i = 0; i < 6; ++i) {
        // Corners are matched by index, so two triangles with six separate vertices never count as
        // a pair, even where positions coincide.
        if (std::find(distinct, distinct + n, pair[i]) != distinct + n) continue;
        if (n == 4) return false;
        distinct[n++] = pair[i];
    }
    if (n != 4) return false;
    float x0 = verts[distinct[0]].position.x, x1 = x0, y0 = verts[distinct[0]].position.y, y1 = y0;
    for (uint32_t i : distinct) {
        x0 = std::min(x0, verts[i].position.x), x1 = std::max(x1, verts[i].position.x);
        y0 = std::min(y0, verts[i].position.y), y1 = std::max(y1, verts[i].position.y);
    }
    if (x1 <= x0 || y1 <= y0) return false;
    bool taken[4] = {};
    for (uint32_t i : distinct) {
        const SDL_FPoint p = verts[i].position;
        // Exact comparison: a rectangle tilted even slightly has a vertex off its bounds and is
        // refused.
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
        const int corner = p.y == y0 ? (p.x == x0 ? 0 : 1) : (p.x == x1 ? 2 : 3);
        // Four vertices with no corner taken twice fill all four, so `corners` is complete on
        // success.
        if (taken[corner]) return false;
        taken[corner] = true;
        corners[corner] = i;
    }
    // Turned: along the top side the picture's x stays and its y changes.
    const SDL_FPoint a = verts[corners[0]].tex_coord, b = verts[corners[1]].tex_coord;
    // An unturned picture runs (0,0) to (1,0) along its top; a turned one runs, say, (0,1) to
    // (0,0).
    return a.x == b.x && a.y != b.y;
}

}  // namespace

bool HasTurnedQuad(const SDL_Vertex* verts, const uint32_t* indices, uint32_t count) {
    uint32_t corners[4];
    // Steps by one triangle, not two, since a pair may start at any triangle.
    for (uint32_t i = 0; i + 6 <= count; i += 3)
        if (TurnedQuad(verts, indices + i, corners)) return true;
    return false;
}

void MakeTurnedQuadsSafe(std::vector<SDL_Vertex>& verts, const uint32_t* indices, uint32_t count,
                         std::vector<uint32_t>& out) {
    // `indices` must not point into `out` here either, as its contents go first.
    out.clear();
    out.reserve(count);
    uint32_t i = 0;
    for (uint32_t corners[4]; i + 6 <= count; i += 3) {
        if (!TurnedQuad(verts.data(), indices + i, corners)) {
            out.insert(out.end(), indices + i, indices + i + 3);
            continue;
        }
        // The mean of all four corners; equal colours come through unchanged.
        const SDL_Vertex middle =
            Middle(Middle(verts[corners[0]], verts[corners[2]]), Middle(verts[corners[1]], verts[corners[3]]));
        verts.push_back(middle);
        const auto m = static_cast<uint32_t>(verts.size() - 1);
        // The middle lies on no corner of the rectangle, so no two of these triangles form an
        // upright rectangle again.
        for (int k = 0; k < 4; ++k) out.insert(out.end(), {m, corners[k], corners[(k + 1) % 4]});
        i += 3;  // the pair's second triangle is drawn by the four
    }
    // The last triangle has no partner left to test. With nine indices whose first six are a pair,
    // `i` ends at 6 and three are copied, giving 15.
    out.insert(out.end(), indices + i, indices + count);
}

}  // namespace engine
