#include "engine/overlay_canvas.h"

#include <cmath>

#include "engine/scene.h"

namespace engine {

OverlayCanvas::OverlayCanvas(std::string name, int drawOrder) : Node(std::move(name), At({0, 0}, Canvas::Reference)) {
    SetDrawOrder(drawOrder);
}

void OverlayCanvas::Follow() {
    Scene* scene = scenes::Current();
    if (!scene) return;
    Canvas& canvas = scene->GetCanvas();
    const Matrix m = canvas.GetWorldMatrix();
    Vec2 scale = m.GetScale();
    Vec2 size = canvas.GetSize();
    Vec2 pivot = canvas.GetPivot();
    // Place our pivot where the canvas's pivot is in the world (our parent is
    // the persistent root, which sits at the origin unscaled).
    if (GetPivot() != pivot) SetPivot(pivot);
    Vec2 position = m.Apply({0, 0});
    if (GetPosition() != position) SetPosition(position);
    if (GetSizeDelta() != size) SetSizeDelta(size);
    if (GetScale() != scale) SetScale(scale);
    float rotation = std::atan2(m.b, m.a) * 180.f / math::Pi;
    if (GetRotation() != rotation) SetRotation(rotation);
}

}  // namespace engine
