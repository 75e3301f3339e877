#pragma once
// A town's completion: the full-screen "Town completed!" overlay that waits
// for a tap, and the fireworks that go off over the town until it is tapped.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/random_range.h"

namespace game {

/// The overlay. Hidden it is transparent and lets every touch through. Its
/// full-screen button appears only 0.2 s into the "tap to continue" line, so
/// the tap that built the last building cannot also dismiss it.
class TownCompleteView : public engine::Node {
public:
    TownCompleteView();
    engine::Tween AnimateEntrance(float duration);
    engine::Tween AnimateTapToContinue();
    engine::Tween AnimateHide(float duration);
    void ImmediateHide();
    bool IsShown() const { return _shown; }
    /// The full-screen button takes taps.
    bool IsWaitingForTap() const;

    engine::Signal<> ButtonClickedCallback;

private:
    ui::Button& _button;
    engine::Node& _completeBadgeGO;
    ui::Label& _tapContinueText;
    engine::Tween _tween;
    bool _shown = false;
};

/// Fireworks over a town: a volley at once, then one every `SpawnDelayRange`
/// seconds of real time until stopped. Only the first `PlayAudioCountLimit`
/// volleys of a schedule make noise.
class TownFireworkSpawner : public engine::Node {
public:
    TownFireworkSpawner(std::string name, const engine::Layout& layout);
    void StartSchedule(bool withSound);
    void StopSchedule();
    bool IsScheduled() const { return _tween.IsValid(); }
    /// Launches one volley now (the schedule's step).
    void Spawn();
    int LaunchedCount() const { return _launched; }
    int VolleysWithSound() const { return _playAudioCounter; }

    /// Half the spread sideways and upwards, in canvas units.
    engine::Vec2 Distance{420, 260};
    float PerFireworkDelay = 0.15f;
    RandomRangeInt SpawnCountRange{1, 1, 1};
    RandomRangeFloat SpawnDelayRange{2.f, 3.f};
    float ExplodeDelay = 0.95f;
    int PlayAudioCountLimit = 3;

private:
    void Launch();
    void ScheduleNext();

    engine::Tween _tween;
    int _playAudioCounter = 0, _launched = 0;
};

}  // namespace game
