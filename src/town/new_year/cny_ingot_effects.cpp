/*
 * Shows an ingot growing in over a glow, and passes the news of flying ingots on to the counter
 * they land on. The receiver keeps no amount of its own; it holds the counter view by reference,
 * so that view has to outlive it.
 */
#include "town/new_year/cny_ingot_effects.h"

#include "engine/ui/image.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/reward_collect.h"
#include "hub/foundation/theme.h"

namespace game {

SlotIngotSpawnEffect::SlotIngotSpawnEffect()
    : BaseSpawnEffect("SlotIngotSpawnEffect", engine::Center({0, 0}, {160, 160})),
      ShineImage(Add<ui::Image>("Shine", theme::Glow(0.45f), engine::Fill(-30))),
      IngotImage(Add<ui::Image>("Ingot", RewardCollect::CurrencySprite(GameItemType::Ingot),
                                engine::Center({0, 0}, {130, 130}))) {
    SetTouchable(false);
    ShineImage.SetRaycastTarget(false);
    IngotImage.SetRaycastTarget(false);
}

engine::Tween SlotIngotSpawnEffect::AnimateSpawn() {
    // The scale tween below is given only its end value, 1, so the half-size start has to be set
    // here.
    IngotImage.SetScale(0.5f);
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::ShakeRotation(IngotImage, 0.7f, 30, 15));
    // Joined rather than appended, so the ingot grows while it shakes; OutBack carries it a little
    // past full size before it settles.
    seq.Join(engine::tween::Scale(IngotImage, 1, 0.5f).Eased(engine::Ease::OutBack, 4));
    return seq;
}

void CNYIngotSpawnReceiver::OnSpawnFlyReachedTarget() { _ingotCurrencyView.AnimateTwitch(); }

void CNYIngotSpawnReceiver::OnSpawnFlyUpdateValue(int toValue) { _ingotCurrencyView.ImmediateValue(toValue); }

}  // namespace game
