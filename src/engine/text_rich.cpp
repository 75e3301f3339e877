// UTF-8 clean-up and the rich-text tag parser.
#include <optional>

#include "engine/text_internal.h"

namespace engine::text::detail {

// Needs `i < s.size()` on entry, as the first byte is read unchecked. Every call moves `i` on by
// at least one, so loops that run until the end of the string finish even on garbage.
char32_t Decode(std::string_view s, size_t& i) {
    constexpr char32_t Bad = 0xFFFD;
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    // `extra` is the number of continuation bytes to read, `min` the smallest code point that
    // needs a sequence of this length.
    int extra;
    char32_t cp, min;
    if ((b0 & 0xE0) == 0xC0)
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    else if ((b0 & 0xF0) == 0xE0)
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    else if ((b0 & 0xF8) == 0xF0)
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    else
        return Bad;
    for (int k = 0; k < extra; ++k) {
        // A sequence cut short leaves the offending byte unread, so an E2 followed by "A" gives
        // U+FFFD and then a normal "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return Bad;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // Refuses overlong forms (C0 80 would give 0, below `min`), surrogates and values past
    // Unicode's end. The bytes are already consumed, so the whole sequence becomes one U+FFFD.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return Bad;
    return cp;
}

std::string Sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp = Decode(s, i);
        if (cp == '\t') cp = ' ';
        // Dropping the carriage return turns a CR LF pair into a single line break.
        if (cp == '\r') continue;
        if ((cp < 0x20 && cp != '\n') || cp == 0x7F) continue;
        AppendUtf8(out, cp);
    }
    return out;
}

namespace {

// Styles open at the current point of the text. Counters let equal tags nest: after two `<b>` and
// one `</b>` the text is still bold. The last colour in the stack is the one in force.
struct State {
    int bold = 0, underline = 0, strike = 0;
    std::vector<Color> colors;
};

// The value of `name=value` or `name="value"` in a tag body, when it starts with `name=`.
std::optional<std::string_view> Value(std::string_view body, std::string_view name) {
    // The length test comes first because it keeps `body[name.size()]` in range.
    if (body.size() <= name.size() || body.substr(0, name.size()) != name || body[name.size()] != '=')
        return std::nullopt;
    std::string_view v = body.substr(name.size() + 1);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    // An empty value counts as no value, so `<color="">` stays as text and a sprite tag that is
    // accepted has a non-empty name.
    if (v.empty()) return std::nullopt;
    return v;
}

// Applies one tag body (without the angle brackets). False when it is not a tag we know.
bool ApplyTag(std::string_view body, State& st, std::string& sprite) {
    // A stray closing tag is accepted and vanishes from the text. The count stops at zero, or it
    // would cancel a later opening tag.
    auto close = [](int& n) {
        if (n > 0) --n;
        return true;
    };
    if (body == "b") return ++st.bold, true;
    if (body == "/b") return close(st.bold);
    if (body == "u") return ++st.underline, true;
    if (body == "/u") return close(st.underline);
    if (body == "s") return ++st.strike, true;
    if (body == "/s") return close(st.strike);
    if (body == "/color") {
        if (!st.colors.empty()) st.colors.pop_back();
        return true;
    }
    if (auto v = Value(body, "color")) {
        Color c;
        if (!Color::Parse(*v, c)) return false;
        st.colors.push_back(c);
        return true;
    }
    std::optional<std::string_view> v;
    // Trailing slashes and spaces go first, since `Value` strips quotes only when the closing one
    // is the last character: `sprite name="coin" /` becomes `name="coin"`.
    if (body.substr(0, 7) == "sprite ") {
        std::string_view rest = body.substr(7);
        while (!rest.empty() && (rest.back() == '/' || rest.back() == ' ')) rest.remove_suffix(1);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        v = Value(rest, "name");
    } else {
        v = Value(body, "sprite");
    }
    if (!v) return false;
    sprite = std::string(*v);
    return true;
}

}  // namespace

// Walking byte by byte is sound because `<`, `&` and the line break never occur inside a
// multi-byte UTF-8 sequence.
std::vector<Span> Parse(std::string_view raw, bool literal) {
    const std::string text = Sanitize(raw);
    std::vector<Span> spans;
    State st;
    std::string current;
    auto style = [&](Span& s) {
        s.bold = st.bold > 0;
        s.underline = st.underline > 0;
        s.strike = st.strike > 0;
        s.hasColor = !st.colors.empty();
        if (s.hasColor) s.color = st.colors.back();
    };
    // Gives the collected text the style in force now, so it has to run before a tag changes `st`.
    auto flush = [&] {
        if (current.empty()) return;
        Span s;
        s.text = std::move(current);
        current.clear();
        style(s);
        spans.push_back(std::move(s));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\n') {
            // A line break gets a span of its own, in literal text too, because `Prepare`
            // recognises it by comparing the whole span text.
            flush();
            Span s;
            s.text = "\n";
            style(s);
            spans.push_back(std::move(s));
            continue;
        }
        if (literal) {
            current += ch;
            continue;
        }
        // Decoded characters go straight to `current` and are not scanned again, so `&lt;b&gt;`
        // shows as `<b>` and sets no style.
        if (ch == '&') {
            std::string_view rest = std::string_view(text).substr(i);
            if (rest.substr(0, 4) == "&lt;")
                current += '<', i += 3;
            else if (rest.substr(0, 4) == "&gt;")
                current += '>', i += 3;
            else if (rest.substr(0, 5) == "&amp;")
                current += '&', i += 4;
            else
                current += ch;
            continue;
        }
        if (ch == '<') {
            size_t end = text.find('>', i + 1);
            size_t nextOpen = text.find('<', i + 1);
            // Another `<` before the next `>` makes this one plain text: in `1 < 2 <b>x</b>` the
            // first stays and `<b>` still works.
            if (end != std::string::npos && (nextOpen == std::string::npos || end < nextOpen)) {
                std::string_view body = std::string_view(text).substr(i + 1, end - i - 1);
                State before = st;
                std::string sprite;
                flush();
                if (ApplyTag(body, st, sprite)) {
                    if (!sprite.empty()) {
                        Span s;
                        s.sprite = std::move(sprite);
                        style(s);
                        spans.push_back(std::move(s));
                    }
                    i = end;
                    continue;
                }
                st = before;
            }
        }
        // For an unknown tag only the `<` is added here; its body is then scanned as ordinary
        // text.
        current += ch;
    }
    flush();
    return spans;
}

}  // namespace engine::text::detail

namespace engine::text {

// Covers ASCII and Latin-1 only: é (E9) becomes É (C9), while ß and ÿ stay as they are. Tags are
// not skipped, and `ApplyTag` matches lower case only, so rich text passed through here loses its
// markup.
std::string ToUpper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = detail::Decode(utf8, i);
        if (cp >= U'a' && cp <= U'z')
            cp -= 0x20;
        else if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)  // Latin-1 small letters, the division sign aside
            cp -= 0x20;
        AppendUtf8(out, cp);
    }
    return out;
}

// Does not check `cp`; the callers here pass values from `Decode`, which are valid. U+00E9 takes
// the two-byte branch and gives C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine::text
