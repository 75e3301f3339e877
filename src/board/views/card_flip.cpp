/*
 * Builds the two-part tween that flips a card, changing its face while it stands edge-on; the two
 * relative sideways moves cancel out.
 */
#include "board/views/card_flip.h"

namespace board {

engine::Tween AnimateCardFlip(engine::Object& owner, engine::Node& card, std::function<void()> swap) {
    return engine::Sequence(owner)
        .Append(engine::tween::Turn(card, 90, 0.15f).Eased(engine::Ease::InSine))
        .Join(engine::tween::AnchorMoveX(card, -110, 0.15f).Relative().Eased(engine::Ease::InSine))
        .Join(engine::tween::Scale(card, 1.3f, 0.15f).Eased(engine::Ease::InSine))
        .AppendCallback([&card, swap = std::move(swap)] {
            swap();
            // Set after swap, which may alter both values. Starting from -90 lets the second half
            // keep turning the same way towards 0.
            card.SetScale(1.3f);
            card.SetTurn(-90);
        })
        .Append(engine::tween::Turn(card, 0, 0.18f).Eased(engine::Ease::OutSine))
        .Join(engine::tween::AnchorMoveX(card, 110, 0.18f).Relative().Eased(engine::Ease::OutSine))
        .Join(engine::tween::Scale(card, 1.f, 0.18f).Eased(engine::Ease::OutBack, 2));
}

}  // namespace board
