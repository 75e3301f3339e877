#pragma once
// The drag gesture that lifts a person card out of the bar and drops it on a
// balloon slot, and the flights that bring a card back into the bar.
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "town/views/people/town_person.h"

namespace game {

class TownPersonBar;

/// Turns the primary touch into select, drag, enter-slot, leave-slot and drop
/// events. A press selects the card under it (when `SelectPersonFunc` agrees);
/// a rise of `ConfirmDragDistance` makes it a drag, a sideways move of
/// `AbortDragDistance` first leaves it to the bar's scrolling. Positions are
/// in the local space of the node given to `Initialize`. A card let go
/// within those distances (and less than `ConfirmDragDistance` below the
/// press) was tapped: `TapCallback`, before `IdleCallback`. The card and the slot are held weakly: one destroyed
/// meanwhile ends the drag.
class TownPersonDragger : public engine::Node {
public:
    enum class State { Idle = 0, Selected = 1, Dragging = 2 };
    TownPersonDragger();

    float ConfirmDragDistance = 20, AbortDragDistance = 30;
    void Initialize(engine::Node& canvas);
    State CurrentState() const { return _currentState; }
    void Update(float dt) override;

    std::function<void()> IdleCallback;
    std::function<void(TownPerson&)> TapCallback;
    std::function<bool(TownPerson&)> SelectPersonFunc;
    std::function<void(TownPerson&, engine::Vec2)> StartDragCallback;
    std::function<void(engine::Vec2)> DragCallback;
    std::function<void(TownPersonSlot&)> EnterSlotCallback, ExitSlotCallback;
    /// The card is null when it was destroyed during the drag.
    std::function<void(TownPerson*, TownPersonSlot*)> EndDragCallback;

private:
    engine::Vec2 ToCanvas(engine::Vec2 screen) const;
    void ToIdle();
    void StepIdle();
    void StepSelected();
    void StepDragging();

    engine::Ref<engine::Node> _canvas;
    State _currentState = State::Idle;
    engine::Vec2 _personInitPos;
    engine::Ref<TownPerson> _person;
    engine::Ref<TownPersonSlot> _personSlot;
};

/// Brings cards back into the bar: the drag card after a drop that did not
/// land, and a person taken out of a slot.
class TownPersonReturner : public engine::Object {
public:
    TownPersonReturner(TownPerson& dummyDragPerson, engine::Node& parent, TownPersonBar& bar);

    /// World units a second, and the longest flight.
    float PersonReturnSpeed = 35, PersonReturnMaxDuration = 0.3f;
    float ScrollDuration = 0.2f, PersonMoveDuration = 0.3f;

    engine::Tween AnimateDragPersonReturn(TownPerson& barPerson);
    /// Ends a drag return at once, its landing included.
    void CompleteDragReturn();
    bool IsDragReturning() const { return _dragReturnTween.IsValid(); }
    engine::Tween AnimateSlotPersonReturn(TownPerson& slotPerson, TownPerson& newBarPerson);

private:
    engine::Ref<TownPerson> _dummyDragPerson;
    engine::Ref<engine::Node> _parent;
    engine::Ref<TownPersonBar> _personBar;
    engine::Tween _dragReturnTween;
};

}  // namespace game
