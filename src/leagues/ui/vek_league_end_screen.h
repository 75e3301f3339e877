#pragma once
// The game's result screen of a finished tournament: a banner with the final
// place and the promotion, stay or demotion, and, when the place earned a
// prize, a chest the player opens; its coins and hammers then fly into
// counters and the screen gives way to the new tournament's standings.
#include <string>

#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "leagues/game/league_result_rules.h"
#include "leagues/ui/league_screens.h"
#include "leagues/ui/league_widgets.h"

namespace game {
class CurrencyView;
class DialogFrame;
class SpawnExplodeSpawner;
}  // namespace game

namespace game::leagues {

/// Replaces the package's result screen. `Show` settles the tournament it is
/// given (the tier, the end report and the prize, granted before anything
/// moves), then animates: the banner pops, rises, and the chest (or the
/// continue button) comes in. Hiding stops every motion of the screen, so
/// nothing of it runs on, or opens anything, behind another tab.
class VEKLeagueEndScreen : public LeagueEndScreen {
public:
    static constexpr const char* AnimParamIsOpen = "IsOpen";
    static constexpr const char* AnimNameIdle = "Idle";
    /// The chest drawn when a prize names no picture of its own.
    static constexpr const char* DefaultChestSprite = "chest_closed";
    static constexpr const char* DefaultOpenedChestSprite = "chest_open";

    VEKLeagueEndScreen();
    void Show(const LeaderboardCalculatedData& scores) override;
    using LeagueEndScreen::Show;
    void Hide() override;

    int CheckToUpdateLeagueTier(const LeaderboardCalculatedData& scores, int rank);
    void UpdateBannerView(const LeaderboardCalculatedData& scores, int rank, int baseLeague, int newLeague);
    void OnOpenClicked();
    engine::Tween AnimateCollectReward();
    static std::vector<GameItem> RankRewardsToGameItem(const RankRewards& rewards) {
        return result_rules::RankRewardsToGameItem(rewards);
    }
    void OnContinueClicked();
    void CloseEndScreen();

    CurrencyView& CoinView() { return _coinView; }
    CurrencyView& HammerView() { return _hammerView; }
    ui::Button& OpenButton() { return _openButton; }
    ui::Button& ContinueButton() { return _continueButton; }
    ui::Label& BannerTitle() { return _leagueBannerTitle; }
    ui::Label& BannerMessage() { return _leagueBannerMessage; }
    ui::Image& ChestIcon() { return _chestIcon; }
    ui::Image& ShinyImage() { return _leagueShinyImage; }
    engine::Node& RewardGroup() { return _rewardGroupRectTransform; }
    RankRewardsDisplay& ChestRewardsDisplay() { return _chestRewardsDisplay; }
    /// The chest's own two states: closed and idle, or opened.
    bool IsChestOpen() const { return _chestOpen; }

private:
    /// The chest's animation: a shake, then the lid opens (the opened picture).
    void SetChestOpen(bool open);
    void StopMotion();
    int Balance(GameItemType type, int fallback) const;

    engine::Node& _bannerWithRewardRef;
    engine::Node& _bannerNoRewardRef;
    DialogFrame& _bannerRectTransform;
    ui::Image& _leagueShinyImage;
    ui::Image& _leagueIconImage;
    ui::Label& _leagueBannerTitle;
    ui::Label& _leagueBannerMessage;
    engine::Node& _rewardGroupRectTransform;
    engine::Node& _unopenedCanvasGroup;
    ui::Image& _chestIcon;
    engine::Node& _openChestParticleGO;
    engine::Node& _openedCanvasGroup;
    RankRewardsDisplay& _chestRewardsDisplay;
    ui::Button& _openButton;
    ui::Button& _continueButton;
    CurrencyView& _coinView;
    CurrencyView& _hammerView;
    SpawnExplodeSpawner& _coinExploder;
    SpawnExplodeSpawner& _hammerExploder;

    LeagueSettlement _settlement;
    RankRewards _showRankRewards;
    std::string _openedChestSprite;
    engine::Vec2 _bannerFrom{};
    bool _chestOpen = false;
    engine::Tween _showTween, _openTween, _collectTween, _chestTween, _shinyTween;
};

}  // namespace game::leagues
