/*
 * Reads vertices and indices of a draw list to tell which parts can be blitted, skipped as unseen,
 * or kept as a picture and used again. The functions hold no state and call no drawing; they only
 * measure and compare, and doubtful geometry gets the answer that leaves it to ordinary drawing.
 * OpaqueBox is the test under both FindCovers and FirstSeen. For groups the order matters:
 * GroupBounds checks the ranges and yields the picture and vertex span that GroupKey then uses
 * unchecked.
 */
#include "engine/sdl_pictures.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Starts a group's key: no texture has this id, so no shape's key is alike.
constexpr uint32_t GroupMark = 0xFFFFFFFF;

struct Extent {
    float x0, x1, y0, y1;
};

// The box of the indexed vertices (count > 0); false when it is not finite.
bool ExtentOf(const SDL_Vertex* verts, const uint32_t* indices, uint32_t count, Extent& e) {
    // The first index is read without a test, so callers must turn away an empty run first.
    e.x0 = e.x1 = verts[indices[0]].position.x;
    e.y0 = e.y1 = verts[indices[0]].position.y;
    for (uint32_t i = 1; i < count; ++i) {
        const SDL_FPoint p = verts[indices[i]].position;
        e.x0 = std::min(e.x0, p.x);
        e.x1 = std::max(e.x1, p.x);
        e.y0 = std::min(e.y0, p.y);
        e.y1 = std::max(e.y1, p.y);
    }
    return std::isfinite(e.x0) && std::isfinite(e.x1) && std::isfinite(e.y0) && std::isfinite(e.y1);
}

}  // namespace

bool UprightQuad(const SDL_Vertex* verts, const uint32_t* quad, int texW, int texH, SDL_Rect& from, SDL_Rect& to) {
    // The draw list's quads: two triangles sharing a diagonal.
    if (quad[3] != quad[0] || quad[4] != quad[2]) return false;
    const SDL_Vertex* v[4] = {&verts[quad[0]], &verts[quad[1]], &verts[quad[2]], &verts[quad[5]]};
    float x0 = v[0]->position.x, x1 = x0, y0 = v[0]->position.y, y1 = y0;
    for (const SDL_Vertex* p : v) {
        x0 = std::min(x0, p->position.x);
        x1 = std::max(x1, p->position.x);
        y0 = std::min(y0, p->position.y);
        y1 = std::max(y1, p->position.y);
    }
    // Each corner of the box holds one vertex, whose texture coordinates
    // grow with x and y, and all four share a colour.
    const SDL_Vertex* corner[2][2] = {};
    for (const SDL_Vertex* p : v) {
        // Indexed by side: 1 is the right or bottom edge, 0 the left or top. The comparisons are
        // exact, so a slightly turned quad fails. A quad without width or height puts two vertices
        // in one slot and fails too, which means all four slots are filled once the loop ends.
        const int cx = p->position.x == x1, cy = p->position.y == y1;
        if ((!cx && p->position.x != x0) || (!cy && p->position.y != y0) || corner[cx][cy]) return false;
        corner[cx][cy] = p;
        const SDL_Color a = p->color, b = v[0]->color;
        if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
    }
    // Top left and bottom right fix the range, and the other two corners must agree with it. A
    // mirrored quad has hi below lo, and one turned by a quarter has its coordinates on the wrong
    // corners; both are refused.
    const SDL_FPoint lo = corner[0][0]->tex_coord, hi = corner[1][1]->tex_coord;
    if (corner[0][1]->tex_coord.x != lo.x || corner[1][0]->tex_coord.x != hi.x || corner[1][0]->tex_coord.y != lo.y ||
        corner[0][1]->tex_coord.y != hi.y || hi.x <= lo.x || hi.y <= lo.y)
        return false;
    // With a texture 256 wide, coordinates 0.25 to 0.5 give x 64 and width 64. A quad 64.4 wide
    // then passes, while one of 64.6 would need scaling and is refused.
    from = {static_cast<int>(std::lround(lo.x * texW)), static_cast<int>(std::lround(lo.y * texH)),
            static_cast<int>(std::lround((hi.x - lo.x) * texW)), static_cast<int>(std::lround((hi.y - lo.y) * texH))};
    if (from.w <= 0 || from.h <= 0 || std::fabs(x1 - x0 - from.w) > 0.5f || std::fabs(y1 - y0 - from.h) > 0.5f)
        return false;
    // SDL puts a triangle's corners on whole pixels by dropping the
    // fraction; the blit lands where its triangles would.
    to = {static_cast<int>(x0), static_cast<int>(y0), from.w, from.h};
    return true;
}

