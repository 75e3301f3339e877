#pragma once
// The dated window of a live event (a battle pass, an event calendar): a
// switch and two bounds, as the designers and the remote tuning give them.
#include <optional>
#include <string>

#include "hub/foundation/date_time.h"

namespace game {

/// Bounds are "dd/MM/yyyy HH:mm:ss"; a bound that does not read makes the
/// event inactive rather than open-ended.
class EventWindow {
public:
    bool IsEnabled = false;
    std::string StartDateTimeStr, EndDateTimeStr;

    std::optional<DateTime> StartDateTime() const;
    std::optional<DateTime> EndDateTime() const;
    /// Enabled, both bounds read, and start <= the game's now <= end.
    bool IsEventActive() const;

protected:
    /// Copies the switch, and each bound whose text reads.
    void UpdateWindow(bool isEnabled, const std::string& start, const std::string& end);
};

}  // namespace game
