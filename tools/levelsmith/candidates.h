#pragma once
// Every clue a card could say about a board, sorted into the kinds a
// designer thinks in, so a level can ask for variety.
#include <vector>

#include "levelsmith/clue.h"

namespace levelsmith {

/// The kinds of clue, in the order levels introduce them.
enum class Kind {
    Named,
    Pair,
    Row,
    Column,
    Neighbours,
    Side,
    Between,
    Bound,
    Corners,
    Edge,
    Job,
    Gender,
    Compare,
    Parity
};
inline constexpr int kKindCount = 14;
const char* KindName(Kind kind);
/// The kind of a clue, as a level counts variety.
Kind KindOf(const Clue& clue);
/// The kind that counting over this area belongs to.
Kind AreaKind(const Area& area);

/// All clues that are true on this board (false ones, when `liar`), of the
/// kinds allowed, that the card at `owner` could carry.
std::vector<Clue> Candidates(const Board& board, const Cast& cast, int owner, bool liar,
                             const std::vector<bool>& allowed);

}  // namespace levelsmith
