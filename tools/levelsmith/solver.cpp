/*
 * Turns clues into counting constraints over sets of cards and works out which closed cards those
 * constraints force. Forced runs the depth-first Search over one group of constraints; Easiest
 * tries groups of one, two and three clues before falling back on all of them. Play starts from
 * StartView and alternates Easiest with Reveal until the board is open or nothing is forced. Sets
 * of cards are bit masks, and the View carries what is known from one move to the next.
 */
#include "levelsmith/solver.h"

namespace levelsmith {

// Without a second group `b` stays empty and counts as zero. A liar's clue is kept but negated:
// "exactly 2" then allows any count except 2.
Constraint Constraint::From(const Board& board, const Cast& cast, const Clue& clue, bool liar) {
    Constraint c;
    c.a = clue.first.Cells(board, cast);
    c.b = clue.second ? clue.second->Cells(board, cast) : 0;
    c.rel = clue.rel;
    c.k = clue.k;
    c.innocents = clue.innocents;
    c.negated = liar;
    return c;
}

// Relies on the default relation Eq and an empty `b`, so it reads "exactly this many criminals
// among all cards present".
Constraint Constraint::Total(Mask present, int criminals) {
    Constraint c;
    c.a = present;
    c.k = criminals;
    return c;
}

namespace {

struct Range {
    int lo, hi;
};

// Turns a range of criminals into a range of innocents when the clue counts those, so the bounds
// swap: 5 cards with 1 to 3 criminals have 2 to 4 innocents.
Range Span(Mask set, bool innocents, int crimLo, int crimHi) {
    if (!innocents) return {crimLo, crimHi};
    return {Count(set) - crimHi, Count(set) - crimLo};
}

/// Whether some values within the ranges could make the constraint hold. The
/// ranges of two overlapping sets are treated apart, so this may say yes too
/// often while cards are unknown; once all are known it is exact.
bool Possible(const Constraint& c, Range a, Range b) {
    bool point = a.lo == a.hi;
    switch (c.rel) {
        case Rel::Eq:
            // Negated, this fails only when the count is settled at k; a wider range has some
            // other value to offer.
            return c.negated ? !(point && a.lo == c.k) : (a.lo <= c.k && c.k <= a.hi);
        case Rel::AtLeast:
            return c.negated ? a.lo < c.k : a.hi >= c.k;
        case Rel::AtMost:
            return c.negated ? a.hi > c.k : a.lo <= c.k;
        case Rel::Odd:
        case Rel::Even: {
            // Negation flips the parity asked for. A range of two or more values holds both
            // parities, so only a settled count can fail.
            bool wantOdd = (c.rel == Rel::Odd) != c.negated;
            return !point || (a.lo % 2 == 1) == wantOdd;
        }
        case Rel::More:
            return c.negated ? a.lo <= b.hi : a.hi > b.lo;
        case Rel::Same:
            if (c.negated) return !(point && b.lo == b.hi && a.lo == b.lo);
            return a.lo <= b.hi && b.lo <= a.hi;
    }
    return false;
}

/// Depth-first search for one assignment of `vars` that satisfies every
/// constraint, with the cards outside `vars` as the view knows them.
class Search {
public:
    // Keeps a reference to `cs`, so that vector must outlive the search.
    Search(const std::vector<const Constraint*>& cs, Mask vars, Mask knownCriminals) : _cs(cs), _known(knownCriminals) {
        for (int i = 0; i < 32; ++i)
            if (Has(vars, i)) _order.push_back(i);
    }

