/*
 * Parses the stored bound texts anew on each query and tests the game clock against them; no
 * parsed date is kept, so a changed text counts from the next call.
 */
#include "menu/event_window.h"

#include "hub/foundation/date_time_extension.h"

namespace game {

namespace DTE = DateTimeExtension;

namespace {
std::optional<DateTime> ReadDateTime(const std::string& text) {
    DateTime out;
    if (!DTE::TryParseExact(text, DTE::DateTimeFormat, out)) return std::nullopt;
    return out;
}
}  // namespace

std::optional<DateTime> EventWindow::StartDateTime() const { return ReadDateTime(StartDateTimeStr); }
std::optional<DateTime> EventWindow::EndDateTime() const { return ReadDateTime(EndDateTimeStr); }

bool EventWindow::IsEventActive() const {
    if (!IsEnabled) return false;
    auto start = StartDateTime(), end = EndDateTime();
    if (!start || !end) return false;
    auto now = DTE::GetGameNow();
    return *start <= now && now <= *end;
}

void EventWindow::UpdateWindow(bool isEnabled, const std::string& start, const std::string& end) {
    IsEnabled = isEnabled;
    // Each bound is judged alone: an unreadable text leaves the earlier one standing, while the
    // other bound may still change.
    if (ReadDateTime(start)) StartDateTimeStr = start;
    if (ReadDateTime(end)) EndDateTimeStr = end;
}

}  // namespace game
