#pragma once
// The New-Year event's ingots in flight: the ingot popping out of a card, and
// the receiver that lets flying ingots land on an ingot counter.
#include "engine/ui/fwd.h"
#include "hub/foundation/spawn_effects.h"
#include "hub/foundation/spawn_fly_receiver.h"

namespace game {

class CurrencyView;

/// An ingot over a shine: `AnimateSpawn` wobbles it in from half its size.
/// Its owner flies it on and removes it.
class SlotIngotSpawnEffect : public BaseSpawnEffect {
public:
    SlotIngotSpawnEffect();
    engine::Tween AnimateSpawn() override;
    ui::Image& ShineImage;
    ui::Image& IngotImage;
};

/// Lands flying ingots on a counter: the counter twitches on each arrival
/// and shows the new amount at once.
class CNYIngotSpawnReceiver : public ISpawnFlyReceiver {
public:
    CNYIngotSpawnReceiver(CurrencyView& counter, engine::Node& target) : _ingotCurrencyView(counter), _target(target) {}
    engine::Node& SpawnFlyTargetTransform() override { return _target; }
    void OnSpawnFlyReachedTarget() override;
    void OnSpawnFlyUpdateValue(int toValue) override;

private:
    CurrencyView& _ingotCurrencyView;
    engine::Node& _target;
};

}  // namespace game
