#pragma once
// What the software renderer reads off a draw list to draw parts of it as
// blits and pictures rather than triangles. Only the SDL renderer uses it.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/draw.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

/// Whether the quad `quad[0..6)` of `verts` (SDL pixels) is two triangles
/// sharing a diagonal, upright, of one colour, showing part of a `texW` x
/// `texH` texture unflipped at its own size (within half a pixel); then
/// `from` is that part and `to` the whole pixels its triangles would cover.
bool UprightQuad(const SDL_Vertex* verts, const uint32_t* quad, int texW, int texH, SDL_Rect& from, SDL_Rect& to);

/// Whether none of the triangles `indices[0..count)` of `verts` (SDL pixels)
/// can reach a pixel of `bounds`: their box, a pixel wider all round for the
/// rasteriser's rounding, misses it. Such triangles draw nothing there, and
/// need neither drawing nor a picture (a page scrolled off, a tab beside the
/// one shown). Not finite positions count as reaching it.
bool MissesBounds(const SDL_Vertex* verts, const uint32_t* indices, uint32_t count, const SDL_Rect& bounds);

/// The box of the triangles `indices[0..count)` of `verts`, a pixel wider
/// all round; false when empty or not finite.
bool TrianglesBox(const SDL_Vertex* verts, const uint32_t* indices, uint32_t count, SDL_FRect& box);

/// The inside of a flat shape that is an opaque upright rectangle (two
/// triangles inside, eight at its soft edge), as the draw list fills a
/// rectangle or a straight gradient: false for any other shape.
bool OpaqueBox(const SDL_Vertex* verts, const uint32_t* in, uint32_t count, SDL_FRect& box);

/// An opaque rectangle of a draw list and the part of the screen it surely
/// hides: what is drawn before it and lies wholly inside that part is never
/// seen (the town under a full page, the rows under a panel).
struct Cover {
    float x0, y0, x1, y1;   ///< SDL pixels surely hidden
    size_t shape, command;  ///< its place in the list's shapes and commands
    /// Whether the box `b` lies wholly in what it hides.
    bool Hides(const SDL_FRect& b) const;
};

/// The list's covers in drawing order (`verts` in SDL pixels, `height` the
/// screen's): its opaque upright flat rectangles of some size, each a pixel
/// in from its edges and within its command's clip. Only large ones are
/// kept, so that checking against them is cheap.
void FindCovers(const DrawList& list, const SDL_Vertex* verts, float height, std::vector<Cover>& out);

/// The first command of the list that can be seen in `drawn` (SDL pixels;
/// `verts` the list's vertices in them): the one holding the last opaque
/// upright four-cornered shape unclipped over all of it (a loading cover),
/// under which nothing shows; else 0.
size_t FirstSeen(const DrawList& list, const SDL_Vertex* verts, const SDL_Rect& drawn);

/// The whole pixels a group of the list covers, with a pixel of margin for
/// soft edges (`picture`), and the first and last of `verts` it uses; false
/// when the group is broken or not finite.
bool GroupBounds(const DrawList& list, const DrawGroup& group, const SDL_Vertex* verts, size_t vertexCount,
                 SDL_Rect& picture, std::pair<uint32_t, uint32_t>& vertices);

/// Every detail of a group's drawing (commands, clips, its vertices and
/// indices) from the top left of its picture, whose size leads the key: two
/// keys are equal only when the group draws the same pixels in its picture.
/// `height` is the screen's.
void GroupKey(const DrawList& list, const DrawGroup& group, const SDL_Vertex* verts,
              std::pair<uint32_t, uint32_t> vertices, const SDL_Rect& picture, float height,
              std::vector<uint32_t>& key);

/// Whether the quad `quad[0..6)` of `verts` shows `tex` at another size
/// than the texture's own (by more than half a pixel).
bool Scaled(const SDL_Vertex* verts, const uint32_t* quad, SDL_Texture* tex);

/// Whether the box of the triangle `tri[0..3)` of `verts` meets `r`.
bool Touches(const SDL_Vertex* verts, const uint32_t* tri, const SDL_Rect& r);

}  // namespace engine
