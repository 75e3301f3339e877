/*
 * Plays the two short effects of a card quest, one as it opens and one as it ends. Both stop the
 * quest's clock when they are given a slot, and follow that slot through LateUpdate. The start
 * effect sets the clock going again at the end of its animation; the result effect leaves it
 * stopped. Each must be given its slot before AnimateSpawn, and each removes itself in the last
 * step of its sequence.
 */
#include "board/views/quest_effects.h"

#include <algorithm>

#include "engine/text.h"

#include "board/l10n.h"
#include "board/level.h"
#include "board/slot_card.h"
#include "board/slot_quest.h"
#include "hub/foundation/theme.h"

namespace board {

namespace {
// Stops the quest, resets its tick and hides the card's timer. Any of these may be missing: a slot
// without a quest, a slot that is no SlotCard, or a card without a timer node.
void HoldQuest(Slot& slot) {
    if (auto* quest = slot.GetSlotQuest()) {
        quest->SetEnabled(false);
        quest->ResetTick();
    }
    if (auto* card = dynamic_cast<SlotCard*>(&slot))
        if (engine::Node* timer = card->QuestTimerGO()) timer->SetActive(false);
}
}  // namespace

QuestStartEffect::QuestStartEffect()
    : game::BaseSpawnEffect("QuestStartEffect", engine::Center({1.4f, 1.4f})),
      _timer(Add<ui::Image>("Timer", engine::Sprite::Named("emoji:⏱️"), engine::Fill())) {
    _timer.SetRaycastTarget(false);
    SetDrawOrder(50);
}

void QuestStartEffect::SetSlot(Slot& slot) {
    _slot.Reset(&slot);
    HoldQuest(slot);
    // Places the badge at once instead of leaving it at its spawn point until the next LateUpdate.
    LateUpdate();
}

void QuestStartEffect::LateUpdate() {
    // If the slot is gone, the effect stays where it last was.
    if (auto* s = _slot.Get()) SetWorldPosition(s->GetWorldPosition());
}

engine::Tween QuestStartEffect::AnimateSpawn() {
    // Starts from nothing: waits 0.2 s, pops for 0.7 s with a shake, rests 0.2 s, then fades for
    // 0.35 s while the badge moves down. The quest is therefore held for about 1.45 s.
    SetScale(0);
    SetOpacity(1);
    return engine::Sequence(*this)
        .AppendInterval(0.2f)
        .Append(engine::tween::Scale(*this, 1.f, 0.7f).Eased(engine::Ease::OutBack, 2.5f))
        .Join(engine::tween::ShakeRotation(*this, 0.6f, 10, 10))
        .AppendInterval(0.2f)
        .Append(engine::tween::Fade(*this, 0.f, 0.35f))
        .Join(engine::tween::AnchorMoveY(_timer, -0.9f, 0.35f).Relative())
        .AppendCallback([this] {
            // Gives back what HoldQuest took away. The slot is looked up again because it may have
            // gone during the animation.
            if (auto* s = _slot.Get()) {
                if (auto* quest = s->GetSlotQuest()) quest->SetEnabled(true);
                if (auto* card = dynamic_cast<SlotCard*>(s))
                    if (engine::Node* timer = card->QuestTimerGO()) timer->SetActive(true);
            }
            // Stands outside the slot check so that the effect is removed even when its card is
            // gone.
            DestroyEffect();
        });
}

QuestCompleteEffect::QuestCompleteEffect()
    : game::BaseSpawnEffect("QuestCompleteEffect", engine::Center({2.4f, 0.7f})),
      _bar(Add<ui::Image>("Bar", ui::ShapeStyle{theme::Green, 0.3f}, engine::Fill())),
      _barText(_bar.Add<ui::Label>("BarText", theme::OnDark, engine::Fill(0.08f))) {
    auto style = _barText.GetStyle();
    style.size = 0.36f;
    style.wrap = false;
    // A translation too long even for the widest bar shrinks, to about 26 px on a phone.
    style.autoSize = true;
    style.minSize = 0.26f;
    _barText.SetStyle(style);
    _bar.SetRaycastTarget(false);
    SetDrawOrder(50);
}

void QuestCompleteEffect::Initialize(Slot& slot, bool success) {
    _slot.Reset(&slot);
    HoldQuest(slot);
    auto shape = _bar.GetShape();
    shape.fill = success ? theme::Green : theme::Red;
    _bar.SetShape(shape);
    _barText.SetText(success ? L10NString("UI/quest.success", "Quest done!").LocalizedValue()
                             : L10NString("UI/quest.fail", "Too late!").LocalizedValue());
    // The bar is as wide as the card, or wider for a longer text, which it
    // holds on one line; it may pass over the neighbours for the moment it shows.
    constexpr float CardWidth = 2.4f, Padding = 0.3f, MaxWidth = 3.6f;
    // Measured after the text and the style are set, since the width depends on both.
    const float textWidth = engine::text::MeasureWidth(_barText.GetText(), _barText.GetStyle());
    // The padding counts on both sides. A text 1.2 wide needs 1.8 and gets the card's 2.4; one of
    // 2.6 gets 3.2; one of 4 needs 4.6, is held to 3.6 and relies on the label's shrinking.
    const float width = std::clamp(textWidth + 2 * Padding, CardWidth, MaxWidth);
    SetSizeDelta({width, GetSizeDelta().y});
    // A wide bar over a card of an edge column leans inwards, over the board.
    _shiftX = 0;
    // Climbs the parents to the nearest Level. A slot outside any level keeps a shift of 0, which
    // leaves the bar centred on the card.
    for (engine::Node* n = slot.GetParent(); n; n = n->GetParent())
        if (auto* level = dynamic_cast<Level*>(n)) {
            const float centre = level->GetLevelCenterPos().x, half = level->GetLevelSize().x / 2;
            const float x = slot.GetWorldPosition().x;
            // Moves the bar just far enough to stay within the level's width. With the level
            // centred on 0 and 10 wide, a bar of 3.6 on a card at x = 4 is held to 3.2, so the
            // shift is -0.8. The check before it keeps the lower bound from passing the upper one,
            // which std::clamp requires.
            if (width / 2 <= half) _shiftX = std::clamp(x, centre - half + width / 2, centre + half - width / 2) - x;
            break;
        }
    LateUpdate();
}

void QuestCompleteEffect::LateUpdate() {
    if (auto* s = _slot.Get(); s && _isAttach) SetWorldPosition(s->GetWorldPosition() + engine::Vec2{_shiftX, 0});
}

engine::Tween QuestCompleteEffect::AnimateSpawn() {
    SetScale(0);
    SetOpacity(1);
    // The bar follows the card while it pops and rests, and is let go just before it rises. Still
    // attached, it would be put back on the card by LateUpdate and could not fly away. The whole
    // run takes about 1.9 s: 0.7 for the pop, 0.2 of rest and 1 for the flight.
    _isAttach = true;
    return engine::Sequence(*this)
        .Append(engine::tween::Scale(*this, 1.f, 0.7f).Eased(engine::Ease::OutBack, 2.5f))
        .Join(engine::tween::ShakeRotation(*this, 0.6f, 10, 10))
        .AppendInterval(0.2f)
        .AppendCallback([this] { _isAttach = false; })
        .Append(engine::tween::AnchorMoveY(*this, FlyDistance, 1.f).Relative())
        .Join(engine::tween::Fade(*this, 0.f, 1.f))
        .AppendCallback([this] { DestroyEffect(); });
}

}  // namespace board
