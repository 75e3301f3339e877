#pragma once
// Polling waits for the publisher's packages, as engine routines.
#include <functional>

#include "engine/routine.h"

namespace sdk::TaskWaiter {

/// Awaited inside a routine: checks `condition` now and then every
/// `frequencyMs` (unscaled time); gives up with the warning "WaitUntil timeout
/// reached." once `timeoutMs` (>= 1) has passed. A timeout below 1 never gives
/// up. Finishes normally either way: test the condition again if you need to know.
engine::Routine WaitUntil(std::function<bool()> condition, int frequencyMs, int timeoutMs);

}  // namespace sdk::TaskWaiter