    /// A solution (criminals among `vars`) with `fixedCrim` criminal and
    /// `fixedInn` innocent, or nothing.
    std::optional<Mask> Find(Mask fixedCrim, Mask fixedInn) {
        // The fixed cards are not assigned up front; Dfs skips the branch that contradicts them.
        // With no variables at all the result is an empty mask, which still means "solvable",
        // unlike nullopt.
        _fixedCrim = fixedCrim;
        _fixedInn = fixedInn;
        Mask unassigned = 0;
        for (int v : _order) unassigned |= Bit(v);
        if (!Fits(0, unassigned)) return std::nullopt;
        return Dfs(0, 0, unassigned);
    }

private:
    // Bounds each count from below by the criminals known so far and from above by adding the
    // unassigned cards: 1 known and 2 unassigned give 1 to 3. A card in neither mask counts as
    // innocent, so every closed card of the constraints must be among the variables.
    bool Fits(Mask crim, Mask unassigned) const {
        for (const Constraint* c : _cs) {
            Mask known = _known | crim;
            Range a = Span(c->a, c->innocents, Count(c->a & known), Count(c->a & known) + Count(c->a & unassigned));
            Range b = Span(c->b, c->innocents, Count(c->b & known), Count(c->b & known) + Count(c->b & unassigned));
            if (!Possible(*c, a, b)) return false;
        }
        return true;
    }

    std::optional<Mask> Dfs(size_t depth, Mask crim, Mask unassigned) {
        // Every card is assigned here, so the last Fits worked on exact counts and `crim` is a
        // true solution.
        if (depth == _order.size()) return crim;
        int v = _order[depth];
        Mask rest = unassigned & ~Bit(v);
        for (bool criminal : {false, true}) {
            if (criminal && Has(_fixedInn, v)) continue;
            if (!criminal && Has(_fixedCrim, v)) continue;
            Mask next = criminal ? crim | Bit(v) : crim;
            if (!Fits(next, rest)) continue;
            if (auto found = Dfs(depth + 1, next, rest)) return found;
        }
        return std::nullopt;
    }

