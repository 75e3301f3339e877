/*
 * Runs a countdown label from a time source and hides it when time is up. InitTimer reads the
 * source once to decide whether to show the timer, then gives the label a copy to read from. When
 * the label reports expiry, OnExpired puts the timer to rest before running the end action.
 */
#include "liveops/shop/timer_view.h"

#include <algorithm>

#include "hub/foundation/countdown_label.h"
#include "hub/foundation/int_extension.h"
#include "liveops/offer_data.h"

namespace game {

TimerView::TimerView(std::string name, const engine::Layout& layout, const engine::TextStyle& style)
    : Node(std::move(name), layout), _timerText(Add<CountdownLabel>("TimerText", style, engine::Fill())) {
    _timerText.Expired.Connect(*this, [this] { OnExpired(); });
    SetActive(false);
}

void TimerView::InitTimer(std::function<int()> getTimeLeft, std::function<void()> onTimerEnd) {
    _getTimeLeft = std::move(getTimeLeft);
    _onTimerEnd = std::move(onTimerEnd);
    const int left = _getTimeLeft ? _getTimeLeft() : 0;
    // A timer that does not start never runs its end action, because OnExpired returns early while
    // this is false.
    _isActive = _getTimeLeft && left > 0 && left != Endless;
    if (!_isActive) {
        _timerText.ClearSource();
        SetActive(false);
        return;
    }
    SetActive(true);
    CountdownLabel::Format format;
    if (!_lead.empty()) format = [lead = _lead](int64_t seconds) { return lead + IntExtension::FormatTime(seconds); };
    _timerText.SetSource(
        *this, [source = _getTimeLeft] { return static_cast<int64_t>(source()); }, std::move(format));
}

void TimerView::FollowOffer(std::weak_ptr<const OfferData> offer, std::function<void()> onTimerEnd) {
    InitTimer(
        [offer = std::move(offer)] {
            // The weak pointer keeps the timer from holding the offer alive. A reading of -5
            // becomes 0, and 3000000000 becomes `Endless`; either hides a timer being set up.
            auto o = offer.lock();
            return o ? static_cast<int>(std::clamp<int64_t>(o->GetSecondsLeftBeforeDeactivation(), 0, Endless)) : 0;
        },
        std::move(onTimerEnd));
}

void TimerView::UpdateTimer() {
    if (_isActive) _timerText.Refresh();
}

void TimerView::OnExpired() {
    if (!_isActive) return;
    _isActive = false;
    _timerText.ClearSource();
    SetActive(false);
    // A copy runs: the action may set the timer up anew.
    if (auto end = _onTimerEnd) end();
}

}  // namespace game
