#include "liveops/shop/timer_view.h"

#include "engine/ui/label.h"
#include "liveops/live_ops_system.h"

namespace game {

std::string CountdownText(int seconds) { return TimeUtils::FormatTime(seconds); }

TimerView::TimerView(std::string name, const engine::Layout& layout, const engine::TextStyle& style)
    : Node(std::move(name), layout), _timerText(Add<ui::Label>("TimerText", style, engine::Fill())) {
    SetActive(false);
}

void TimerView::InitTimer(std::function<int()> getTimeLeft, std::function<void()> onTimerEnd) {
    _getTimeLeft = std::move(getTimeLeft);
    _onTimerEnd = std::move(onTimerEnd);
    int left = _getTimeLeft ? _getTimeLeft() : 0;
    _isActive = _getTimeLeft && left > 0 && left != Endless;
    SetActive(_isActive);
    if (_isActive) UpdateTimer();
}

void TimerView::UpdateTimer() {
    if (!_getTimeLeft) return;
    const int left = _getTimeLeft();
    if (left > 0 && left != Endless) {
        _timerText.SetText(CountdownText(left));
        return;
    }
    SetActive(false);
    _isActive = false;
    // A copy runs: the action may set the timer up anew.
    if (auto end = _onTimerEnd) end();
}

void TimerView::OnEnable() {
    _ticking.Stop();
    _ticking = engine::Start(*this, Tick());
}

void TimerView::OnDisable() { _ticking.Stop(); }

engine::Routine TimerView::Tick() {
    for (;;) {
        co_await engine::Seconds{RefreshRate, true};
        UpdateTimer();
    }
}

}  // namespace game
