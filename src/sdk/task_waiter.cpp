/*
 * Polls a condition from a coroutine, sleeping between checks.
 */
#include "sdk/task_waiter.h"

#include "engine/log.h"

namespace sdk::TaskWaiter {

engine::Routine WaitUntil(std::function<bool()> condition, int frequencyMs, int timeoutMs) {
    int elapsed = 0;
    while (!condition()) {
        co_await engine::Seconds{static_cast<float>(frequencyMs) / 1000.f, true};
        // Sums the requested sleeps, not measured time: 100 ms steps with a 250 ms timeout end at
        // 300.
        elapsed += frequencyMs;
        if (timeoutMs >= 1 && elapsed >= timeoutMs) {
            engine::log::Warning("WaitUntil timeout reached.");
            co_return;
        }
    }
}

}  // namespace sdk::TaskWaiter
