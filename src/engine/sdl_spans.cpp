#include "engine/sdl_spans.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// The rasteriser's fixed point: one bit below the pixel, so that a pixel's
// centre is an odd number.
constexpr int FixedBits = 1;

// Pixels of bounding box past which a translucent fan is filled as rows: the
// smaller ones cost the triangles little.
constexpr float LargeTranslucentArea = 128.f * 128.f;

struct Point {
    int64_t x = 0, y = 0;
};

// As the software renderer takes a vertex: the fraction dropped, then fixed.
Point Fixed(const SDL_FPoint& p) {
    return {static_cast<int64_t>(static_cast<int>(p.x)) << FixedBits, static_cast<int64_t>(static_cast<int>(p.y))
                                                                          << FixedBits};
}

int64_t Cross(Point a, Point b, int64_t x, int64_t y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

// Whether the edge a -> b is a top or left edge, whose pixel centres the
// triangle takes (the rasteriser's own test).
bool TopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

uint32_t Pack(const SDL_Color& c) {
    return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
           static_cast<uint32_t>(c.a) << 24;
}

int Channel(uint32_t packed, int i) { return static_cast<int>(packed >> (8 * i) & 0xFF); }

// Floor and ceiling of n / d for d > 0.
int64_t FloorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int64_t CeilDiv(int64_t n, int64_t d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

// A triangle as the rasteriser sets it up.
struct Triangle {
    Point p[3];
    int64_t sign = 1;  // 1 when clockwise on screen
    int64_t area = 0;  // twice its area in fixed point, positive
};

// Each row of pixels the rasteriser fills for the triangle a, b, c, within
// `bounds`: f(triangle, y, first x, last x). A pixel is filled when its
// centre is inside every edge, or on a top or left one; an edge's test is
// linear along a row, so it bounds the row from one side.
template <class F>
void EachRow(const SDL_FPoint& pa, const SDL_FPoint& pb, const SDL_FPoint& pc, const SDL_Rect& bounds, F&& f) {
    Triangle t{{Fixed(pa), Fixed(pb), Fixed(pc)}};
    const Point a = t.p[0], b = t.p[1], c = t.p[2];
    const int64_t area = Cross(a, b, c.x, c.y);
    if (area == 0) return;
    const bool clockwise = area > 0;
    t.sign = clockwise ? 1 : -1;
    t.area = area * t.sign;
    const int64_t minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const int64_t minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    // The rasteriser's box: from the lowest corner, as wide as the span.
    const int64_t boxX = minX >> FixedBits, boxY = minY >> FixedBits;
    const int64_t boxX1 = boxX + ((maxX - minX) >> FixedBits), boxY1 = boxY + ((maxY - minY) >> FixedBits);
    const int64_t fromX = std::max<int64_t>(boxX, bounds.x), toX = std::min<int64_t>(boxX1, bounds.x + bounds.w);
    const int64_t fromY = std::max<int64_t>(boxY, bounds.y), toY = std::min<int64_t>(boxY1, bounds.y + bounds.h);
    if (fromX >= toX || fromY >= toY) return;
    const Point edges[3][2] = {{b, c}, {c, a}, {a, b}};
    int64_t bias[3];
    for (int e = 0; e < 3; ++e) bias[e] = TopLeft(edges[e][0], edges[e][1], clockwise) ? 0 : -1;
    for (int64_t y = fromY; y < toY; ++y) {
        const int64_t fy = (y << FixedBits) + 1;
        int64_t lo = fromX, hi = toX - 1;
        for (int e = 0; e < 3; ++e) {
            const Point p = edges[e][0], q = edges[e][1];
            // The edge's test at the centre of pixel x: step * x + at0 >= 0.
            const int64_t step = -t.sign * (q.y - p.y) * (1 << FixedBits);
            const int64_t at0 = t.sign * ((q.x - p.x) * (fy - p.y) - (q.y - p.y) * (1 - p.x)) + bias[e];
            if (step == 0) {
                if (at0 < 0) lo = hi + 1;
            } else if (step > 0) {
                lo = std::max(lo, CeilDiv(-at0, step));
            } else {
                hi = std::min(hi, FloorDiv(at0, -step));
            }
        }
        if (lo <= hi) f(t, y, lo, hi);
    }
}

// Two triangles that make an upright rectangle, split from its top left
// corner to its bottom right, SDL fills as a rectangle instead when they are
// of one colour: corner and size each cut to whole pixels, at least one wide.
// Whether `indices[0..6)` are such, and that rectangle.
bool AsRectangle(const SDL_Vertex* verts, const uint32_t* indices, SDL_Rect& out) {
    if (indices[3] != indices[0] || indices[4] != indices[2]) return false;
    const SDL_FPoint p0 = verts[indices[0]].position, p1 = verts[indices[1]].position;
    const SDL_FPoint p2 = verts[indices[2]].position, p3 = verts[indices[5]].position;
    auto corner = [](SDL_FPoint p, float x, float y) { return p.x == x && p.y == y; };
    const bool rectangle =
        p0.x != p2.x && p0.y != p2.y &&
        ((corner(p1, p0.x, p2.y) && corner(p3, p2.x, p0.y)) || (corner(p1, p2.x, p0.y) && corner(p3, p0.x, p2.y)));
    if (!rectangle || (p0.x < p2.x) != (p0.y < p2.y)) return false;
    out.x = static_cast<int>(std::min(p0.x, p2.x));
    out.y = static_cast<int>(std::min(p0.y, p2.y));
    out.w = std::max(static_cast<int>(std::fabs(p2.x - p0.x)), 1);
    out.h = std::max(static_cast<int>(std::fabs(p2.y - p0.y)), 1);
    return true;
}

}  // namespace

uint32_t FanRows::Take(const SDL_Vertex* verts, size_t vertexCount, const uint32_t* indices, uint32_t total,
                       const SDL_Rect& bounds) {
    _rows.clear();
    if (total < 3 || indices[0] >= vertexCount) return 0;
    const uint32_t first = indices[0];
    uint32_t count = 0;
    while (count + 3 <= total && indices[count] == first && indices[count + 1] < vertexCount &&
           indices[count + 2] < vertexCount && (count == 0 || indices[count + 1] == indices[count - 1]))
        count += 3;
    if (count == 0) return 0;

    // One colour, or one that follows the rows: fitted through the highest
    // and the lowest corner, and every other corner within a level of it.
    const uint32_t colour = Pack(verts[first].color);
    bool uniform = true, opaque = true;
    uint32_t top = first, bottom = first;
    float left = verts[first].position.x, right = left;
    auto eachCorner = [&](auto&& f) {
        f(first);
        for (uint32_t t = 0; t < count; t += 3) f(indices[t + 1]);
        f(indices[count - 1]);
    };
    eachCorner([&](uint32_t v) {
        uniform = uniform && Pack(verts[v].color) == colour;
        opaque = opaque && verts[v].color.a == 255;
        left = std::min(left, verts[v].position.x);
        right = std::max(right, verts[v].position.x);
        if (static_cast<int>(verts[v].position.y) < static_cast<int>(verts[top].position.y)) top = v;
        if (static_cast<int>(verts[v].position.y) > static_cast<int>(verts[bottom].position.y)) bottom = v;
    });
    // Rows blend a level or two apart from the triangles (SDL rounds the
    // two ways differently), which the eye does not see; tests that match a
    // small translucent shape against its picture would.
    if (!opaque && (right - left) * (verts[bottom].position.y - verts[top].position.y) < LargeTranslucentArea) return 0;
    const float topY = static_cast<float>(static_cast<int>(verts[top].position.y));
    const float spanY = static_cast<float>(static_cast<int>(verts[bottom].position.y)) - topY;
    const uint32_t topColour = Pack(verts[top].color), bottomColour = Pack(verts[bottom].color);
    // The rasteriser drops the fraction of each mix; the corners' own
    // colours are rounded, and are checked against the fit with them.
    auto colourAt = [&](float y, float Rounding = 0) {
        const float k = std::clamp((y - topY) / spanY, 0.f, 1.f);
        uint32_t out = 0;
        for (int i = 0; i < 4; ++i) {
            const float a = static_cast<float>(Channel(topColour, i)), b = static_cast<float>(Channel(bottomColour, i));
            out |= static_cast<uint32_t>(a + (b - a) * k + Rounding) << (8 * i);
        }
        return out;
    };
    if (!uniform) {
        if (spanY <= 0) return 0;
        bool fits = true;
        eachCorner([&](uint32_t v) {
            const uint32_t want = Pack(verts[v].color);
            const uint32_t got = colourAt(static_cast<float>(static_cast<int>(verts[v].position.y)), 0.5f);
            for (int i = 0; i < 4; ++i) fits = fits && std::abs(Channel(want, i) - Channel(got, i)) <= 1;
        });
        if (!fits) return 0;
    }

    if (SDL_Rect r; uniform && count == 6 && AsRectangle(verts, indices, r)) {
        const int64_t fromX = std::max<int64_t>(r.x, bounds.x), toX = std::min<int64_t>(r.x + r.w, bounds.x + bounds.w);
        for (int64_t row = std::max<int64_t>(r.y, bounds.y); row < std::min<int64_t>(r.y + r.h, bounds.y + bounds.h);
             ++row)
            if (fromX < toX)
                _rows.push_back({static_cast<int>(row), static_cast<int>(fromX), static_cast<int>(toX), colour});
        return count;
    }

    for (uint32_t t = 0; t < count; t += 3)
        EachRow(verts[indices[t]].position, verts[indices[t + 1]].position, verts[indices[t + 2]].position, bounds,
                [&](const Triangle&, int64_t y, int64_t lo, int64_t hi) {
                    _rows.push_back({static_cast<int>(y), static_cast<int>(lo), static_cast<int>(hi + 1), colour});
                });

    // The triangles' parts of a row meet along their shared sides: joined.
    std::sort(_rows.begin(), _rows.end(),
              [](const Row& l, const Row& r) { return l.y != r.y ? l.y < r.y : l.x0 < r.x0; });
    size_t kept = 0;
    for (const Row& r : _rows) {
        if (kept > 0 && _rows[kept - 1].y == r.y && r.x0 <= _rows[kept - 1].x1)
            _rows[kept - 1].x1 = std::max(_rows[kept - 1].x1, r.x1);
        else
            _rows[kept++] = r;
    }
    _rows.resize(kept);
    if (!uniform)
        for (Row& r : _rows) r.color = colourAt(static_cast<float>(r.y) + 0.5f);
    return count;
}

bool FanRows::Opaque() const {
    return std::all_of(_rows.begin(), _rows.end(), [](const Row& r) { return Channel(r.color, 3) == 255; });
}

void FanRows::Release() {
    std::vector<Row>().swap(_rows);
    std::vector<SDL_Rect>().swap(_rects);
}

void FanRows::Fill(SDL_Renderer* renderer) {
    // Rows alike in place and colour stack into one rectangle; each run of
    // one colour is one call.
    _rects.clear();
    uint32_t colour = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    auto flush = [&] {
        if (_rects.empty()) return;
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(Channel(colour, 0)), static_cast<Uint8>(Channel(colour, 1)),
                               static_cast<Uint8>(Channel(colour, 2)), static_cast<Uint8>(Channel(colour, 3)));
        // Opaque, a blend comes to a copy, which SDL does many times faster.
        const bool copy = mode == SDL_BLENDMODE_BLEND && Channel(colour, 3) == 255;
        if (copy) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRects(renderer, _rects.data(), static_cast<int>(_rects.size()));
        if (copy) SDL_SetRenderDrawBlendMode(renderer, mode);
        _rects.clear();
    };
    for (size_t i = 0; i < _rows.size(); ++i) {
        const Row& r = _rows[i];
        if (!_rects.empty() && r.color != colour) flush();
        colour = r.color;
        if (!_rects.empty()) {
            SDL_Rect& last = _rects.back();
            if (last.x == r.x0 && last.x + last.w == r.x1 && last.y + last.h == r.y) {
                ++last.h;
                continue;
            }
        }
        _rects.push_back({r.x0, r.y, r.x1 - r.x0, 1});
    }
    flush();
}

