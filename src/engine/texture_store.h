#pragma once
// The pixels behind every TextureId. Sprites and text put CPU-side pictures
// here; each renderer uploads them to its own device textures on first use and
// forgets them once they are released. Ids are never reused, so a renderer can
// tell a released picture from a new one.
#include <cstdint>

#include "engine/draw.h"

struct SDL_Surface;

namespace engine::textures {

/// Takes ownership of `surface` (converted to 32-bit RGBA) and returns its id;
/// 0 when the surface is null.
TextureId Add(SDL_Surface* surface);
/// The pixels of a live texture, or null.
SDL_Surface* Get(TextureId id);
/// Size in pixels of a live texture; {0, 0} when unknown.
Vec2 Size(TextureId id);
void Release(TextureId id);
void ReleaseAll();
int Count();
/// Grows whenever a texture is released; renderers compare it to prune.
uint64_t ReleaseGeneration();

}  // namespace engine::textures
