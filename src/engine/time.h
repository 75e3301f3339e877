#pragma once
// Frame time. Scaled time follows `SetTimeScale`; unscaled time does not.
// The frame step is clamped (to 1/3 s) so a long pause never leaps ahead.

namespace engine::time {

float DeltaTime();          ///< scaled seconds of this frame
float UnscaledDeltaTime();  ///< real seconds of this frame (clamped)
double Time();              ///< scaled seconds since start
double UnscaledTime();
long FrameCount();
float GetTimeScale();
void SetTimeScale(float scale);
/// Frames per second the loop aims at (default 60).
int GetTargetFrameRate();
void SetTargetFrameRate(int fps);
constexpr float MaxDeltaTime = 1.f / 3.f;

/// Used by the frame loop only.
void BeginFrame(float unscaledDelta);
/// Back to frame 0, scale 1, 60 fps (tests).
void Reset();

}  // namespace engine::time
