#pragma once
// Text layout and rendering: UTF-8, wrapping, alignment, automatic size,
// outline, strike-through, and the tags <u>, <b>, <s>, <color=...> (hex or name)
// and <sprite name=...>. Invalid UTF-8 and broken tags draw harmlessly.
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw.h"
#include "engine/math.h"

namespace engine {

enum class FontFace { Regular, Medium, Bold };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// How a text is set: face, size, colour, alignment, wrapping and shrinking,
/// line spacing, outline and whole-text underline or strike-through.
struct TextStyle {
    FontFace face = FontFace::Bold;
    float size = 40;  ///< pixels of the local space
    Color color{0.165f, 0.129f, 0.22f, 1};
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    /// Shrink to fit the box, never below `minSize`.
    bool autoSize = false;
    float minSize = 24;
    float lineSpacing = 1.0f;
    float outlineWidth = 0;  ///< pixels of the local space
    Color outlineColor{0, 0, 0, 1};
    bool strike = false;
    bool underline = false;
    /// Treat the text literally: no tags.
    bool literal = false;
    bool operator==(const TextStyle&) const = default;
};

/// The result of laying out a text in a box.
struct TextLayout {
    struct Run {
        std::string text;  ///< UTF-8 of one style run on one line
        Vec2 pos;          ///< top-left of the run in box space (origin top-left, Y down)
        float width = 0;
        Color color;  ///< used when `hasColor` (a <color> tag); else the style's colour
        bool hasColor = false;
        bool bold = false, underline = false, strike = false;
        std::string sprite;     ///< a <sprite> run: its name
        bool emoji = false;     ///< one emoji sequence, drawn from the colour emoji font
        bool fallback = false;  ///< characters the main face lacks, drawn from the fallback face
    };
    std::vector<Run> runs;
    float fontSize = 0;    ///< the size actually used (after auto-size)
    float lineHeight = 0;  ///< height of one line at `fontSize`
    Vec2 size;             ///< extent of the laid-out text
    bool clipped = false;  ///< does not fit the box even at its smallest size
    int lines = 0;
};

namespace text {
/// Loads the faces; false with one clear log line when a font is missing.
bool Init(const std::string& contentRoot);
bool IsReady();
/// Closes the faces and drops every cache; Init may be called again.
void Shutdown();
/// Removes tags (and resolves sprite tags to nothing) for plain reading.
std::string StripTags(std::string_view rich);
/// Escapes '<' and '&' (as &lt; and &amp;) so that a text shows literally
/// inside rich text; rich text also reads &gt;.
std::string Escape(std::string_view plain);
/// Appends one code point to a UTF-8 text.
void AppendUtf8(std::string& out, char32_t codePoint);
/// Upper-cases a UTF-8 text: ASCII and the accented Latin letters (à to þ,
/// ñ, ü...); every other character stays as it is.
std::string ToUpper(std::string_view utf8);
/// Lays out `text` in a box of `box` local units. Lines break at spaces (a
/// word wider than the box breaks between characters). A no-break space
/// (U+00A0) draws as a space and keeps its neighbours on one line. Words so
/// joined that are together wider than the box part at as few of their
/// no-break spaces as they must, the earliest ones, so that a phrase's end
/// stays whole ("in\u00a0the\u00a0row\u00a01" gives "in / the row 1"). With
/// `autoSize` the largest size from `size` down to `minSize` that fits is used.
TextLayout Layout(std::string_view text, const TextStyle& style, Vec2 box);
/// Width of a single line at a size (local units).
float MeasureWidth(std::string_view text, const TextStyle& style);
/// Appends the laid-out text to the list; `box` is the node's local rectangle.
void Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, Rect box);
/// Drops cached glyph textures.
void ClearCache();
}  // namespace text

}  // namespace engine
