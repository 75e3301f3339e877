#pragma once
// Internals shared by the text files and the sprites: UTF-8 handling, the
// rich-text parser, and the font store that measures and renders runs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw.h"
#include "engine/text.h"

namespace engine::text::detail {

// ---- UTF-8 --------------------------------------------------------------
/// Decodes one code point at `i` and advances; invalid bytes give U+FFFD.
char32_t Decode(std::string_view s, size_t& i);
/// Valid UTF-8 with invalid bytes replaced by U+FFFD and control characters
/// other than line breaks dropped (tabs become spaces).
std::string Sanitize(std::string_view s);

// ---- rich text --------------------------------------------------------------
struct Span {
    std::string text;    ///< plain UTF-8 (no tags); "\n" spans break lines
    std::string sprite;  ///< non-empty: an inline picture, `text` is empty
    bool bold = false, underline = false, strike = false, hasColor = false;
    Color color;
};
/// Splits rich text into styled spans. Unknown or broken tags stay as text.
std::vector<Span> Parse(std::string_view text, bool literal);

// ---- fonts --------------------------------------------------------------------
/// Which font draws a piece of text.
enum class FontKind { Main, Fallback, Emoji };
/// Splits plain text into pieces by the font that can draw them; each emoji
/// sequence (joined, with skin tones or flags) is one piece of its own.
struct Piece {
    std::string text;
    FontKind kind;
};
std::vector<Piece> SplitByFont(std::string_view text);
/// Whether the main face, or the emoji face, has a glyph for a character.
bool MainCovers(char32_t cp);
bool EmojiCovers(char32_t cp);

struct Metrics {
    float height = 0, ascent = 0;  ///< per unit of font size
};
/// Line metrics of the main face, per unit of size; FaceMetrics of any text face.
Metrics MainMetrics(FontFace face);
Metrics FaceMetrics(FontKind kind, FontFace face);
/// Advance width in local units of a piece at `size`.
float Width(std::string_view text, FontKind kind, FontFace face, float size);
/// Width of an emoji (or inline sprite) per unit of size.
float EmojiAdvance();

struct RunTexture {
    TextureId id = 0;
    Vec2 size;     ///< pixels
    float px = 0;  ///< the font size it was rendered at, in pixels
};
/// White text (or colour emoji) rendered at `pixelSize`, cached.
RunTexture Render(std::string_view text, FontKind kind, FontFace face, float pixelSize, int outlinePx);
/// An emoji sequence as a picture about `pixelHeight` tall, cached.
RunTexture EmojiPicture(std::string_view sequence, float pixelHeight);
/// The size in pixels `EmojiPicture` would give, measured without drawing it.
Vec2 EmojiPictureSize(std::string_view sequence, float pixelHeight);
/// Closes the fonts not used in the last `idleFrames` frames, with the glyphs
/// they cached (the emoji face caches each glyph it drew, in colour). With 0,
/// at a change of screen, the font files' pages go too, to be read again when needed.
void ReleaseIdleFonts(long idleFrames);
/// Frees the rendered runs not drawn in the last `idleFrames` frames, and
/// those drawn for fewer than `briefFrames` frames and not since; gives the bytes freed.
size_t ReleaseIdleRuns(long idleFrames, long briefFrames);

}  // namespace engine::text::detail
