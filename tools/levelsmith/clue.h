#pragma once
// A clue's logical form: how many criminals (or innocents) a set of cards
// holds, compared with a number, with parity, or with a second set. The same
// form is written into the card's "note" and is what the texts are made from.
#include <optional>
#include <string>

#include "levelsmith/board.h"

namespace levelsmith {

/// Which cards a clue counts. `a` and `b` are cells, `index` a row or column.
struct Area {
    enum Kind { Cell, Pair, Row, Col, Neighbours, Corners, Edge, Above, Below, Left, Right, Between, Jobs, Sex };
    Kind kind = Cell;
    int a = -1;
    int b = -1;
    int index = -1;
    Job job = Job::None;
    Gender gender = Gender::Male;

    Mask Cells(const Board& board, const Cast& cast) const;
    bool operator==(const Area&) const = default;
};

enum class Rel { Eq, AtLeast, AtMost, Odd, Even, More, Same };

/// "criminals in row(1) = 2", "innocents in neighbours(S1-1) >= 3",
/// "criminals in col(0) > criminals in col(2)". A liar's clue is the same
/// form, known to be false.
struct Clue {
    Area first;
    std::optional<Area> second;  ///< for More and Same
    Rel rel = Rel::Eq;
    int k = 0;
    bool innocents = false;  ///< counts innocents instead of criminals

    /// Whether the clue is true when `criminals` are the criminals.
    bool Holds(const Board& board, const Cast& cast, Mask criminals) const;
    /// The cards whose roles the clue depends on.
    Mask About(const Board& board, const Cast& cast) const;
    bool operator==(const Clue&) const = default;
};

/// The note text of a clue, prefixed "false: " for a liar's.
std::string WriteNote(const Board& board, const Clue& clue, bool liar);
/// Reads a note back; nothing when it is not one.
std::optional<Clue> ReadNote(const Board& board, const std::string& note, bool* liar);

}  // namespace levelsmith
