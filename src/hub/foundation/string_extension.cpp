/*
 * Helpers that find, strip or fill placeholders in braces, read numbers, JSON and code points from
 * text, and cut out substrings. The functions share no state, so they can be called in any order.
 * Where the input does not fit, they give a fallback instead of an error, such as -1 from
 * `ExtractNumber`, 0 from `ParseInt` or the unchanged text from `GetUnicodeString`.
 */
#include "hub/foundation/string_extension.h"
#include "engine/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace game::StringExtension {

// Words keep their braces and the order of their first appearance: "{a} {b} {a}" gives "{a}" and
// "{b}".
std::vector<std::string> ExtractUniqueVarWords(std::string_view text) {
    std::vector<std::string> words;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        // The run ends at the first closing brace and holds at least one character.
        size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        if (close == open + 1) continue;
        std::string word(text.substr(open, close - open + 1));
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(std::move(word));
        // Resumes after the closing brace, so an opening brace inside a word does not start a
        // second one.
        open = close;
    }
    return words;
}

// Spaces around a removed run stay: "Hi {x} you" keeps two spaces. Unlike `ExtractUniqueVarWords`,
// this also takes an empty "{}" as a run.
std::string RemoveVarWords(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        // A run never spans a line break; the brace then stays as text.
        if (text.substr(open, close - open).find('\n') != std::string_view::npos) {
            // Copies up to and including the brace and searches again right after it, so a later
            // run on the next line is still removed.
            out.append(text.substr(i, open + 1 - i));
            i = open + 1;
            continue;
        }
        out.append(text.substr(i, open - i));
        i = close + 1;
    }
    // An unclosed brace ends the loop early, and the text from there on is kept as it is.
    out.append(text.substr(std::min(i, text.size())));
    return out;
}

// Reads the first run of digits and ignores a sign: "Lv 12-3" gives 12 and "-5" gives 5. The
// result is -1 both when there is no digit and when the number does not fit an int.
int ExtractNumber(std::string_view text) {
    size_t start = text.find_first_of("0123456789");
    if (start == std::string_view::npos) return -1;
    size_t end = text.find_first_not_of("0123456789", start);
    if (end == std::string_view::npos) end = text.size();
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
    return ec == std::errc() ? value : -1;
}

// The whole trimmed text must be a number: " +42 " gives 42, but "42px" and values beyond int give
// 0, which callers cannot tell from a real zero.
int ParseInt(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // `std::from_chars` does not accept a leading plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty() ? value : 0;
}

engine::Json ToJSONObject(std::string_view text) {
    auto json = engine::Json::Parse(text);
    // Anything but an object becomes an empty one, so callers can count on the type.
    return json.IsObject() ? json : engine::Json::Object();
}

engine::Json ToJSONArray(std::string_view text) {
    auto json = engine::Json::Parse(text);
    return json.IsArray() ? json : engine::Json::Array();
}

engine::Json ToJSONNode(std::string_view text) { return engine::Json::Parse(text); }

std::string GetSubstringBetween(std::string_view text, char open, char close) {
    // Each search takes the first match in the whole text, so "(a(b)c)" gives "a(b", and a closing
    // character ahead of the opening one gives an empty string.
    size_t a = text.find(open), b = text.find(close);
    if (a == std::string_view::npos || b == std::string_view::npos || b <= a) return {};
    return std::string(text.substr(a + 1, b - a - 1));
}

std::string GetSubstringAfterLastChar(std::string_view text, char c) {
    size_t at = text.rfind(c);
    // "a/b/c" cut at '/' gives "c"; a text that ends in the character gives an empty string.
    return std::string(at == std::string_view::npos ? text : text.substr(at + 1));
}

std::string GetUnicodeString(std::string_view hex) {
    uint32_t cp = 0;
    // Takes bare hex digits: "41" gives "A", while "0x41" stops at the x and comes back unchanged.
    auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), cp, 16);
    // Surrogates and values past the last code point are not characters.
    if (hex.empty() || ec != std::errc() || ptr != hex.data() + hex.size() || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return std::string(hex);
    std::string out;
    engine::text::AppendUtf8(out, cp);
    return out;
}

std::string ToUpper(std::string_view text) { return engine::text::ToUpper(text); }

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// "{0} of {1}" with "3" and "5" gives "3 of 5", and "{{0}}" gives a literal "{0}". Inserted
// arguments are not scanned again, so braces inside them stay plain text.
std::string Format(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            i += 2;
        } else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            out += '}';
            i += 2;
        } else if (c == '{') {
            // "{n}" or "{n:format}" / "{n,width}": the argument as it stands.
            size_t close = text.find('}', i + 1);
            size_t digitsEnd = i + 1;
            while (digitsEnd < text.size() && text[digitsEnd] >= '0' && text[digitsEnd] <= '9') ++digitsEnd;
            size_t index = 0;
            // The test for a closing brace must come first: it guarantees that `digitsEnd` lies
            // inside the text when it is indexed. The limit of six digits keeps the index from
            // overflowing.
            bool ok = close != std::string_view::npos && digitsEnd > i + 1 && digitsEnd - i - 1 <= 6 &&
                      (text[digitsEnd] == '}' || text[digitsEnd] == ':' || text[digitsEnd] == ',');
            if (ok) {
                std::from_chars(text.data() + i + 1, text.data() + digitsEnd, index);
                ok = index < args.size();
            }
            if (ok) {
                out += args[index];
                i = close + 1;
            } else {
                // A placeholder that is malformed or has no argument stays visible: "{9}" with one
                // argument remains "{9}".
                out += c;
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace game::StringExtension
