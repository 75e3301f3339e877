#pragma once
// Checks a level file the way a careful designer would: every clue true (a
// liar's false), its words made from its logical form, its answer naming the
// cards it is about, and the level solvable by deduction at its difficulty.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levelsmith/candidates.h"
#include "levelsmith/level_doc.h"

namespace levelsmith {

using Texts = std::map<std::string, std::string>;

struct CheckResult {
    std::vector<std::string> problems;
    std::optional<Puzzle> puzzle;  ///< the level as read, when its cards could be read
    Playthrough play;
    std::vector<int> kinds = std::vector<int>(kKindCount, 0);  ///< clues of each kind
    int clues = 0;
    int namedInnocent = 0;  ///< clues of the form "X is innocent"
    bool ok() const { return problems.empty(); }
};

/// Clues the hardest step of a level of this difficulty must combine; 0 for
/// a name that is not a difficulty.
int ExpectedClues(const std::string& difficulty);

/// Reads the board, cast and clues back from a level file's cards.
std::optional<Puzzle> ReadPuzzle(const ReadLevel& level, std::vector<std::string>& problems);

/// Checks one level file. Texts that are given are checked too: each clue's
/// key must hold its English and Spanish words.
CheckResult CheckLevel(const std::string& json, const Texts* en = nullptr, const Texts* es = nullptr);

}  // namespace levelsmith
