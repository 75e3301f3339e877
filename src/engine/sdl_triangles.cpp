#include "engine/sdl_triangles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool Large(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x});
    const float x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y});
    const float y1 = std::max({a.position.y, b.position.y, c.position.y});
    return x1 - x0 > LargestTexturedSide || y1 - y0 > LargestTexturedSide;
}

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
    return x1 < static_cast<float>(r.x) - 1 || y1 < static_cast<float>(r.y) - 1 ||
           x0 > static_cast<float>(r.x + r.w) + 1 || y0 > static_cast<float>(r.y + r.h) + 1;
}

struct Splitter {
    std::vector<SDL_Vertex>& verts;
    std::vector<uint32_t>& out;
    const SDL_Rect* visible;

    uint32_t Between(uint32_t a, uint32_t b) {
        const SDL_Vertex m = Middle(verts[a], verts[b]);
        verts.push_back(m);
        return static_cast<uint32_t>(verts.size() - 1);
    }

    void Split(uint32_t a, uint32_t b, uint32_t c) {
        if (visible && Outside(verts[a], verts[b], verts[c], *visible)) return;
        if (!Large(verts[a], verts[b], verts[c])) {
            out.insert(out.end(), {a, b, c});
            return;
        }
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
