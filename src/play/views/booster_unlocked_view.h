#pragma once
// The full-screen card that introduces a booster the player has just unlocked.
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace play {

/// Fades in, and after a short delay a tap hides it: the hide-start callback
/// runs at the tap, the hide-end callback when it has faded out.
class BoosterUnlockedView : public engine::Node {
public:
    BoosterUnlockedView(std::string name, std::string icon, std::string title, std::string text);
    engine::Tween AnimateShow(std::function<void()> onHideEnd, float duration, std::function<void()> onHideStart);
    engine::Tween AnimateHide(float duration);
    void ImmediateHide();
    bool IsShow() const { return _isShow; }
    ui::Image& IconImage() { return _icon; }
    void OnPointer(engine::PointerEvent& event) override;
    float HideableDelay = 2;
    /// How bright the "Tap to continue" cue stands while the card still takes no tap.
    static constexpr float WaitingCueOpacity = 0.7f;

private:
    ui::Image& _shade;
    engine::Node& _content;
    ui::Image& _icon;
    ui::Label& _tap;
    std::function<void()> _onHideStart, _onHideEnd;
    bool _isHideable = false, _isShow = false;
    engine::Tween _tween;
};

}  // namespace play
