/*
 * Lists the clues one card could carry by walking over the areas of a board and trying a set of
 * statements about each. Candidates picks the areas, Maker's Counts and Compare phrase the
 * statements, and Add is the one gate into the result. It drops clues of kinds not allowed, and
 * those whose truth does not fit the speaker: a liar keeps the false ones, anyone else the true
 * ones. The callers of Add can therefore offer statements freely without checking them first.
 */
#include "levelsmith/candidates.h"

namespace levelsmith {

namespace {

// Indexed by the value of Kind, so the order must match the enum.
constexpr const char* kKindNames[kKindCount] = {"named", "pair",    "row",     "column",  "neighbours",
                                                "side",  "between", "bound",   "corners", "edge",
                                                "job",   "gender",  "compare", "parity"};

// Holds references to the arguments of Candidates, so it must not outlive that call.
struct Maker {
    const Board& board;
    const Cast& cast;
    bool liar;
    const std::vector<bool>& allowed;
    std::vector<Clue> out;

    // The index is not checked: the list needs an entry for each of the kKindCount kinds.
    bool Allowed(Kind k) const { return allowed[static_cast<int>(k)]; }

    void Add(const Clue& clue) {
        // "At least one between A and B" needs both ideas explained first.
        if (!Allowed(KindOf(clue)) || !Allowed(AreaKind(clue.first))) return;
        // A comparison of a row with another area needs three permissions: Compare, Row and the
        // kind of that other area.
        if (clue.second && !Allowed(AreaKind(*clue.second))) return;
        // Holds equal to liar means a true clue for a liar or a false one for an honest card; both
        // are dropped.
        if (clue.Holds(board, cast, cast.criminals) == liar) return;
        out.push_back(clue);
    }

    /// Counting clues about one area: exact counts of either side, bounds
    /// and parity, true and false alike (Add keeps the right ones).
    void Counts(const Area& area) {
        int n = Count(area.Cells(board, cast));
        // An area without cards, such as the cells above the top row, yields no clues.
        if (n == 0) return;
        // Innocents are counted only exactly: "at least 2 innocents" and
        // "an even number of innocents" read like riddles.
        for (int k = 0; k <= n; ++k) {
            // Take 4 cards with 2 criminals and all kinds allowed. An honest card keeps 2
            // criminals, 2 innocents, at least 1, at least 2, at most 2, at most 3 and even; a
            // liar keeps the other nine of the sixteen offered.
            Add(Clue{area, std::nullopt, Rel::Eq, k, false});
            if (k > 0 && k < n && n <= 5) Add(Clue{area, std::nullopt, Rel::Eq, k, true});
            // Bounds on big numbers read like trivia: keep them small.
            if (k > 0 && k < n && k <= 3) {
                // With k strictly between 0 and n, bounds that always hold, like at least 0, or
                // that repeat an exact count, like at least n, never come up.
                Add(Clue{area, std::nullopt, Rel::AtLeast, k, false});
                Add(Clue{area, std::nullopt, Rel::AtMost, k, false});
            }
        }
        // For a single card, odd and even would only repeat the counts 1 and 0.
        if (n >= 2) {
            Add(Clue{area, std::nullopt, Rel::Odd, 0, false});
            Add(Clue{area, std::nullopt, Rel::Even, 0, false});
        }
    }

