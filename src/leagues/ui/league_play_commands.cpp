// The playtest driver's `league` command, registered by the League content
// while it stands: the league's state as the player would read it, and the
// switches a release gets from outside (points, a remote switch-off, time).
//   league                 the state
//   league score N         N points, as N trophies would give
//   league off | on        the remote configuration switches the league off or on
//   league restart S       a new league engine whose start takes S seconds (a slow start)
#include <sstream>

#include "engine/app.h"
#include "engine/playtest.h"
#include "engine/tween.h"
#include "hub/foundation/currency_view.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/game/game_league_manager.h"
#include "leagues/ui/leaderboard_entries_display.h"
#include "leagues/ui/leaderboard_entry_display.h"
#include "leagues/ui/league_leaderboard_screen.h"
#include "leagues/ui/leagues_ui_manager.h"
#include "leagues/ui/menu_league_manager.h"
#include "leagues/ui/vek_league_end_screen.h"
#include "menu/shell/main_menu_tab.h"

namespace game {

namespace pt = engine::playtest;
using engine::Json;

namespace {
Json State(MenuLeagueManager& menu, GameManager& hub) {
    GameLeagueManager& league = hub.LeagueManager();
    leagues::LeaguesManager* m = league.LeaguesManager();
    Json a = Json::Object();
    a.Set("level", hub.MainLevelManager().LevelNumber());
    a.Set("min_level", league.MinLevelReq());
    a.Set("active", league.IsFeatureActive());
    a.Set("joined", league.HasJoinedLeague());
    a.Set("intro_shown", league.IsIntroShown());
    a.Set("initialized", m && m->IsInitialized());
    a.Set("showing", menu.IsContentActive());
    a.Set("ticking", menu.IsTickRunning());
    a.Set("tick_timers", MenuLeagueManager::LiveTickCount());
    a.Set("finger", menu.TutorialFinger().IsActiveInTree());
    a.Set("tab", menu.TabVisible());
    if (m && m->IsInitialized()) {
        const auto scores = m->GetCurrentScores();
        a.Set("league", m->leagues.empty() ? std::string() : m->leagues[m->CurrentLeague()].name);
        a.Set("score", m->PlayerScore());
        a.Set("rank", scores.playerIndex + 1);
        a.Set("participants", static_cast<int>(scores.participantDatas.size()));
        a.Set("finished", m->HasOutdatedScores());
    }
    auto& list = menu.UIManager().LeaderboardScreen().EntriesDisplay();
    a.Set("rows", static_cast<int>(list.ScrollRows().size()));
    a.Set("standings_shown", menu.UIManager().LeaderboardScreen().IsActiveInTree());
    a.Set("pinned", list.PinnedPlayerEntry() && list.PinnedPlayerEntry()->IsActiveInTree());
    if (auto* player = list.PlayerEntry()) a.Set("player_row", player->GetName());
    // The result of a finished tournament: shown, its message, whether a chest
    // stands there and is open, and where its coin counter stands (or stood last).
    if (auto* end = dynamic_cast<leagues::VEKLeagueEndScreen*>(&menu.UIManager().EndScreen())) {
        a.Set("result_shown", end->IsActiveInTree());
        a.Set("result_message", end->BannerMessage().GetText());
        a.Set("result_chest", end->RewardGroup().IsActiveSelf());
        a.Set("chest_open", end->IsChestOpen());
        a.Set("result_coins", end->CoinView().CurrentValue());
    }
    return a;
}
}  // namespace

void RegisterLeagueCommands(MenuLeagueManager& menu) {
    engine::Ref<MenuLeagueManager> ref(menu);
    pt::RegisterCommand(menu, "league", [ref](const std::string& args) -> Json {
        MenuLeagueManager* content = ref.Get();
        GameManager* hub = GameManager::Instance();
        if (!content || !hub) return pt::Fail("no league content");
        std::istringstream in(args);
        std::string what;
        in >> what;
        GameLeagueManager& league = hub->LeagueManager();
        if (what == "score") {
            int n = 0;
            if (!(in >> n)) return pt::Fail("usage: league score N");
            league.AddLeagueScore(n);
        } else if (what == "off" || what == "on") {
            auto* m = league.LeaguesManager();
            if (!m) return pt::Fail("no league engine");
            leagues::LeagueRemoteConfig cfg;
            cfg.IsEnabled = what == "on";
            cfg.Duration = m->Duration;
            cfg.NumberOfBots = m->Leaderboard.leaderboardData.numberOfBots;
            cfg.PromoteCount = m->promoteCount;
            for (auto& l : m->leagues) {
                leagues::LeagueRemoteData d;
                d.Name = l.name;
                d.MinimumScore = l.minBotScore;
                d.MaximumScore = l.maxBotScore;
                d.TargetWinRatio = l.targetWinRatio;
                for (auto& rank : l.rewards) {
                    leagues::LeagueRemoteRankReward rr;
                    for (auto& r : rank.Rewards()) rr.Rewards.push_back({r->id, r->amount});
                    d.RankRewards.push_back(rr);
                }
                cfg.Leagues.push_back(d);
            }
            m->OverrideConfig(cfg);
        } else if (what == "restart") {
            float seconds = 0;
            if (!(in >> seconds)) return pt::Fail("usage: league restart SECONDS");
            league.RestartLeagueEngine(seconds);
        } else if (!what.empty()) {
            return pt::Fail("unknown league command " + what);
        }
        return State(*content, *hub);
    });
}

}  // namespace game
