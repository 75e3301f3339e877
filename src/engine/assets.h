#pragma once
// Pictures by name. Content names pictures in content/art (SVG or PNG) and
// emoji glyphs; the engine rasterises SVG at the size it is drawn, caching a
// few sizes. A missing sprite draws as nothing and logs once.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/draw.h"
#include "engine/math.h"

namespace engine {

class Json;

/// A picture reference: a named content image, or one emoji glyph sequence.
class Sprite {
public:
    Sprite() = default;
    /// A content image ("card_frame") or, when the name starts with "emoji:",
    /// the glyph that follows ("emoji:👮‍♀️").
    static Sprite Named(std::string_view name);
    static Sprite Emoji(std::string_view utf8);
    bool IsEmpty() const { return _name.empty(); }
    const std::string& GetName() const { return _name; }
    bool IsEmoji() const { return _emoji; }
    /// The texture for drawing at `pixelSize` (larger side in screen pixels).
    TextureId GetTexture(float pixelSize) const;
    /// The texture for drawing over `drawnPixels` (screen pixels, stretched
    /// if need be). An SVG drawn at the same size two frames running, as a
    /// still picture is, gets a raster of exactly that size, which draws
    /// without scaling; until then, and for a size that keeps changing, the
    /// raster `GetTexture(float)` gives for its larger side.
    TextureId GetTexture(Vec2 drawnPixels) const;
    /// Natural size in pixels (SVG: its view box; emoji: square).
    Vec2 NaturalSize() const;
    /// Nine-slice borders in natural pixels (l, b, r, t as x, y, w, h), from content.
    Rect GetBorder() const;
    bool operator==(const Sprite& o) const { return _name == o._name && _emoji == o._emoji; }

private:
    std::string _name;
    bool _emoji = false;
};

namespace assets {
/// Where the content folder is; set once at start (this forgets the index).
void SetContentRoot(std::string root);
const std::string& ContentRoot();
/// Finds a content file by kind (its top folder: "art", "levels", "sounds",
/// "texts", "remote", ...; "" for files at the top) and name (the file name
/// without extension, wherever it lies below that folder), through the index
/// built at start. Gives the absolute path, or empty when unknown.
std::string Find(std::string_view kind, std::string_view name);
/// Reads a content file found by kind and name. False when missing.
bool ReadText(std::string_view kind, std::string_view name, std::string& out);
/// `ReadText` parsed: the one way designer data is read. False when the file
/// is missing; a text that does not parse gives null, so every reader of it
/// takes its fallback, and says why in `error` when one is given.
bool ReadJson(std::string_view kind, std::string_view name, Json& out, std::string* error = nullptr);
/// Every name of a kind, sorted.
std::vector<std::string> Names(std::string_view kind);
/// Builds the index; false (with a log line) when the folder is missing. Two
/// files of one kind with the same name are logged, and the first in path
/// order is kept.
bool BuildIndex();
/// Frees every texture (scene changes keep them; tests call this).
void ReleaseTextures();
/// Frees the sprite and text pictures not drawn in the last `idleFrames`
/// frames, so a long game holds what its recent screens drew rather than
/// everything its caches have room for; and, sooner, those drawn for fewer
/// than `briefFrames` frames and not since (the passing sizes of a zoom).
/// Gives the bytes freed.
size_t ReleaseIdleTextures(long idleFrames, long briefFrames = 0);
int TextureCount();
/// Bytes of the live pictures, one copy each, for the memory figures.
size_t TextureBytes();
}  // namespace assets

}  // namespace engine
