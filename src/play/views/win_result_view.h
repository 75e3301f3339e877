#pragma once
// The result of a won level: what it paid, a counter for each currency the
// rewards fly into, a doubled reward for a rewarded advert and continue.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "play/views/win_result_parts.h"

namespace game {
class CurrencyView;
class GameItemView;
class GamePiggyBankManager;
class PiggyBankButton;
class PiggyBankSpawnReceiver;
class SpawnExplodeSpawner;
class AudioManager;
}  // namespace game

namespace play {

class WinResultLeague;

/// Stays in the scene; hidden it is transparent and lets touches through.
/// The controller computes and grants the rewards and drives the view.
class WinResultView : public engine::Node {
public:
    explicit WinResultView(game::AudioManager* audio = nullptr);
    /// The combo of the level just won, read by the next `AnimateShow`.
    void SetComboResult(const ComboResult& combo) { _combo = combo; }
    /// The daily stars block (driven by the stars add-on). Its count is
    /// reset only when the view is made, once per gameplay scene.
    void ShowStars(bool show);
    bool IsUsingStars() const { return _isUsingStars; }
    void SetAlreadyClaimedStars(int n);
    void SetCurrentClaimedStars(int n);
    void SetWithOrWithoutRewardActive(bool withReward);
    void SetNoRewardText(std::string text);
    void SetDoubleButtonActive(bool value);
    engine::Tween AnimateShow(std::vector<game::GameItem>& rewards, const std::vector<game::GameItemType>& doubleTypes);
    /// Hides the line that says a tap hurries the flourish on (tapped, or the
    /// flourish is over).
    void HideHurryHint();
    engine::Tween AnimateShowButtons();
    engine::Tween AnimateWinReward(const std::vector<game::GameItem>& rewards);
    void RefreshRewardItemViews(const std::vector<game::GameItem>& rewards);
    void SetButtonInteractable(bool value);
    /// After Continue: the buttons take no more presses, and Continue, kept
    /// gold, reads "⏳ Loading…" and beats gently, so the player sees why
    /// nothing moves yet (an advert or the way home may take a moment).
    void ShowLeaving();
    void ImmediateHide();
    bool IsShown() const { return _shown; }
    /// The league steps of a win that earned trophies (see `WinResultLeague`).
    engine::Tween AnimateTrophyEffect();
    void StartLeagueAnimation();
    bool IsLeagueClimbing();
    WinResultLeague& League() { return *_league; }
    /// Canvas pixels over the bottom edge that the panel covers, as the last
    /// `AnimateShow` laid it out (its rows depend on the combo, stars and double).
    float CoveredHeight() const;

    game::CurrencyView& CoinView() { return _coinView; }
    game::CurrencyView& HammerView() { return _hammerView; }
    ui::Button& ContinueButton() { return _continue; }
    ui::Button& DoubleButton() { return _double; }
    ui::Button& PiggyInfoButton() { return _piggyInfo; }
    game::GameItemView& PiggyItemView() { return *_itemViews[2]; }
    /// The piggy bank's button, which slides in while piggy coins fly to it.
    game::PiggyBankButton& PiggyBankButton() { return _piggyButton; }
    game::PiggyBankSpawnReceiver& PiggyBankSpawnReceiver() { return _piggyReceiver; }
    /// Shows the piggy bank as it stands now (at each level start).
    void RefreshPiggyBankButton();
    ComboInfoBlock& ComboInfo() { return _comboInfo; }
    ComboBonusBadge& ComboBadge() { return _comboBadge; }
    PiggyTooltip& Tooltip() { return _tooltip; }
    PerfectComboBanner& PerfectBanner() { return _perfectBanner; }
    ResultStarsBlock& StarsBlock() { return _stars; }
    int PiggyLevelReward() const { return _piggyLevelReward; }

    engine::Signal<> ContinueButtonCallback, DoubleButtonCallback;
    /// The balance a kind's counter counts up to (the inventory's, once granted).
    std::function<int(game::GameItemType)> Balance;

private:
    game::GameItemView* ViewOf(game::GameItemType type);
    /// Fills the item views, the combo block and the tooltip from the rewards.
    void UpdateRewardView(std::vector<game::GameItem>& rewards, const std::vector<game::GameItemType>& doubleTypes);
    /// The badge's rise and drop into the piggy item, whose number counts up.
    void AppendComboBonus(engine::Tween& seq);
    void OnPiggyInfoButtonClicked();
    void OnContinueButtonClicked();
    void OnDoubleButtonClicked();
    engine::Node& Content();
    engine::Tween FlyTo(game::GameItemType type, int quantity, game::CurrencyView& counter, int balance,
                        game::SpawnExplodeSpawner& spawner);
    /// Slides the piggy button in and flies `quantity` coins from the piggy item into it.
    engine::Tween FlyToPiggyBank(int quantity);
    game::AudioManager* _audio;
    engine::Tween _leaving;
    engine::Node& _panel;
    ui::Label& _title;
    engine::Node& _rewardBox;
    std::vector<game::GameItemView*> _itemViews;
    ui::Label& _noRewardText;
    ui::Button& _double;
    ui::Button& _continue;
    ui::Label& _hurryHint;
    game::CurrencyView& _coinView;
    game::CurrencyView& _hammerView;
    game::SpawnExplodeSpawner& _coinSpawner;
    game::SpawnExplodeSpawner& _hammerSpawner;
    engine::Node& _confetti;
    PerfectComboBanner& _perfectBanner;
    ResultStarsBlock& _stars;
    ComboInfoBlock& _comboInfo;
    ComboBonusBadge& _comboBadge;
    PiggyTooltip& _tooltip;
    ui::Button& _piggyInfo;
    WinResultLeague* _league = nullptr;
    game::GamePiggyBankManager* _piggy;
    game::PiggyBankButton& _piggyButton;
    game::PiggyBankSpawnReceiver& _piggyReceiver;
    ComboResult _combo;
    int _piggyLevelReward = 0;
    bool _piggyInfoDue = false;  ///< the info button shows once the combo bonus is in
    bool _isUsingStars = false;
    bool _withReward = true, _doubleActive = true, _shown = false;
    engine::Tween _showHideTween;
};

}  // namespace play
