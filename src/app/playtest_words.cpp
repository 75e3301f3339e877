// The script's text: words, comments and JSON pointers into an answer.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/playtest.h"

namespace casebook {

using engine::Json;

// For blank input `b` is npos, and the test must come before `substr`, which throws on a start
// past the end. With "  ab " `b` is 2 and `e` is 3, so the length is 3 - 2 + 1 = 2.
std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Trailing blanks end here; going on would read past the end of the line.
        if (i >= line.size()) break;
        size_t start = i;
        // A quoted word keeps its quotes and may hold blanks; unclosed, it runs to the line's end.
        // Quotes count only at a word's start: `a"b c"` splits into `a"b` and `c"`.
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            i = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        }
        words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

std::string StripComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return Trim(line.substr(0, i));
    }
    return Trim(line);
}

Json AtPointer(const Json& doc, std::string_view pointer) {
    if (pointer.empty()) return doc;
    if (pointer[0] != '/') return Json();
    Json at = doc;
    size_t i = 1;
    for (;;) {
        size_t slash = pointer.find('/', i);
        // The pointer is cut at slashes before escapes are undone, so "/a~1b" is the single key
        // "a/b".
        std::string token(pointer.substr(i, slash == std::string_view::npos ? std::string_view::npos : slash - i));
        std::string key;
        for (size_t k = 0; k < token.size(); ++k) {
            if (token[k] == '~' && k + 1 < token.size()) {
                key += token[k + 1] == '1' ? '/' : '~';
                ++k;
            } else {
                key += token[k];
            }
        }
        if (at.IsArray()) {
            char* end = nullptr;
            unsigned long index = std::strtoul(key.c_str(), &end, 10);
            // The whole key must parse: "2x" leaves `end` on the x and gives an empty Json, not
            // element 2.
            at = key.empty() || *end ? Json() : at[static_cast<size_t>(index)];
        } else {
            at = at[key];
        }
        if (slash == std::string_view::npos) return at;
        i = slash + 1;
    }
}

}  // namespace casebook
