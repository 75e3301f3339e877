/*
 * Draws one ladder step and the arrows between steps, and plays their motions. COPopup binds a
 * slot with Init, later gives it a new cell index and calls MoveToPosition, then Refresh once it
 * has arrived; Refresh is what unlocks a step that has reached cell 0. The animation objects hold
 * no slot of their own: they read the index, target and new-slot flag from the slot passed in, so
 * these must be set before a motion starts. The slot's completion callbacks put the final state in
 * place before telling the caller.
 */
#include "liveops/offers/co_popup_slot.h"

#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"
#include "liveops/offers/co_grid_layout.h"
#include "liveops/shop/buy_button.h"
#include "liveops/shop/slot_view.h"
#include "liveops/shop/ui_sprites.h"

namespace game {

namespace {
// Null when there is no offer data or the offer has no look; callers test the result and keep the
// default drawing.
const QIV::Offers::COPopupUI* LookOf(const COData* coData) { return coData ? coData->OfferCO().PopupUI() : nullptr; }
}  // namespace

// ---- motions -------------------------------------------------------------------------

void COPopupSlotMoveAnimation::Animate(COPopupSlotView& slot, std::function<void()> onCompleted) {
    // The wait depends on the slot's cell, so SetGridIndex has to be called before the move for
    // the slots to follow one another in order.
    const float delay = Delay + DelayPerSlot * static_cast<float>(slot.GridIndex());
    auto seq = engine::Sequence(slot);
    seq.AppendInterval(delay);
    if (slot.IsNewSlot()) {
        // Set at once because the scale tween starts only after the interval; until then the newly
        // activated slot would show at full size.
        slot.SetScale(0);
        seq.Append(engine::tween::Scale(slot, 1, Time).From(0).Eased(Easing));
        seq.Join(engine::tween::AnchorMove(slot, slot.TargetPosition(), Time).Eased(Easing));
    } else {
        seq.Append(engine::tween::AnchorMove(slot, slot.TargetPosition(), Time).Eased(Easing));
    }
    if (onCompleted) seq.AppendCallback(std::move(onCompleted));
}

void COPopupSlotDisappearAnimation::Animate(COPopupSlotView& slot, std::function<void()> onCompleted) {
    auto seq = engine::Sequence(slot);
    seq.Append(engine::tween::Scale(slot.GetBuyButton(), 0, ButtonDisappearTime).Eased(ButtonDisappearEase));
    if (ui::Image* done = slot.CompletedImage()) {
        // The mark is made visible right away but at scale 0, so it stays unseen until its tween
        // begins, just as the button has finished shrinking.
        done->SetActive(true);
        done->SetScale(0);
        seq.Insert(ButtonDisappearTime,
                   engine::tween::Scale(*done, 1, CompleteAppearTime).From(0).Eased(CompleteAppearEase));
    }
    // Timed from the start of the sequence, not from the end of the mark's tween, so changing the
    // other durations does not shift it.
    seq.Insert(SlotDisappearDelay, engine::tween::Scale(slot, 0, SlotDisappearTime).Eased(SlotDisappearEase));
    if (onCompleted) seq.AppendCallback(std::move(onCompleted));
}

void COPopupSlotUnlockAnimation::Animate(COPopupSlotView& slot, std::function<void()> onCompleted) {
    ui::Image& lock = slot.LockIcon();
    auto seq = engine::Sequence(slot);
    seq.Append(engine::tween::Scale(lock, 1.3f, Time / 2).Eased(engine::Ease::OutQuad));
    seq.Append(engine::tween::Scale(lock, 0, Time / 2).Eased(engine::Ease::InQuad));
    seq.AppendCallback([&lock, onCompleted = std::move(onCompleted)] {
        // The icon gets its normal size back for later use, and the callback, which hides it, runs
        // in the same step, so the full-size lock does not linger.
        lock.SetScale(1);
        if (onCompleted) onCompleted();
    });
}

void COPopupArrowDisappearAnimation::Animate(COPopupSlotArrow& arrow, std::function<void()> onCompleted) {
    auto seq = engine::Sequence(arrow);
    // Mirrors the slots' staggered start, with the arrow's index in place of the cell.
    seq.AppendInterval(Delay + DelayPerIndex * static_cast<float>(arrow.Index()));
    seq.Append(engine::tween::Scale(arrow, 0, Time).Eased(Easing));
    if (onCompleted) seq.AppendCallback(std::move(onCompleted));
}

void LockedCOSlotAnimationTrigger::OnPointerDown() {
    // A press on a step that can be bought is left to its button; the wobble answers presses on
    // the others.
    if (_slot.GetBuyButton().IsInteractable()) return;
    ++_shakes;
    // Ends a wobble still running, so that quick presses do not leave two sequences turning the
    // same slot.
    _shake.Kill(true);
    // A quick side-to-side wobble: this step is not yours yet.
    _shake = engine::Sequence(_slot);
    // Five turns of 0.06 seconds, 0.3 in total; the closing 0 leaves the slot upright.
    for (float angle : {7.f, -7.f, 5.f, -5.f, 0.f}) _shake.Append(engine::tween::Rotate(_slot, angle, 0.06f));
}

// ---- COPopupSlotView ---------------------------------------------------------------

COPopupSlotView::COPopupSlotView(std::string name, engine::Vec2 size)
    : Node(std::move(name), engine::Center(size)),
      _background(Add<ui::Image>("Background", theme::Flat(theme::CreamShade, theme::PanelRadius), engine::Fill())),
      _name(Add<ui::Label>("Name", theme::Fitting(theme::Sized(theme::Body, theme::TextBody)),
                           engine::TopStrip(14, 56, 60))),
      _rewardContainer(Add<ui::LayoutGroup>("Rewards", ui::LayoutGroup::Kind::Row, engine::TopStrip(74, 98, 16), 6)),
      _buyButton(Add<BuyButton>("BuyButton", engine::Bottom(18, {300, 100}))),
      _lockIcon(
          Add<ui::Image>("Lock", engine::Sprite::Named("emoji:\U0001F512"), engine::TopRight({-14, -14}, {76, 76}))),
      _completedImage(
          Add<ui::Image>("Completed", engine::Sprite::Named("emoji:\u2705"), engine::Bottom(18, {100, 100}))),
      _moveAnimation(std::make_unique<COPopupSlotMoveAnimation>()),
      _disappearAnimation(std::make_unique<COPopupSlotDisappearAnimation>()),
      _unlockAnimation(std::make_unique<COPopupSlotUnlockAnimation>()),
      _shakeTrigger(*this) {
    _background.SetRaycastTarget(true);  // a press anywhere on a locked step shakes it
    // The two marks lie over the slot and its button, so they must not catch presses meant for
    // what is under them.
    for (ui::Image* image : {&_lockIcon, &_completedImage}) image->SetRaycastTarget(false);
    // The container was created above as a LayoutGroup, which is what makes this downcast valid.
    static_cast<ui::LayoutGroup&>(_rewardContainer).SetAlignment({0.5f, 0.5f});
    _completedImage.SetActive(false);
    COGridLayout::AnchorAtTop(*this);
}

COPopupSlotView::~COPopupSlotView() = default;

void COPopupSlotView::Init(std::shared_ptr<const COData> coData, const sdk::backend::StoreItem& storeItem,
                           int gridIndex) {
    _coData = std::move(coData);
    _storeItem = &storeItem;
    _gridIndex = gridIndex;
    // The first cell holds the current step, and this flag must be set before the two calls at the
    // end, which both read it.
    _isUnlocked = gridIndex == 0;
    SetName(storeItem.unnyId);  // found by scripts in every language
    _name.SetText(storeItem.Name.Value());
    FillRewardViews(_rewardContainer, storeItem.Reward);
    ApplyLockState();
    UpdateLockIcon();
}

// Called from Init and again on unlocking, so it sets the background and the buy button for either
// state. The flat shape goes on first and remains the background where the offer has no look.
void COPopupSlotView::ApplyLockState() {
    // The current step stands out in cream; the ones still locked are greyed.
    _background.SetShape(theme::Flat(_isUnlocked ? theme::CreamShade : theme::Disabled, theme::PanelRadius));
    const QIV::Offers::COPopupUI* look = LookOf(_coData.get());
    if (look)
        UnnyObjectExtensions::LoadAndSetSprite(_isUnlocked ? look->ActiveSlotBackground : look->InactiveSlotBackground,
                                               &_background);
    // Binding the button again on unlocking is what switches it from the inactive style to the
    // active one; without a look it gets a null style.
    if (_coData && _storeItem)
        _buyButton.Init(_coData, *_storeItem,
                        look ? (_isUnlocked ? &look->ActiveSlotButton : &look->InactiveSlotButton) : nullptr);
}

void COPopupSlotView::UpdateLockIcon() { _lockIcon.SetActive(!_isUnlocked); }

void COPopupSlotView::Refresh() {
    // Done for a slot in any cell; the unlocking below is for a locked slot that has reached cell
    // 0, and the flag keeps it from happening twice.
    _buyButton.RefreshButtonState();
    if (_gridIndex != 0 || _isUnlocked) return;
    // Set before the animation, because both the callback and ApplyLockState read it. The
    // background and button change straight away, while the lock icon stays until its animation
    // completes.
    _isUnlocked = true;
    AnimationExtensions::AnimateOrComplete<COPopupSlotView>(_unlockAnimation.get(), *this,
                                                            [this] { UpdateLockIcon(); });
    ApplyLockState();
}

void COPopupSlotView::Disappear(std::function<void()> onCompleted) {
    AnimationExtensions::AnimateOrComplete<COPopupSlotView>(_disappearAnimation.get(), *this,
                                                            [this, onCompleted = std::move(onCompleted)] {
                                                                // Hidden before the caller is told, since the
                                                                // callback may close the popup that holds this slot;
                                                                // nothing here touches the slot after that call.
                                                                SetActive(false);
                                                                if (onCompleted) onCompleted();
                                                            });
}

void COPopupSlotView::MoveToPosition(engine::Vec2 target, bool isNewSlot, std::function<void()> onCompleted) {
    // Both fields are stored first because the move animation reads them from the slot, not from
    // its arguments.
    _isNewSlot = isNewSlot;
    _targetPosition = target;
    AnimationExtensions::AnimateOrComplete<COPopupSlotView>(_moveAnimation.get(), *this,
                                                            [this, onCompleted = std::move(onCompleted)] {
                                                                // Sets the exact end state, whatever the tweens
                                                                // left. It reads the field, so if another move has
                                                                // been asked for since, the newer target is used.
                                                                SetPosition(_targetPosition);
                                                                SetScale(1);
                                                                if (onCompleted) onCompleted();
                                                            });
}

void COPopupSlotView::SetPosition(engine::Vec2 position) { Node::SetPosition(position); }

void COPopupSlotView::OnPointer(engine::PointerEvent& event) {
    if (event.kind == engine::PointerEvent::Kind::Down) _shakeTrigger.OnPointerDown();
}

// ---- COPopupSlotArrow --------------------------------------------------------------

COPopupSlotArrow::COPopupSlotArrow()
    : Node("Arrow", engine::Center(Size)),
      _arrowImage(Add<ui::Image>("ArrowImage", engine::Sprite::Named("emoji:\u27A1\uFE0F"), engine::Fill())),
      _disappearAnimation(std::make_unique<COPopupArrowDisappearAnimation>()) {
    _arrowImage.SetRaycastTarget(false);
    COGridLayout::AnchorAtTop(*this);
}

void COPopupSlotArrow::Init(int index, const COData& coData) {
    _index = index;
    SetBackground(coData);
    // The directions repeat every four arrows along the snake: arrows 0 to 4 get 0, 1, 2, 3, 0,
    // which is right, down, left, down, right.
    SetDirection(index % 4);
}

void COPopupSlotArrow::SetBackground(const COData& coData) {
    if (const auto* look = LookOf(&coData)) UnnyObjectExtensions::LoadAndSetSprite(look->Arrow, &_arrowImage);
}

// Direction 0 gives 0 degrees and 2 gives 180, pointing left; 1 and 3 both give 270, since the
// snake goes down at either end of a row.
void COPopupSlotArrow::SetDirection(int direction) {
    // A picture pointing right: even directions turn by quarters, odd ones point down.
    SetRotation(direction % 2 == 1 ? 270.f : static_cast<float>(direction) * 90.f);
}

void COPopupSlotArrow::SetPosition(engine::Vec2 position) { Node::SetPosition(position); }

// The arrow is hidden, not destroyed; it remains a child of the ladder.
void COPopupSlotArrow::Disappear() {
    AnimationExtensions::AnimateOrComplete<COPopupSlotArrow>(_disappearAnimation.get(), *this,
                                                             [this] { SetActive(false); });
}

}  // namespace game
