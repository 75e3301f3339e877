#pragma once
// Where the local outside services put what they are asked: one JSON object a
// line in analytics/<service>.jsonl of the data folder. Nothing leaves the
// machine. The file is bounded: once it would pass `MaxBytes` it becomes
// <service>.old.jsonl (replacing the older one) and a new file starts.
#include <functional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace sdk {

/// One service's record file. Cheap to construct; writes go through engine::files.
/// A failed write is dropped without a message: a record is never worth a crash
/// or a log flood. A line left cut short (a full disk, a kill) stays as it is and
/// the next record starts a new line, so each record is a line a reader can parse.
class EventLog {
public:
    explicit EventLog(std::string service);
    /// Appends the record as one compact line (and shows it to the hook, if any).
    void Append(const engine::Json& record) const;
    const std::string& Path() const { return _path; }
    const std::string& Service() const { return _service; }

    static constexpr long long MaxBytes = 256 * 1024;

    /// Lets tests see every record of every service, in order. Empty to stop.
    static void SetHook(std::function<void(std::string_view service, const engine::Json& record)> hook);

private:
    std::string _service, _path, _oldPath;
    /// The file is known to end with a whole line: set by a write that worked.
    mutable bool _endChecked = false;
};

}  // namespace sdk
