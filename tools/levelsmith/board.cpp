/*
 * Turns positions on a board into bit masks, one bit per cell, numbered row by row. The area
 * functions collect cells through Inside, which tests both the bounds and the present mask, so a
 * hole never gets into their results. Cast uses the same numbering to turn its per-cell lists into
 * masks that can be combined with the areas.
 */
#include "levelsmith/board.h"

#include <fmt/format.h>

namespace levelsmith {

namespace {
// Indexed by the value of Job, so the order must match the enum; a missing entry would leave a
// null pointer that JobFromName compares against.
constexpr const char* kJobNames[kJobCount] = {"",       "Police",    "Firefighter", "Chef",      "Farmer",
                                              "Pilot",  "Astronaut", "Judge",       "Scientist", "Artist",
                                              "Singer", "Student",   "Mechanic",    "Detective"};
}

const char* JobName(Job job) { return kJobNames[static_cast<int>(job)]; }

// The search skips entry 0, so an empty name ends as None, just like an unknown one.
Job JobFromName(const std::string& name) {
    for (int i = 1; i < kJobCount; ++i)
        if (name == kJobNames[i]) return static_cast<Job>(i);
    return Job::None;
}

std::string Board::Id(int cell) const { return fmt::format("S{}-{}", Row(cell), Col(cell)); }

// On a board of 4 columns, cell 6 is row 1, column 2: "C2" here, "S1-2" from Id.
std::string Board::Label(int cell) const {
    return fmt::format("{}{}", static_cast<char>('A' + Col(cell)), static_cast<char>('1' + Row(cell)));
}

int Board::FromId(const std::string& id) const {
    int r = -1, c = -1;
    if (std::sscanf(id.c_str(), "S%d-%d", &r, &c) != 2 || !Inside(r, c)) return -1;
    // The scan accepts trailing characters and leading zeros, such as "S1-2x" or "S01-2"; writing
    // the id again and comparing rejects them.
    if (id != fmt::format("S{}-{}", r, c)) return -1;
    return Cell(r, c);
}

Mask Board::RowMask(int r) const {
    Mask m = 0;
    for (int c = 0; c < cols; ++c)
        if (Inside(r, c)) m |= Bit(Cell(r, c));
    return m;
}

Mask Board::ColMask(int c) const {
    Mask m = 0;
    for (int r = 0; r < rows; ++r)
        if (Inside(r, c)) m |= Bit(Cell(r, c));
    return m;
}

Mask Board::Neighbours(int cell) const {
    Mask m = 0;
    int r0 = Row(cell), c0 = Col(cell);
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if ((dr || dc) && Inside(r0 + dr, c0 + dc)) m |= Bit(Cell(r0 + dr, c0 + dc));
    return m;
}

// On a board of one row or column the loops meet a corner twice, which setting a bit again does
// not change.
Mask Board::Corners() const {
    Mask m = 0;
    for (int r : {0, rows - 1})
        for (int c : {0, cols - 1})
            if (Inside(r, c)) m |= Bit(Cell(r, c));
    return m;
}

Mask Board::Edge() const { return (RowMask(0) | RowMask(rows - 1) | ColMask(0) | ColMask(cols - 1)) & present; }

// A hole does not end the walk: cards beyond it still count, here and in the three functions that
// follow.
Mask Board::Above(int cell) const {
    Mask m = 0;
    for (int r = 0; r < Row(cell); ++r)
        if (Inside(r, Col(cell))) m |= Bit(Cell(r, Col(cell)));
    return m;
}

Mask Board::Below(int cell) const {
    Mask m = 0;
    for (int r = Row(cell) + 1; r < rows; ++r)
        if (Inside(r, Col(cell))) m |= Bit(Cell(r, Col(cell)));
    return m;
}

Mask Board::LeftOf(int cell) const {
    Mask m = 0;
    for (int c = 0; c < Col(cell); ++c)
        if (Inside(Row(cell), c)) m |= Bit(Cell(Row(cell), c));
    return m;
}

Mask Board::RightOf(int cell) const {
    Mask m = 0;
    for (int c = Col(cell) + 1; c < cols; ++c)
        if (Inside(Row(cell), c)) m |= Bit(Cell(Row(cell), c));
    return m;
}

// The lower index is the left one in a row and the upper one in a column. With 4 columns, cells 0
// and 3 give cells 1 and 2; adjacent or equal cells give 0.
Mask Board::Between(int a, int b) const {
    if (Row(a) == Row(b)) return (RightOf(std::min(a, b)) & LeftOf(std::max(a, b)));
    if (Col(a) == Col(b)) return (Below(std::min(a, b)) & Above(std::max(a, b)));
    return 0;
}

std::vector<int> Board::Cells(Mask m) const {
    std::vector<int> out;
    for (int i = 0; i < rows * cols; ++i)
        if (Has(m, i)) out.push_back(i);
    return out;
}

Mask Cast::JobMask(const Board& b, Job j) const {
    Mask m = 0;
    for (int i : b.Cells(b.present))
        if (job[i] == j) m |= Bit(i);
    return m;
}

Mask Cast::GenderMask(const Board& b, Gender g) const {
    Mask m = 0;
    for (int i : b.Cells(b.present))
        if (gender[i] == g) m |= Bit(i);
    return m;
}

}  // namespace levelsmith
