/*
 * Adds two playtest commands: one reads what each mode has saved, the other starts a daily or
 * story level. The start command replaces an earlier handler of the same name but keeps it for the
 * modes it does not take, so registration must come after that handler's. A start waits for the
 * hub, picks the mode, loads the gameplay scene, waits for the level and answers with the board.
 */
#include "play/modes/mode_play_commands.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/playtest.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/game_constants.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "liveops/balancy_service.h"
#include "menu/daily_challenge/daily_challenge_month_progress.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "play/gameplay_manager.h"
#include "play/play_commands.h"
#include "services/balancy_manager.h"
#include "town/stories/game_story_manager.h"

namespace play {

namespace pt = engine::playtest;
using engine::Json;

namespace {

/// The live-ops profile's fail counter of the daily challenge or the stories; -1 without a profile.
int ProfileFailCount(game::GameManager& hub, bool daily) {
    game::BalancyService* service = hub.GetBalancyManager().GetBalancyService();
    // Checked in this order because the profile is asked for through the service; -1 keeps a
    // missing profile apart from a count of 0.
    if (!service || !service->IsProfileReady() || !service->GetProfile()) return -1;
    auto& data = service->GetProfile()->GetGameData();
    return daily ? data.FailCount_DailyChallenge() : data.FailCount_Story();
}

}  // namespace

/// What each mode has saved of the player's play, for `records`.
Json RecordsAnswer(game::GameManager& hub, const std::string& mode, std::istringstream& in) {
    Json a = Json::Object();
    if (mode == "main" || mode.empty()) {
        a.Set("level", hub.MainLevelManager().LevelNumber());
        // Whether a main level is saved to be resumed.
        a.Set("saved", !engine::prefs::GetString("PrefKey_MainProgress", "").empty());
    } else if (mode == "escape") {
        int chapter = 0, level = 0;
        in >> chapter >> level;
        auto& cases = hub.ScoutCaseManager();
        const auto [c, l] = cases.GetProgressChapterAndLevelNumber();
        // Chapter and level are the player's progress, while attempts belong to the pair asked
        // for: with progress at 3 and 4, "records escape 1 2" answers 3, 4 and the attempts of 1
        // 2. Missing numbers count as 0.
        a.Set("chapter", c).Set("level", l).Set("attempts", cases.GetAttemptCount(chapter, level));
        a.Set("won_and_progressed", cases.HasWonAndProgressed());
    } else if (mode == "daily") {
        std::string when;
        in >> when;
        int y = 0, m = 0, day = 0;
        // All three numbers must parse: "2027-03-02" gives 2027, 3 and 2, while "2027-03" fills
        // only two and fails.
        if (std::sscanf(when.c_str(), "%d-%d-%d", &y, &m, &day) != 3)
            return pt::Fail("usage: records daily YYYY-MM-DD");
        auto& daily = hub.DailyChallengeManager();
        const game::DateTime date = game::DateTime::From(y, m, day);
        auto& month = daily.GetMonthProgress(date);
        a.Set("attempts", month.GetAttemptCount(day)).Set("won", month.IsWin(day, false));
        // The day picks its stars from the month, but the fails are one counter for the whole
        // mode, not for this date.
        a.Set("stars", month.GetStarsCount(day)).Set("fails", ProfileFailCount(hub, true));
    } else if (mode == "story") {
        std::string id;
        in >> id;
        auto& stories = hub.StoryManager();
        if (!stories.GetStoryData(id)) return pt::Fail("no story " + id);
        a.Set("completed", stories.IsStoryCompleted(id)).Set("best", stories.GetStoryHighScore(id));
        a.Set("attempts", stories.GetAttemptCount(id)).Set("fails", ProfileFailCount(hub, false));
    } else {
        return pt::Fail("usage: records main | escape CHAPTER LEVEL | daily YYYY-MM-DD | story ID");
    }
    return a;
}

void RegisterModePlayCommands() {
    // The saved progress of a mode: "records escape 1 2", "records daily 2027-03-02".
    pt::RegisterCommand("records", [](const std::string& args) -> Json {
        game::GameManager* hub = game::GameManager::Instance();
        if (!hub || !hub->IsStarted()) return pt::Fail("the hub is not running");
        std::istringstream in(args);
        std::string mode;
        in >> mode;
        return RecordsAnswer(*hub, mode, in);
    });
    // Fetched before the name is registered again and captured by copy, so that the wrapper calls
    // the earlier handler and not itself.
    pt::Handler start = pt::FindCommand("start");
    pt::RegisterCommand("start", [start](const std::string& args) -> Json {
        std::istringstream in(args);
        std::string mode, what;
        in >> mode >> what;
        // The untouched argument string is passed on, so the earlier handler parses its own words.
        if (mode != "daily" && mode != "story" && mode != "xmas") return start ? start(args) : pt::Fail("no start");
        pt::Driver* d = pt::GetDriver();
        if (!d) return pt::Fail("no driver");
        if (!d->RunUntil([] { return game::GameManager::Instance() && game::GameManager::Instance()->IsReady(); }, 30))
            return pt::Fail("the hub never became ready");
        game::GameManager* hub = game::GameManager::Instance();
        if (mode == "daily") {
            int y = 0, m = 0, day = 0;
            if (std::sscanf(what.c_str(), "%d-%d-%d", &y, &m, &day) != 3)
                return pt::Fail("usage: start daily YYYY-MM-DD");
            hub->SwitchGameplayToDailyChallenge(game::DateTime::From(y, m, day));
        } else {
            // Checked before the switch, so an unknown id leaves the hub's mode as it was.
            if (!hub->StoryManager().GetStoryData(what)) return pt::Fail("no story " + what);
            hub->SwitchGameplayToStory(what,
                                       mode == "xmas" ? game::GameplayMode::StoryXmas : game::GameplayMode::Story);
        }
        engine::scenes::Load(game::GameConstants::SceneNameGameplay);
        d->RunFrames(2);
        // Playable, or waiting on a dialog of its own (a timer offer): the solver answers those.
        d->RunUntil(
            [] {
                return CurrentController() && CurrentController()->CurrentLevel() &&
                       CurrentController()->IsInputEnabled();
            },
            8);
        // The wait's own result is ignored: with a timer offer up, input may stay disabled for the
        // full 8 seconds, yet the level exists and the start counts as a success.
        if (!CurrentController() || !CurrentController()->CurrentLevel()) return pt::Fail("the level never started");
        return d->Run("board");
    });
}

}  // namespace play
