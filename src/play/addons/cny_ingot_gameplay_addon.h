#pragma once
// The New-Year event's ingots: while its calendar runs, some closed cards of
// a fresh level carry an ingot as their reward for a correct opening.
#include <string>

#include "play/addons/gameplay_addons.h"

namespace play {

/// How many ingots a level gets: one per `interval` eligible cards, the
/// remainder carried to the next level. An interval of 0 or less gives none
/// and carries nothing.
struct IngotCount {
    int ingots = 0;
    int carried = 0;
};
IngotCount CountIngots(int carried, int eligible, int interval);

/// Drops ingots on cards at level start; a correct opening flies the ingot
/// (the controller pays it), a wrong one breaks it into a broken ingot.
class CNYIngotGameplayAddon : public BaseGameplayAddon {
public:
    static constexpr const char* PrefKeyIngotCounter = "PrefKey_GPAddon_IngotCounter";
    explicit CNYIngotGameplayAddon(engine::Node& effectParent);
    void OnLevelStarted(GameplayManager& gm, bool isProgressLoaded) override;
    void OnAnimateOpenSlot(GameplayManager& gm, board::Slot& slot, bool isCorrect) override;

    std::string EventCalendarName = "cny25_calendar";
    int GenSlotInterval = 10;

private:
    engine::Node& _effectParent;
};

}  // namespace play
