#pragma once
// Textured triangles made safe for SDL's software rasteriser. Used by the SDL
// renderer and its picture cache only.
#include <cstdint>
#include <vector>

struct SDL_Vertex;
struct SDL_Rect;

namespace engine {

/// The longest side, in pixels, of a textured triangle's bounds that SDL's
/// software rasteriser is given. Past a size that depends on the texture's
/// too (a full-width skyline at 1080 pixels is past it), its arithmetic
/// overflows and it reads memory before the texture.
inline constexpr float LargestTexturedSide = 256.f;

/// Whether any of the triangles `indices[0..count)` of `verts` is wider or
/// taller than `LargestTexturedSide`.
bool HasLargeTriangle(const SDL_Vertex* verts, const uint32_t* indices, uint32_t count);

/// Fills `out` with the triangles `indices[0..count)` cut into quarters at
/// their sides' middles until none is too large, in the same order, the new
/// vertices appended to `verts` (positions, colours and texture coordinates
/// interpolated). Two triangles that share a side cut it at the same point,
/// so a quad leaves no seam. `indices` must not point into `out`.
/// With `visible` (pixels), the pieces wholly outside it are left out before
/// they are cut further: a picture scaled far past the screen would otherwise
/// be cut into hundreds of thousands of pieces, nearly all of them unseen,
/// and what they took would be kept by the rasteriser's own buffers.
void SplitLargeTriangles(std::vector<SDL_Vertex>& verts, const uint32_t* indices, uint32_t count,
                         std::vector<uint32_t>& out, const SDL_Rect* visible = nullptr);

}  // namespace engine

namespace engine {

/// Fills `out` with the triangles `indices[0..count)`, where each pair that
/// makes an upright rectangle showing its picture turned by a quarter is
/// drawn as four triangles about a middle vertex (appended to `verts`). SDL's
/// software renderer copies a pair that makes an upright rectangle as a
/// rectangle of the picture, which can be flipped but not turned, so it drew
/// such a pair mirrored. The other triangles pass as they are.
void MakeTurnedQuadsSafe(std::vector<SDL_Vertex>& verts, const uint32_t* indices, uint32_t count,
                         std::vector<uint32_t>& out);

/// Whether `MakeTurnedQuadsSafe` would change any of the triangles.
bool HasTurnedQuad(const SDL_Vertex* verts, const uint32_t* indices, uint32_t count);

}  // namespace engine
