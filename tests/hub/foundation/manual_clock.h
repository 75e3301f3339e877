#pragma once
// A manual wall clock for tests: installed at a given moment (the local zone
// is UTC), moved only by the test and by the frame loop's virtual time.
#include <memory>

#include "engine/clock.h"
#include "hub/foundation/date_time.h"

namespace testclock {

/// Installs a manual clock at `now` and hands it back; the engine owns it.
inline engine::ManualClock* Install(const game::DateTime& now) {
    auto manual = std::make_unique<engine::ManualClock>(now.Millis1970() * 1000, 0);
    engine::ManualClock* clock = manual.get();
    engine::clock::Set(std::move(manual));
    return clock;
}

}  // namespace testclock
