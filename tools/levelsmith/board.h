#pragma once
// The shape of a board and the sets of cells that clues talk about. A board
// has at most 5 rows and 4 columns, so a set of cells fits in 32 bits.
#include <cstdint>
#include <string>
#include <vector>

namespace levelsmith {

using Mask = uint32_t;

inline int Count(Mask m) { return __builtin_popcount(m); }
inline bool Has(Mask m, int cell) { return (m >> cell) & 1u; }
inline Mask Bit(int cell) { return Mask{1} << cell; }

enum class Gender { Male, Female };

/// Jobs that a portrait shows beyond doubt; clues name only these.
enum class Job {
    None,
    Police,
    Firefighter,
    Chef,
    Farmer,
    Pilot,
    Astronaut,
    Judge,
    Scientist,
    Artist,
    Singer,
    Student,
    Mechanic,
    Detective
};
inline constexpr int kJobCount = 14;

/// The member name of the game's occupation list, e.g. "Chef"; empty for None.
const char* JobName(Job job);
Job JobFromName(const std::string& name);

/// A rectangle of rows x columns with some cells left out (holes). Cell i is
/// row i / columns, column i % columns.
struct Board {
    int rows = 0;
    int cols = 0;
    Mask present = 0;  ///< cells that hold a card

    int Cell(int r, int c) const { return r * cols + c; }
    int Row(int cell) const { return cell / cols; }
    int Col(int cell) const { return cell % cols; }
    bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < cols && Has(present, Cell(r, c)); }
    int Size() const { return Count(present); }

    std::string Id(int cell) const;           ///< "S1-2"
    std::string Label(int cell) const;        ///< "C2"
    int FromId(const std::string& id) const;  ///< -1 when not a card of this board

    Mask RowMask(int r) const;
    Mask ColMask(int c) const;
    Mask Neighbours(int cell) const;  ///< the up to eight around it, diagonals included
    Mask Corners() const;             ///< the four corner cells of the rectangle that hold a card
    Mask Edge() const;                ///< cells on the rectangle's outer rows and columns
    Mask Above(int cell) const;
    Mask Below(int cell) const;
    Mask LeftOf(int cell) const;
    Mask RightOf(int cell) const;
    Mask Between(int a, int b) const;  ///< strictly between two cells of one row or column; 0 otherwise
    std::vector<int> Cells(Mask m) const;
};

/// Who is on each card: what the generator decides and the checker reads back.
struct Cast {
    Mask criminals = 0;
    Mask liars = 0;
    std::vector<Gender> gender;  ///< by cell
    std::vector<Job> job;        ///< by cell

    Mask JobMask(const Board& b, Job j) const;
    Mask GenderMask(const Board& b, Gender g) const;
};

}  // namespace levelsmith
