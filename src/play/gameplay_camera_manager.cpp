/*
 * Keeps a pan rectangle and a zoom range, and fits the camera's moves to them. FitPanToLevel and
 * FitZoomRange set the limits for a framed level; Pan and Zoom then clamp to them. Zoom and
 * AnimatePan do not apply the pan rectangle, which ClampPositionToBoundary does on request.
 */
#include "play/gameplay_camera_manager.h"

#include <algorithm>
#include <cmath>

#include "board/level.h"
#include "board/level_arranger.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace play {

void GameplayCameraManager::SetPanLevelBoundary(engine::Vec2 a, engine::Vec2 b) {
    // The corners may come in any order; std::clamp needs the minimum no greater than the maximum.
    _min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    _max = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

void GameplayCameraManager::FitPanToLevel(const board::LevelArranger& arranger, const board::Level& level,
                                          float orthoSize, float extra) {
    float viewW = 0, viewH = 0;
    arranger.GetWorldSize(orthoSize, viewW, viewH);
    const engine::Vec2 size = level.GetLevelSize(), centre = level.GetLevelCenterPos();
    const engine::Vec2 base{centre.x, arranger.GetCenterTranslateY(orthoSize) - centre.y};
    // A level 20 wide in a view 14 wide with extra 6 gives 3 + 6 = 9 each way. A level that fits
    // the view gets just the extra.
    const float hx = std::max(size.x - viewW, 0.f) * 0.5f + extra;
    const float hy = std::max(size.y - viewH, 0.f) * 0.5f + extra;
    SetPanLevelBoundary({base.x - hx, base.y - hy}, {base.x + hx, base.y + hy});
}

board::LevelArranger ArrangerForScreen(const board::LevelArranger& arrangerIn) {
    board::LevelArranger arranger = arrangerIn;
    const engine::Vec2 screen = engine::input::ScreenSize();
    // With no screen size yet, the arranger keeps its own aspect ratio rather than dividing by
    // zero.
    if (screen.x > 0 && screen.y > 0) arranger.AspectRatio = screen.x / screen.y;
    return arranger;
}

void GameplayCameraManager::Pan(engine::Vec2 delta) {
    if (!IsPanEnabled) return;
    // With the default fields, size 20 lies halfway between 10 and 30, so a pixel moves the camera
    // 0.02. The clamp matters because a framed size may lie outside that range.
    const float t = std::clamp((_camera.GetOrthoSize() - MinOrthoSize) / (MaxOrthoSize - MinOrthoSize), 0.f, 1.f);
    const float k = PanMinMultiplier + (PanMaxMultiplier - PanMinMultiplier) * t;
    // The board follows the finger: the camera moves the other way.
    engine::Vec2 p = _camera.GetPosition();
    p.x = std::clamp(p.x - delta.x * k, _min.x, _max.x);
    p.y = std::clamp(p.y - delta.y * k, _min.y, _max.y);
    _camera.SetPosition(p);
}

bool GameplayCameraManager::Zoom(float delta) {
    if (!IsZoomEnabled) return false;
    // A positive delta enlarges the view, which zooms out.
    _camera.SetOrthoSize(std::clamp(_camera.GetOrthoSize() + ZoomMultiplier * delta, ZoomMin(), ZoomMax()));
    return true;
}

void GameplayCameraManager::FitZoomRange(float framedOrthoSize) { _framed = framedOrthoSize; }

void GameplayCameraManager::ClampPositionToBoundary() {
    engine::Vec2 p = _camera.GetPosition();
    _camera.SetPosition({std::clamp(p.x, _min.x, _max.x), std::clamp(p.y, _min.y, _max.y)});
}

engine::Tween GameplayCameraManager::AnimatePan(engine::Vec2 target, float duration) {
    if (duration < 0) {
        const engine::Vec2 d = target - _camera.GetPosition();
        // At the default speed 5 units take 0.2 s, while 50 units would take 2 s and are cut to
        // 1.2 s.
        duration = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / AnimPanSpeed, MinAnimPanDuration, MaxAnimPanDuration);
    }
    return engine::tween::LocalMove(_camera, target, duration);
}

}  // namespace play
