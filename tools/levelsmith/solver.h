#pragma once
// Deduction as the player does it: only what is face up counts. The solver
// proves which closed cards are forced and measures how many clues the
// easiest proof at each moment must combine.
#include <optional>
#include <vector>

#include "levelsmith/clue.h"

namespace levelsmith {

/// A clue as the solver uses it: counts over fixed sets, maybe known false.
struct Constraint {
    Mask a = 0;
    Mask b = 0;
    Rel rel = Rel::Eq;
    int k = 0;
    bool innocents = false;
    bool negated = false;

    static Constraint From(const Board& board, const Cast& cast, const Clue& clue, bool liar);
    /// "There are k criminals on the board", as the criminal count shows it.
    static Constraint Total(Mask present, int criminals);
    Mask Cells() const { return a | b; }
    bool Holds(Mask criminals) const;
};

/// A level as far as deduction goes.
struct Puzzle {
    Board board;
    Cast cast;
    Mask startOpen = 0;
    std::vector<std::optional<Clue>> clues;  ///< by cell; empty for a card without a clue of its own
    bool showCount = true;
};

/// What the player knows at one moment.
struct View {
    Mask open = 0;
    Mask openCriminals = 0;
    std::vector<Constraint> clues;
};

/// One deduction: the cards it forces and how many clues it combined
/// (kAllClues when no three clues suffice and it takes all of them).
struct Step {
    int clues = 0;
    Mask criminals = 0;
    Mask innocents = 0;
    Mask Cards() const { return criminals | innocents; }
};
inline constexpr int kAllClues = 99;

/// The easiest deduction from `view`: the fewest clues (up to `maxClues`,
/// then all) that force some closed card, and every card forced by some
/// group of that size. When `must` is given, only groups holding that clue;
/// without `orAll`, nothing when no group of up to `maxClues` will do.
std::optional<Step> Easiest(const Board& board, const View& view, int maxClues, int must = -1, bool orAll = true);

/// The cards that all visible clues together force.
Step ForcedByAll(const Board& board, const View& view);

/// How a whole level plays when the player only ever opens forced cards.
struct Playthrough {
    bool fair = false;       ///< every card was forced in its turn
    bool consistent = true;  ///< no card was forced to the wrong role
    int hardest = 0;         ///< the most clues one step had to combine
    std::vector<Step> steps;
    Mask stuckOpen = 0;  ///< what was open when no card was forced
};

/// The view before any move: the cards open at start and their clues.
View StartView(const Puzzle& puzzle);
/// Opens cards in `view` as the game does: their roles and clues show.
void Reveal(const Puzzle& puzzle, View& view, Mask cards);
Playthrough Play(const Puzzle& puzzle);

}  // namespace levelsmith
