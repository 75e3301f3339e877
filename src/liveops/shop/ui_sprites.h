#pragma once
// Pictures named by the live-ops back end, and the two small motions the
// offer and shop screens put on their parts: a steady turn (rays behind a
// reward) and a rocking back and forth (a tilting badge).
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "sdk/model.h"

namespace game {

namespace UnnyObjectExtensions {
/// Asks the back end for the picture and puts it into `image` when it comes
/// (a later frame). A missing name or image does nothing; an image destroyed
/// meanwhile, or a name the back end does not know, leaves everything as it
/// was, so a part hidden in the view stays hidden until a picture arrives.
void LoadAndSetSprite(const sdk::backend::UnnyObject& asset, ui::Image* image);
}  // namespace UnnyObjectExtensions

/// Turns its parent steadily: degrees per second about the screen's axis (z)
/// and the vertical axis (y), whatever the frame rate.
class UIRotation : public engine::Node {
public:
    explicit UIRotation(engine::Vec3 euler) : Node("UIRotation"), _euler(euler) {}
    void Update(float dt) override;

private:
    engine::Vec3 _euler;
};

/// Rocks its parent from its pose when enabled to that pose plus `euler`
/// (degrees about z) and back, `time` seconds each way, for ever.
class UIRotationPingPong : public engine::Node {
public:
    explicit UIRotationPingPong(float eulerZ = -30, float time = 1)
        : Node("UIRotationPingPong"), _eulerZ(eulerZ), _time(time) {}
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }

private:
    float _eulerZ, _time;
    engine::Tween _tween;
};

}  // namespace game
