#pragma once
// Frame times for the playtest's figures, in bounded memory.
#include <cstdint>
#include <vector>

namespace casebook {

/// The times of many frames, tallied to the microsecond: what `stats` reports
/// (count, median, 99th percentile, longest) comes out as from the times
/// themselves, while a run of hundreds of levels between two `stats` costs a
/// fixed table rather than a number per frame. Times past the table (50 ms)
/// are kept one by one; there are few of them.
class FrameTimes {
public:
    void Add(float ms);
    long Count() const { return _count; }
    /// The time below which a share `q` (0..1) of the frames fall, in ms, as
    /// the `floor(q * count)`-th shortest (the last, at most); 0 when empty.
    double At(double q) const;
    double Longest() const;
    void Clear();

private:
    static constexpr int TableMicros = 50000;
    std::vector<uint32_t> _table;  // frames by whole microseconds, below the table's end
    std::vector<int64_t> _long;    // microseconds of the frames past it
    long _count = 0;
};

}  // namespace casebook
