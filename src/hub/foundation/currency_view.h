#pragma once
// The counter of a currency in a screen's top bar: a dark pill with the icon
// and a number that counts to new values.
#include "engine/assets.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/fading_node.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/spawn_fly_receiver.h"

namespace game {

class PillCounter;

/// Counts up or down from the number shown (an interrupted count continues
/// from where it stood), pulses its icon when a flying icon lands, fades in
/// and out, and with `autoManageType` set binds itself to the inventory
/// amount of that kind once the hub is ready. A tap raises `ButtonClickedCallback`.
class CurrencyView : public FadingNode, public ISpawnFlyReceiver {
public:
    CurrencyView(std::string name, const engine::Layout& layout, engine::Sprite icon,
                 GameItemType autoManageType = GameItemType::None);
    ~CurrencyView() override;

    engine::Tween AnimateValue(int toValue, float duration = -1);
    void ImmediateValue(int value);
    /// The icon pulse; pulses overlap rather than cut each other off.
    engine::Tween AnimateTwitch();
    int CurrentValue() const { return _currentValue; }
    ui::Label& GetText();
    ui::Image& GetIcon();

    engine::Node& SpawnFlyTargetTransform() override;
    void OnSpawnFlyReachedTarget() override { AnimateTwitch(); }
    void OnSpawnFlyUpdateValue(int toValue) override { AnimateValue(toValue); }

    engine::Signal<> ButtonClickedCallback;

    float TwitchScale = 1.18f, TwitchDuration = 0.1f;
    float DefValueDuration = 0.45f;

    void OnFirstEnable() override;

private:
    engine::Routine Bind();
    void ShowNumber(int value);

    PillCounter& _pill;
    GameItemType _autoManageType;
    engine::Tween _valueTween;
    int _currentValue = 0;
    bool _bound = false;
};

}  // namespace game
