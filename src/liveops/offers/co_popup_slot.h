#pragma once
// One step of a chain offer's ladder and the arrow between two steps, with
// the motions the ladder plays after a purchase: the bought step shrinks
// away, the others slide one cell on (a new one grows in at the last cell),
// the step that reaches the first cell unlocks, and a spare arrow shrinks.
#include <memory>

#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "liveops/offer_data.h"
#include "liveops/offers/ui_animation.h"

namespace game {

class BuyButton;
class COPopupSlotView;
class COPopupSlotArrow;

/// Slides a slot to its target after a wait that grows with its cell, so the
/// ladder moves as a wave; a new slot grows from nothing meanwhile.
class COPopupSlotMoveAnimation : public UIAnimation<COPopupSlotView> {
public:
    engine::Ease Easing = engine::Ease::InOutSine;
    float Time = 0.35f, Delay = 1, DelayPerSlot = 0.25f;
    void Animate(COPopupSlotView& slot, std::function<void()> onCompleted) override;
};

/// The bought slot: its button shrinks, the done mark grows in, and a moment
/// later the whole slot shrinks away.
class COPopupSlotDisappearAnimation : public UIAnimation<COPopupSlotView> {
public:
    engine::Ease ButtonDisappearEase = engine::Ease::OutQuad, CompleteAppearEase = engine::Ease::OutQuad,
                 SlotDisappearEase = engine::Ease::InQuad;
    float ButtonDisappearTime = 0.2f, CompleteAppearTime = 0.2f, SlotDisappearTime = 0.2f, SlotDisappearDelay = 1;
    void Animate(COPopupSlotView& slot, std::function<void()> onCompleted) override;
};

/// The lock of the slot that became the current step springs open and goes.
class COPopupSlotUnlockAnimation : public UIAnimation<COPopupSlotView> {
public:
    float Time = 0.3f;
    void Animate(COPopupSlotView& slot, std::function<void()> onCompleted) override;
};

/// An arrow no longer needed shrinks away, in the same wave as the slots.
class COPopupArrowDisappearAnimation : public UIAnimation<COPopupSlotArrow> {
public:
    engine::Ease Easing = engine::Ease::InOutSine;
    float Time = 0.35f, Delay = 1, DelayPerIndex = 0.25f;
    void Animate(COPopupSlotArrow& arrow, std::function<void()> onCompleted) override;
};

/// A press on a locked step (its button cannot be pressed) shakes the step.
class LockedCOSlotAnimationTrigger {
public:
    explicit LockedCOSlotAnimationTrigger(COPopupSlotView& slot) : _slot(slot) {}
    void OnPointerDown();
    int Shakes() const { return _shakes; }

private:
    COPopupSlotView& _slot;
    engine::Tween _shake;
    int _shakes = 0;
};

/// One step: its rewards, buy button and lock. Locked → unlocked (when it
/// reaches the first cell) → bought (it disappears and hides).
class COPopupSlotView : public engine::Node {
public:
    COPopupSlotView(std::string name, engine::Vec2 size);
    ~COPopupSlotView() override;

    void Init(std::shared_ptr<const COData> coData, const sdk::backend::StoreItem& storeItem, int gridIndex);
    /// Refreshes the button; a slot now at the first cell and still locked unlocks.
    void Refresh();
    void Disappear(std::function<void()> onCompleted);
    void MoveToPosition(engine::Vec2 target, bool isNewSlot, std::function<void()> onCompleted);
    void SetPosition(engine::Vec2 position);

    int GridIndex() const { return _gridIndex; }
    void SetGridIndex(int index) { _gridIndex = index; }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsNewSlot() const { return _isNewSlot; }
    engine::Vec2 TargetPosition() const { return _targetPosition; }
    const sdk::backend::StoreItem* StoreItem() const { return _storeItem; }
    BuyButton& GetBuyButton() { return _buyButton; }
    ui::Image& LockIcon() { return _lockIcon; }
    ui::Image* CompletedImage() { return &_completedImage; }
    LockedCOSlotAnimationTrigger& ShakeTrigger() { return _shakeTrigger; }

    void OnPointer(engine::PointerEvent& event) override;

private:
    void ApplyLockState();
    void UpdateLockIcon();

    ui::Image& _background;
    ui::Label& _name;
    engine::Node& _rewardContainer;
    BuyButton& _buyButton;
    ui::Image& _lockIcon;
    ui::Image& _completedImage;
    std::unique_ptr<UIAnimation<COPopupSlotView>> _moveAnimation, _disappearAnimation, _unlockAnimation;
    LockedCOSlotAnimationTrigger _shakeTrigger;
    std::shared_ptr<const COData> _coData;
    const sdk::backend::StoreItem* _storeItem = nullptr;
    engine::Vec2 _targetPosition{};
    int _gridIndex = 0;
    bool _isUnlocked = false, _isNewSlot = false;
};

/// The arrow from one step to the next, drawn behind the slots.
class COPopupSlotArrow : public engine::Node {
public:
    static constexpr engine::Vec2 Size{96, 96};
    COPopupSlotArrow();
    void Init(int index, const COData& coData);
    void SetBackground(const COData& coData);
    /// Right, down, left, down, right, ... for indexes 0, 1, 2, 3, 4.
    void SetDirection(int direction);
    void SetPosition(engine::Vec2 position);
    void Disappear();
    int Index() const { return _index; }

private:
    ui::Image& _arrowImage;
    std::unique_ptr<UIAnimation<COPopupSlotArrow>> _disappearAnimation;
    int _index = 0;
};

}  // namespace game
