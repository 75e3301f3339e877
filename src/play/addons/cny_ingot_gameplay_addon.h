#pragma once
// The New-Year event's ingots: while its calendar runs, some closed cards of
// a fresh level carry an ingot as their reward for a correct opening.
#include <memory>
#include <string>

#include "play/addons/gameplay_addons.h"

namespace game {
class CurrencyView;
class CNYIngotSpawnReceiver;
}  // namespace game

namespace play {

class GameplayViewManager;

/// How many ingots a level gets: one per `interval` eligible cards, the
/// remainder carried to the next level. An interval of 0 or less gives none
/// and carries nothing.
struct IngotCount {
    int ingots = 0;
    int carried = 0;
};
IngotCount CountIngots(int carried, int eligible, int interval);

/// Drops ingots on cards at level start and keeps an ingot counter in the top
/// bar while the calendar runs; a correct opening flies the ingot (the
/// controller pays it) to the counter, a wrong one breaks it into a broken ingot.
class CNYIngotGameplayAddon : public BaseGameplayAddon {
public:
    static constexpr const char* PrefKeyIngotCounter = "PrefKey_GPAddon_IngotCounter";
    explicit CNYIngotGameplayAddon(GameplayViewManager& views);
    ~CNYIngotGameplayAddon() override;
    void OnLevelStarted(GameplayManager& gm, bool isProgressLoaded) override;
    void OnAnimateOpenSlot(GameplayManager& gm, board::Slot& slot, bool isCorrect) override;
    /// The counter's row under the lives, while the calendar runs.
    float TopBarRoom() const override;
    game::CurrencyView& IngotCurrencyView() { return _ingotCurrencyView; }

    std::string EventCalendarName = "cny25_calendar";
    int GenSlotInterval = 10;

private:
    bool IsRunning() const;
    engine::Node& _effectParent;
    game::CurrencyView& _ingotCurrencyView;
    std::unique_ptr<game::CNYIngotSpawnReceiver> _receiver;
};

}  // namespace play
