/*
 * Turns a clue's logical form into one English or Spanish sentence, or refuses it. Render calls
 * Sentence, which counts the cards in the clue's first area, rejects forms that are empty, out of
 * range or say too little, and hands the rest to the Words builder for that area kind and
 * language. The builders rely on those checks, so a new area kind or relation has to be admitted
 * here first. KeepTogether then runs on the finished sentence, and ShownLength measures such text
 * with its name variables filled in.
 */
#include "levelsmith/clue_text.h"

#include <fmt/format.h>

#include "levelsmith/clue_words.h"
#include "levelsmith/keep_together.h"

namespace levelsmith {

namespace {

bool IsPlace(Area::Kind k) {
    switch (k) {
        case Area::Row:
        case Area::Col:
        case Area::Corners:
        case Area::Edge:
        case Area::Above:
        case Area::Below:
        case Area::Left:
        case Area::Right:
        case Area::Between:
            return true;
        default:
            return false;
    }
}

/// Whether two areas may be compared in one sentence: rows with rows,
/// columns with columns, neighbours with neighbours, one card's two sides,
/// women with men.
bool Comparable(const Area& x, const Area& y) {
    // An area set against itself would come out equal whatever the cast, so it makes no clue.
    if (x == y) return false;
    switch (x.kind) {
        case Area::Row:
        case Area::Col:
        case Area::Neighbours:
            return y.kind == x.kind;
        // The order is fixed, Above before Below and Left before Right, because the wording names
        // the first side first. The reverse pair is refused.
        case Area::Above:
            return y.kind == Area::Below && y.a == x.a;
        case Area::Left:
            return y.kind == Area::Right && y.a == x.a;
        case Area::Sex:
            return y.kind == Area::Sex;
        default:
            return false;
    }
}

/// The clue in plain words, before the no-break spaces go in.
std::optional<std::string> Sentence(const Board& board, const Cast& cast, const Clue& clue, Lang lang) {
    Words w{board, cast, clue, Count(clue.first.Cells(board, cast))};
    const Area& f = clue.first;
    int n = w.n;
    if (n == 0) return std::nullopt;
    bool compare = clue.rel == Rel::More || clue.rel == Rel::Same;
    // Relation and second area must agree both ways. The dereferences of clue.second below and in
    // the compare builders depend on this.
    if (compare != clue.second.has_value()) return std::nullopt;
    if (compare) {
        if (!Comparable(f, *clue.second) || Count(clue.second->Cells(board, cast)) == 0) return std::nullopt;
        return lang == Lang::En ? w.EnCompare() : w.EsCompare();
    }
    bool counted = clue.rel == Rel::Eq || clue.rel == Rel::AtLeast || clue.rel == Rel::AtMost;
    if (counted && (clue.k < 0 || clue.k > n)) return std::nullopt;
    // "At least 0" and "at most all" say nothing; "at least all" and "at
    // most none" are plainer as "all" and "none".
    if (clue.rel == Rel::AtLeast && (clue.k <= 0 || clue.k >= n)) return std::nullopt;
    if (clue.rel == Rel::AtMost && (clue.k <= 0 || clue.k >= n)) return std::nullopt;
    // Over a single card, parity would only restate whether that card counts.
    if ((clue.rel == Rel::Odd || clue.rel == Rel::Even) && n < 2) return std::nullopt;
    switch (f.kind) {
        case Area::Cell:
            // The cell wording reads k as a count of criminals, 1 or 0, so a clue that counts
            // innocents cannot use it.
            if (clue.rel != Rel::Eq || clue.innocents || n != 1) return std::nullopt;
            return lang == Lang::En ? w.EnCell() : w.EsCell();
        case Area::Pair:
            if (clue.innocents || n != 2 || clue.rel == Rel::Odd || clue.rel == Rel::AtMost) return std::nullopt;
            if (clue.rel == Rel::AtLeast && clue.k != 1) return std::nullopt;
            return lang == Lang::En ? w.EnPair() : w.EsPair();
        case Area::Neighbours:
            return lang == Lang::En ? w.EnNeighbours() : w.EsNeighbours();
        case Area::Jobs:
        case Area::Sex:
            if (n < 2) return std::nullopt;
            return lang == Lang::En ? w.EnGroup() : w.EsGroup();
        default:
            // A kind without a place phrase stops here, since Where would return an empty string
            // for it.
            if (!IsPlace(f.kind)) return std::nullopt;
            return lang == Lang::En ? w.EnPlace() : w.EsPlace();
    }
}

}  // namespace

std::optional<std::string> Render(const Board& board, const Cast& cast, const Clue& clue, Lang lang) {
    auto words = Sentence(board, cast, clue, lang);
    if (words) *words = KeepTogether(*words, lang);
    return words;
}

// With the default nameLength, "{S1-2} is innocent" gives 5 for the variable and 12 for the rest,
// 17 in all.
int ShownLength(const std::string& text, int nameLength) {
    int length = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t end = text.find('}', i);
            // Without a closing brace this is no variable, so the remainder is counted in bytes,
            // brace included.
            if (end == std::string::npos) return length + static_cast<int>(text.size() - i);
            length += nameLength;
            // Stop on the closing brace; the loop's own increment steps past it.
            i = end;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++length;  // count characters, not UTF-8 bytes
        }
    }
    return length;
}

}  // namespace levelsmith
