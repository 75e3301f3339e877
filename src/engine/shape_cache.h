#pragma once
// Pictures of flat shapes kept by the software renderer between frames.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/sdl_spans.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

/// Pictures of the flat shapes a software renderer drew, kept between frames.
/// SDL's software rasteriser pays for every pixel of each triangle's bounding
/// box, so a rounded card of a hundred thin triangles costs many times its
/// area; its picture costs that area once, as one blit.
///
/// A shape is known by its triangles taken relative to a whole-pixel origin,
/// so its picture holds the very pixels the triangles would cover, wherever
/// on screen the same shape lands. A shape gets a picture only when it was
/// also drawn in the frame before, so that what moves or fades is not pictured
/// anew every frame. The pictures are bounded in bytes; the least recently
/// drawn go first, and none drawn in this frame or the one before is given up
/// for another: past the budget, new shapes are drawn as triangles.
/// Making pictures takes a few milliseconds of a frame at most: what is left
/// is drawn as it is and pictured in the frames after (a new screen's cards
/// over its first few frames, to the eye the same), and a shape inside a
/// group whose picture is being made gets none of its own.
class ShapeCache {
public:
    /// Where a shape's picture goes, in the renderer's pixels, and the part
    /// of it (from its top left; empty when small or none) whose every pixel
    /// is opaque: that part may be copied rather than blended, which the
    /// software renderer does many times faster.
    struct Picture {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        int opaqueX = 0, opaqueY = 0, opaqueW = 0, opaqueH = 0;
    };

    ShapeCache(SDL_Renderer* renderer, size_t budgetBytes);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    /// The picture of the shape made of triangles `indices[0..count)` of
    /// `verts` (SDL pixels, untextured), made now from them when the shape
    /// was drawn in this frame or the one before; no texture when the caller
    /// draws the triangles itself. Making a picture switches the renderer's
    /// target for a moment and restores it, its clip, draw colour and blend
    /// mode.
    /// A run of one texture's triangles (`source`, known to the draw list
    /// as `sourceId`) is found alike: its picture holds it as drawn, scaled.
    Picture Find(const SDL_Vertex* verts, size_t vertexCount, const uint32_t* indices, uint32_t count,
                 SDL_Texture* source = nullptr, uint32_t sourceId = 0);
    /// The picture of a group of draws told apart by `key` (every detail of
    /// them, from the picture's origin, beginning with its width and height),
    /// made now by `draw` when the group was drawn in this frame or the one
    /// before: `draw` blends the group into a fresh transparent target of
    /// at's size, and the blended colours are then divided by their cover,
    /// so that the picture blends over the screen as its draws would have.
    /// No texture when the caller draws the group itself. `draw` may find
    /// and make shapes' pictures; the renderer's target and state are
    /// restored, all but its clip.
    Picture FindGroup(Picture at, const std::vector<uint32_t>& key, const std::function<void()>& draw);
    /// Ends a frame: shapes not drawn in it lose their claim to a picture.
    void EndFrame();
    /// Gives up every picture; gives the bytes freed.
    size_t ReleaseAll();
    /// Gives up the pictures made from the sources `sourceIds` (sorted), whose
    /// pictures are gone: nothing can draw them again.
    void ReleaseSources(const std::vector<uint32_t>& sourceIds);

    /// Lifts the time a frame may spend making pictures (a frame drawn
    /// while nothing moves, whose length nobody sees), or sets it back.
    void SetUnhurried(bool unhurried) { _unhurried = unhurried; }
    /// How many times a picture was put off to a later frame (not drawn the
    /// frame before, or no time left in this one): what is drawn meanwhile
    /// is not yet what later frames draw, though it looks the same.
    size_t Postponed() const { return _postponed; }
    /// Bytes held: pixels and what tells the shapes apart.
    size_t Bytes() const { return _bytes; }
    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        Picture opaque;             // only the opaque part's fields are used
        std::vector<uint32_t> key;  // the shape's triangles, relative to the picture's origin
        uint64_t lastFrame = 0;
        size_t bytes = 0;
    };
    bool MakeRoom(size_t bytes);
    /// Whether a picture of `hash` may be made now: drawn the frame before
    /// too, not inside a group being made, within this frame's time, and
    /// room made for its `bytes`.
    bool MayMake(uint64_t hash, size_t bytes);
    /// Whether this frame has spent its time for making pictures.
    bool OverBudget() const;
    /// Counts the time since `started` as spent making pictures.
    void Spent(std::chrono::steady_clock::time_point started);
    /// The kept picture of `key` at `at`, or none.
    Picture Kept(Picture at, uint64_t hash, const std::vector<uint32_t>& key);
    /// Whether a key was seen the frame before too; marks it seen now.
    bool SeenBefore(uint64_t hash);
    /// Divides the target's colours by their cover (see FindGroup).
    bool Unblend(const Picture& at);
    /// Draws the picture; `at` gets its opaque part.
    SDL_Texture* Render(Picture& at, const SDL_Vertex* verts, uint32_t lo, uint32_t hi, const uint32_t* indices,
                        uint32_t count, SDL_Texture* source);
    /// Finds a large opaque rectangle in the picture that is the target now.
    void FindOpaque(Picture& at);

    SDL_Renderer* _renderer;
    size_t _budget, _bytes = 0;
    uint64_t _frame = 1;
    double _madeMs = 0;         // spent making pictures in this frame
    bool _makingGroup = false;  // a group's picture is being drawn
    size_t _postponed = 0;
    bool _unhurried = false;
    std::unordered_map<uint64_t, Entry> _entries;
    std::unordered_map<uint64_t, uint64_t> _seen;  // shape without a picture -> the frame it was last drawn in
    std::vector<uint32_t> _key;
    std::vector<SDL_Vertex> _local;
    std::vector<uint32_t> _localIndices;
    std::vector<uint32_t> _localSplit;   // a textured run cut small enough for the rasteriser
    std::vector<uint32_t> _localTurned;  // its quarter-turned quads as fans
    std::vector<uint32_t> _pixels;       // a line of a picture read back, while its opaque part is sought
    FanRows _fan;                        // the inside of the shape pictured now
    ShapeRaster _raster;                 // the shape pictured now, through one scratch picture
};

/// Copies a picture to the renderer's target: its opaque part as it is, and
/// the rest blended around it.
void BlitPicture(SDL_Renderer* renderer, const ShapeCache::Picture& picture);

}  // namespace engine
