/*
 * Keeps one shared clock that BeginFrame moves forward and the getters read. A new scale shows in
 * the scaled step and time only from the next BeginFrame.
 */
#include "engine/time.h"

namespace engine::time {

namespace {
struct State {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double time = 0, unscaledTime = 0;
    long frames = 0;
    int fps = 60;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

float DeltaTime() { return S().delta; }
float UnscaledDeltaTime() { return S().unscaledDelta; }
double Time() { return S().time; }
double UnscaledTime() { return S().unscaledTime; }
long FrameCount() { return S().frames; }
float GetTimeScale() { return S().scale; }
// A negative scale becomes 0, so scaled time can stop but not run backward.
void SetTimeScale(float scale) { S().scale = scale < 0 ? 0 : scale; }
int GetTargetFrameRate() { return S().fps; }
void SetTargetFrameRate(int fps) { S().fps = fps > 0 ? fps : 60; }

// The test for a step not above zero also turns NaN into 0.
void BeginFrame(float unscaledDelta) {
    auto& s = S();
    // A negative or huge step (a paused or stalled process) never leaps ahead.
    if (!(unscaledDelta > 0)) unscaledDelta = 0;
    if (unscaledDelta > MaxDeltaTime) unscaledDelta = MaxDeltaTime;
    s.unscaledDelta = unscaledDelta;
    // A 2 s step at scale 0.5 adds 1/3 s unscaled and 1/6 s scaled.
    s.delta = unscaledDelta * s.scale;
    s.unscaledTime += unscaledDelta;
    s.time += s.delta;
    ++s.frames;
}

void Reset() { S() = State{}; }

}  // namespace engine::time
