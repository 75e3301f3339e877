/*
 * Shows a clock whose time is one number, `_time`, in minutes of a 24-hour day, from which both
 * hands are drawn. Holding an arrow moves the time in `Update`, letting go eases it to the nearest
 * allowed time, and the complete button judges it against the answer. Changes of the time go
 * through `SetTime`, which wraps it and turns the hands.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"
#include "play/escape/mechanism_rules.h"
#include "play/escape/mechanism_systems.h"

namespace play {

namespace {

// The numeral ring and the hands are fractions of this size: the ring's radius is 0.39 * 620 =
// 241.8.
constexpr float kFace = 620;

engine::Layout Hand(float width, float length) {
    // Pivot at the hand's foot, on the centre of the face.
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.08f}, {0, 0}, {width, length}};
}

}  // namespace

ClockSystem::ClockSystem() : BaseMechanismSystem("Clock", board::MechanismType::ClockSystem) {
    TitleL10N = game::L10NString("UI/escape.clock_title", "Old Clock");
    DescL10N = game::L10NString("UI/escape.clock_desc", "Hold the arrows to turn the hands to the right time.");
    ButtonL10N = game::L10NString("UI/escape.set_time", "Set Time");
    auto& face = Add<ui::Image>(
        "Face", ui::ShapeStyle{theme::Cream, 0, {0, 0, 0, 0}, 0, theme::Rgb(0x7a5230), 22, {0, 0, 0, 0}, true},
        engine::Center({0, 90}, {kFace, kFace}));
    face.SetRaycastTarget(false);
    engine::TextStyle numeral = theme::Body;
    numeral.size = 52;
    for (int h = 1; h <= 12; ++h) {
        // Sine for x and cosine for y start at the top and run clockwise: 3 is at 90 degrees, so
        // it sits at (241.8, 0), and 12 comes out at (0, 241.8).
        const float a = static_cast<float>(h) * 30.f * 3.14159265f / 180.f;
        const float r = kFace * 0.39f;
        face.Add<ui::Label>("H" + std::to_string(h), numeral, engine::At({r * std::sin(a), r * std::cos(a)}, {90, 70}))
            .SetText(std::to_string(h));
    }
    _hourHand = &face.Add<ui::Image>("HourHand", ui::ShapeStyle{theme::Ink, 10}, Hand(26, kFace * 0.23f));
    _minuteHand = &face.Add<ui::Image>("MinuteHand", ui::ShapeStyle{theme::Rgb(0x45505f), 8}, Hand(16, kFace * 0.33f));
    face.Add<ui::Image>("Pin", ui::ShapeStyle{theme::Gold, 0, {0, 0, 0, 0}, 0, theme::GoldLip, 4, {0, 0, 0, 0}, true},
                        engine::Center({40, 40}))
        .SetRaycastTarget(false);
    for (ui::Image* hand : {_hourHand, _minuteHand}) hand->SetRaycastTarget(false);
    _backward = &Add<ui::Button>("Backward", theme::BlueButton, engine::Bottom(10, {300, 130}), "\u23EA");
    _backward->SetPosition({-200, 10});
    _forward = &Add<ui::Button>("Forward", theme::BlueButton, engine::Bottom(10, {300, 130}), "\u23E9");
    _forward->SetPosition({200, 10});
    UpdateClockHands();
}

void ClockSystem::Init(ScoutMechanismManager* manager, std::string answer, std::string right, std::string wrong) {
    BaseMechanismSystem::Init(manager, std::move(answer), std::move(right), std::move(wrong));
    // A snap still running would write its own times over the reset, and a direction left set
    // would look like a release in the next `Update` and start a new snap.
    _snap.Kill();
    _direction = 0;
    SetTime(0);
}

void ClockSystem::SetTime(float minutes) {
    // Wraps in both directions: 1450 becomes 10, and -10 becomes 1430, because `floor` gives -1
    // there. The clamp catches float rounding at the ends.
    _time = std::clamp(minutes - std::floor(minutes / 1440) * 1440, 0.f, 1440.f);
    UpdateClockHands();
}

void ClockSystem::UpdateClockHands() {
    auto [hour, minute] = mechanism::ClockHandAngles(_time);
    _hourHand->SetRotation(-hour);
    _minuteHand->SetRotation(-minute);
}

void ClockSystem::Update(float dt) {
    BaseMechanismSystem::Update(dt);
    // Forward wins when both arrows are held. `_direction` remembers the hold, so the release is
    // noticed once and starts one snap.
    const int direction = _forward->IsPressed() ? 1 : _backward->IsPressed() ? -1 : 0;
    if (direction != 0) {
        // The snap and the held arrow both write `_time`, so the snap has to stop first.
        _snap.Kill();
        _direction = direction;
        SetTime(_time + timeChangeSpeed * static_cast<float>(direction) * dt);
    } else if (_direction != 0) {
        _direction = 0;
        SnapToNearestTime();
    }
}

void ClockSystem::SnapToNearestTime() {
    // Both ends are fixed at the start. Should the target be 1440, the easing runs up to it and
    // `SetTime` turns it into 0.
    const float from = _time, to = mechanism::ClockSnap(_time);
    _snap = engine::tween::Progress(*this, snapDuration, [this, from, to](float t) {
                SetTime(from + (to - from) * t);
            }).Eased(engine::Ease::OutQuad);
}

void ClockSystem::HandleButtonClicked() {
    // A press during the snap judges the time it settles on.
    _snap.Complete();
    Finish(CheckAnswer());
}

bool ClockSystem::CheckAnswer() const { return mechanism::ClockMatches(_time, correctPassword); }

}  // namespace play
