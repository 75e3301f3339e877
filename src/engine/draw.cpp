/*
 * Turns 2D drawing calls into vertices, indices and an ordered list of draw commands. Points pass
 * through the current matrix and colours through the current opacity as they are added, so
 * changing either later leaves earlier geometry alone. Solid shapes go through FillConvex, which
 * adds a soft edge, while rings and strokes go through FillBand, which does not. Each path appends
 * its indices first and then reports the range to AddCommand, which extends the previous command
 * when it can. Clips are stored as screen rectangles, and groups as ranges of commands.
 */
#include "engine/draw.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float Feather = 1.0f;  // screen pixels of soft edge on filled shapes
constexpr float DegToRad = math::Pi / 180.f;

// Rectangles that do not meet give a size of zero, not a negative one: spans 0..10 and 20..30 give
// x0 = 20, x1 = 10 and width 0. A negative size is what CurrentClip uses for no clip at all.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Counter-clockwise outline of a rounded rectangle, starting at the lower right corner's arc.
void RoundRectOutline(Rect r, float radius, int segments, std::vector<Vec2>& out) {
    out.clear();
    // Half the shorter side is the most that fits: a 100 by 20 rectangle asked for radius 30 gets
    // 10.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    if (radius <= 0 || segments <= 0) {
        // Same corner order as the rounded outline: lower right, upper right, upper left, lower left.
        out.insert(out.end(), {{r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, {r.x, r.y}});
        return;
    }
    const Vec2 centers[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    const float starts[4] = {-90, 0, 90, 180};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= segments; ++i) {
            float a = (starts[c] + 90.f * i / segments) * DegToRad;
            out.push_back(centers[c] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
}

// Shoelace sum: positive for a counter-clockwise outline with y upwards, negative for a clockwise
// one. The unit square from (0,0) by way of (1,0) gives 1, and walked backwards gives -1.
float SignedArea(std::span<const Vec2> p) {
    float area = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Outward vertex normals of a closed outline in screen space, scaled so that the
// offset edges stay parallel (mitred, but bounded at sharp corners).
void OutlineNormals(std::span<const Vec2> p, bool ccw, std::vector<Vec2>& normals) {
    const size_t n = p.size();
    normals.assign(n, {});
    auto edgeNormal = [&](size_t i) {
        Vec2 d = p[(i + 1) % n] - p[i];
        float len = d.Length();
        // Points can coincide, as where two arcs of a fully rounded side meet. Such an edge has no
        // direction, so it gives zero and the vertex takes the normal of its other edge.
        if (len < 1e-6f) return Vec2{};
        Vec2 nrm{d.y / len, -d.x / len};
        return ccw ? nrm : -nrm;
    };
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = edgeNormal((i + n - 1) % n), b = edgeNormal(i);
        if (a == Vec2{}) a = b;
        if (b == Vec2{}) b = a;
        Vec2 s = a + b;
        float d = s.x * b.x + s.y * b.y;
        // For unit normals d is 1 plus their dot product. At a right angle, (1,0) and (0,1) give s
        // = (1,1) and d = 1, so the vertex moves by (1,1) and each edge by exactly 1. Near a
        // hairpin d approaches zero and the mitre would shoot far out, so one edge's normal is
        // used instead.
        normals[i] = d > 0.25f ? s / d : b;
    }
}

}  // namespace

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _shapes.clear();
    _groups.clear();
    _clipStack.clear();
    _groupDepth = _groupStart = 0;
    _splitNext = false;
    _m = Matrix{};
    _opacity = 1;
}

void DrawList::Release() {
    Clear();
    // Clear keeps the storage for the next frame; swapping with an empty vector gives it back.
    std::vector<Vertex>().swap(_vertices);
    std::vector<uint32_t>().swap(_indices);
    std::vector<DrawCommand>().swap(_commands);
    std::vector<DrawShape>().swap(_shapes);
    std::vector<DrawGroup>().swap(_groups);
    std::vector<Rect>().swap(_clipStack);
}

// A size of -1 means unclipped, which stays distinct from a clip of size zero that has nothing
// inside.
Rect DrawList::CurrentClip() const { return _clipStack.empty() ? Rect{0, 0, -1, -1} : _clipStack.back(); }

