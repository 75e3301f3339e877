#include "sdk/event_log.h"

#include "engine/files.h"

namespace sdk {

namespace {
std::function<void(std::string_view, const engine::Json&)>& Hook() {
    static std::function<void(std::string_view, const engine::Json&)> hook;
    return hook;
}
}  // namespace

EventLog::EventLog(std::string service)
    : _service(std::move(service)),
      _path("analytics/" + _service + ".jsonl"),
      _oldPath("analytics/" + _service + ".old.jsonl") {}

void EventLog::Append(const engine::Json& record) const {
    if (auto& hook = Hook()) hook(_service, record);
    auto& fs = engine::files::Get();
    std::string line = record.Dump();
    line += '\n';
    fs.MakeDirs("analytics");
    long long size = fs.Size(_path);
    if (size > 0 && size + static_cast<long long>(line.size()) > MaxBytes) {
        fs.Remove(_oldPath);
        if (!fs.Rename(_path, _oldPath)) fs.Remove(_path);
        size = fs.Size(_path);
    }
    // A line cut short by a full disk or a kill would take this record into
    // itself, and a reader would lose both: the record starts a line of its own.
    if (!_endChecked && size > 0) {
        std::string text;
        if (fs.Read(_path, text) && !text.empty() && text.back() != '\n') line.insert(line.begin(), '\n');
    }
    // Once a whole line is in, the file ends with one; a failed write may have left part of it.
    _endChecked = fs.Append(_path, line);
}

void EventLog::SetHook(std::function<void(std::string_view, const engine::Json&)> hook) { Hook() = std::move(hook); }

}  // namespace sdk
