/*
 * Shows the towns by moving and scaling one node, and turns presses into selections. The camera's
 * x and its pose are the whole view state; each mover writes them and calls Apply. They have
 * separate tweens, so a slide and a pose change can overlap. A press passes the interface check,
 * then SelectAt emits one signal.
 */
#include "town/views/town_camera_manager.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/scene.h"
#include "town/views/town_view.h"

namespace game {

TownCameraManager::TownCameraManager(std::string name)
    : Node(std::move(name), engine::Fill()),
      _world(Add<engine::Node>("World", engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {1, 1}})) {
    SetTouchable(true);
    Apply();
}

void TownCameraManager::Apply() {
    _world.SetScale(_pose.size);
    // The slide is scaled with the world: at x 60 in the home pose (size 0.72, offset 0, 800) the
    // node stands at -60 * 100 * 0.72 = -4320, y 800.
    _world.SetPosition({_pose.offset.x - _cameraX * UnitsPerWorld * _pose.size, _pose.offset.y});
}

void TownCameraManager::UpdateCameraX(float x) {
    // A running slide would overwrite the new x on its next step.
    _moveX.Kill();
    _cameraX = x;
    Apply();
}

engine::Tween TownCameraManager::AnimateCameraX(float toX, float duration) {
    _moveX.Kill();
    _moveX = engine::tween::Float(
        *this, [this] { return _cameraX; },
        [this](float v) {
            _cameraX = v;
            Apply();
        },
        toX, duration);
    return _moveX;
}

void TownCameraManager::SetPose(const TownCameraPose& pose) {
    _displacement.Kill();
    _pose = pose;
    Apply();
}

engine::Tween TownCameraManager::AnimateDisplacement(const TownCameraPose& pose, float duration) {
    _displacement.Kill();
    // A copy of the start, because each step overwrites _pose. Halfway from home to active, y is
    // 635 and size 0.9.
    const TownCameraPose from = _pose;
    _displacement =
        engine::tween::Progress(*this, duration < 0 ? RefAnimDuration : duration, [this, from, pose](float t) {
            _pose.offset = from.offset + (pose.offset - from.offset) * t;
            _pose.size = from.size + (pose.size - from.size) * t;
            Apply();
        });
    return _displacement;
}

void TownCameraManager::SelectAt(engine::Vec2 world) {
    // Nearest first: a later sibling is drawn over an earlier one.
    std::vector<engine::Node*> tagged;
    // Parents are listed before their children, so the reverse walk below tries a lot before its
    // town. An inactive node drops its whole subtree.
    std::function<void(engine::Node&)> collect = [&](engine::Node& n) {
        if (!n.IsActiveInTree()) return;
        if (n.HasTag(TownTags::TownLot) || n.HasTag(TownTags::Building) || n.HasTag(TownTags::Town))
            tagged.push_back(&n);
        for (auto& c : n.Children()) collect(*c);
    };
    collect(_world);
    for (auto it = tagged.rbegin(); it != tagged.rend(); ++it) {
        engine::Node* n = *it;
        if (!n->GetWorldRect().Contains(world)) continue;
        if (n->HasTag(TownTags::TownLot)) {
            TownLotView* lot = TownLotView::GetFromCollider(n);
            // A disabled lot cannot be tapped: the town behind it is.
            if (lot && !lot->IsLotEnabled()) continue;
            SelectTownLotCallback.Emit(lot);
        } else if (n->HasTag(TownTags::Building)) {
            BuildingView* view = BuildingView::GetFromCollider(n);
            SelectBuildingCallback.Emit(view ? &view->GetBuilding() : nullptr);
        } else {
            SelectTownCallback.Emit(TownView::GetFromCollider(n));
        }
        return;
    }
    SelectNothingCallback.Emit();
}

bool TownCameraManager::IsMouseOverUI(engine::Vec2 screen) const {
    // Topmost first: whatever stands before the towns in that list is over them.
    for (engine::Node* hit : engine::input::RaycastAll(screen)) {
        // Climbs from the topmost hit; if this node is among its ancestors, the towns are on top.
        // The first hit decides.
        for (engine::Node* n = hit; n; n = n->GetParent())
            if (n == this) return false;
        return true;
    }
    return false;
}

void TownCameraManager::OnPointer(engine::PointerEvent& event) {
    if (event.kind != engine::PointerEvent::Kind::Down) return;
    // The press is consumed even when selection is off.
    event.handled = true;
    if (!_isSelectEnabled || IsMouseOverUI(event.screen)) return;
    engine::Scene* scene = GetScene();
    if (!scene) return;
    SelectAt(scene->GetCamera().ScreenToWorld(event.screen));
}

}  // namespace game
