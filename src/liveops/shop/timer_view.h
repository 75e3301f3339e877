#pragma once
// The countdown of a shop slot, an offer and a buy button: a text that ticks
// once a second while it shows and reports when its time has run out.
#include <functional>

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/text.h"
#include "engine/ui/fwd.h"

namespace game {

/// A countdown fed by a time source (whole seconds left). It shows only while
/// the source answers more than 0 and is not endless (`Endless`); when the
/// source reaches 0 it hides and runs its end action once. Hidden timers do not
/// tick. The owner places the timer; the text fills it.
class TimerView : public engine::Node {
public:
    /// A source answering this never runs out: such a timer is not shown.
    static constexpr int Endless = 2147483647;
    static constexpr float RefreshRate = 1;

    TimerView(std::string name, const engine::Layout& layout, const engine::TextStyle& style);
    /// Either may be empty; without a source the timer stays hidden.
    void InitTimer(std::function<int()> getTimeLeft, std::function<void()> onTimerEnd);
    void UpdateTimer();
    bool IsTimerActive() const { return _isActive; }
    ui::Label& TimerText() { return _timerText; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Tick();
    ui::Label& _timerText;
    std::function<int()> _getTimeLeft;
    std::function<void()> _onTimerEnd;
    engine::RoutineHandle _ticking;
    bool _isActive = false;
};

/// The words of a countdown ("3d 4h"). One place, so the kit's countdown
/// words replace it everywhere at once.
std::string CountdownText(int seconds);

}  // namespace game
