// The card's transitions: the flip that opens it, the clear stamp, the press
// feedback, the answer and criminal highlights and the end of a quest.
#include "board/views/card_flip.h"
#include "board/views/slot_card_view.h"
#include "hub/foundation/theme.h"

namespace board {

// The clue box is switched on at scale 0 as soon as the tween is built, so it is active but has no
// size until its own part runs. Its growth starts 0.15 s into the 0.3 s shrink of the quest group,
// so the two overlap.
engine::Tween SlotCardView::AnimateQuestCompleted() {
    _clueBox.SetActive(true);
    _clueBox.SetScale(0);
    return engine::Sequence(*this)
        .AppendCallback([this] { _questBarTrack.SetActive(false); })
        .Append(engine::tween::Scale(_questGroup, 0.f, 0.3f))
        .Join(engine::tween::Scale(_clueBox, 1.f, 0.5f).Delay(0.15f).Eased(engine::Ease::OutBack, 2))
        .AppendCallback([this] {
            // Once hidden, the group gets its full scale back, or it would be invisible the next
            // time it is activated.
            _questGroup.SetActive(false);
            _questGroup.SetScale(1);
        });
}

engine::Tween SlotCardView::InternalAnimateChangeState(SlotState, SlotState to) {
    if (to == SlotState::Cleared) {
        constexpr float stamp = 0.4f;
        // The target colour is read when the sequence is built, not when it plays.
        const engine::Color faded = ResolvedClueColour();
        return engine::Sequence(*this)
            .Append(ui::tweens::Color(_clueText, faded, 0.5f))
            .Join(engine::tween::Scale(_clearStamp, 1.f, stamp)
                      .Delay(std::max(0.01f, 0.5f - 0.5f * stamp))
                      .Eased(engine::Ease::OutBack, 2))
            .AppendCallback([this] { _rewardIcon.SetActive(false); });
    }
    if (to == SlotState::Opened) return AnimateCardFlip(*this, _card, [this] { ApplyOpenedLook(); });
    // Other target states have nothing to animate, and the caller still gets a sequence it can
    // chain.
    return engine::Sequence(*this);
}

engine::Tween SlotCardView::AnimatePressActive() { return engine::tween::Scale(_card, 0.95f, 0.1f); }
engine::Tween SlotCardView::AnimatePressAbort() { return engine::tween::Scale(_card, 1.f, 0.1f); }

engine::Tween SlotCardView::AnimateHighlightAnswer() {
    return engine::Sequence(*this)
        .AppendCallback([this] {
            _highlight.SetOpacity(0.6f);
            _card.SetScale(1.1f);
        })
        .AppendInterval(0.1f)
        .Append(engine::tween::Scale(_card, 1.f, 0.7f).Eased(engine::Ease::OutBack, 2))
        .Join(engine::tween::Fade(_highlight, 0.f, 0.7f).Eased(engine::Ease::InQuad));
}

engine::Tween SlotCardView::AnimateHighlightCriminal() {
    return engine::Sequence(*this)
        .AppendCallback([this] {
            HighlightCriminalCallback.Emit(*this);
            SetJailActive(true);
            // The bars start with no height and grow to full size. On a level without bars
            // SetJailActive leaves them hidden, and the scaling goes unseen.
            _jail.SetScale({1, 0});
        })
        .Append(engine::tween::Scale(_jail, engine::Vec2{1, 1}, 0.4f))
        .Join(ui::tweens::Color(_clueText, ClueTextColour(), 0.15f))
        .Join(engine::tween::Scale(_clearStamp, 0.f, 0.15f))
        .Append(engine::tween::Scale(_card, 1.08f, 0.3f).Eased(engine::Ease::OutSine))
        .Append(engine::tween::Scale(_card, 0.9f, 0.3f).Eased(engine::Ease::InSine))
        .Append(engine::tween::Scale(_card, 1.f, 0.3f).Eased(engine::Ease::OutSine));
}

}  // namespace board
