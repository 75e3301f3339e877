#pragma once
// The league steps of the win screen: when the win earned a trophy, a dark
// backdrop comes behind the result, the player's league table fades in with
// its countdown, a trophy pops in the middle and flies into the table, and
// then the player's row climbs to its new place.
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace game {
class AudioManager;
}

namespace game::leagues {
class LeagueView;
}

namespace play {

/// Part of `WinResultView`; hidden unless the rewards hold trophies. The
/// table is built at the win, before the trophy scores, so the climb starts
/// from the place the player held.
class WinResultLeague : public engine::Node {
public:
    /// `resultBackdrop` lies behind the result's panel (its parent makes it).
    WinResultLeague(engine::Node& resultBackdrop, game::AudioManager* audio);
    /// The table as it stands now (the win calls it before scoring its trophy).
    void Prepare();
    /// On the result's show: the parts come on only with trophies, at
    /// opacity 0, the table laid out above the panel (`coveredHeight` from
    /// the bottom) and scrolled to the player.
    void PrepareShow(bool withTrophies, float coveredHeight);
    /// Joined to the result's show: the table and the backdrop fade in.
    void JoinShow(engine::Tween& seq);
    engine::Tween AnimateTrophyEffect();
    /// The player's row moves to its new place.
    void StartLeagueAnimation();
    /// The player's row is still on its way.
    bool IsClimbing();
    /// The trophy's backdrop fades out as the rewards finish flying.
    engine::Tween FadeOutBackdrop();
    void ImmediateHide();

    game::leagues::LeagueView& Table() { return _leagueView; }
    ui::Image& Trophy() { return _trophy; }
    bool IsShown() const { return _shown; }

private:
    game::AudioManager* _audio;
    engine::Node& _resultBlocker;
    engine::Node& _leagueGroup;
    game::leagues::LeagueView& _leagueView;
    engine::Node& _leagueBlocker;
    ui::Image& _trophy;
    engine::Node& _trophyTarget;
    bool _shown = false;
};

}  // namespace play
