#pragma once
// The menu dialog that sells energy: one life per unit, the refill countdown,
// all missing energy for coins or one unit for a rewarded advert.
#include <vector>

#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/popup.h"
#include "menu/energy/energy_data.h"
#include "services/ads/coin_rv_pay_option.h"

namespace game {

class AudioManager;
class DialogFrame;

/// Holds no rules: it shows its own copy of the energy data (recalculated once
/// a second while shown) and reports the chosen payment through
/// `ActionCallback` (Coin or Ads). The close button hides it, then raises
/// `CloseCallback`. The title chosen when it is set up stays for as long as it
/// is open, refills included.
class RefillEnergyPopup : public Popup {
public:
    /// One life of the row: its picture and the marker of the life that refills.
    class LifeIcon {
    public:
        LifeIcon(ui::Image& lifeImage, ui::Image& cooldown) : _lifeImage(&lifeImage), _cooldownGO(&cooldown) {}
        void UpdateView(bool active, bool cooldown);
        engine::Tween AnimateLifeActive(float duration);
        ui::Image& LifeImage() { return *_lifeImage; }
        ui::Image& Cooldown() { return *_cooldownGO; }
        bool IsActiveLook() const;

    private:
        ui::Image* _lifeImage;
        ui::Image* _cooldownGO;
    };

    explicit RefillEnergyPopup(AudioManager* audio = nullptr);

    void SetupView(const EnergyData& energyData, const CoinRVPayOption& payOption);
    void UpdateView();
    void UpdateLifeIcons(int energy);
    void SetTitleActive(bool depleted);
    void SetButtonInteractable(bool value);
    engine::Tween AnimateRefill(const EnergyData& after);

    bool IsDepleted() const { return _isDepleted; }
    const EnergyData* GetEnergyData() const { return _hasData ? &_energyData : nullptr; }
    std::vector<LifeIcon>& LifeIcons() { return _lifeIcons; }
    DialogFrame& Frame() { return _frame; }
    engine::Node& RefillGroup() { return _refillGroupGO; }
    engine::Node& FullGroup() { return _fullGroupGO; }
    ui::Label& RefillDurationText() { return _refillDurationText; }
    PayButton& CoinButton() { return _actionCoinButton; }
    PayButton& AdButton() { return _actionAdButton; }
    ui::Button& CloseButton();
    bool IsTicking() const { return _tickTween.IsValid(); }

    engine::Signal<GameItemType> ActionCallback;
    engine::Signal<> CloseCallback;

    /// Each show first runs `HandlePreShow`, each hide `HandlePreHide`.
    engine::Tween AnimateShow(std::function<void()> onHide = {}) override;
    void ImmediateShow(std::function<void()> onHide = {}) override;
    engine::Tween AnimateHide() override;
    void ImmediateHide() override;

private:
    /// Buttons usable, the view filled, the one-second tick begun, and only
    /// the pay sides the option offers shown.
    void HandlePreShow();
    /// The tick stopped and the buttons unusable while the popup goes.
    void HandlePreHide();
    void BuildLifeIcons(int count);
    void StartTick();

    DialogFrame& _frame;
    engine::Node& _lifeRow;
    std::vector<LifeIcon> _lifeIcons;
    engine::Node& _refillGroupGO;
    ui::Label& _refillDurationText;
    PayButton& _actionCoinButton;
    PayButton& _actionAdButton;
    engine::Node& _fullGroupGO;
    AudioManager* _audioManager;
    bool _isDepleted = false, _hasData = false;
    EnergyData _energyData;
    CoinRVPayOption _payOption;
    engine::Tween _tickTween;
};

/// Registers the refill dialog with the screen host (once).
void RegisterRefillEnergyScreens();

}  // namespace game