    void Compare(const Area& x, const Area& y) {
        if (!Count(x.Cells(board, cast)) || !Count(y.Cells(board, cast))) return;
        for (bool inn : {false, true}) {
            // More depends on the order of the areas, so it is tried both ways; Same does not.
            Add(Clue{x, y, Rel::More, 0, inn});
            Add(Clue{y, x, Rel::More, 0, inn});
            Add(Clue{x, y, Rel::Same, 0, inn});
        }
    }
};

}  // namespace

const char* KindName(Kind kind) { return kKindNames[static_cast<int>(kind)]; }

Kind AreaKind(const Area& area) {
    switch (area.kind) {
        case Area::Cell:
            return Kind::Named;
        case Area::Pair:
            return Kind::Pair;
        case Area::Row:
            return Kind::Row;
        case Area::Col:
            return Kind::Column;
        case Area::Neighbours:
            return Kind::Neighbours;
        case Area::Above:
        case Area::Below:
        case Area::Left:
        case Area::Right:
            return Kind::Side;
        case Area::Between:
            return Kind::Between;
        case Area::Corners:
            return Kind::Corners;
        case Area::Edge:
            return Kind::Edge;
        case Area::Jobs:
            return Kind::Job;
        case Area::Sex:
            return Kind::Gender;
    }
    // Reached only by a value that has no case above.
    return Kind::Named;
}

// The order of the tests decides the kind: a comparison of two rows is Compare, "at least 1" in a
// row is Bound, and only an exact count falls through to Row. Pairs stay Pair under every
// relation, unless compared.
Kind KindOf(const Clue& clue) {
    if (clue.second) return Kind::Compare;
    if (clue.rel == Rel::Odd || clue.rel == Rel::Even) return clue.first.kind == Area::Pair ? Kind::Pair : Kind::Parity;
    if (clue.rel == Rel::AtLeast || clue.rel == Rel::AtMost)
        return clue.first.kind == Area::Pair ? Kind::Pair : Kind::Bound;
    return AreaKind(clue.first);
}

std::vector<Clue> Candidates(const Board& board, const Cast& cast, int owner, bool liar,
                             const std::vector<bool>& allowed) {
    Maker m{board, cast, liar, allowed, {}};
    std::vector<int> cells = board.Cells(board.present);
    for (int x : cells) {
        if (x == owner) continue;
        // Picks the one count that passes Add: for a criminal an honest card says 1 and a liar 0,
        // for an innocent the reverse.
        m.Add(Clue{Area{Area::Cell, x}, std::nullopt, Rel::Eq, Has(cast.criminals, x) != liar ? 1 : 0, false});
        for (int y : cells) {
            // Taking only y above x gives each pair once. The owner is left out of named cards and
            // pairs, but the larger areas below may include it.
            if (y <= x || y == owner) continue;
            Area pair{Area::Pair, x, y};
            for (int k = 0; k <= 2; ++k) m.Add(Clue{pair, std::nullopt, Rel::Eq, k, false});
            m.Add(Clue{pair, std::nullopt, Rel::AtLeast, 1, false});
            // Even means that both are alike; odd would only repeat the exact count of 1.
            m.Add(Clue{pair, std::nullopt, Rel::Even, 0, false});
        }
    }
    for (int r = 0; r < board.rows; ++r) m.Counts(Area{Area::Row, -1, -1, r});
    for (int c = 0; c < board.cols; ++c) m.Counts(Area{Area::Col, -1, -1, c});
    for (int r = 0; r < board.rows; ++r)
        for (int q = r + 1; q < board.rows; ++q) m.Compare(Area{Area::Row, -1, -1, r}, Area{Area::Row, -1, -1, q});
    for (int c = 0; c < board.cols; ++c)
        for (int q = c + 1; q < board.cols; ++q) m.Compare(Area{Area::Col, -1, -1, c}, Area{Area::Col, -1, -1, q});
    m.Counts(Area{Area::Corners});
    m.Counts(Area{Area::Edge});
    for (int x : cells) {
        m.Counts(Area{Area::Neighbours, x});
        for (auto kind : {Area::Above, Area::Below, Area::Left, Area::Right}) m.Counts(Area{kind, x});
        m.Compare(Area{Area::Above, x}, Area{Area::Below, x});
        m.Compare(Area{Area::Left, x}, Area{Area::Right, x});
        for (int y : cells) {
            if (y <= x) continue;
            // Zero when the two cells share no line or have no card between them.
            if (board.Between(x, y)) m.Counts(Area{Area::Between, x, y});
            // Neighbourhoods are compared only when they share a card. In a row of 4 columns,
            // cells 0 and 3 never do.
            if (board.Neighbours(x) & board.Neighbours(y))
                m.Compare(Area{Area::Neighbours, x}, Area{Area::Neighbours, y});
        }
    }
    for (int j = 1; j < kJobCount; ++j)
        if (Count(cast.JobMask(board, static_cast<Job>(j))) >= 2) {
            Area area{Area::Jobs};
            area.job = static_cast<Job>(j);
            m.Counts(area);
        }
    // The first area keeps the default gender of Area, so the men's clues rely on that default
    // being Male.
    Area men{Area::Sex}, women{Area::Sex};
    women.gender = Gender::Female;
    m.Counts(men);
    m.Counts(women);
    m.Compare(women, men);
    return m.out;
}

}  // namespace levelsmith
