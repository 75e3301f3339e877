#pragma once
// The wall clock, given by the engine so that a run can be hurried or set back.
#include <cstdint>
#include <memory>

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    /// Microseconds since 1970-01-01 00:00 UTC.
    virtual int64_t UtcMicros() = 0;
    /// The local zone's offset from UTC in seconds at that moment.
    virtual int64_t LocalOffsetSeconds() = 0;
};

/// The system clock.
std::unique_ptr<WallClock> MakeSystemClock();
/// A clock that starts at `utcMicros` and moves only with the frame loop's
/// virtual time plus explicit jumps (playtest, tests).
class ManualClock : public WallClock {
public:
    explicit ManualClock(int64_t utcMicros, int64_t offsetSeconds = 0) : _now(utcMicros), _offset(offsetSeconds) {}
    int64_t UtcMicros() override { return _now; }
    int64_t LocalOffsetSeconds() override { return _offset; }
    void Advance(double seconds) { _now += static_cast<int64_t>(seconds * 1e6); }
    void Set(int64_t utcMicros) { _now = utcMicros; }

private:
    int64_t _now, _offset;
};

namespace clock {
WallClock& Get();
/// Installs a clock; null puts the system clock back.
void Set(std::unique_ptr<WallClock> clock);
/// Local wall time in microseconds since 1970 (zone-less).
int64_t LocalMicros();
/// The manual clock if one is installed, else null.
ManualClock* GetManual();
/// Back to the system clock (tests).
void Reset();
}  // namespace clock

}  // namespace engine
