#pragma once
// Makes a level from a seed: a board, who is who, and clues chosen one at a
// time so that the player can always deduce the next card.
#include <cstdint>
#include <optional>
#include <vector>

#include "levelsmith/candidates.h"
#include "levelsmith/solver.h"

namespace levelsmith {

/// What a level should be like.
struct Plan {
    uint64_t seed = 1;
    int rows = 3;
    int cols = 3;
    int holes = 0;
    int target = 1;  ///< clues the hardest step must combine: 1, 2 or 3
    std::vector<bool> kinds = std::vector<bool>(kKindCount, true);
    int liars = 0;
    int jobs = 0;  ///< how many jobs appear, each on two or three cards
    bool showCount = true;
    bool limitNamed = false;  ///< "X is innocent" at most a fifth of the clues
    int maxTextLength = 46;   ///< English, names counted as five letters; Spanish may take 10 more
};

/// A made level: the puzzle and how it plays.
struct Made {
    Puzzle puzzle;
    Playthrough play;
    Mask clueless = 0;  ///< cards that carry no clue of their own
};

std::optional<Made> Generate(const Plan& plan, int attempts = 60);

/// Whether a clue has plain words in both languages and fits a card.
bool Speakable(const Board& board, const Cast& cast, const Clue& clue, int maxLength);

}  // namespace levelsmith
