/*
 * Runs the league part of the win screen as separate steps that the caller strings together.
 * `PrepareShow` records in `_shown` whether trophies were won, and the later animation steps read
 * that flag and do nothing while it is false, so it has to run before them. Two backdrops are
 * faded separately: the one handed in comes up with the table, the one made here with the trophy.
 */
#include "play/views/win_result_league.h"

#include "engine/ui/image.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/theme.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/ui/leaderboard_entries_display.h"
#include "leagues/ui/league_widgets.h"

namespace play {

WinResultLeague::WinResultLeague(engine::Node& resultBackdrop, game::AudioManager* audio)
    : Node("ResultLeague", engine::Fill()),
      _audio(audio),
      _resultBlocker(resultBackdrop),
      _leagueGroup(Add<engine::Node>("LeagueTable", engine::Fill(30, 170, 30, 800))),
      _leagueView(_leagueGroup.Add<game::leagues::LeagueView>("LeagueView", engine::Fill(16))),
      _leagueBlocker(Add<ui::Image>("LeagueBackdrop", theme::Flat(theme::Shade), engine::Fill())),
      _trophy(Add<ui::Image>("TrophyEffect", engine::Sprite::Emoji("\U0001F3C6"), engine::Center({}, {240, 240}))),
      // The trophy lands on the table's title, where the league's name stands.
      _trophyTarget(_leagueGroup.Add<engine::Node>("TrophyTarget", engine::TopStrip(16, 72))) {
    // The plate is added after the table and the trophy's target, so it has to be moved to the
    // front of the child list to lie behind them.
    _leagueGroup.Add<ui::Image>("Plate", theme::Flat(theme::NightDeep, theme::PanelRadius), engine::Fill())
        .SetAsFirstSibling();
    _leagueView.animateOnEnable = false;
    // No name popup opens over a level: the player's row offers no pencil here.
    _leagueView.EntriesDisplay().nameEditable = false;
    // The cast holds because the constructor made this node as an image; the field keeps only the
    // base type.
    static_cast<ui::Image&>(_leagueBlocker).SetRaycastTarget(false);
    _trophy.SetRaycastTarget(false);
    SetTouchable(false);
    ImmediateHide();
}

void WinResultLeague::Prepare() {
    auto* m = game::leagues::LeaguesManager::Instance();
    // Without a running league manager the table stays unbuilt, and `PrepareShow` tries once more.
    if (!m || !m->IsInitialized()) return;
    if (!_leagueView.IsBuilt())
        _leagueView.InitLeaderboard();
    else
        _leagueView.UpdateData(true, false);
}

void WinResultLeague::PrepareShow(bool withTrophies, float coveredHeight) {
    _shown = withTrophies;
    // The trophy's backdrop is switched on here too but stays at opacity 0 until
    // `AnimateTrophyEffect` fades it in.
    for (engine::Node* n : {&_resultBlocker, &_leagueGroup, &_leagueBlocker}) {
        n->SetActive(withTrophies);
        n->SetOpacity(0);
    }
    _trophy.SetActive(false);
    if (!withTrophies) return;
    // A table that could not be built at level start (the league came up later) is built now.
    if (!_leagueView.IsBuilt()) Prepare();
    // The bottom margin follows the panel's height: a `coveredHeight` of 800 gives 824, leaving a
    // gap of 24.
    _leagueGroup.SetLayout(engine::Fill(30, 170, 30, coveredHeight + 24));
    _leagueView.EntriesDisplay().FocusOnPlayer();
}

void WinResultLeague::JoinShow(engine::Tween& seq) {
    if (!_shown) return;
    seq.Join(engine::tween::Fade(_leagueGroup, 1, 0.3f).Eased(engine::Ease::Linear));
    seq.Join(engine::tween::Fade(_resultBlocker, 1, 0.3f).Eased(engine::Ease::Linear));
}

engine::Tween WinResultLeague::AnimateTrophyEffect() {
    // Without trophies the sequence goes back empty, so the caller can chain it either way.
    auto seq = engine::Sequence(*this);
    if (!_shown) return seq;
    _trophy.SetActive(true);
    _trophy.SetOpacity(1);
    _trophy.SetPosition({0, 0});
    _trophy.SetScale(0);
    seq.Append(engine::tween::Fade(_leagueBlocker, 1, 0.35f).Eased(engine::Ease::Linear));
    seq.AppendCallback(
        [this] { game::AudioManagerExtension::PlayWithGlobalFallback(_audio, game::AudioClipType::TrophySpawn); });
    seq.Append(engine::tween::Scale(_trophy, 2, 0.3f).Eased(engine::Ease::OutSine));
    seq.Append(engine::tween::Scale(_trophy, 0.8f, 0.3f).Eased(engine::Ease::InSine));
    seq.Append(engine::tween::Scale(_trophy, 1, 0.2f).Eased(engine::Ease::OutSine));
    seq.AppendInterval(0.15f);
    // The target is read as the flight starts, the table laid out by then.
    seq.AppendCallback([this] {
        const engine::Rect r = _trophyTarget.GetWorldRect();
        // These two tweens run on their own, outside `seq`. The 0.35 s interval after this
        // callback stands in for their length, so the three durations must change together or the
        // trophy vanishes early or late.
        engine::tween::Move(_trophy, {r.x + r.w / 2, r.y + r.h / 2}, 0.35f);
        engine::tween::Scale(_trophy, 0.4f, 0.35f);
    });
    seq.AppendInterval(0.35f);
    seq.AppendCallback([this] {
        _trophy.SetActive(false);
        game::AudioManagerExtension::PlayWithGlobalFallback(_audio, game::AudioClipType::TrophyCollect);
    });
    return seq;
}

void WinResultLeague::StartLeagueAnimation() {
    if (_shown) _leagueView.UpdateData(true, true);
}

bool WinResultLeague::IsClimbing() { return _shown && _leagueView.EntriesDisplay().IsUpdating(); }

engine::Tween WinResultLeague::FadeOutBackdrop() {
    if (!_shown) return {};
    return engine::tween::Fade(_leagueBlocker, 0, 0.15f).Eased(engine::Ease::Linear);
}

void WinResultLeague::ImmediateHide() {
    // Clearing the flag turns the other steps into no-ops until the next `PrepareShow(true)`.
    _shown = false;
    for (engine::Node* n : {&_resultBlocker, &_leagueGroup, &_leagueBlocker, static_cast<engine::Node*>(&_trophy)}) {
        n->SetOpacity(0);
        n->SetActive(false);
    }
}

}  // namespace play
