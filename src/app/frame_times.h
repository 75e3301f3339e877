#pragma once
// Frame times for the playtest's figures, in bounded memory.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace casebook {

/// The times of many frames, tallied to the microsecond: what `stats` reports
/// (count, median, 99th percentile, longest) comes out as from the times
/// themselves, while a run of hundreds of levels between two `stats` costs a
/// fixed table rather than a number per frame. Times past the table (50 ms)
/// are kept one by one; there are few of them. The table is made a block at a
/// time, as frames land in it: the memory figures the driver reports count
/// the driver too, and a run's frames fall within a few milliseconds.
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
    static constexpr int BlockMicros = 1024;
    using Block = std::array<uint32_t, BlockMicros>;
    /// Frames by whole microseconds, below the table's end, a block of
    /// microseconds each; a block no frame fell in is null.
    std::vector<std::unique_ptr<Block>> _table;
    uint32_t Tally(int64_t micros) const;
    std::vector<int64_t> _long;  // microseconds of the frames past it
    long _count = 0;
};

}  // namespace casebook
