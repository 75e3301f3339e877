#include "devtools/debug_corner.h"

#include <fmt/format.h>

#include <vector>

#include "engine/json.h"
#include "engine/playtest.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {

constexpr const char* Bug = "\U0001F41E";
constexpr float RingSize = 140;
// A hold shows itself only once it is more than a tap, so a quick tap on
// what lies under the corner does not flash the ring.
constexpr float ShowRingAfter = 0.15f;

ui::ShapeStyle RingShape() {
    ui::ShapeStyle ring = theme::Flat(theme::NightDeep.WithAlpha(0.85f));
    ring.circle = true;
    ring.stroke = theme::Gold;
    ring.strokeWidth = 10;
    return ring;
}

/// What a player would see lying under the bug: a text, a button, or a
/// picture smaller than the screen's ground (backdrops and a dialog's shade
/// span the screen and lie behind everything).
bool Counts(engine::Node& node, engine::playtest::Driver& driver, engine::Vec2 screen) {
    if (auto* label = dynamic_cast<ui::Label*>(&node)) return !label->GetPlainText().empty();
    if (dynamic_cast<ui::Button*>(&node)) return node.IsTouchable();
    auto* image = dynamic_cast<ui::Image*>(&node);
    if (!image) return false;
    const bool drawn = image->GetShape().fill.a * image->GetColor().a > 0.02f || !image->GetSprite().IsEmpty();
    const engine::Rect r = driver.ScreenRect(node);
    return drawn && (r.w < screen.x * 0.5f || r.h < screen.y * 0.5f);
}

}  // namespace

DebugCorner::DebugCorner()
    : Node("DebugCorner", engine::TopLeft({0, 0}, {Zone, Zone})),
      _bug(Add<ui::Image>("DebugBug", engine::Sprite::Emoji(Bug), engine::TopLeft({0, 0}, {BugSize, BugSize}))),
      _ring(Add<ui::Image>("DebugHoldRing", RingShape(), engine::Center({RingSize, RingSize}))),
      _bigBug(_ring.Add<ui::Image>("DebugHoldBug", engine::Sprite::Emoji(Bug), engine::Center({80, 80}))) {
    SetTouchable(false);
    _bug.SetRaycastTarget(false);
    _ring.SetRaycastTarget(false);
    _bigBug.SetRaycastTarget(false);
    _ring.SetFill(ui::FillMethod::Radial, 0);
    _ring.SetActive(false);

    // "debug_corner" fails when anything of the screen shown lies under the
    // bug at rest; the look walks run it on every screen they show.
    engine::playtest::RegisterCommand(*this, "debug_corner", [this](const std::string&) {
        engine::playtest::Driver* driver = engine::playtest::GetDriver();
        engine::Scene* scene = engine::scenes::Current();
        if (!driver || !scene) return engine::playtest::Fail("no scene");
        const engine::Rect bug = driver->ScreenRect(_bug);
        const engine::Vec2 screen = engine::input::ScreenSize();
        std::vector<engine::Node*> all;
        scene->CollectAll(all, false);
        engine::scenes::Persistent().CollectAll(all, false);
        for (engine::Node* node : all) {
            if (node == this || node->IsDescendantOf(*this) || !driver->IsVisible(*node)) continue;
            if (!Counts(*node, *driver, screen)) continue;
            const engine::Rect r = driver->ScreenRect(*node);
            if (!r.Overlaps(bug)) continue;
            const engine::Node* parent = node->GetParent();
            return engine::playtest::Fail(fmt::format(
                "the debug bug [{:.0f},{:.0f},{:.0f},{:.0f}] lies over {}/{} [{:.0f},{:.0f},{:.0f},{:.0f}]", bug.x,
                bug.y, bug.w, bug.h, parent ? parent->GetName() : "", node->GetName(), r.x, r.y, r.w, r.h));
        }
        engine::Json answer = engine::Json::Object();
        answer.Set("bug", engine::Json::Array().Push(bug.x).Push(bug.y).Push(bug.w).Push(bug.h));
        answer.Set("holding", _hold.IsHolding());
        return answer;
    });
}

bool DebugCorner::InCorner(engine::Vec2 screen) const {
    engine::Scene* scene = engine::scenes::Current();
    if (!scene) return false;
    const engine::Vec2 local = WorldToLocal(scene->GetCamera().ScreenToWorld(screen));
    return GetLocalRect().Contains(local);
}

void DebugCorner::Update(float) {
    std::vector<CornerTouch> touches;
    for (const engine::Touch& t : engine::input::Touches()) touches.push_back({t.id, t.phase, InCorner(t.position)});
    // Real seconds: a paused game (a dialog that stops time) still opens the panel.
    const bool held = _hold.Step(touches, engine::time::UnscaledDeltaTime());
    const float progress = _hold.Progress();
    const bool showRing = _hold.IsHolding() && progress * CornerHold::HoldSeconds >= ShowRingAfter;
    _ring.SetActive(showRing);
    _ring.SetFillAmount(progress);
    _bug.SetActive(!showRing);
    if (held) HeldCallback();
}

}  // namespace game
