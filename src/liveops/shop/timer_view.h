#pragma once
// The countdown of a shop slot, an offer and a buy button: the kit's
// countdown label, shown only while there is time left, that reports when
// its time has run out.
#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/text.h"

namespace game {

class CountdownLabel;
class OfferData;

/// A countdown fed by a time source (whole seconds left). It shows only while
/// the source answers more than 0 and is not endless (`Endless`); when the
/// source reaches 0 it hides and runs its end action once. Hidden timers do not
/// tick. The owner places the timer; the text fills it.
class TimerView : public engine::Node {
public:
    /// A source answering this never runs out: such a timer is not shown.
    static constexpr int Endless = 2147483647;
    /// The clock an offer's countdown reads after (`SetLead`).
    static constexpr const char* ClockLead = "\u23F1\uFE0F ";

    TimerView(std::string name, const engine::Layout& layout, const engine::TextStyle& style);
    /// Either may be empty; without a source the timer stays hidden.
    void InitTimer(std::function<int()> getTimeLeft, std::function<void()> onTimerEnd);
    /// `InitTimer` with the offer's time left until the back end ends it, held
    /// within 0 and `Endless`; an offer that is gone has none.
    void FollowOffer(std::weak_ptr<const OfferData> offer, std::function<void()> onTimerEnd = {});
    /// Reads the source now.
    void UpdateTimer();
    /// A mark written before the time (a clock, so that the count reads as
    /// the time left); taken at the next `InitTimer`.
    void SetLead(std::string lead) { _lead = std::move(lead); }
    bool IsTimerActive() const { return _isActive; }
    CountdownLabel& TimerText() { return _timerText; }

private:
    void OnExpired();
    CountdownLabel& _timerText;
    std::function<int()> _getTimeLeft;
    std::function<void()> _onTimerEnd;
    bool _isActive = false;
    std::string _lead;
};

}  // namespace game