namespace {

// The scratch picture's side: a card of the board at 1080 pixels wide fits.
constexpr int ScratchSide = 256;

// Sets a pixel of the scratch picture. Where a triangle meets one drawn
// before (a thin shape's soft edge crosses its inside), it goes over it, so
// that the picture blends over the screen as the two triangles would, one
// after the other.
// (Copied, a later triangle replaces what it covers, as there.)
void Put(uint32_t& pixel, uint32_t colour, bool copy) {
    const uint32_t under = pixel, a = colour >> 24, b = under >> 24;
    if (copy || b == 0 || a == 255) {
        pixel = colour;
        return;
    }
    const uint32_t below = b * (255 - a) / 255, cover = a + below;
    if (cover == 0) return;
    uint32_t out = cover << 24;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((colour >> shift) & 0xFF) * a + ((under >> shift) & 0xFF) * below + cover / 2) / cover) << shift;
    pixel = out;
}

}  // namespace

ShapeRaster::~ShapeRaster() { Release(); }

void ShapeRaster::Release() {
    if (_scratch) SDL_DestroyTexture(_scratch);
    _scratch = nullptr;
}

bool ShapeRaster::Draw(const SDL_Vertex* verts, size_t vertexCount, const uint32_t* indices, uint32_t count,
                       const SDL_Rect& bounds, bool copy) {
    if (count < 3 || count % 3 != 0) return false;
    // The box of every corner, as fixed points cut to whole pixels, within bounds.
    int64_t x0 = std::numeric_limits<int64_t>::max(), y0 = x0, x1 = std::numeric_limits<int64_t>::min(), y1 = x1;
    for (uint32_t i = 0; i < count; ++i) {
        if (indices[i] >= vertexCount) return false;
        const Point p = Fixed(verts[indices[i]].position);
        x0 = std::min(x0, p.x >> FixedBits);
        y0 = std::min(y0, p.y >> FixedBits);
        x1 = std::max(x1, (p.x >> FixedBits) + 1);
        y1 = std::max(y1, (p.y >> FixedBits) + 1);
    }
    x0 = std::max<int64_t>(x0, bounds.x);
    y0 = std::max<int64_t>(y0, bounds.y);
    x1 = std::min<int64_t>(x1, bounds.x + bounds.w);
    y1 = std::min<int64_t>(y1, bounds.y + bounds.h);
    if (x0 >= x1 || y0 >= y1) return true;  // nothing of it is within bounds
    if (x1 - x0 > ScratchSide || y1 - y0 > ScratchSide) return false;
    for (uint32_t t = 0; t + 6 <= count; t += 6) {
        SDL_Rect unused;
        if (AsRectangle(verts, indices + t, unused)) return false;
    }
    if (!_scratch) {
        _scratch = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScratchSide,
                                     ScratchSide);
        if (!_scratch) return false;
    }
    const SDL_Rect box{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                       static_cast<int>(y1 - y0)};
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect part{0, 0, box.w, box.h};
    if (SDL_LockTexture(_scratch, &part, &pixels, &pitch) != 0) return false;
    auto row = [&](int64_t y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + (y - y0) * pitch); };
    for (int64_t y = y0; y < y1; ++y) std::fill_n(row(y), box.w, 0u);
    for (uint32_t t = 0; t < count; t += 3) {
        const SDL_Vertex* v[3] = {&verts[indices[t]], &verts[indices[t + 1]], &verts[indices[t + 2]]};
        const SDL_Color c0 = v[0]->color, c1 = v[1]->color, c2 = v[2]->color;
        const bool uniform = Pack(c0) == Pack(c1) && Pack(c1) == Pack(c2);
        constexpr uint32_t Hue = 0xFFFFFF;
        const bool oneHue = (Pack(c0) & Hue) == (Pack(c1) & Hue) && (Pack(c1) & Hue) == (Pack(c2) & Hue);
        auto argb = [](int r, int g, int b, int a) {
            return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
                   static_cast<uint32_t>(b);
        };
        const uint32_t flat = argb(c0.r, c0.g, c0.b, c0.a);
        EachRow(v[0]->position, v[1]->position, v[2]->position, box,
                [&](const Triangle& tri, int64_t y, int64_t lo, int64_t hi) {
                    uint32_t* out = row(y) - x0;
                    if (uniform) {
                        for (int64_t x = lo; x <= hi; ++x) Put(out[x], flat, copy);
                        return;
                    }
                    // Each corner's weight is the edge opposite it, at the
                    // pixel's centre, stepping along the row; the mix drops
                    // its fraction. A soft edge changes only its cover.
                    const int64_t fy = (y << FixedBits) + 1, fx = (lo << FixedBits) + 1;
                    const Point& a = tri.p[0];
                    const Point& b = tri.p[1];
                    const Point& c = tri.p[2];
                    int64_t w0 = tri.sign * Cross(b, c, fx, fy), w1 = tri.sign * Cross(c, a, fx, fy);
                    int64_t w2 = tri.sign * Cross(a, b, fx, fy);
                    constexpr int64_t Pixel = 1 << FixedBits;
                    const int64_t s0 = -tri.sign * (c.y - b.y) * Pixel, s1 = -tri.sign * (a.y - c.y) * Pixel;
                    const int64_t s2 = -tri.sign * (b.y - a.y) * Pixel;
                    auto mix = [&](int k0, int k1, int k2) {
                        return static_cast<int>((w0 * k0 + w1 * k1 + w2 * k2) / tri.area);
                    };
                    for (int64_t x = lo; x <= hi; ++x, w0 += s0, w1 += s1, w2 += s2) {
                        if (oneHue)
                            Put(out[x], (flat & 0xFFFFFF) | static_cast<uint32_t>(mix(c0.a, c1.a, c2.a)) << 24, copy);
                        else
                            Put(out[x],
                                argb(mix(c0.r, c1.r, c2.r), mix(c0.g, c1.g, c2.g), mix(c0.b, c1.b, c2.b),
                                     mix(c0.a, c1.a, c2.a)),
                                copy);
                    }
                });
    }
    SDL_UnlockTexture(_scratch);
    SDL_SetTextureBlendMode(_scratch, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return SDL_RenderCopy(_renderer, _scratch, &part, &box) == 0;
}

}  // namespace engine
