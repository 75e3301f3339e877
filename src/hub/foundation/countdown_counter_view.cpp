/*
 * Runs a time counter's refresh loop, its count between two values and the twitch of its icon,
 * while subclasses supply the drawing and the source. Setting a value and counting to one both end
 * the running count first, so an old count can't overwrite the new value.
 */
#include "hub/foundation/countdown_counter_view.h"

#include <cmath>

#include "engine/ui/button.h"
#include "hub/foundation/theme.h"

namespace game {

CountdownCounterView::CountdownCounterView(std::string name, const engine::Layout& layout, bool isAutoManage)
    : FadingNode(std::move(name), layout),
      _isAutoManage(isAutoManage),
      _button(Add<ui::Button>("Button", theme::Pill, engine::Fill())) {
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
}

void CountdownCounterView::OnEnable() {
    if (!_isAutoManage) return;
    _selfUpdate.Stop();
    _selfUpdate = engine::Start(*this, SelfUpdate());
}

void CountdownCounterView::OnDisable() { _selfUpdate.Stop(); }

// The loop has no end of its own: `OnDisable` stops it, and the next enable starts again with the
// wait for the source.
engine::Routine CountdownCounterView::SelfUpdate() {
    while (!IsSourceReady()) co_await engine::Seconds(0.1f);
    for (;;) {
        RefreshFromSource();
        co_await engine::Seconds(1.f);
    }
}

void CountdownCounterView::SetSeconds(int64_t seconds) {
    _valueTween.Kill();
    ShowSeconds(seconds);
}

engine::Tween CountdownCounterView::CountSeconds(int64_t seconds, float duration) {
    _valueTween.Kill();
    // The start is read once, here: counting from 100 to 40 shows 70 at t = 0.5.
    const double from = static_cast<double>(_currentValue), to = static_cast<double>(seconds);
    const float d = duration >= 0 ? duration : DefValueDuration;
    return _valueTween = engine::tween::Progress(*this, d, [this, from, to](float t) {
               ShowSeconds(static_cast<int64_t>(std::llround(from + (to - from) * t)));
           });
}

engine::Tween CountdownCounterView::AnimateTwitch() {
    // The last twitch ends before a new one starts, so two never scale the icon at once.
    _twitchTween.Kill(true);
    auto& icon = TwitchIcon();
    return _twitchTween = engine::Sequence(*this)
                              .Append(engine::tween::Scale(icon, TwitchScale, TwitchDuration))
                              .Append(engine::tween::Scale(icon, 1, TwitchDuration).Eased(engine::Ease::InSine));
}

}  // namespace game
