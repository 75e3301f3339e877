#include "sdk/string_util.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>

#include "engine/text.h"

namespace sdk::StringUtil {

namespace {
enum class Category { None, Separator, Lower, Upper, Digit };

// The C library's Unicode tables, without touching the process's locale.
// Where the system lacks them, letters outside ASCII count as caseless.
locale_t UnicodeCType() {
    static const locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (!l) l = newlocale(LC_CTYPE_MASK, "C.utf8", static_cast<locale_t>(nullptr));
        return l;
    }();
    return loc;
}

// One code point from `text` at `i` (advanced past it); a broken byte reads as
// itself, so damaged text is dropped rather than misread.
char32_t Decode(std::string_view text, size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? b0 & 0x07 : extra == 2 ? b0 & 0x0F : extra == 1 ? b0 & 0x1F : b0;
    if ((b0 >= 0x80 && extra == 0) || i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

bool IsLower(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z';
    locale_t l = UnicodeCType();
    return l && iswlower_l(static_cast<wint_t>(c), l);
}

// Upper case and title case ("Dž") alike: a letter that lower-cases to another.
bool IsUpper(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    locale_t l = UnicodeCType();
    if (!l) return false;
    const auto w = static_cast<wint_t>(c);
    return iswupper_l(w, l) || (!iswlower_l(w, l) && towlower_l(w, l) != w);
}

char32_t ToLower(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    locale_t l = UnicodeCType();
    return l ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), l)) : c;
}
}  // namespace

std::string ToSnakeCase(std::string_view text) {
    if (text.empty()) return {};
    std::string out;
    out.reserve(text.size() + 4);
    Category last = Category::None;
    for (size_t i = 0; i < text.size();) {
        const bool first = i == 0;
        const char32_t c = Decode(text, i);
        if (c == '_') {
            out += '_';
            last = Category::None;
        } else if (IsUpper(c)) {
            bool nextIsLower = false;
            if (i < text.size()) {
                size_t j = i;
                nextIsLower = IsLower(Decode(text, j));
            }
            // Break before a capital after a word, and before the last capital of
            // a run that starts a new capitalised word ("HTMLParser" -> html_parser).
            if (last == Category::Separator || last == Category::Lower ||
                (last != Category::None && last != Category::Digit && !first && nextIsLower))
                out += '_';
            engine::text::AppendUtf8(out, ToLower(c));
            last = Category::Upper;
        } else if (IsLower(c) || IsDigit(c)) {
            if (last == Category::Separator) out += '_';
            engine::text::AppendUtf8(out, c);
            last = IsLower(c) ? Category::Lower : Category::Digit;
        } else {
            // Punctuation, spaces, symbols and letters without case (ideographs,
            // modifier letters, combining marks) are dropped; a run becomes one
            // separator.
            if (last != Category::None) last = Category::Separator;
        }
    }
    return out;
}

}  // namespace sdk::StringUtil
