#pragma once
// The pixels behind every TextureId. Sprites and text put CPU-side pictures
// here; each renderer uploads them to its own device textures on first use and
// forgets them once they are released. Ids are never reused, so a renderer can
// tell a released picture from a new one.
//
// A window's renderer is the only one that draws for a long time, and holding
// every picture both here and on the device doubles what the game keeps; so
// with `SetKeepPixels(false)` a picture's pixels are freed once a renderer has
// uploaded it, and the id stays live (with its size) until it is released.
#include <cstddef>
#include <cstdint>

#include "engine/draw.h"

struct SDL_Surface;

namespace engine::textures {

/// Takes ownership of `surface` (converted to 32-bit RGBA) and returns its id;
/// 0 when the surface is null.
TextureId Add(SDL_Surface* surface);
/// The pixels of a live texture, or null (also when they were dropped after upload).
SDL_Surface* Get(TextureId id);
/// Whether the id was added and not yet released, with or without its pixels.
bool IsLive(TextureId id);
/// Size in pixels of a live texture; {0, 0} when unknown.
Vec2 Size(TextureId id);
void Release(TextureId id);
void ReleaseAll();
int Count();
/// Grows whenever a texture is released; renderers compare it to prune.
uint64_t ReleaseGeneration();

/// Whether pixels stay after an upload (the default, for renderers that come
/// and go, such as a screenshot's). A window's renderer turns it off.
void SetKeepPixels(bool keep);
/// Called by a renderer once it holds its own copy of the picture: frees the
/// pixels unless they are kept.
void Uploaded(TextureId id);
/// Bytes of pixels held here now, for the memory figures.
size_t PixelBytes();
/// Bytes of every live picture at four bytes a pixel, wherever its one copy
/// is held (here, or on a renderer after upload).
size_t LiveBytes();

}  // namespace engine::textures