    const std::vector<const Constraint*>& _cs;
    Mask _known;
    Mask _fixedCrim = 0, _fixedInn = 0;
    std::vector<int> _order;
};

/// The closed cards that a group of constraints forces.
Step Forced(const std::vector<const Constraint*>& cs, const View& view, Mask closed) {
    Mask vars = 0;
    for (const Constraint* c : cs) vars |= c->Cells();
    vars &= closed;
    Step step;
    Search search(cs, vars, view.openCriminals);
    auto first = search.Find(0, 0);
    if (!first) return step;  // the clues contradict each other: nothing can be trusted
    // Each solution shows one possible role for every variable, which saves searches. Only a role
    // not yet seen is searched for, and a card is forced when that search fails. With two closed
    // cards and exactly 1 criminal both roles turn up for both; with exactly 2, neither can be
    // innocent.
    Mask canCrim = *first, canInn = vars & ~*first;
    for (int v = 0; v < 32; ++v) {
        if (!Has(vars, v)) continue;
        if (!Has(canCrim, v))
            if (auto s = search.Find(Bit(v), 0)) canCrim |= *s, canInn |= vars & ~*s;
        if (!Has(canInn, v))
            if (auto s = search.Find(0, Bit(v))) canCrim |= *s, canInn |= vars & ~*s;
    }
    step.criminals = vars & ~canInn;
    step.innocents = vars & ~canCrim;
    return step;
}

void Merge(Step& into, const Step& s) {
    into.criminals |= s.criminals;
    into.innocents |= s.innocents;
}

}  // namespace

bool Constraint::Holds(Mask criminals) const {
    auto value = [&](Mask set) { return innocents ? Count(set & ~criminals) : Count(set & criminals); };
    int va = value(a), vb = value(b);
    // The values already count the right role and negation is applied afterwards, so both flags
    // are passed as false.
    bool holds = Possible(Constraint{a, b, rel, k, false, false}, {va, va}, {vb, vb});
    return holds != negated;
}

std::optional<Step> Easiest(const Board& board, const View& view, int maxClues, int must, bool orAll) {
    Mask closed = board.present & ~view.open;
    std::vector<int> live;
    for (int i = 0; i < static_cast<int>(view.clues.size()); ++i)
        if (view.clues[i].Cells() & closed) live.push_back(i);
    // `must` indexes view.clues, not `live`. A clue with no closed card left can force nothing.
    if (must >= 0 && !(view.clues[must].Cells() & closed)) return std::nullopt;
    auto cells = [&](int i) { return view.clues[i].Cells() & closed; };
    auto wanted = [&](std::initializer_list<int> group) {
        if (must < 0) return true;
        for (int g : group)
            if (g == must) return true;
        return false;
    };
    Step found;
    auto tryGroup = [&](std::initializer_list<int> group) {
        std::vector<const Constraint*> cs;
        for (int g : group) cs.push_back(&view.clues[g]);
        Merge(found, Forced(cs, view, closed));
    };
    size_t n = live.size();
    for (size_t i = 0; i < n; ++i)
        if (wanted({live[i]})) tryGroup({live[i]});
    // Returns only after every group of this size was tried, so the step gathers all their forced
    // cards.
    if (found.Cards()) return found.clues = 1, found;
    if (maxClues >= 2) {
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if ((cells(live[i]) & cells(live[j])) && wanted({live[i], live[j]})) tryGroup({live[i], live[j]});
        if (found.Cards()) return found.clues = 2, found;
    }
    if (maxClues >= 3) {
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                for (size_t l = j + 1; l < n; ++l) {
                    Mask x = cells(live[i]), y = cells(live[j]), z = cells(live[l]);
                    // Two links are enough to join three clues: if the first shares a closed card
                    // with the second and the second with the third, the first and third may be
                    // apart.
                    int links = ((x & y) != 0) + ((x & z) != 0) + ((y & z) != 0);
                    if (links >= 2 && wanted({live[i], live[j], live[l]})) tryGroup({live[i], live[j], live[l]});
                }
        if (found.Cards()) return found.clues = 3, found;
    }
    if (must >= 0 || !orAll) return std::nullopt;
    Step all = ForcedByAll(board, view);
    if (!all.Cards()) return std::nullopt;
    all.clues = kAllClues;
    return all;
}

Step ForcedByAll(const Board& board, const View& view) {
    std::vector<const Constraint*> cs;
    for (const Constraint& c : view.clues) cs.push_back(&c);
    return Forced(cs, view, board.present & ~view.open);
}

View StartView(const Puzzle& puzzle) {
    View view;
    if (puzzle.showCount) view.clues.push_back(Constraint::Total(puzzle.board.present, Count(puzzle.cast.criminals)));
    Reveal(puzzle, view, puzzle.startOpen);
    return view;
}

// Cards already open are dropped first, so opening one again does not add its clue twice.
void Reveal(const Puzzle& puzzle, View& view, Mask cards) {
    cards &= puzzle.board.present & ~view.open;
    view.open |= cards;
    view.openCriminals = view.open & puzzle.cast.criminals;
    // The last card to open always shows a stock line instead of its own
    // clue, and by then nothing is left to deduce anyway.
    if (view.open == puzzle.board.present) return;
    for (int cell : puzzle.board.Cells(cards))
        if (puzzle.clues[cell])
            view.clues.push_back(
                Constraint::From(puzzle.board, puzzle.cast, *puzzle.clues[cell], Has(puzzle.cast.liars, cell)));
}

Playthrough Play(const Puzzle& puzzle) {
    Playthrough out;
    View view = StartView(puzzle);
    while (view.open != puzzle.board.present) {
        // Each step holds at least one closed card, which Reveal then opens, so the loop ends.
        auto step = Easiest(puzzle.board, view, 3);
        if (!step) {
            out.stuckOpen = view.open;
            return out;
        }
        // A wrong role does not stop the play, but it keeps `fair` false at the end.
        if ((step->criminals & ~puzzle.cast.criminals) || (step->innocents & puzzle.cast.criminals))
            out.consistent = false;
        out.hardest = std::max(out.hardest, step->clues);
        out.steps.push_back(*step);
        Reveal(puzzle, view, step->Cards());
    }
    out.fair = out.consistent;
    return out;
}

}  // namespace levelsmith
