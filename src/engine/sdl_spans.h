#pragma once
// The inside of a filled shape as rows of pixels, for SDL's software renderer.
// Used by the SDL renderer and its picture cache only.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

/// The pixels that SDL's software rasteriser fills for a fan of flat
/// triangles, as whole rows, and the colour of each.
///
/// The rasteriser pays for every pixel of each triangle's bounding box, into
/// a scratch picture of that box, blended in a second pass: a fan of a hundred
/// thin triangles that fills a rounded card or a screen-wide panel costs many
/// times its area. Its rows are the same pixels, filled at once.
///
/// The rows are those the triangles cover, by the rasteriser's own rules
/// (corners cut to whole pixels, pixel centres, the top-left rule). The
/// colours are exact for a fan of one colour and within a level for one whose
/// colour changes only from top to bottom (a vertical gradient); any other
/// fan is left to the triangles. Opaque rows are the very pixels of the
/// triangles; translucent rows blend within two levels of them, so only a
/// large translucent fan, whose triangles cost most, is taken.
class FanRows {
public:
    /// Takes the fan that begins the triangles `indices[0..count)` of `verts`
    /// (SDL pixels): the longest run from the start in which each triangle
    /// is the first corner, the last triangle's third corner and one more
    /// (a filled shape's inside, before its soft edge). Gives the number of
    /// indices taken, 0 (leaving no rows) when there is no such run or its
    /// colours are not of the kinds above. Only the rows within `bounds`
    /// (the target's pixels) are kept.
    uint32_t Take(const SDL_Vertex* verts, size_t vertexCount, const uint32_t* indices, uint32_t count,
                  const SDL_Rect& bounds);
    /// Fills the rows taken with the renderer's blend mode and clip, as the
    /// triangles would have been drawn; the draw colour is changed.
    void Fill(SDL_Renderer* renderer);
    /// Whether every row taken is opaque: filled as a copy, many times
    /// faster than blended.
    bool Opaque() const;
    /// Lets go of the memory the rows took: a large circle's fan leaves
    /// thousands of them, kept for the next shape until then.
    void Release();

private:
    struct Row {
        int y = 0, x0 = 0, x1 = 0;  // x1 past the last pixel
        uint32_t color = 0;         // r, g, b, a from the lowest byte up
    };
    std::vector<Row> _rows;
    std::vector<SDL_Rect> _rects;  // the rows stacked, while they are filled (complete where SDL is included)
};

/// A flat shape of middling size drawn as SDL's software rasteriser draws
/// its triangles, but at a fraction of the cost: every pixel of it worked out
/// into one scratch picture of the shape's bounds, then blitted once.
///
/// The rasteriser makes, fills, blends and frees a scratch surface of each
/// triangle's bounding box; a rounded card's soft edge alone is a hundred
/// thin triangles. The pixels here are the triangles' own (their rules, their
/// mix of the corners' colours, the same blend); where two of them overlap
/// once cut to whole pixels, the pixel is blended once rather than twice.
class ShapeRaster {
public:
    explicit ShapeRaster(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~ShapeRaster();
    ShapeRaster(const ShapeRaster&) = delete;
    ShapeRaster& operator=(const ShapeRaster&) = delete;
    /// Lets go of the scratch picture; called before the renderer goes.
    void Release();

    /// Draws the flat triangles `indices[0..count)` of `verts` (SDL pixels)
    /// within `bounds` (the target's pixels, inside the clip), blended, or
    /// copied with `copy` (into a cleared picture: the whole box is written).
    /// False, drawing nothing, when the shape's box is too large for the
    /// scratch picture, it is one SDL fills as a rectangle, or SDL fails.
    bool Draw(const SDL_Vertex* verts, size_t vertexCount, const uint32_t* indices, uint32_t count,
              const SDL_Rect& bounds, bool copy = false);

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _scratch = nullptr;
};

}  // namespace engine
