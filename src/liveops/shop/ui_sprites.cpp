/*
 * Fills images with pictures the back end names, and moves parent nodes in two ways: one steps the
 * angle at each update, the other hands it to an endless tween.
 */
#include "liveops/shop/ui_sprites.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/ui/image.h"
#include "sdk/liveops_backend.h"

namespace game {

void UnnyObjectExtensions::LoadAndSetSprite(const sdk::backend::UnnyObject& asset, ui::Image* image) {
    if (asset.Empty() || !image) return;
    // Owned by the image: a screen closed before the picture comes drops the answer.
    engine::Ref<ui::Image> target(image);
    sdk::backend::Get().LoadAsset(asset.Name, *image, [target](const engine::Json* found) {
        if (!target || !found) return;
        const std::string name = (*found)["Sprite"].AsString();
        if (name.empty()) return;
        target->SetActive(true);
        target->SetSprite(engine::Sprite::Named(name));
    });
}

void UIRotation::Update(float dt) {
    engine::Node* parent = GetParent();
    if (!parent) return;
    // A speed of 0 leaves that axis unwritten, so an angle set elsewhere stays. At 90 degrees a
    // second and dt 0.5, 350 becomes 395 and wraps to 35.
    if (_euler.z != 0) parent->SetRotation(std::fmod(parent->GetRotation() + _euler.z * dt, 360.f));
    if (_euler.y != 0) parent->SetTurn(std::fmod(parent->GetTurn() + _euler.y * dt, 360.f));
}

void UIRotationPingPong::OnEnable() {
    engine::Node* parent = GetParent();
    if (!parent) return;
    float rest = std::fmod(parent->GetRotation(), 360.f);
    // fmod keeps the sign, so -30 becomes 330 here, and a swing of -30 then runs between 330 and
    // 300.
    if (rest < 0) rest += 360;
    parent->SetRotation(rest);
    _tween.Kill();
    _tween = engine::tween::Rotate(*parent, rest + _eulerZ, _time)
                 .Eased(engine::Ease::InOutSine)
                 .Loops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
