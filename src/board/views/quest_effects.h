#pragma once
// The effects that open and close a card quest: a timer badge that pops over
// the card and flies onto its time bar, and a result bar that pops and rises away.
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/spawn_effects.h"

namespace board {

class Slot;

/// While it plays, the card's quest stands still with a full bar.
class QuestStartEffect : public game::BaseSpawnEffect {
public:
    QuestStartEffect();
    void SetSlot(Slot& slot);
    engine::Tween AnimateSpawn() override;
    void LateUpdate() override;

private:
    engine::Ref<Slot> _slot;
    ui::Image& _timer;
};

/// Green "Quest done!" or red "Too late!" over the card, then up and away.
class QuestCompleteEffect : public game::BaseSpawnEffect {
public:
    QuestCompleteEffect();
    void Initialize(Slot& slot, bool success);
    engine::Tween AnimateSpawn() override;
    void LateUpdate() override;
    const std::string& GetBarText() const { return _barText.GetText(); }
    float FlyDistance = 4;

private:
    engine::Ref<Slot> _slot;
    ui::Image& _bar;
    ui::Label& _barText;
    bool _isAttach = true;
    float _shiftX = 0;  ///< world units from the card's centre
};

}  // namespace board
