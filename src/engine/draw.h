#pragma once
// The draw list. Each frame the tree walk asks every visible node to append
// commands in screen space; when the list equals the previous frame's, the
// frame presents nothing and the loop sleeps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math.h"

namespace engine {

/// A loaded picture (PNG, SVG rasterised at a size, a rendered glyph or text).
/// 0 is "no texture": commands with it draw flat colour.
using TextureId = uint32_t;

/// One corner of a triangle: screen position, colour (multiplied with the
/// texture) and texture coordinate.
struct Vertex {
    Vec2 pos;  ///< screen pixels, origin lower left
    Color color;
    Vec2 uv;
    bool operator==(const Vertex&) const = default;
};

/// A run of triangles that share a texture and a clip.
struct DrawCommand {
    TextureId texture = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    /// Scissor in screen pixels; w < 0 means none.
    Rect clip{0, 0, -1, -1};
    bool operator==(const DrawCommand&) const = default;
};

/// The triangles of one filled shape with its soft edge, within a single
/// command.
struct DrawShape {
    uint32_t firstIndex = 0, indexCount = 0;
    bool operator==(const DrawShape&) const = default;
};

/// A run of commands drawn by one subtree that asked to be drawn from a
/// picture of it (`Node::SetDrawnAsPicture`).
struct DrawGroup {
    uint32_t firstCommand = 0, commandCount = 0;
    bool operator==(const DrawGroup&) const = default;
};

/// The frame's drawing as triangles in screen pixels, filled by the tree walk.
/// Shapes are given in the current local space and mapped at once; runs of the
/// same texture and clip merge into one command. Two lists compare equal when
/// they would draw the same pixels the same way.
class DrawList {
public:
    void Clear();
    /// Clears and gives back the memory the list grew to: a busy screen's
    /// list would otherwise stay at its size for every screen after it.
    void Release();
    /// The transform from the current node's local space to the screen,
    /// and the group opacity in effect. Set by the tree walk.
    void SetTransform(const Matrix& screenFromLocal) { _m = screenFromLocal; }
    const Matrix& GetTransform() const { return _m; }
    void SetOpacity(float o) { _opacity = o; }
    float GetOpacity() const { return _opacity; }
    /// Clips what follows to `localRect` (mapped to its screen bounding box and
    /// intersected with the clip in effect) until the matching PopClip.
    void PushClip(Rect localRect);
    void PopClip();
    /// The clip in effect in screen pixels; w < 0 means none.
    Rect CurrentClip() const;

    /// What is added between these two forms a group of commands of its
    /// own, which no command outside shares; groups inside a group are
    /// part of it.
    void BeginGroup();
    void EndGroup();

