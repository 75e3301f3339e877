#pragma once
// Which error the log took last: a caller takes a mark before and after it
// runs something to learn whether that logged an error, and which.
#include <cstdint>
#include <string>

namespace engine::log {

/// The last error line and the number of errors logged in this run up to it
/// (not reset by `TakeErrorCount`, so `playtest stats` is left alone).
struct ErrorMark {
    uint64_t serial = 0;
    std::string line;
};
ErrorMark LastError();

}  // namespace engine::log
