#pragma once
// The menu scene's town camera in 2.5D: it slides sideways from town to town
// (world x, 60 units a town), moves between three poses (home, town screen,
// completion close-up) and turns a tap on the towns into the selection of a
// lot, a building, a town or nothing.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"

namespace game {

class Building;
class TownLotView;
class TownView;

/// A pose of the orthographic town camera: where the towns' foot stands on
/// the screen (canvas units above the bottom middle) and how large they show.
struct TownCameraPose {
    engine::Vec2 offset;
    float size = 1;
};

/// Fills the screen behind the menu's interface and holds the towns (under
/// `World()`). A touch reaches it only where no interface lies over the
/// towns, so a tap on the interface selects nothing. Taps are picked by the
/// rectangles of nodes tagged "TownLot", "Building" and "Town", nearest
/// first; the callbacks receive the lot, the building or the town.
class TownCameraManager : public engine::Node {
public:
    static constexpr float UnitsPerWorld = 100;

    explicit TownCameraManager(std::string name = "TownCamera");

    /// The poses of the home screen, of the town screen and of the
    /// close-up on a completed town.
    const TownCameraPose& HomeRefTransform() const { return _homeRefTransform; }
    const TownCameraPose& ActiveRefTransform() const { return _activeRefTransform; }
    const TownCameraPose& CompleteRefTransform() const { return _completeRefTransform; }
    float RefAnimDuration = 0.25f;

    /// Where the towns hang; a town at world x stands at x * 100 canvas units.
    engine::Node& World() { return _world; }
    void SetSelectEnabled(bool value) { _isSelectEnabled = value; }
    bool IsSelectEnabled() const { return _isSelectEnabled; }
    float CameraX() const { return _cameraX; }
    void UpdateCameraX(float x);
    engine::Tween AnimateCameraX(float toX, float duration);
    /// Moves to the pose over `duration` (negative: `RefAnimDuration`).
    engine::Tween AnimateDisplacement(const TownCameraPose& pose, float duration = -1);
    void SetPose(const TownCameraPose& pose);
    const TownCameraPose& Pose() const { return _pose; }

    /// Whether interface other than the towns lies at that screen point, so
    /// that a touch there is the interface's, not the town's.
    bool IsMouseOverUI(engine::Vec2 screen) const;

    /// What a touch at that world point selects, as the camera would (for the
    /// tests and the playtest): a lot, a building, a town, or nothing.
    void SelectAt(engine::Vec2 world);

    engine::Signal<TownView*> SelectTownCallback;
    engine::Signal<TownLotView*> SelectTownLotCallback;
    engine::Signal<Building*> SelectBuildingCallback;
    engine::Signal<> SelectNothingCallback;

    void OnPointer(engine::PointerEvent& event) override;

private:
    void Apply();

    TownCameraPose _homeRefTransform{{0, 800}, 0.72f};
    TownCameraPose _activeRefTransform{{0, 470}, 1.08f};
    TownCameraPose _completeRefTransform{{0, 380}, 1.25f};
    engine::Node& _world;
    TownCameraPose _pose = _homeRefTransform;
    float _cameraX = 0;
    bool _isSelectEnabled = true;
    engine::Tween _moveX, _displacement;
};

}  // namespace game
