/*
 * Shows the seconds its source reports and repeats the reading by a one-second tween. Setting a
 * source and showing the label both refresh first and then start the tween; hiding the label,
 * clearing the source or losing the owner kills it.
 */
#include "hub/foundation/countdown_label.h"

#include "hub/foundation/int_extension.h"

namespace game {

CountdownLabel::CountdownLabel(std::string name, const engine::TextStyle& style, const engine::Layout& layout)
    : Label(std::move(name), style, layout) {}

void CountdownLabel::SetSource(const engine::Object& owner, std::function<int64_t()> secondsLeft, Format format) {
    _owner = owner.GetLife();
    // Must be read before the move on the next line, which leaves `secondsLeft` unspecified.
    _hasSource = static_cast<bool>(secondsLeft);
    _secondsLeft = std::move(secondsLeft);
    _format = format ? std::move(format) : Format([](int64_t s) { return IntExtension::FormatTime(s); });
    Refresh();
    if (IsActiveInTree()) StartTick();
}

void CountdownLabel::ClearSource() {
    _tick.Kill();
    _owner.reset();
    _hasSource = false;
    _secondsLeft = {};
}

void CountdownLabel::Refresh() {
    auto owner = _owner.lock();
    if (!_hasSource || !owner || !owner->object) {
        // The owner is gone: nothing more to read.
        _tick.Kill();
        return;
    }
    const int64_t seconds = _secondsLeft();
    SetText(_format(seconds));
    if (seconds <= 0) Expired.Emit();
}

void CountdownLabel::StartTick() {
    _tick.Kill();
    // The refresh that runs just before may raise `Expired`; a handler that calls `ClearSource`
    // leaves no source, and then no tick starts.
    if (!_hasSource) return;
    // Unscaled: a paused game (a slowed or stopped time scale) still counts real time down.
    _tick = engine::Sequence(*this).AppendInterval(1).AppendCallback([this] { Refresh(); });
    _tick.Loops(-1).IgnoreTimeScale();
}

void CountdownLabel::OnEnable() {
    Label::OnEnable();
    Refresh();
    StartTick();
}

void CountdownLabel::OnDisable() {
    _tick.Kill();
    Label::OnDisable();
}

}  // namespace game
