#include "levelsmith/keep_together.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace levelsmith {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

std::string Lower(std::string_view word) {
    std::string out(word);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

/// The word without the punctuation that closes a phrase after it.
std::string_view Bare(std::string_view word) {
    while (!word.empty() && std::string_view(".,;:!?)").find(word.back()) != std::string_view::npos)
        word.remove_suffix(1);
    return word;
}

/// A grid label's part: a row's number or a column's letter.
bool IsIndex(std::string_view word) {
    word = Bare(word);
    if (word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z') return true;
    return !word.empty() && word.size() <= 2 &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

size_t Letters(std::string_view word) {
    return std::count_if(word.begin(), word.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

bool In(std::string_view word, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

/// Whether the space between `left` and `right` must not break a line;
/// `opens` when `left` starts a sentence.
bool Joined(std::string_view left, std::string_view right, Lang lang, bool opens) {
    // A capital letter inside a sentence is a column ("column A is"), not "a".
    if (left.size() == 1 && !opens && left[0] >= 'A' && left[0] <= 'Z') return false;
    const std::string l = Lower(left), r = Lower(Bare(right));
    // The words that name what an index or a unit counts.
    if (IsIndex(right) && In(l, {"row", "column", "in", "fila", "columna", "la"})) return true;
    if (r == "s" && !l.empty() && (l.back() == '}' || (l.back() >= '0' && l.back() <= '9'))) return true;
    // English "at" ("at least", "at most") is one of its short words.
    if (lang == Lang::En) return In(l, {"a", "an", "the", "of", "in", "on", "to", "at", "for", "by", "with"});
    if (l == "al" && r == "menos") return true;
    if (l == "como" && r == "mucho") return true;
    return In(l, {"a", "al", "el", "la", "los", "las", "un", "una", "y", "o", "e", "u", "de", "del", "en", "con", "por",
                  "para"});
}

}  // namespace

Text KeepTogether(Text text) {
    text.en = KeepTogether(text.en, Lang::En);
    text.es = KeepTogether(text.es, Lang::Es);
    return text;
}

std::string KeepTogether(const std::string& text, Lang lang) {
    std::vector<std::string_view> words;
    std::string_view rest(text);
    for (size_t space; (space = rest.find(' ')) != std::string_view::npos; rest.remove_prefix(space + 1))
        words.push_back(rest.substr(0, space));
    words.push_back(rest);
    std::string out(words[0]);
    auto opens = [&](size_t i) {
        if (i == 0) return true;
        const std::string_view before = words[i - 1];
        return !before.empty() && std::string_view(".!?:").find(before.back()) != std::string_view::npos;
    };
    // A short last word ("Follow it!") does not stand alone on the last line.
    auto widow = [&](size_t i) { return i + 1 == words.size() && i > 1 && Letters(Bare(words[i])) <= 3; };
    for (size_t i = 1; i < words.size(); ++i) {
        const bool joined = !words[i - 1].empty() && !words[i].empty() &&
                            (Joined(words[i - 1], words[i], lang, opens(i - 1)) || widow(i));
        out += joined ? kNoBreakSpace : " ";
        out += words[i];
    }
    return out;
}

}  // namespace levelsmith
