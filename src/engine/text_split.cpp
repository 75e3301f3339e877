// Which face draws each character: the main face, the fallback face, or the
// colour emoji face for whole emoji sequences.
#include "engine/text_internal.h"

namespace engine::text::detail {

namespace {

bool IsPictographic(char32_t cp) { return cp >= 0x1F000 && cp <= 0x1FAFF; }
bool IsSymbolRange(char32_t cp) {
    return (cp >= 0x2190 && cp <= 0x21FF) || (cp >= 0x2300 && cp <= 0x23FF) || (cp >= 0x25A0 && cp <= 0x27BF) ||
           (cp >= 0x2B00 && cp <= 0x2BFF) || cp == 0x203C || cp == 0x2049 || cp == 0x3030 || cp == 0x303D;
}
// These code points extend the emoji before them: variation selectors, skin tones, tag characters
// and the enclosing keycap.
bool IsModifier(char32_t cp) {
    return cp == 0xFE0F || cp == 0xFE0E || (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F) ||
           cp == 0x20E3;
}
bool IsRegional(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

}  // namespace

std::vector<Piece> SplitByFont(std::string_view text) {
    std::vector<Piece> out;
    // Neighbouring pieces for the same text face merge into one, while each emoji sequence stays a
    // piece of its own, even next to another.
    auto add = [&](FontKind kind, std::string_view piece) {
        if (kind != FontKind::Emoji && !out.empty() && out.back().kind == kind)
            out.back().text += piece;
        else
            out.push_back({std::string(piece), kind});
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        char32_t cp = Decode(text, i);
        size_t afterFirst = i;
        char32_t next = 0;
        if (i < text.size()) {
            // Peeks with a copy of the index, so `i` stays just past the first character. At the
            // end of the text `next` stays 0, which matches none of the tests below.
            size_t j = i;
            next = Decode(text, j);
        }
        // A digit, # or * is plain text until a selector or keycap mark follows: "12" stays text,
        // but '1', 0xFE0F, 0x20E3 becomes one emoji.
        bool keycap = (cp == '#' || cp == '*' || (cp >= '0' && cp <= '9')) && (next == 0xFE0F || next == 0x20E3);
        bool emoji = keycap || (IsPictographic(cp) && EmojiCovers(cp)) ||
                     (IsSymbolRange(cp) && EmojiCovers(cp) && (next == 0xFE0F || !MainCovers(cp)));
        if (emoji) {
            // One sequence: modifiers, joiners with what they join, or a pair of flag letters.
            if (IsRegional(cp) && IsRegional(next)) Decode(text, i);
            // Stops with `i` before the first character that does not belong, so the outer loop
            // reads it next. A joiner that ends the text is left out here and dropped by the outer
            // loop.
            while (i < text.size()) {
                size_t j = i;
                char32_t c = Decode(text, j);
                if (IsModifier(c)) {
                    i = j;
                } else if (c == 0x200D && j < text.size()) {
                    // Whatever follows a joiner is taken in without a coverage check.
                    Decode(text, j);
                    i = j;
                } else {
                    break;
                }
            }
            add(FontKind::Emoji, text.substr(start, i - start));
            continue;
        }
        if (IsModifier(cp) || cp == 0x200D) continue;  // a stray joiner or selector shows nothing
        bool main = cp == ' ' || cp == 0xA0 || cp == '\n' || MainCovers(cp);
        add(main ? FontKind::Main : FontKind::Fallback, text.substr(start, afterFirst - start));
    }
    return out;
}

}  // namespace engine::text::detail
