#pragma once
// A won level's flourish (the cards' last flips, the result coming in, the
// rewards flying home) runs for several seconds before the result's buttons
// show. A tap meanwhile hurries it on instead of being lost.
#include "engine/node.h"
#include "engine/signal.h"

namespace play {

/// Lies over the whole level screen from the win until the result's buttons
/// are due. A touch on it runs the game `Speed` times faster until `End`,
/// so every step and timing of the flourish still plays, only sooner.
class WinHurry : public engine::Node {
public:
    static constexpr float Speed = 4;
    WinHurry();
    ~WinHurry() override;
    /// Catches touches from now on.
    void Begin();
    /// Back to the game's own pace; touches go through again.
    void End();
    bool IsCatching() const { return IsActiveSelf(); }
    bool IsHurrying() const { return _hurrying; }
    void OnPointer(engine::PointerEvent& event) override;
    /// Raised once when a tap starts the hurry.
    engine::Signal<> Hurried;

private:
    void Hurry();
    bool _hurrying = false;
    float _pace = 1;
};

}  // namespace play