    /// Quads and shapes in the current local space.
    void FillRect(Rect r, Color c);
    /// Corners get at least `segments` steps, more when they are large on screen.
    /// Filled shapes get a one-pixel soft edge so they look smooth at any size.
    void FillRoundRect(Rect r, float radius, Color c, int segments = 6);
    /// Gradient from `top` to `bottom` colour.
    void FillRoundRectGradient(Rect r, float radius, Color top, Color bottom, int segments = 6);
    void StrokeRoundRect(Rect r, float radius, float width, Color c, int segments = 6);
    void FillCircle(Vec2 center, float radius, Color c, int segments = 32);
    void StrokeCircle(Vec2 center, float radius, float width, Color c, int segments = 32);
    /// A pie or ring fill (fill amount 0..1 clockwise from the top).
    void FillArc(Vec2 center, float radius, float innerRadius, float fromDeg, float toDeg, Color c, int segments = 48);
    void Line(Vec2 a, Vec2 b, float width, Color c);
    void Polygon(const std::vector<Vec2>& convexPoints, Color c);
    /// Textured quad: `uv` selects part of the texture (0..1, v down).
    void Image(TextureId tex, Rect r, Color tint, Rect uv = {0, 0, 1, 1});
    /// Nine-sliced image: `border` in texture pixels (l, b, r, t as x, y, w, h),
    /// `scale` maps texture pixels to local units.
    void SlicedImage(TextureId tex, Vec2 texSize, Rect r, Rect border, float scale, Color tint);
    /// Raw triangles in local space.
    void Triangles(TextureId tex, const std::vector<Vertex>& verts, const std::vector<uint32_t>& indices);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    /// The flat shapes' index runs in drawing order: a renderer may draw a
    /// shape it has seen before from a picture of it instead of its triangles.
    const std::vector<DrawShape>& Shapes() const { return _shapes; }
    /// The groups in drawing order: a renderer may draw a group it has seen
    /// before from a picture of it instead of its commands.
    const std::vector<DrawGroup>& Groups() const { return _groups; }
    bool operator==(const DrawList& o) const;
    /// The screen rectangle outside which this list draws the same pixels as
    /// `before` (the bounds of every triangle that moved, changed or changed
    /// texture or clip, as it was and as it is); nothing (false) when the two
    /// differ in their make-up, so that only a whole redraw is sure.
    bool ChangedArea(const DrawList& before, Rect& area) const;
    /// Pixels per local unit at the current transform (for crisp text and SVG).
    float PixelScale() const;

private:
    void AddCommand(TextureId tex, uint32_t first, uint32_t count);
    /// Adds the flat triangles from `firstIndex` on as one shape.
    void AddShape(uint32_t firstIndex);
    /// Fills a convex outline (local space, any winding) with per-point colours
    /// and a feathered screen-space edge.
    void FillConvex(std::span<const Vec2> points, std::span<const Color> colors);
    /// Fills the band between two outlines of equal point count.
    void FillBand(std::span<const Vec2> outer, std::span<const Vec2> inner, Color c, bool closed);
    int CornerSegments(float radius, int minimum) const;
    Vertex Map(Vec2 local, Color c, Vec2 uv) const;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<DrawCommand> _commands;
    std::vector<DrawShape> _shapes;
    std::vector<DrawGroup> _groups;
    std::vector<Rect> _clipStack;
    uint32_t _groupDepth = 0, _groupStart = 0;
    bool _splitNext = false;  // the next command starts anew, at a group's edge
    Matrix _m;
    float _opacity = 1;
};

/// Turns a draw list into pixels. The SDL renderer draws to the window or, for
/// screenshots, to an offscreen surface.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const DrawList& list, Color clear) = 0;
    /// Redraws only `area` (screen pixels) of the last rendered frame, where
    /// the frame is kept between presents; else draws it all.
    virtual void RenderArea(const DrawList& list, Color clear, Rect area) { Render(list, clear); }
    virtual void Present() = 0;
    /// Writes the last rendered frame to a PNG.
    virtual bool SaveScreenshot(const char* path) = 0;
    virtual Vec2 OutputSize() const = 0;
    /// The colour of the last rendered frame at a screen pixel (origin lower
    /// left); false where the renderer cannot read back. Tests check pictures with it.
    virtual bool ReadPixel(Vec2 screen, Color& out) const { return false; }
    /// Whether drawing the last list again would make pictures of it that
    /// the frames after would draw from (the still part of the frame, not
    /// yet as it stays): worth a frame while nothing moves.
    virtual bool Settling() const { return false; }
    /// Draws the list whole while nothing moves, making what pictures of it
    /// it can, however long that takes.
    virtual void Settle(const DrawList& list, Color clear) { Render(list, clear); }
    /// Bytes the renderer keeps between frames of its own making (pictures
    /// of what it drew), besides the pictures it was given; for the memory figures.
    virtual size_t CachedBytes() const { return 0; }
    /// Lets go of every picture of its own making, and of its copies of the
    /// pictures released since it last drew: a new screen is about to be
    /// drawn, and what the old one needed would only add to what it makes.
    /// Gives the bytes freed.
    virtual size_t ReleaseCached() { return 0; }
};

/// The SDL renderer of a window (an `SDL_Window*`); null with a log line on failure.
std::unique_ptr<Renderer> MakeWindowRenderer(void* sdlWindow);
/// A renderer that draws into an offscreen surface of `size` pixels (screenshots).
std::unique_ptr<Renderer> MakeOffscreenRenderer(Vec2 size);

/// Builds the frame's draw list: the live tree in drawing order (draw-order
/// overrides last, by order), each visible node's Draw with its screen
/// transform and group opacity, clipped by clipping ancestors.
void BuildDrawList(DrawList& list);

}  // namespace engine