void DrawList::PushClip(Rect r) {
    // All four corners are mapped because the matrix may rotate. The clip is then their bounding
    // box: a 10 by 10 square turned by 45 degrees clips to about 14.1 by 14.1.
    Vec2 corners[4] = {_m.Apply({r.x, r.y}), _m.Apply({r.x + r.w, r.y}), _m.Apply({r.x, r.y + r.h}),
                       _m.Apply({r.x + r.w, r.y + r.h})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    Rect screen{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Nested clips can only shrink, so the top of the stack already accounts for those below it.
    if (!_clipStack.empty()) screen = Intersect(screen, _clipStack.back());
    _clipStack.push_back(screen);
}

void DrawList::PopClip() {
    if (!_clipStack.empty()) _clipStack.pop_back();
}

Vertex DrawList::Map(Vec2 local, Color c, Vec2 uv) const {
    c.a *= _opacity;
    return {_m.Apply(local), c, uv};
}

void DrawList::AddCommand(TextureId tex, uint32_t first, uint32_t count) {
    if (count == 0) return;
    Rect clip = CurrentClip();
    if (!_commands.empty() && !_splitNext) {
        DrawCommand& last = _commands.back();
        // Only the newest command may grow, which preserves drawing order. Its indices must also
        // run straight on: a command covering 0..5 followed by 12 indices from 6 becomes one
        // command of 18.
        if (last.texture == tex && last.clip == clip && last.firstIndex + last.indexCount == first) {
            last.indexCount += count;
            return;
        }
    }
    // Cleared only once a new command is stored, so an empty call in between leaves the split
    // pending.
    _splitNext = false;
    _commands.push_back({tex, first, count, clip});
}

void DrawList::BeginGroup() {
    // Nested groups fold into the outermost one. The split keeps the group's first drawing out of
    // the command before it.
    if (_groupDepth++ > 0) return;
    _groupStart = static_cast<uint32_t>(_commands.size());
    _splitNext = true;
}

void DrawList::EndGroup() {
    // The zero test comes first so that an unmatched end cannot take the depth below zero.
    if (_groupDepth == 0 || --_groupDepth > 0) return;
    const uint32_t count = static_cast<uint32_t>(_commands.size()) - _groupStart;
    if (count > 0) _groups.push_back({_groupStart, count});
    // Otherwise the next drawing with the same texture and clip would join the group's last
    // command and so become part of the group.
    _splitNext = true;
}

void DrawList::AddShape(uint32_t firstIndex) {
    const uint32_t count = static_cast<uint32_t>(_indices.size()) - firstIndex;
    if (count == 0) return;
    // The command may merge with its neighbour, but the shape keeps its own index range.
    AddCommand(0, firstIndex, count);
    _shapes.push_back({firstIndex, count});
}

float DrawList::PixelScale() const {
    Vec2 s = _m.GetScale();
    // Under uneven scaling the larger axis decides, so curves stay smooth along the stretched
    // direction.
    return std::max(s.x, s.y);
}

int DrawList::CornerSegments(float radius, int minimum) const {
    // About one step per three screen pixels of arc keeps large corners round.
    float px = radius * PixelScale();
    // A quarter arc of 40 pixels radius is about 63 pixels long and gets 20 steps. The cap of 32
    // is reached at a radius of 64 pixels.
    return std::clamp(static_cast<int>(px * 0.5f), std::max(minimum, 1), 32);
}

// The points must be convex, since they are filled as a fan, but may wind either way. Colours go
// by point, and the last one serves the points beyond the list, so a single colour fills the whole
// shape. The list must hold at least one.
void DrawList::FillConvex(std::span<const Vec2> points, std::span<const Color> colors) {
    const size_t n = points.size();
    if (n < 3 || _opacity <= 0) return;
    // Scratch space kept between calls: a frame draws hundreds of shapes.
    static thread_local std::vector<Vec2> screen, normals;
    screen.resize(n);
    // Mapping comes before the normals so that the soft edge is one screen pixel wide at any
    // scale.
    for (size_t i = 0; i < n; ++i) screen[i] = _m.Apply(points[i]);
    float area = SignedArea(screen);
    // A shape with almost no area has no dependable winding, so outward could not be told from
    // inward.
    if (std::fabs(area) < 1e-4f) return;
    // The winding is measured on the mapped points because a mirroring matrix reverses it.
    OutlineNormals(screen, area > 0, normals);

    const uint32_t base = static_cast<uint32_t>(_vertices.size());
    const uint32_t firstIndex = static_cast<uint32_t>(_indices.size());
    // Inner ring half a pixel inside the outline, outer ring half a pixel out, fully transparent.
    for (size_t i = 0; i < n; ++i) {
        Color c = colors[std::min(i, colors.size() - 1)];
        c.a *= _opacity;
        _vertices.push_back({screen[i] - normals[i] * (Feather * 0.5f), c, {}});
    }
    for (size_t i = 0; i < n; ++i) {
        Color c = colors[std::min(i, colors.size() - 1)];
        // Only alpha drops to zero; red, green and blue stay, so the edge fades without shifting
        // colour.
        c.a = 0;
        _vertices.push_back({screen[i] + normals[i] * (Feather * 0.5f), c, {}});
    }
    const uint32_t un = static_cast<uint32_t>(n);
    // A square gives the fan (0,1,2), (0,2,3), or 6 indices, and the loop below adds 6 for each of
    // its four edges, 30 in all.
    for (uint32_t i = 1; i + 1 < un; ++i) _indices.insert(_indices.end(), {base, base + i, base + i + 1});
    for (uint32_t i = 0; i < un; ++i) {
        uint32_t j = (i + 1) % un;
        _indices.insert(_indices.end(), {base + i, base + j, base + un + j, base + i, base + un + j, base + un + i});
    }
    AddShape(firstIndex);
}

// Point i of one outline is joined to point i of the other, so both must run the same way round;
// surplus points of the longer one are ignored. The closed form adds a quad from the last pair
// back to the first.
void DrawList::FillBand(std::span<const Vec2> outer, std::span<const Vec2> inner, Color c, bool closed) {
    const size_t n = std::min(outer.size(), inner.size());
    if (n < 2 || _opacity <= 0) return;
    const uint32_t base = static_cast<uint32_t>(_vertices.size());
    const uint32_t firstIndex = static_cast<uint32_t>(_indices.size());
    for (size_t i = 0; i < n; ++i) {
        _vertices.push_back(Map(outer[i], c, {}));
        _vertices.push_back(Map(inner[i], c, {}));
    }
    const uint32_t un = static_cast<uint32_t>(n);
    const uint32_t steps = closed ? un : un - 1;
    for (uint32_t i = 0; i < steps; ++i) {
        uint32_t j = (i + 1) % un;
        // Pairs are stored interleaved, so outer points sit at even offsets from base and inner
        // points at odd ones.
        uint32_t o0 = base + 2 * i, i0 = o0 + 1, o1 = base + 2 * j, i1 = o1 + 1;
        _indices.insert(_indices.end(), {o0, o1, i1, o0, i1, i0});
    }
    // Not a shape: its quads share pixels along their diagonals, which the
    // rasteriser blends twice, so a picture of it would not look the same.
    AddCommand(0, firstIndex, static_cast<uint32_t>(_indices.size()) - firstIndex);
}

void DrawList::FillRect(Rect r, Color c) {
    if (r.w <= 0 || r.h <= 0) return;
    const Vec2 pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    FillConvex(pts, std::span<const Color>(&c, 1));
}

void DrawList::FillRoundRect(Rect r, float radius, Color c, int segments) {
    FillRoundRectGradient(r, radius, c, c, segments);
}

void DrawList::FillRoundRectGradient(Rect r, float radius, Color top, Color bottom, int segments) {
    if (r.w <= 0 || r.h <= 0) return;
    // These buffers are separate from the scratch lists in FillConvex, which are overwritten while
    // it still reads the points passed in.
    static thread_local std::vector<Vec2> pts;
    static thread_local std::vector<Color> colors;
    RoundRectOutline(r, radius, CornerSegments(radius, segments), pts);
    if (top == bottom) {
        colors.assign(pts.size(), top);
    } else {
        // Walked by reference, not by index: with an index GCC 12 at -O3 loaded
        // 16 bytes from each point's y, which at the second-last point ran
        // 4 bytes past the list whenever the list had no spare storage.
        colors.clear();
        // The blend factor is 0 at the bottom edge and 1 at the top: in a rectangle 20 high, a
        // point 5 above the bottom gets 0.25.
        for (const Vec2& p : pts) colors.push_back(Color::Lerp(bottom, top, math::Clamp01((p.y - r.y) / r.h)));
    }
    FillConvex(pts, colors);
}

void DrawList::StrokeRoundRect(Rect r, float radius, float width, Color c, int segments) {
    if (r.w <= 0 || r.h <= 0 || width <= 0) return;
    // The stroke lies wholly inside the rectangle, and this limit keeps the inner one from turning
    // inside out: width 30 on 100 by 20 becomes 10, leaving 80 by 0.
    width = std::min(width, std::min(r.w, r.h) * 0.5f);
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    int seg = CornerSegments(radius, segments);
    std::vector<Vec2> outer, inner;
    RoundRectOutline(r, radius, std::max(seg, 1), outer);
    Rect in{r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width};
    // The inner outline keeps the same point count so the band pairs up.
    float innerRadius = std::max(0.f, radius - width);
    if (innerRadius > 0) {
        RoundRectOutline(in, innerRadius, std::max(seg, 1), inner);
    } else {
        std::vector<Vec2> corners;
        RoundRectOutline(in, 0, 0, corners);
        const size_t perCorner = outer.size() / 4;
        // A stroke at least as wide as the radius has square inner corners. Each is repeated to
        // match its outer arc: with 8 segments, 9 outer points share one inner corner, 36 against
        // 36.
        for (size_t c = 0; c < 4; ++c) inner.insert(inner.end(), perCorner, corners[c]);
    }
    // Outlines of unequal length would join points from different corners, so nothing is drawn.
    if (outer.size() != inner.size()) return;
    FillBand(outer, inner, c, true);
}

void DrawList::FillCircle(Vec2 center, float radius, Color c, int segments) {
    if (radius <= 0) return;
    // The requested count is only a minimum. At scale 1 a radius of 40 gives 20 steps per quarter,
    // so 80 points.
    int n = std::max(segments, CornerSegments(radius, 8) * 4);
    std::vector<Vec2> pts(n);
    for (int i = 0; i < n; ++i) {
        float a = 2 * math::Pi * i / n;
        pts[i] = center + Vec2{std::cos(a), std::sin(a)} * radius;
    }
    FillConvex(pts, std::span<const Color>(&c, 1));
}

void DrawList::StrokeCircle(Vec2 center, float radius, float width, Color c, int segments) {
    // The ring grows inwards from the radius, and a width at or beyond the radius fills the whole
    // disc.
    FillArc(center, radius, std::max(0.f, radius - width), 0, 360, c, segments);
}

void DrawList::FillArc(Vec2 center, float radius, float innerRadius, float fromDeg, float toDeg, Color c,
                       int segments) {
    if (radius <= 0 || toDeg <= fromDeg) return;
    float sweep = std::min(toDeg - fromDeg, 360.f);
    // The steps of a full circle are scaled by the sweep: 90 degrees out of 80 steps takes 20. At
    // least two are kept for slivers.
    int n = std::max(2, static_cast<int>(std::ceil(std::max(segments, CornerSegments(radius, 8) * 4) * sweep / 360)));
    bool closed = sweep >= 360;
    std::vector<Vec2> outer, inner;
    for (int i = 0; i <= n; ++i) {
        // On a full circle the last point would repeat the first, and the closed band already
        // joins them.
        if (closed && i == n) break;
        // Degrees run clockwise from the top, as a dial reads.
        float a = (fromDeg + sweep * i / n) * DegToRad;
        // Sine and cosine trade places to match that reading: 0 degrees gives (0,1), up, and 90
        // gives (1,0), right.
        Vec2 dir{std::sin(a), std::cos(a)};
        outer.push_back(center + dir * radius);
        inner.push_back(center + dir * std::max(0.f, innerRadius));
    }
    FillBand(outer, inner, c, closed);
}

void DrawList::Line(Vec2 a, Vec2 b, float width, Color c) {
    Vec2 d = b - a;
    float len = d.Length();
    if (len < 1e-6f || width <= 0) return;
    // The offset is perpendicular and half the width long. From (0,0) to (10,0) with width 4 it is
    // (0,2), giving corners at y = 2 and y = -2 with flat ends. The width is in local units, so it
    // scales with the matrix.
    Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / len);
    const Vec2 pts[4] = {a + n, a - n, b - n, b + n};
    FillConvex(pts, std::span<const Color>(&c, 1));
}

void DrawList::Polygon(const std::vector<Vec2>& convexPoints, Color c) {
    FillConvex(convexPoints, std::span<const Color>(&c, 1));
}

void DrawList::Image(TextureId tex, Rect r, Color tint, Rect uv) {
    // Only a zero size is refused; a negative width or height passes and mirrors the picture.
    if (r.w == 0 || r.h == 0 || _opacity <= 0) return;
    const uint32_t base = static_cast<uint32_t>(_vertices.size());
    const uint32_t firstIndex = static_cast<uint32_t>(_indices.size());
    // Texture v runs down while y runs up, so the bottom edge takes the larger v.
    _vertices.push_back(Map({r.x, r.y}, tint, {uv.x, uv.y + uv.h}));
    _vertices.push_back(Map({r.x + r.w, r.y}, tint, {uv.x + uv.w, uv.y + uv.h}));
    _vertices.push_back(Map({r.x + r.w, r.y + r.h}, tint, {uv.x + uv.w, uv.y}));
    _vertices.push_back(Map({r.x, r.y + r.h}, tint, {uv.x, uv.y}));
    _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    AddCommand(tex, firstIndex, 6);
}

void DrawList::SlicedImage(TextureId tex, Vec2 texSize, Rect r, Rect border, float scale, Color tint) {
    if (texSize.x <= 0 || texSize.y <= 0 || r.w <= 0 || r.h <= 0) return;
    // border: x = left, y = bottom, w = right, h = top (texture pixels).
    float left = border.x * scale, bottom = border.y * scale, right = border.w * scale, top = border.h * scale;
    // Borders wider than the rectangle shrink together so the corners never overlap.
    if (left + right > r.w) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column vanishes.
        float k = r.w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.h) {
        float k = r.h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
    // Texture cuts use the unscaled borders, so a shrunken corner still shows its whole source
    // area.
    const float us[4] = {0, border.x / texSize.x, 1 - border.w / texSize.x, 1};
    const float vs[4] = {1, 1 - border.y / texSize.y, border.h / texSize.y, 0};  // v runs down
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.w <= 0 || cell.h <= 0) continue;
            // The upper cut has the smaller v, so it is the cell's origin. With a texture 100 high
            // and a bottom border of 20, the bottom row covers v from 0.8 to 1.
            Rect cuv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            Image(tex, cell, tint, cuv);
        }
}

