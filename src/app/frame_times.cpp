/*
 * Sorts frame times into a histogram of whole microseconds, with the long ones kept in a plain
 * list, and reads ranks back from both. Every listed time is at least as long as any tallied one,
 * so At walks the table first and falls through to the list, while Longest tries the list first.
 */
#include "app/frame_times.h"

#include <algorithm>
#include <cmath>

namespace casebook {

void FrameTimes::Add(float ms) {
    // A negative or NaN time counts as 0; 16.667 ms becomes 16667.
    const auto micros = static_cast<int64_t>(std::llround(std::max(0.0, static_cast<double>(ms)) * 1000));
    ++_count;
    if (micros >= TableMicros) {
        _long.push_back(micros);
        return;
    }
    if (_table.empty()) _table.resize((TableMicros + BlockMicros - 1) / BlockMicros);
    auto& block = _table[static_cast<size_t>(micros / BlockMicros)];
    if (!block) block = std::make_unique<Block>(Block{});
    ++(*block)[static_cast<size_t>(micros % BlockMicros)];
}

uint32_t FrameTimes::Tally(int64_t micros) const {
    const auto& block = _table[static_cast<size_t>(micros / BlockMicros)];
    return block ? (*block)[static_cast<size_t>(micros % BlockMicros)] : 0;
}

double FrameTimes::At(double q) const {
    if (_count == 0) return 0;
    const long rank = std::min(_count - 1, static_cast<long>(q * static_cast<double>(_count)));
    long seen = 0;
    for (size_t b = 0; b < _table.size(); ++b) {
        if (!_table[b]) continue;
        for (size_t i = 0; i < BlockMicros; ++i) {
            seen += (*_table[b])[i];
            if (seen > rank) return static_cast<double>(b * BlockMicros + i) / 1000;
        }
    }
    std::vector<int64_t> rest = _long;
    // By now seen counts the whole table, so with 98 tallied times and 2 listed, rank 99 is index
    // 1 here.
    const auto at = rest.begin() + (rank - seen);
    std::nth_element(rest.begin(), at, rest.end());
    return static_cast<double>(*at) / 1000;
}

double FrameTimes::Longest() const {
    if (!_long.empty()) return static_cast<double>(*std::max_element(_long.begin(), _long.end())) / 1000;
    for (int64_t us = static_cast<int64_t>(_table.size()) * BlockMicros; us-- > 0;)
        if (Tally(us)) return static_cast<double>(us) / 1000;
    return 0;
}

void FrameTimes::Clear() {
    _table.clear();
    _long.clear();
    _count = 0;
}

}  // namespace casebook
