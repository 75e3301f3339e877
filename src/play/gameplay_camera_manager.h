#pragma once
// The board camera: pan with one finger, pinch to zoom, kept inside bounds
// that the level-play controller sets for each level.
#include <algorithm>

#include "engine/math.h"
#include "engine/tween.h"

namespace engine {
class Camera;
}

namespace board {
class Level;
class LevelArranger;
}  // namespace board

namespace play {

/// Moves the scene's camera. Pan speed grows with the camera size so the
/// board follows the finger at every zoom.
class GameplayCameraManager {
public:
    explicit GameplayCameraManager(engine::Camera& camera) : _camera(camera) {}
    engine::Camera& Camera() { return _camera; }
    void SetPanLevelBoundary(engine::Vec2 a, engine::Vec2 b);
    /// Bounds the pan to `level` framed by `arranger` at camera size
    /// `orthoSize`: around the framed centre, by as much as the level
    /// overflows the view on each axis, plus `extra` all round.
    void FitPanToLevel(const board::LevelArranger& arranger, const board::Level& level, float orthoSize, float extra);
    engine::Vec2 MinPanBoundary() const { return _min; }
    engine::Vec2 MaxPanBoundary() const { return _max; }
    /// Screen pixels since the last frame (Y up, as touches report).
    void Pan(engine::Vec2 deltaPixels);
    /// False (nothing changes) when zoom is off. The camera stays within the
    /// zoom range (see FitZoomRange).
    bool Zoom(float delta);
    /// Widens the zoom range of MinOrthoSize to MaxOrthoSize to take in the
    /// camera size the board is framed at, so that a small board, framed
    /// closer than MinOrthoSize, is not thrown back to it at the first pinch.
    void FitZoomRange(float framedOrthoSize);
    float ZoomMin() const { return std::min(MinOrthoSize, _framed); }
    float ZoomMax() const { return std::max(MaxOrthoSize, _framed); }
    void ClampPositionToBoundary();
    engine::Tween AnimatePan(engine::Vec2 target, float duration = -1);

    bool IsPanEnabled = true, IsZoomEnabled = true;
    float PanMinMultiplier = 0.01f, PanMaxMultiplier = 0.03f, ZoomMultiplier = 0.03f;
    float MinOrthoSize = 10, MaxOrthoSize = 30;
    float AnimPanSpeed = 25, MinAnimPanDuration = 0.1f, MaxAnimPanDuration = 1.2f;

private:
    engine::Camera& _camera;
    engine::Vec2 _min{}, _max{};
    float _framed = MinOrthoSize;  ///< the camera size the board is framed at
};

/// The arranger with the screen's shape, as the board is framed on it.
board::LevelArranger ArrangerForScreen(const board::LevelArranger& arranger);

}  // namespace play
