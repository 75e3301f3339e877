#pragma once
// The spin wheel's dialog: the wins still needed, the basic wheel and its
// spin, then the premium wheel offered for an advert, with the reward's
// flight to its counter and confetti.
#include <string>
#include <vector>

#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/popup.h"
#include "hub/foundation/reward_collect.h"

namespace game {

class AudioManager;
class CurrencyView;
class DialogFrame;
class GameSpinManager;
class PayButton;
class ProgressPill;
class SpawnExplodeSpawner;
class SpinWheel;
struct CycleProgressData;

/// The spin dialog. It holds no rules: its owner links the spin, premium-spin
/// and reject actions and runs the spin. While the progress is claimable it
/// has no close button, so the path runs spin, premium offer, close.
class SpinPopup : public Popup {
public:
    static constexpr const char* BarValueFormat = "<color=#FFFF00>{0}</color>/{1}";

    explicit SpinPopup(GameSpinManager* spin, AudioManager* sounds = nullptr);

    /// Fills the dialog from the spin service; does nothing without it.
    void UpdateViewByCurrentData();
    /// Fills it from `progress`: the bar, the texts, which spin button shows,
    /// the close button, and whether the basic wheel turns.
    void UpdateView(const CycleProgressData& progress);
    /// 0 .. 1; a value that is not a number reads as full.
    void SetBarPct(float fraction);
    void SetBarText(int value, int target);
    void SetButtonsInteractable(bool value);
    /// Shows the close button again (a spin that could not be paid).
    void ShowCloseButton(bool value);
    engine::Tween AnimateSpin(bool premium, int sector);
    /// The reward popping from its sector and, for coins or hammers, flying
    /// to a counter that starts from what `inventories` held.
    engine::Tween AnimateReward(const std::vector<GameItem>& inventories, const GameItem& reward, bool premium,
                                int sector);
    engine::Tween AnimateShowPremium();

    SpinWheel& BasicWheel() { return _basicWheel; }
    SpinWheel& PremiumWheel() { return _premiumWheel; }
    /// Whether the dialog's own coin or hammer counter stands (only while a reward lands).
    bool AnyCounterShown() const;
    ui::Button& SpinButton() { return _spinButton; }
    PayButton& PremiumSpinButton() { return _premiumSpinButton; }
    ui::Button& PremiumRejectButton() { return _premiumRejectButton; }
    ui::Button* CloseButton();
    engine::Node& BasicGroup() { return _basicGroup; }
    engine::Node& PremiumGroup() { return _premiumGroup; }

    engine::Signal<> CloseClickedCallback, SpinClickedCallback, SpinPremiumClickedCallback, SpinPremiumRejectedCallback;

    /// Flying icons for a reward: coins quantity / 3 in 3 .. 15, hammers the
    /// quantity in 2 .. 10; 0 for any other kind.
    static int FlyingIconCount(const GameItem& reward);
    /// Puts what a spin won (none: nothing yet) on the wheel's line.
    void ShowWon(bool premium, const GameItem* reward);

protected:
    void OnPopupPreshow() override;
    void OnPopupPrehide() override;

private:
    GameSpinManager* _spin;
    AudioManager* _audioManager;
    /// The counters a reward lands in, over the dialog, and their spawners.
    RewardCounters _counters;
    CurrencyView& _coinView;
    CurrencyView& _hammerView;
    DialogFrame& _frame;
    engine::Node& _basicGroup;
    ProgressPill& _bar;
    ui::Label& _descWinText;
    ui::Label& _descSpinText;
    /// What the last spin won, in place of the line above it while it lands.
    ui::Label& _descWonText;
    SpinWheel& _basicWheel;
    ui::Button& _disabledSpinButton;
    ui::Button& _spinButton;
    engine::Node& _premiumGroup;
    engine::Node& _premiumWheelParent;
    SpinWheel& _premiumWheel;
    PayButton& _premiumSpinButton;
    ui::Button& _premiumRejectButton;
    ui::Label& _premiumDescText;
    ui::Label& _premiumWonText;
    engine::Node& _confetti;
    SpawnExplodeSpawner& _coinExploder;
    SpawnExplodeSpawner& _hammerExploder;
    engine::Tween _sequence;
};

}  // namespace game