bool MissesBounds(const SDL_Vertex* verts, const uint32_t* indices, uint32_t count, const SDL_Rect& bounds) {
    if (count == 0) return true;
    Extent e;
    if (!ExtentOf(verts, indices, count, e)) return false;
    // With bounds starting at x 100, triangles ending at 98.5 miss, since 99.5 is still below 100;
    // those ending at 99 count as reaching it.
    return e.x1 + 1 < static_cast<float>(bounds.x) || e.x0 - 1 > static_cast<float>(bounds.x + bounds.w) ||
           e.y1 + 1 < static_cast<float>(bounds.y) || e.y0 - 1 > static_cast<float>(bounds.y + bounds.h);
}

bool TrianglesBox(const SDL_Vertex* verts, const uint32_t* indices, uint32_t count, SDL_FRect& box) {
    Extent e;
    if (count == 0 || !ExtentOf(verts, indices, count, e)) return false;
    // The width grows by 2 because the left side has already moved out by 1: 10 to 20 becomes x 9,
    // width 12.
    box = {e.x0 - 1, e.y0 - 1, e.x1 - e.x0 + 2, e.y1 - e.y0 + 2};
    return true;
}

bool OpaqueBox(const SDL_Vertex* verts, const uint32_t* in, uint32_t count, SDL_FRect& box) {
    // Ten triangles: the two inside come first and are the ones examined; the eight of the soft
    // edge count only towards the total.
    constexpr uint32_t FourCornered = 30;
    if (count != FourCornered || in[3] != in[0] || in[4] != in[2]) return false;
    const uint32_t corners[4] = {in[0], in[1], in[2], in[5]};
    float x0 = verts[corners[0]].position.x, x1 = x0, y0 = verts[corners[0]].position.y, y1 = y0;
    for (uint32_t v : corners) {
        const SDL_Vertex& p = verts[v];
        // Only alpha is compared, so corners of different colours, as in a gradient, still pass.
        if (p.color.a != 255) return false;
        x0 = std::min(x0, p.position.x);
        x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y);
        y1 = std::max(y1, p.position.y);
    }
    // Upright: every corner on the box's sides, two to a side.
    int onX = 0, onY = 0;
    for (uint32_t v : corners) {
        const SDL_FPoint p = verts[v].position;
        onX += p.x == x0 || p.x == x1;
        onY += p.y == y0 || p.y == y1;
    }
    if (onX != 4 || onY != 4 || !std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return false;
    box = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Touching sides count as inside. A box with a NaN fails the comparisons and so is never taken as
// hidden.
bool Cover::Hides(const SDL_FRect& b) const { return b.x >= x0 && b.y >= y0 && b.x + b.w <= x1 && b.y + b.h <= y1; }

void FindCovers(const DrawList& list, const SDL_Vertex* verts, float height, std::vector<Cover>& out) {
    out.clear();
    const auto& shapes = list.Shapes();
    const auto& commands = list.Commands();
    const uint32_t* indices = list.Indices().data();
    constexpr float Least = 96;  // pixels a side
    // Moves only forward beside the shapes, which takes both lists to be in index order; the whole
    // scan is then one pass.
    size_t c = 0;
    for (size_t s = 0; s < shapes.size(); ++s) {
        const DrawShape& shape = shapes[s];
        while (c < commands.size() && commands[c].firstIndex + commands[c].indexCount <= shape.firstIndex) ++c;
        if (c >= commands.size()) break;
        SDL_FRect box;
        if (!OpaqueBox(verts, indices + shape.firstIndex, shape.indexCount, box) || box.w < Least || box.h < Least)
            continue;
        const DrawCommand& cmd = commands[c];
        if (cmd.texture != 0) continue;
        // Rounded inwards and then one pixel more, to stay clear of the soft edge: a box from 10.4
        // to 210.4 surely hides 12 to 209.
        float x0 = std::ceil(box.x) + 1, y0 = std::ceil(box.y) + 1;
        float x1 = std::floor(box.x + box.w) - 1, y1 = std::floor(box.y + box.h) - 1;
        if (cmd.clip.w >= 0) {
            // Clips measure y upwards from the bottom of the screen, vertices downwards from the
            // top. With height 1000, a clip at y 100 and 300 high has its top at 600. A negative
            // clip width means no clip.
            const float top = height - cmd.clip.y - cmd.clip.h;
            x0 = std::max(x0, std::ceil(cmd.clip.x));
            y0 = std::max(y0, std::ceil(top));
            x1 = std::min(x1, std::floor(cmd.clip.x + cmd.clip.w));
            y1 = std::min(y1, std::floor(top + cmd.clip.h));
        }
        // Measured again, because the clip may have left little or nothing of a large rectangle.
        if (x1 - x0 >= Least && y1 - y0 >= Least) out.push_back({x0, y0, x1, y1, s, c});
    }
}

size_t FirstSeen(const DrawList& list, const SDL_Vertex* verts, const SDL_Rect& drawn) {
    const auto& shapes = list.Shapes();
    const auto& commands = list.Commands();
    const uint32_t* indices = list.Indices().data();
    // Backwards, so the first hit is the topmost cover. The test comes before the decrement, which
    // lets index 0 run and ends the loop without wrapping.
    for (size_t s = shapes.size(); s-- > 0;) {
        const DrawShape& shape = shapes[s];
        SDL_FRect box;
        if (!OpaqueBox(verts, indices + shape.firstIndex, shape.indexCount, box)) continue;
        const float x0 = box.x, y0 = box.y, x1 = box.x + box.w, y1 = box.y + box.h;
        // Its inside's pixels, as the rasteriser cuts its corners.
        if (static_cast<int>(x0) > drawn.x || static_cast<int>(y0) > drawn.y ||
            static_cast<int>(x1) < drawn.x + drawn.w || static_cast<int>(y1) < drawn.y + drawn.h)
            continue;
        // The last command starting at or before the shape is the one that holds it.
        for (size_t c = commands.size(); c-- > 0;) {
            const DrawCommand& cmd = commands[c];
            if (cmd.firstIndex > shape.firstIndex) continue;
            const bool holds = cmd.texture == 0 && cmd.clip.w < 0 &&
                               shape.firstIndex + shape.indexCount <= cmd.firstIndex + cmd.indexCount;
            // The command itself must still be drawn, as it holds the cover. If it is textured,
            // clipped or ends before the shape does, the answer is 0 and nothing is skipped;
            // earlier shapes are not tried.
            return holds ? c : 0;
        }
        return 0;
    }
    return 0;
}

bool GroupBounds(const DrawList& list, const DrawGroup& group, const SDL_Vertex* verts, size_t vertexCount,
                 SDL_Rect& picture, std::pair<uint32_t, uint32_t>& vertices) {
    const auto& commands = list.Commands();
    const auto& indices = list.Indices();
    // The range is checked before any command is read, and below the indices before any vertex is.
    if (group.commandCount == 0 || group.firstCommand + group.commandCount > commands.size()) return false;
    const DrawCommand& first = commands[group.firstCommand];
    const DrawCommand& last = commands[group.firstCommand + group.commandCount - 1];
    const uint32_t from = first.firstIndex, end = last.firstIndex + last.indexCount;
    if (end <= from || end > indices.size()) return false;
    // The span from lowest to highest index is taken whole. Vertices inside it that the group does
    // not use still widen the picture and enter the key, which costs space but loses nothing.
    const auto [lo, hi] = std::minmax_element(indices.begin() + from, indices.begin() + end);
    if (*hi >= vertexCount) return false;
    vertices = {*lo, *hi};
    float x0 = verts[*lo].position.x, x1 = x0, y0 = verts[*lo].position.y, y1 = y0;
    for (uint32_t v = *lo; v <= *hi; ++v) {
        x0 = std::min(x0, verts[v].position.x);
        x1 = std::max(x1, verts[v].position.x);
        y0 = std::min(y0, verts[v].position.y);
        y1 = std::max(y1, verts[v].position.y);
    }
    // Must come before the casts below, since converting an infinity or NaN to int is undefined.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return false;
    // For x from 10.3 to 20.2 the picture starts at 10 - 1 = 9 and is 21 - 9 + 1 = 13 wide, so it
    // covers pixels 9 to 21.
    picture.x = static_cast<int>(std::floor(x0)) - 1;
    picture.y = static_cast<int>(std::floor(y0)) - 1;
    picture.w = static_cast<int>(std::ceil(x1)) - picture.x + 1;
    picture.h = static_cast<int>(std::ceil(y1)) - picture.y + 1;
    return true;
}

void GroupKey(const DrawList& list, const DrawGroup& group, const SDL_Vertex* verts,
              std::pair<uint32_t, uint32_t> vertices, const SDL_Rect& picture, float height,
              std::vector<uint32_t>& key) {
    const auto& commands = list.Commands();
    const auto& indices = list.Indices();
    // Positions are taken from the picture's corner, so a group moved by whole pixels keeps its
    // key: x 10.25 in a picture at 9 and x 15.25 in one at 14 both give 1.25. A move by part of a
    // pixel changes the key, as the pixels may differ.
    const float ox = static_cast<float>(picture.x), oy = static_cast<float>(picture.y);
    key.clear();
    key.insert(key.end(), {static_cast<uint32_t>(picture.w), static_cast<uint32_t>(picture.h), GroupMark});
    for (uint32_t c = 0; c < group.commandCount; ++c) {
        const DrawCommand& cmd = commands[group.firstCommand + c];
        key.insert(key.end(), {cmd.texture, cmd.indexCount});
        if (cmd.clip.w >= 0)
            key.insert(key.end(), {std::bit_cast<uint32_t>(cmd.clip.x - ox),
                                   std::bit_cast<uint32_t>(height - cmd.clip.y - cmd.clip.h - oy),
                                   std::bit_cast<uint32_t>(cmd.clip.w), std::bit_cast<uint32_t>(cmd.clip.h)});
    }
    for (uint32_t v = vertices.first; v <= vertices.second; ++v) {
        const SDL_Vertex& p = verts[v];
        const SDL_Color k = p.color;
        // Floats go in as their exact bits, with no tolerance; the worst a tiny difference can do
        // is make two keys unequal.
        key.insert(key.end(), {std::bit_cast<uint32_t>(p.position.x - ox), std::bit_cast<uint32_t>(p.position.y - oy),
                               static_cast<uint32_t>(k.r) | static_cast<uint32_t>(k.g) << 8 |
                                   static_cast<uint32_t>(k.b) << 16 | static_cast<uint32_t>(k.a) << 24,
                               std::bit_cast<uint32_t>(p.tex_coord.x), std::bit_cast<uint32_t>(p.tex_coord.y)});
    }
    const DrawCommand& first = commands[group.firstCommand];
    const DrawCommand& last = commands[group.firstCommand + group.commandCount - 1];
    // Indices are counted from the group's first vertex, so the same group further along the list
    // gives the same key: index 130 with first vertex 120 is stored as 10.
    for (uint32_t i = first.firstIndex; i < last.firstIndex + last.indexCount; ++i)
        key.push_back(indices[i] - vertices.first);
}

bool Scaled(const SDL_Vertex* verts, const uint32_t* quad, SDL_Texture* tex) {
    // These zeros stand if the query fails, and a quad of visible size then counts as scaled.
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    // Entries 0 and 2 are opposite corners, so their differences give width and height. Half of a
    // texture 64 wide is 32 pixels: shown 32.4 wide it is not scaled, shown 48 wide it is.
    // Absolute values let a mirrored quad pass as unscaled.
    const SDL_Vertex &a = verts[quad[0]], &c = verts[quad[2]];
    const float dw = std::fabs(c.position.x - a.position.x), dh = std::fabs(c.position.y - a.position.y);
    const float sw = std::fabs(c.tex_coord.x - a.tex_coord.x) * w, sh = std::fabs(c.tex_coord.y - a.tex_coord.y) * h;
    return std::fabs(dw - sw) > 0.5f || std::fabs(dh - sh) > 0.5f;
}

bool Touches(const SDL_Vertex* verts, const uint32_t* tri, const SDL_Rect& r) {
    const SDL_FPoint a = verts[tri[0]].position, b = verts[tri[1]].position, c = verts[tri[2]].position;
    const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
    const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
    // Shared edges count as meeting. Since the box is tested and not the triangle, a slanted one
    // may be reported although it only passes near a corner of the rectangle.
    return x1 >= static_cast<float>(r.x) && x0 <= static_cast<float>(r.x + r.w) && y1 >= static_cast<float>(r.y) &&
           y0 <= static_cast<float>(r.y + r.h);
}

}  // namespace engine
