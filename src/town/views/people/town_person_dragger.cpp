/*
 * Runs a three-state touch gesture on person cards and flies cards back to the bar. Each Update
 * performs one step: Idle looks for a fresh press on a card, Selected decides between tap, lift
 * and giving way to scrolling, and Dragging tracks the slot under the finger until release. The
 * dragger edits neither cards nor slots but reports through callbacks, whose order its listeners
 * rely on. The returner moves the drag card or a temporary copy, then swaps visibility with the
 * real card on landing.
 */
#include "town/views/people/town_person_dragger.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/tree.h"
#include "town/views/people/town_person_bar.h"

namespace game {

namespace {

const engine::Touch* PrimaryTouch() {
    // Touches with other ids are ignored, so a second finger can neither start a drag nor steer
    // one.
    for (const engine::Touch& t : engine::input::Touches())
        if (t.id == 0) return &t;
    return nullptr;
}

// A touch in its Began phase counts as held too.
bool Held(const engine::Touch& t) {
    return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Cancelled;
}

engine::Node* FirstHit(engine::Vec2 screen) {
    std::vector<engine::Node*> hits = engine::input::RaycastAll(screen);
    // Just the front hit is used, so any node on top hides the card or slot behind it.
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace

// ---- dragger ----------------------------------------------------------------------

TownPersonDragger::TownPersonDragger() : Node("TownPersonDragger", engine::Fill()) {}

// Goes to Idle without firing IdleCallback, so it may run before the callbacks are set.
void TownPersonDragger::Initialize(engine::Node& canvas) {
    _canvas = engine::Ref<engine::Node>(canvas);
    _currentState = State::Idle;
    _person = {};
    _personSlot = {};
}

engine::Vec2 TownPersonDragger::ToCanvas(engine::Vec2 screen) const {
    // Undoes the world-to-screen transform, then enters the canvas's space; with no live canvas
    // the world position is returned.
    const engine::Vec2 world = engine::tree::ScreenFromWorld().Inverse().Apply(screen);
    engine::Node* canvas = _canvas.Get();
    return canvas ? canvas->WorldToLocal(world) : world;
}

void TownPersonDragger::ToIdle() {
    // State and references are cleared before the callback, so a listener already sees the dragger
    // at rest.
    _currentState = State::Idle;
    _person = {};
    _personSlot = {};
    if (IdleCallback) IdleCallback();
}

void TownPersonDragger::Update(float) {
    switch (_currentState) {
        case State::Idle:
            StepIdle();
            break;
        case State::Selected:
            StepSelected();
            break;
        case State::Dragging:
            StepDragging();
            break;
    }
}

void TownPersonDragger::StepIdle() {
    const engine::Touch* touch = PrimaryTouch();
    // A finger already down that slides onto a card selects nothing.
    if (!touch || touch->phase != engine::TouchPhase::Began) return;
    engine::Node* hit = FirstHit(touch->position);
    // A button lying over the card takes the press: only a card's own face selects it.
    if (!hit || !hit->HasTag(TownPersonTags::Person)) return;
    TownPerson* person = TownPerson::GetFromRaycastResult(hit);
    if (!person || (SelectPersonFunc && !SelectPersonFunc(*person))) return;
    _person = engine::Ref<TownPerson>(*person);
    _personSlot = {};
    // Both distance tests in the Selected state measure from this point.
    _personInitPos = ToCanvas(touch->position);
    _currentState = State::Selected;
}

void TownPersonDragger::StepSelected() {
    const engine::Touch* touch = PrimaryTouch();
    TownPerson* person = _person.Get();
    if (!person || !touch || !Held(*touch)) {
        // Let go about where it was pressed (not pulled down, not scrolled):
        // a tap, which the card answers before the dragger rests. A touch
        // that vanished or was cancelled is no tap.
        engine::Ref<TownPerson> tapped = _person;
        // Canvas y grows upward: pressed at 100 and released at 85 is 15 down, under 20, a tap;
        // released at 75 is 25 down and is not.
        const bool released = touch && touch->phase == engine::TouchPhase::Ended &&
                              _personInitPos.y - ToCanvas(touch->position).y < ConfirmDragDistance;
        _person = {};
        if (released && tapped.Get() && TapCallback) TapCallback(*tapped.Get());
        ToIdle();
        return;
    }
    // With the default distances, a move of (40, 25) lifts, (40, 10) gives up the card, and (10,
    // 10) stays Selected.
    const engine::Vec2 pos = ToCanvas(touch->position);
    // Rising lifts the card; that test comes first, so a diagonal move that
    // crosses both lines in one frame is a lift. Moving down never is.
    if (pos.y - _personInitPos.y >= ConfirmDragDistance) {
        _currentState = State::Dragging;
        if (StartDragCallback) StartDragCallback(*person, pos);
    } else if (std::fabs(pos.x - _personInitPos.x) >= AbortDragDistance) {
        ToIdle();
    }
}

void TownPersonDragger::StepDragging() {
    const engine::Touch* touch = PrimaryTouch();
    TownPerson* person = _person.Get();
    if (!person) {
        // The card went away under the finger: leave the slot it previewed and end the drag.
        if (TownPersonSlot* previous = _personSlot.Get(); previous && ExitSlotCallback) ExitSlotCallback(*previous);
        if (EndDragCallback) EndDragCallback(nullptr, nullptr);
        ToIdle();
        return;
    }
    TownPersonSlot* found = nullptr;
    if (touch) {
        engine::Node* hit = FirstHit(touch->position);
        if (hit && hit->HasTag(TownPersonTags::PersonSlot)) found = TownPersonSlot::GetFromRaycastResult(hit);
    }
    TownPersonSlot* previous = _personSlot.Get();
    // Moving straight from one slot to another leaves the old before entering the new, so the
    // enter handler has the last word on the drag card's visibility.
    if (found && found != previous) {
        _personSlot = engine::Ref<TownPersonSlot>(*found);
        if (previous && ExitSlotCallback) ExitSlotCallback(*previous);
        if (EnterSlotCallback) EnterSlotCallback(*found);
    } else if (!found && previous) {
        _personSlot = {};
        if (ExitSlotCallback) ExitSlotCallback(*previous);
    }
    if (touch && Held(*touch)) {
        if (DragCallback) DragCallback(ToCanvas(touch->position));
        return;
    }
    // Released (or the touch is gone): drop on the slot found in this frame.
    engine::Ref<TownPerson> card = _person;
    // Reset first, so EndDragCallback sees Idle. The slot dropped on gets no exit event; the end
    // handler settles its preview.
    _currentState = State::Idle;
    _person = {};
    _personSlot = {};
    if (EndDragCallback) EndDragCallback(card.Get(), found);
    if (IdleCallback) IdleCallback();
}

// ---- returner ---------------------------------------------------------------------

TownPersonReturner::TownPersonReturner(TownPerson& dummyDragPerson, engine::Node& parent, TownPersonBar& bar)
    : _dummyDragPerson(dummyDragPerson), _parent(parent), _personBar(bar) {}

engine::Tween TownPersonReturner::AnimateDragPersonReturn(TownPerson& barPerson) {
    // Lands an earlier return first; done after the next lines, that landing would hide the card
    // now taking off.
    CompleteDragReturn();
    TownPerson* dummy = _dummyDragPerson.Get();
    if (!dummy) return {};
    dummy->SetCanvasGroupAlpha(1);
    const engine::Vec2 to = barPerson.GetWorldPosition();
    const float distance = (to - dummy->GetWorldPosition()).Length();
    // At 35 units a second, 7 units take 0.2 s; 14 would take 0.4 s and are cut to 0.3 s.
    const float duration = std::min(distance / PersonReturnSpeed, PersonReturnMaxDuration);
    engine::Ref<TownPerson> bar(barPerson), drag(*dummy);
    // Weak references, since either card may be destroyed in flight.
    _dragReturnTween = engine::tween::Move(*dummy, to, duration).OnComplete([bar, drag] {
        if (TownPerson* d = drag.Get()) d->SetCanvasGroupAlpha(0);
        if (TownPerson* b = bar.Get()) b->SetCanvasGroupAlpha(1);
    });
    return _dragReturnTween;
}

void TownPersonReturner::CompleteDragReturn() {
    if (_dragReturnTween.IsValid()) _dragReturnTween.Complete();
    _dragReturnTween = {};
}

// The returned tween covers the shake and the scroll; the flight itself is a second sequence
// started when those end.
engine::Tween TownPersonReturner::AnimateSlotPersonReturn(TownPerson& slotPerson, TownPerson& newBarPerson) {
    engine::Node* parent = _parent.Get();
    TownPersonBar* bar = _personBar.Get();
    if (!parent || !bar) return {};
    TownPerson& flying = CreatePersonCard(*parent, newBarPerson.ToData(), "ReturningPerson");
    flying.SetCanvasGroupClickable(false);
    flying.SetScale(slotPerson.GetScale());
    flying.SetWorldPosition(slotPerson.GetWorldPosition());
    // The new card holds its place in the list unseen, and the in-flight mark keeps it from being
    // dragged.
    newBarPerson.SetCanvasGroupAlpha(0);
    newBarPerson.SetInFlight(true);
    engine::Ref<TownPerson> fly(flying), target(newBarPerson);
    auto first = engine::Sequence(*this);
    first.Append(engine::tween::ShakeScale(flying, ScrollDuration, 0.12f, 12));
    first.Join(bar->AnimateScrollToEnd(ScrollDuration));
    first.AppendCallback([this, fly, target] {
        TownPerson* f = fly.Get();
        TownPerson* t = target.Get();
        // If one card is gone, the other is tidied: the copy destroyed, or the bar card shown and
        // made selectable.
        if (!f || !t) {
            if (f) f->DestroyPerson();
            if (t) {
                t->SetCanvasGroupAlpha(1);
                t->SetInFlight(false);
            }
            return;
        }
        auto second = engine::Sequence(*this);
        // The target position is read here, after the scroll, because scrolling moves the card.
        second.Append(engine::tween::Move(*f, t->GetWorldPosition(), PersonMoveDuration));
        second.AppendCallback([fly, target] {
            if (TownPerson* ff = fly.Get()) ff->DestroyPerson();
            if (TownPerson* tt = target.Get()) {
                tt->SetCanvasGroupAlpha(1);
                tt->SetInFlight(false);
            }
        });
    });
    return first;
}

}  // namespace game
