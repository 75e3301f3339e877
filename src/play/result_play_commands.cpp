// The playtest driver's `result` command: what the win result shows now, so
// that a script can check the combo, piggy and stars blocks, and things that
// have gone ("expect result /tooltip false").
#include "engine/playtest.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/game_item_view.h"
#include "leagues/ui/leaderboard_entries_display.h"
#include "leagues/ui/leaderboard_entry_display.h"
#include "leagues/ui/league_widgets.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/play_commands.h"
#include "play/views/win_result_league.h"
#include "play/views/win_result_view.h"

namespace play {

using engine::Json;

void RegisterResultPlayCommands() {
    namespace pt = engine::playtest;
    pt::RegisterCommand("result", [](const std::string&) -> Json {
        GameplayManager* gm = CurrentController();
        if (!gm) return pt::Fail("not in a level");
        WinResultView& v = gm->ViewManager().WinResult;
        Json a = Json::Object();
        a.Set("shown", v.IsShown());
        // The buttons have popped in (they stay at scale 0 until then).
        a.Set("continue", v.ContinueButton().IsActiveInTree() && v.ContinueButton().GetScale().x > 0.99f);
        a.Set("perfect_banner", v.PerfectBanner().IsActiveInTree());
        a.Set("combo_block", v.ComboInfo().IsActiveInTree());
        a.Set("combo_title", v.ComboInfo().Title().GetPlainText());
        a.Set("combo_value", v.ComboInfo().Value().GetPlainText());
        a.Set("badge", v.ComboBadge().IsActiveInTree());
        a.Set("piggy_info", v.PiggyInfoButton().IsActiveInTree());
        a.Set("piggy", v.PiggyItemView().IsActiveInTree() ? v.PiggyItemView().GetText().GetPlainText() : "");
        a.Set("tooltip", v.Tooltip().IsActiveInTree());
        a.Set("tooltip_reward_row", v.Tooltip().LevelRewardRow().IsActiveInTree());
        ResultStarsBlock& stars = v.StarsBlock();
        a.Set("stars_block", stars.IsActiveInTree());
        int shownStars = 0;
        for (int i = 0; i < stars.StarImageCount(); ++i) shownStars += stars.IsStarShown(i) ? 1 : 0;
        a.Set("stars", shownStars);
        a.Set("star_count", stars.StarCount());
        a.Set("star_title", stars.Title().GetPlainText());
        // The league steps: the table, the trophy in flight and the player's place in the table (1 = first).
        WinResultLeague& league = v.League();
        a.Set("league_table", league.Table().IsActiveInTree() && league.Table().GetEffectiveOpacity() > 0.99f);
        a.Set("trophy", league.Trophy().IsActiveInTree());
        auto& entries = league.Table().EntriesDisplay();
        a.Set("league_climbing", entries.IsUpdating());
        a.Set("league_rank", entries.PlayerEntry() ? entries.PlayerEntry()->Rank() + 1 : 0);
        return a;
    });
}

}  // namespace play
