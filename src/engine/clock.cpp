/*
 * Holds one process-wide clock, built as the system clock on first use, and routes the functions
 * in namespace clock through it. The slot is replaced without locking.
 */
#include "engine/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

class SystemClock final : public WallClock {
public:
    int64_t UtcMicros() override {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }
    int64_t LocalOffsetSeconds() override {
        // The zone is asked only for its offset; all date arithmetic is zone-less.
        std::time_t now = static_cast<std::time_t>(UtcMicros() / 1000000);
        std::tm local{};
        // A failed conversion counts as offset zero, so local time then equals UTC.
        if (!localtime_r(&now, &local)) return 0;
        return local.tm_gmtoff;
    }
};

std::unique_ptr<WallClock>& Current() {
    static std::unique_ptr<WallClock> clock = MakeSystemClock();
    return clock;
}

}  // namespace

std::unique_ptr<WallClock> MakeSystemClock() { return std::make_unique<SystemClock>(); }

namespace clock {
WallClock& Get() { return *Current(); }
// Null becomes a fresh system clock, which keeps the slot filled for Get to dereference. The old
// clock is destroyed, so references from an earlier Get end here.
void Set(std::unique_ptr<WallClock> c) { Current() = c ? std::move(c) : MakeSystemClock(); }
int64_t LocalMicros() {
    WallClock& c = Get();
    return c.UtcMicros() + c.LocalOffsetSeconds() * 1000000;
}
ManualClock* GetManual() { return dynamic_cast<ManualClock*>(Current().get()); }
void Reset() { Current() = MakeSystemClock(); }
}  // namespace clock

}  // namespace engine
