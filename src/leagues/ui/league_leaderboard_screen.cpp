/*
 * Builds and drives the standings screen: its constructor lays out the parts, Init ties them to
 * the running league engine, and from then on OnEnable and Update keep them current. The list has
 * to be built before it can be refreshed, so UpdateData does nothing until InitLeaderboard has
 * run. OnEnable refreshes the standings on each show, while Update polls the engine for a finished
 * tournament and switches the continue button, which hands over to the UI manager.
 */
#include "leagues/ui/league_leaderboard_screen.h"

#include "engine/app.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/ui/leaderboard_entries_display.h"
#include "leagues/ui/league_ui_rules.h"
#include "leagues/ui/league_widgets.h"
#include "leagues/ui/leagues_ui_manager.h"
#include "leagues/ui/reward_displays.h"

namespace game::leagues {

namespace {
// The row of leagues covers 178 to 328 (178 + 150), which leaves 12 units before the list starts
// at 340. Change the three together.
constexpr float HeaderHeight = 170, IconsTop = 178, IconsHeight = 150, ListTop = 340;

engine::TextStyle NameStyle() {
    engine::TextStyle s = theme::Heading;
    s.align = engine::HAlign::Left;
    return s;
}

// The time left must stay on one line within its 300 wide box, so wrapping is off and the size
// adapts instead.
engine::TextStyle CountdownStyle() {
    engine::TextStyle s = theme::Sized(theme::Number, theme::TextSmall + 4);
    s.wrap = false;
    s.autoSize = true;
    return s;
}
}  // namespace

LeagueLeaderboardScreen::LeagueLeaderboardScreen()
    : LeagueScreen("LeagueLeaderboard", engine::Fill()),
      _leagueIcon(Add<ui::Image>("LeagueIcon", engine::Sprite(), engine::TopLeft({30, 16}, {140, 140}))),
      _leagueName(Add<VEKCurrentLeagueNameDisplay>("LeagueName", engine::TopLeft({190, 14}, {620, 84}), NameStyle())),
      _countdown(Add<RemainingTimeDisplay>("Countdown", engine::TopLeft({250, 102}, {300, 56}), CountdownStyle())),
      _infoButton(Add<ui::Button>("LeagueInfo", theme::RoundButton, engine::TopRight({30, 30}, {104, 104}), "i")),
      _leaguesIconsDisplay(
          Add<LeaguesIconsDisplay>("LeagueIcons", engine::TopStrip(IconsTop, IconsHeight, 60), engine::Vec2{136, 136})),
      _entriesDisplay(Add<LeaderboardEntriesDisplay>("Entries", engine::Fill(0, ListTop, 0, 0))),
      _continueBtn(Add<ui::Button>("LeagueContinue", theme::GoldButton, engine::Bottom(30, {640, 150}))),
      _rewardsPopupHolder(Add<engine::Node>("RewardsPopup", engine::Center({}, {300, 130}))),
      _rewardsPopup(
          _rewardsPopupHolder.Add<RankRewardsDisplay>("Rewards", engine::Fill(10), engine::Vec2{100, 100}, true)) {
    _leagueIcon.SetRaycastTarget(false);
    // A dark plate behind the time left, as the top bar's counters have.
    auto& plate =
        Add<ui::Image>("CountdownPlate", theme::Flat(theme::NightDeep, 28), engine::TopLeft({190, 102}, {370, 56}));
    plate.SetRaycastTarget(false);
    // The plate is added after the countdown and would cover it; taking the countdown's sibling
    // index puts it just behind. It spans x 190 to 560 around the countdown's 250 to 550, and the
    // 60 units on the left hold the clock.
    plate.SetSiblingIndex(_countdown.GetSiblingIndex());
    _countdown.Add<ui::Image>("Clock", engine::Sprite::Emoji("\u23F1\uFE0F"), engine::Left(-54, {44, 44}))
        .SetRaycastTarget(false);
    // The rewards pop-up points at the box that opened it: it hangs from its bottom edge.
    _rewardsPopupHolder.SetPivot({0.5f, 0});
    // The rewards were already added to the holder in the initializer list, so the panel has to
    // move to first place to lie behind them.
    _rewardsPopupHolder.Add<ui::Image>("Back", theme::Panel, engine::Fill()).SetAsFirstSibling();
    _rewardsPopupHolder.SetActive(false);
    // Update shows this button once a finished tournament waits.
    _continueBtn.SetActive(false);
    _infoButton.Clicked.Connect(*this, [this] { InfoRequested.Emit(); });
    if (engine::app::IsDebug()) {
        // Ten quick taps on the league's icon open the developer panel.
        auto& tap = Add<ui::Button>("LeagueIconTap", theme::TapArea, engine::TopLeft({30, 16}, {140, 140}));
        _logs = &Add<LeagueLogsDisplay>("LeagueLogs", engine::Fill(40, ListTop, 40, 40), tap);
    }
}

// The base call comes first because it fills the references used below. Without a league engine
// the screen stays unbuilt, and later refreshes skip it.
void LeagueLeaderboardScreen::Init(LeaguesUIManager& uiManager) {
    LeagueScreen::Init(uiManager);
    LeaguesManager* m = _leaguesManager.Get();
    if (!m) return;
    _leaguesIconsDisplay.Init(m->leagues, m->CurrentLeague());
    _leagueName.Init(*m);
    _countdown.Init(*m);
    InitLeaderboard();
    // Init may run again; dropping this screen's earlier connection keeps one press from opening
    // the league UI twice.
    _continueBtn.Clicked.DisconnectOwner(*this);
    _continueBtn.Clicked.Connect(*this, [this] {
        if (auto* ui = _uiManager.Get()) ui->ShowLeagueUI();
    });
}

void LeagueLeaderboardScreen::InitLeaderboard() {
    LeaguesManager* m = _leaguesManager.Get();
    if (!m) return;
    // Activating the node below can call OnEnable, which would refresh a list that is not built
    // yet. The flag makes OnEnable return at once, and the node's former active state is put back
    // before the flag clears.
    _isInitializing = true;
    const bool wasActive = IsActiveSelf();
    SetActive(true);
    InitStandingsList(_entriesDisplay, *m);
    _built = true;
    SetActive(wasActive);
    _isInitializing = false;
}

void LeagueLeaderboardScreen::UpdateData(bool focusOnPlayer, bool animated) {
    LeaguesManager* m = _leaguesManager.Get();
    if (!m || !_built) return;
    engine::log::Crash("League: Update data on LeagueLeaderboardScreen script");
    _entriesDisplay.UpdateData(RefreshedStandings(*m), focusOnPlayer, animated);
}

void LeagueLeaderboardScreen::OnEnable() {
    LeaguesManager* m = _leaguesManager.Get();
    // Skips the activation made by InitLeaderboard and any show before Init has supplied the
    // engine.
    if (_isInitializing || !m) return;
    UpdateData(true, isAnimateOnEnable);
    _entriesDisplay.FocusOnPlayer();
    _leaguesIconsDisplay.Init(m->leagues, m->CurrentLeague());
    _leagueName.InitializeValues();
    // With no leagues there is no entry to index, so the icon keeps its last picture.
    if (!m->leagues.empty()) _leagueIcon.SetSprite(engine::Sprite::Named(m->leagues[m->CurrentLeague()].icon));
}

void LeagueLeaderboardScreen::Update(float) {
    LeaguesManager* m = _leaguesManager.Get();
    if (!m) return;
    const bool finished = m->HasOutdatedScores();
    // The button's own active state remembers what was handled. The first call that sees a
    // finished tournament shows the button, sets its text and refreshes the list; later calls find
    // it active and do nothing until the finished scores are gone, which hides it again.
    if (finished && !_continueBtn.IsActiveSelf()) {
        _continueBtn.SetActive(true);
        const auto stored = m->GetStoredScores();
        const bool rewards = m->GetRankAndPromotionRewards(stored.playerIndex).has_value();
        _continueBtn.SetText(rewards ? L10NString("UI/league.claim", "CLAIM").LocalizedValue()
                                     : L10NString("UI/league.continue", "CONTINUE").LocalizedValue());
        // Brings in the final standings without moving to the player's row or animating.
        UpdateData(false, false);
    } else if (!finished && _continueBtn.IsActiveSelf()) {
        _continueBtn.SetActive(false);
    }
}

LeagueLeaderboardScreen::Zone LeagueLeaderboardScreen::CheckForZone(int currentLeague, int leaguesCount, int playerRank,
                                                                    int promoCount, int playerCount) {
    // Inside this class Zone means the nested enum, so the rule's result needs the leagues::
    // prefix and is translated case by case. Anything but promotion or demotion counts as stable.
    switch (ui_rules::CheckForZone(currentLeague, leaguesCount, playerRank, promoCount, playerCount)) {
        case leagues::Zone::Promotion:
            return Zone::promotion;
        case leagues::Zone::Demotion:
            return Zone::demotion;
        default:
            return Zone::stable;
    }
}

}  // namespace game::leagues
