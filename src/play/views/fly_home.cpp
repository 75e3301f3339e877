/*
 * Moves a popup's part between its home position and the on-screen place of another node. Both
 * flights first land the part at home to measure it, then lift it out of its popup's fade and
 * order, and animate position and scale together. In lands the part by itself at the end; Out
 * leaves it lifted until Land is called, which Return does once the popup has hidden.
 */
#include "play/views/fly_home.h"

#include "hub/foundation/popup.h"

namespace play {

namespace {

// In flight the part neither fades with its popup nor passes under the
// popup's title; home it is an ordinary child again.
void TakeOff(engine::Node& part) {
    part.SetIgnoreParentGroups(true);
    part.SetDrawOrder(1);
}

struct Place {
    engine::Vec2 position;
    float scale = 1;
};

engine::Vec2 Centre(const engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Where the part stands when it lies over `from`, measured from home.
Place PlaceOver(engine::Node& part, const engine::Node* from, engine::Vec2 home) {
    // The part may be in mid-flight or scaled; the measurements below hold only when it stands at
    // home at scale 1.
    FlyHome::Land(part, home);
    engine::Node* parent = part.GetParent();
    if (!from || !parent) return {home, 1};
    const engine::Rect there = from->GetWorldRect(), here = part.GetWorldRect();
    // Both centres are converted to the parent's space and subtracted, so the result is a shift to
    // add to home wherever the part's anchor lies.
    const engine::Vec2 shift = parent->WorldToLocal(Centre(there)) - parent->WorldToLocal(Centre(here));
    // A node 120 wide and a part 300 wide give a scale of 0.4; a zero width on either side gives 1
    // and avoids a division by zero.
    return {home + shift, here.w > 0 && there.w > 0 ? there.w / here.w : 1};
}

}  // namespace

void FlyHome::Land(engine::Node& part, engine::Vec2 home) {
    part.SetPosition(home);
    part.SetScale(1);
    part.SetIgnoreParentGroups(false);
    part.SetDrawOrder(0, false);
}

engine::Tween FlyHome::In(engine::Node& part, const engine::Node* from, engine::Vec2 home, float duration) {
    const Place start = PlaceOver(part, from, home);
    part.SetPosition(start.position);
    part.SetScale(start.scale);
    // Has to come after PlaceOver, whose call to Land switches the in-flight settings off.
    TakeOff(part);
    auto seq = engine::Sequence(part);
    seq.Append(engine::tween::AnchorMove(part, home, duration).Eased(engine::Ease::OutQuad));
    seq.Join(engine::tween::Scale(part, 1, duration).Eased(engine::Ease::OutQuad));
    seq.AppendCallback([&part, home] { Land(part, home); });
    return seq;
}

engine::Tween FlyHome::Out(engine::Node& part, const engine::Node* from, engine::Vec2 home, float duration) {
    const Place end = PlaceOver(part, from, home);
    TakeOff(part);
    auto seq = engine::Sequence(part);
    seq.Append(engine::tween::AnchorMove(part, end.position, duration).Eased(engine::Ease::InQuad));
    seq.Join(engine::tween::Scale(part, end.scale, duration).Eased(engine::Ease::InQuad));
    return seq;
}

engine::Tween FlyHome::Return(game::Popup& popup, engine::Node& part, const engine::Node* from, engine::Vec2 home,
                              float duration) {
    auto seq = engine::Sequence(popup);
    seq.Append(Out(part, from, home, duration));
    seq.Join(popup.AnimateHide());
    // Landing waits for both joined animations; earlier, the part would jump home while the popup
    // is still visible.
    seq.AppendCallback([&part, home] { Land(part, home); });
    return seq;
}

engine::Tween FlyHome::Pulse(engine::Node& part) {
    return engine::tween::Scale(part, 1.08f, 0.5f).Loops(-1, engine::LoopType::Yoyo).Eased(engine::Ease::InOutSine);
}

}  // namespace play