void DrawList::Triangles(TextureId tex, const std::vector<Vertex>& verts, const std::vector<uint32_t>& indices) {
    if (_opacity <= 0) return;
    const uint32_t base = static_cast<uint32_t>(_vertices.size());
    const uint32_t firstIndex = static_cast<uint32_t>(_indices.size());
    for (const Vertex& v : verts) _vertices.push_back(Map(v.pos, v.color, v.uv));
    // A triangle naming a missing vertex is dropped whole, so the rest keep their shape.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        // Indices are checked against the caller's list before base is added, as the sum could
        // otherwise name a vertex of an earlier drawing. One or two left over at the end are
        // ignored.
        if (indices[t] >= verts.size() || indices[t + 1] >= verts.size() || indices[t + 2] >= verts.size()) continue;
        _indices.insert(_indices.end(), {base + indices[t], base + indices[t + 1], base + indices[t + 2]});
    }
    AddCommand(tex, firstIndex, static_cast<uint32_t>(_indices.size()) - firstIndex);
}

bool DrawList::ChangedArea(const DrawList& before, Rect& area) const {
    const DrawList& o = before;
    // False means the lists differ in structure and cannot be compared triangle by triangle. Past
    // this point the indices are equal, so a triangle has the same vertex numbers in both lists.
    if (_commands.size() != o._commands.size() || _indices != o._indices || _vertices.size() != o._vertices.size())
        return false;
    float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    auto add = [&](const Vertex& v) {
        // A right edge left of the left edge marks the box as still empty, so the first vertex
        // sets it instead of stretching it from the origin.
        if (x1 < x0) {
            x0 = x1 = v.pos.x;
            y0 = y1 = v.pos.y;
        }
        x0 = std::min(x0, v.pos.x);
        x1 = std::max(x1, v.pos.x);
        y0 = std::min(y0, v.pos.y);
        y1 = std::max(y1, v.pos.y);
    };
    for (size_t c = 0; c < _commands.size(); ++c) {
        const DrawCommand& cmd = _commands[c];
        // A command that differs from its counterpart, for instance in its clip, counts all its
        // triangles even where no vertex changed.
        const bool whole = !(cmd == o._commands[c]);
        const uint32_t end =
            std::min<uint32_t>(cmd.firstIndex + cmd.indexCount, static_cast<uint32_t>(_indices.size()));
        for (uint32_t t = cmd.firstIndex; t + 3 <= end; t += 3) {
            const uint32_t* tri = &_indices[t];
            if (tri[0] >= _vertices.size() || tri[1] >= _vertices.size() || tri[2] >= _vertices.size()) continue;
            if (!whole && _vertices[tri[0]] == o._vertices[tri[0]] && _vertices[tri[1]] == o._vertices[tri[1]] &&
                _vertices[tri[2]] == o._vertices[tri[2]])
                continue;
            for (int k = 0; k < 3; ++k) {
                // Old and new positions both count, so the place a shape has left is covered too:
                // a square moving from x 0..10 to 5..15 gives 0..15.
                add(_vertices[tri[k]]);
                add(o._vertices[tri[k]]);
            }
        }
    }
    // Identical lists give an area of zero size together with true.
    area = x1 < x0 ? Rect{0, 0, 0, 0} : Rect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Shapes and groups take no part in equality; commands, indices and vertices alone decide it.
bool DrawList::operator==(const DrawList& o) const {
    return _commands == o._commands && _indices == o._indices && _vertices == o._vertices;
}

}  // namespace engine
