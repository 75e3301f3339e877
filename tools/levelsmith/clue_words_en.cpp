// English wording. Counts take the singular at 1 ("1 criminal is"), the
// plural otherwise; "innocent" stays an adjective where English wants one.
#include <fmt/format.h>

#include "levelsmith/clue_words.h"

namespace levelsmith {

namespace {

// Only k == 1 gives the singular, so 0 would read "criminals". Callers pass a fixed 2 where the
// sentence needs a plural but shows no count.
std::string Noun(bool innocents, int k) {
    return fmt::format("{}{}", innocents ? "innocent" : "criminal", k == 1 ? "" : "s");
}
/// "are criminals" / "are innocent"; singular "is a criminal" / "is innocent".
std::string Predicate(bool innocents, bool singular) {
    if (innocents) return singular ? "is innocent" : "are innocent";
    return singular ? "is a criminal" : "are criminals";
}
// Has to get the same k as Noun, or the verb and noun would disagree.
const char* Be(int k) { return k == 1 ? "is" : "are"; }

// Gives the place phrase that follows a noun or "Everyone". Indexes start at 0, so row index 0
// reads "in row 1" and column index 2 reads "in column C".
std::string Where(const Words& w, const Area& a) {
    switch (a.kind) {
        case Area::Row:
            return fmt::format("in row {}", a.index + 1);
        case Area::Col:
            // 'A' + index is an int, and without the cast fmt would print a number, 67 for column
            // index 2, instead of the letter.
            return fmt::format("in column {}", static_cast<char>('A' + a.index));
        case Area::Corners:
            return "in the corners";
        case Area::Edge:
            return "on the edge";
        case Area::Above:
            return fmt::format("above {}", w.Name(a.a));
        case Area::Below:
            return fmt::format("below {}", w.Name(a.a));
        case Area::Left:
            return fmt::format("to the left of {}", w.Name(a.a));
        case Area::Right:
            return fmt::format("to the right of {}", w.Name(a.a));
        case Area::Between:
            return fmt::format("between {} and {}", w.Name(a.a), w.Name(a.b));
        default:
            return "";
    }
}

// The text is capitalised to open a sentence; EnNeighbours lowers it for use after "has". The
// default case serves Rel::Eq, as parity clues and comparisons are worded without a quantity.
std::string Quantity(const Clue& c) {
    switch (c.rel) {
        case Rel::AtLeast:
            return fmt::format("At least {}", c.k);
        case Rel::AtMost:
            return fmt::format("At most {}", c.k);
        default:
            return fmt::format("Exactly {}", c.k);
    }
}

// The cast to unsigned char matters because tolower is undefined for negative char values. Only
// the first byte changes, which is enough for the ASCII text Quantity returns.
std::string Lower(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace

// Sentence lets through only an exact count over one card here, so k is 1 for a criminal and 0 for
// an innocent.
std::string Words::EnCell() const {
    return fmt::format("{}{}", Name(clue.first.a), clue.k == 1 ? " is a criminal" : " is innocent");
}

// The relation is tested before k. Even has no use for k, and "at least 1" also carries k == 1, so
// it would otherwise end up as "Exactly one of".
std::string Words::EnPair() const {
    std::string x = Name(clue.first.a), y = Name(clue.first.b);
    // An even number of criminals among two cards is 0 or 2, hence both or neither.
    if (clue.rel == Rel::Even) return fmt::format("{} and {} are both criminals or both innocent", x, y);
    if (clue.rel == Rel::AtLeast) return fmt::format("At least one of {} and {} is a criminal", x, y);
    if (clue.k == 0) return fmt::format("{} and {} are both innocent", x, y);
    if (clue.k == 2) return fmt::format("{} and {} are both criminals", x, y);
    return fmt::format("Exactly one of {} and {} is a criminal", x, y);
}

// Here "criminal" and "innocent" are adjectives before "neighbours", so they keep one form and
// only the noun follows the count.
std::string Words::EnNeighbours() const {
    std::string x = Name(clue.first.a);
    const char* adj = clue.innocents ? "innocent" : "criminal";
    int k = clue.k;
    switch (clue.rel) {
        case Rel::Odd:
        case Rel::Even:
            return fmt::format("{} has an {} number of {} neighbours", x, clue.rel == Rel::Odd ? "odd" : "even", adj);
        case Rel::Eq:
            if (k == 0) return fmt::format("{} has no {} neighbours", x, adj);
            // With a single neighbour "All of" would read badly, so k == n == 1 goes on to "has
            // exactly 1 criminal neighbour".
            if (k == n && n >= 2) return fmt::format("All of {}'s neighbours {}", x, Predicate(clue.innocents, false));
            [[fallthrough]];
        default:
            // "At least 2" over innocents gives "{S1-2} has at least 2 innocent neighbours".
            return fmt::format("{} has {} {} {}", x, Lower(Quantity(clue)), adj, k == 1 ? "neighbour" : "neighbours");
    }
}

// Sentence has already refused groups of fewer than two people, so "Both" and "Every" always have
// a real group behind them.
std::string Words::EnGroup() const {
    const Area& f = clue.first;
    std::string one, many;
    if (f.kind == Area::Jobs) {
        one = WordsFor(f.job).en;
        many = WordsFor(f.job).enPlural;
    } else {
        one = f.gender == Gender::Male ? "man" : "woman";
        many = f.gender == Gender::Male ? "men" : "women";
    }
    const char* adj = clue.innocents ? "innocent" : "criminal";
    int k = clue.k;
    switch (clue.rel) {
        case Rel::Odd:
        case Rel::Even:
            return fmt::format("The number of {} {} is {}", adj, many, clue.rel == Rel::Odd ? "odd" : "even");
        case Rel::Eq:
            if (k == 0) return fmt::format("No {} {}", one, Predicate(clue.innocents, true));
            // Must come before the general k == n test, which also holds for two. Two judges give
            // "Both judges are innocent", three give "Every judge is innocent".
            if (k == n && n == 2) return fmt::format("Both {} {}", many, Predicate(clue.innocents, false));
            if (k == n) return fmt::format("Every {} {}", one, Predicate(clue.innocents, true));
            [[fallthrough]];
        default:
            // One k governs both noun and verb: "At most 1 judge is a criminal", but "At most 2
            // judges are criminals".
            return fmt::format("{} {} {}", Quantity(clue), k == 1 ? one : many, Predicate(clue.innocents, k == 1));
    }
}

// Unlike a group, a place may hold a single card, so n can be 1 here.
std::string Words::EnPlace() const {
    std::string where = Where(*this, clue.first);
    int k = clue.k;
    switch (clue.rel) {
        case Rel::Odd:
        case Rel::Even:
            return fmt::format("The number of {} {} is {}", Noun(clue.innocents, 2), where,
                               clue.rel == Rel::Odd ? "odd" : "even");
        case Rel::Eq:
            if (k == 0) return fmt::format("There are no {} {}", Noun(clue.innocents, 2), where);
            if (k == n && n == 2) return fmt::format("Both people {} {}", where, Predicate(clue.innocents, false));
            // "Everyone" takes a singular verb. A place with one card matches neither this test
            // nor the one before it, and reads "Exactly 1 criminal is in row 2".
            if (k == n && n > 2) return fmt::format("Everyone {} {}", where, Predicate(clue.innocents, true));
            [[fallthrough]];
        default:
            return fmt::format("{} {} {} {}", Quantity(clue), Noun(clue.innocents, k), Be(k), where);
    }
}

// Uses neither k nor n. Comparable has limited the pairs that arrive, so the first area's kind
// settles the wording for both.
std::string Words::EnCompare() const {
    const Area& f = clue.first;
    const Area& s = *clue.second;
    bool more = clue.rel == Rel::More;
    std::string noun = Noun(clue.innocents, 2);
    const char* adj = clue.innocents ? "innocent" : "criminal";
    switch (f.kind) {
        case Area::Neighbours:
            return fmt::format("{} has {} {} neighbours {} {}", Name(f.a), more ? "more" : "as many", adj,
                               more ? "than" : "as", Name(s.a));
        case Area::Sex: {
            const char* x = f.gender == Gender::Male ? "men" : "women";
            const char* y = s.gender == Gender::Male ? "men" : "women";
            return fmt::format("{} {} {} {} {}", more ? "More" : "As many", x, more ? "than" : "as", y,
                               clue.innocents ? "are innocent" : "are criminals");
        }
        // Comparable requires both sides to belong to the same card, so naming it once is enough:
        // "More criminals above {S1-2} than below". Left and right work the same way.
        case Area::Above:
            return fmt::format("{} {} above {} {} below", more ? "More" : "As many", noun, Name(f.a),
                               more ? "than" : "as");
        case Area::Left:
            return fmt::format("{} {} to {}'s left {} right", more ? "More" : "As many", noun, Name(f.a),
                               more ? "than" : "as");
        case Area::Col:
            // The second column is given by its letter alone, which keeps the text short: "More
            // criminals in column A than in C".
            return fmt::format("{} {} in column {} {} in {}", more ? "More" : "As many", noun,
                               static_cast<char>('A' + f.index), more ? "than" : "as",
                               static_cast<char>('A' + s.index));
        // Rows are what remains for this case: "As many innocents in row 1 as in row 3".
        default:
            return fmt::format("{} {} {} {} {}", more ? "More" : "As many", noun, Where(*this, f), more ? "than" : "as",
                               Where(*this, s));
    }
}

}  // namespace levelsmith
