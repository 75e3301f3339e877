/*
 * Runs a timing game in which a needle drops down a gauge while the player moves a band with a
 * lever to keep the needle inside it. The button starts a countdown, the countdown's last step
 * starts the fall, and the round ends when the needle leaves the band or the fall completes.
 * Lever, band and needle are kept as values from 0 to 1, and Place turns them into node positions
 * after a change. One handle, _run, holds first the countdown and then the fall, so killing it
 * stops whichever is active.
 */
#include <algorithm>
#include <string>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "play/escape/mechanism_systems.h"

namespace play {

namespace {

constexpr float kGaugeHeight = 640;
// Feeds the band's drawn size, the travel in Place and the test in IsCursorInside, so the three
// stay in step. The band is 0.22 * 640 = 140.8 high.
constexpr float kFrameHeight = 0.22f;  // of the gauge
constexpr float kFallSeconds = 5;

}  // namespace

/// The lever's handle: dragging it up and down moves the lever.
class FurnaceSystem::LeverHandle : public ui::Image {
public:
    explicit LeverHandle(FurnaceSystem& owner)
        : Image("Lever", ui::ShapeStyle{theme::Red, 40, theme::RedLip, 10}, engine::Center({150, 120})),
          _owner(owner) {}
    void OnPointer(engine::PointerEvent& e) override {
        // The lever follows the distance dragged, not the place where the handle was grabbed, so a
        // press alone moves nothing. A drag of 64 changes the lever by 0.1, and SetLever clamps
        // the result.
        if (e.kind == engine::PointerEvent::Kind::Drag) {
            // Screen pixels are canvas pixels at the reference size; the drag works the same elsewhere.
            _owner.SetLever(_owner.Lever() + e.delta.y / kGaugeHeight);
            e.handled = true;
        } else if (e.kind == engine::PointerEvent::Kind::Down) {
            e.handled = true;
        }
    }

private:
    FurnaceSystem& _owner;
};

FurnaceSystem::FurnaceSystem() : BaseMechanismSystem("Furnace", board::MechanismType::FurnaceSystem) {
    TitleL10N = game::L10NString("UI/escape.furnace_title", "Furnace");
    DescL10N = game::L10NString("UI/escape.furnace_desc",
                                "Keep the falling needle inside the green band with the lever until the fire lights.");
    ButtonL10N = game::L10NString("UI/escape.ignite", "Ignite");
    auto& body = Add<ui::Image>("Stove", ui::ShapeStyle{theme::Rgb(0x3a3f4c), 40, theme::Rgb(0x1b1f2a), 14},
                                engine::Center({760, 860}));
    // The stove, its gauge parts and the lever track give up pointer hits so that they don't take
    // drags meant for the handle.
    body.SetRaycastTarget(false);
    body.Add<ui::Image>("Fire", engine::Sprite::Emoji("\U0001F525"), engine::BottomLeft({40, 30}, {150, 150}))
        .SetRaycastTarget(false);
    _gauge = &body.Add<ui::Image>("Gauge",
                                  ui::ShapeStyle{theme::Rgb(0x111827), 20, {0, 0, 0, 0}, 0, theme::Rgb(0xb0b7c6), 6},
                                  engine::Center({-60, 40}, {160, kGaugeHeight}));
    _gauge->SetRaycastTarget(false);
    _frame =
        &_gauge->Add<ui::Image>("PressureFrame", ui::ShapeStyle{theme::Green, 10, {0, 0, 0, 0}, 0, theme::GreenLip, 6},
                                engine::At({0, 0}, {150, kGaugeHeight * kFrameHeight}));
    _frame->SetColor({1, 1, 1, 0.8f});
    _frame->SetRaycastTarget(false);
    _cursor = &_gauge->Add<ui::Image>("PressureCursor", ui::ShapeStyle{theme::Gold, 6, theme::GoldLip, 4},
                                      engine::At({0, 0}, {190, 22}));
    _cursor->SetRaycastTarget(false);
    auto& track = body.Add<ui::Image>("LeverTrack", ui::ShapeStyle{theme::Rgb(0x1b1f2a), 14},
                                      engine::Center({220, 40}, {28, kGaugeHeight}));
    track.SetRaycastTarget(false);
    _handle = &track.Add<LeverHandle>(*this);
    engine::TextStyle big = theme::Title;
    big.size = 110;
    _countdown = &Add<ui::Label>("CountDown", big, engine::Center({700, 220}));
    _countdown->SetActive(false);
    // Place writes to the band, the needle and the handle, so it has to come after all three are
    // built.
    Place();
}

void FurnaceSystem::Init(ScoutMechanismManager* manager, std::string answer, std::string right, std::string wrong) {
    BaseMechanismSystem::Init(manager, std::move(answer), std::move(right), std::move(wrong));
    // A countdown or fall left from an earlier round must stop before the reset, or its callbacks
    // would go on moving the needle or start a round.
    _run.Kill();
    _isGameStarted = _isCounting = false;
    _countdown->SetActive(false);
    ResetPositions();
}

void FurnaceSystem::ResetPositions() {
    // Lever, band and needle all start at the top, so the needle begins in the middle of the band.
    _lever = 1;
    _frameY = 1;
    _cursorY = 1;
    Place();
}

void FurnaceSystem::SetLever(float t) {
    _lever = std::clamp(t, 0.f, 1.f);
    // The band follows the lever even before the fall starts. If it is dragged off the needle
    // during the countdown and left there, the first Update of the round ends it.
    _frameY = _lever;
    Place();
}

// Positions run over the gauge less one band, so the test is taken in gauge
// heights: the needle counts as inside exactly while it is drawn inside the band.
bool FurnaceSystem::IsCursorInside() const {
    // The difference is scaled to the real travel of 0.78 gauge heights and compared with half a
    // band, 0.11. The needle may thus be about 0.141 away: at 0.50 a band at 0.60 holds it
    // (0.078), one at 0.65 does not (0.117).
    return std::abs(_cursorY - _frameY) * (1 - kFrameHeight) <= kFrameHeight * 0.5f;
}

void FurnaceSystem::Place() {
    // 0..1 along the gauge, with room for the frame at both ends.
    auto y = [](float t) { return (t - 0.5f) * kGaugeHeight * (1 - kFrameHeight); };
    // The travel is 640 * 0.78 = 499.2, so value 1 gives y = 249.6 and value 0 gives -249.6. Half
    // a band more reaches 320, the gauge's edge.
    _frame->SetPosition({0, y(_frameY)});
    _cursor->SetPosition({0, y(_cursorY)});
    // The handle is 120 high and the track as long as the gauge, so its centre may run 520 in all.
    // This range differs from the band's, hence the separate formula.
    _handle->SetPosition({0, (_lever - 0.5f) * (kGaugeHeight - 120)});
}

void FurnaceSystem::HandleButtonClicked() {
    // Both flags are needed: _isCounting covers the countdown and _isGameStarted the fall, so a
    // second click can't start another run in either phase.
    if (_isGameStarted || _isCounting) return;
    _isCounting = true;
    _run = engine::Sequence(*this);
    for (int n = 3; n >= 1; --n) {
        _run.AppendCallback([this, n] {
            _countdown->SetActive(true);
            _countdown->SetOpacity(1);
            _countdown->SetText(std::to_string(n) + "...");
            _countdown->SetScale(0);
        });
        _run.Append(engine::tween::Scale(*_countdown, 1.5f, 0.5f).Eased(engine::Ease::OutBack));
        _run.AppendInterval(0.5f);
        // 3 and 2 take two seconds each, growing, resting, shrinking and resting again. 1 skips
        // the shrinking, as the next callback replaces its text and sets the scale to 0, so
        // "Start" follows after five seconds.
        if (n > 1) {
            _run.Append(engine::tween::Scale(*_countdown, 0, 0.5f).Eased(engine::Ease::InBack));
            _run.AppendInterval(0.5f);
        }
    }
    _run.AppendCallback([this] {
        _countdown->SetText(game::L10NString("UI/general.start", "Start").LocalizedValue() + "!");
        _countdown->SetScale(0);
    });
    _run.Append(engine::tween::Scale(*_countdown, 2, 0.3f).Eased(engine::Ease::OutBack));
    _run.Append(engine::tween::Fade(*_countdown, 0, 0.5f).Delay(0.3f));
    _run.AppendCallback([this] {
        _countdown->SetActive(false);
        // The fade left the label at opacity 0, so it is restored once the label is hidden.
        _countdown->SetOpacity(1);
        _isCounting = false;
        _isGameStarted = true;
        // This replaces the countdown in _run with the fall, which is what Update must be able to
        // kill.
        StartCursorMovement();
    });
}

void FurnaceSystem::StartCursorMovement() {
    static const std::pair<engine::Ease, const char*> patterns[] = {{engine::Ease::Linear, "Linear"},
                                                                    {engine::Ease::InOutSine, "InOutSine"},
                                                                    {engine::Ease::InOutQuad, "InOutQuad"},
                                                                    {engine::Ease::InOutCirc, "InOutCirc"}};
    const auto& [ease, name] = patterns[engine::random::Get().Range(0, 4)];
    engine::log::Info(std::string("Selected drop pattern: ") + name);
    const float from = _cursorY;
    _run = engine::tween::Progress(*this, kFallSeconds,
                                   [this, from](float t) {
                                       // The easing bends t, not the total time. After a quarter
                                       // of the five seconds a linear fall from 1 stands at 0.75,
                                       // while InOutQuad has t = 0.125 and stands at 0.875.
                                       _cursorY = from * (1 - t);
                                       Place();
                                   })
               .Eased(ease)
               .OnComplete([this] {
                   if (_isGameStarted) EndCheckResult();
               });
}

void FurnaceSystem::Update(float dt) {
    BaseMechanismSystem::Update(dt);
    if (_isGameStarted && !IsCursorInside()) {
        // The fall is stopped first so that the needle stays where it left the band and the
        // completion callback doesn't follow.
        _run.Kill();
        EndCheckResult();
    }
}

void FurnaceSystem::EndCheckResult() {
    // Clearing the flag before reporting keeps Update and the completion callback from reporting
    // the same round twice.
    _isGameStarted = false;
    // The result may close the panel and destroy this mechanism: report last.
    Finish(CheckAnswer());
}

}  // namespace play
