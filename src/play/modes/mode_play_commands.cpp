#include "play/modes/mode_play_commands.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/playtest.h"
#include "engine/scene.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/game_constants.h"
#include "hub/game_manager.h"
#include "play/gameplay_manager.h"
#include "town/stories/game_story_manager.h"

namespace play {

namespace pt = engine::playtest;
using engine::Json;

namespace {

GameplayManager* Controller() {
    engine::Scene* scene = engine::scenes::Current();
    return scene ? dynamic_cast<GameplayManager*>(scene->Find("GameplayManager")) : nullptr;
}

}  // namespace

void RegisterModePlayCommands() {
    pt::Handler start = pt::FindCommand("start");
    pt::RegisterCommand("start", [start](const std::string& args) -> Json {
        std::istringstream in(args);
        std::string mode, what;
        in >> mode >> what;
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
            if (!hub->StoryManager().GetStoryData(what)) return pt::Fail("no story " + what);
            hub->SwitchGameplayToStory(what,
                                       mode == "xmas" ? game::GameplayMode::StoryXmas : game::GameplayMode::Story);
        }
        engine::scenes::Load(game::GameConstants::SceneNameGameplay);
        d->RunFrames(2);
        // Playable, or waiting on a dialog of its own (a timer offer): the solver answers those.
        d->RunUntil([] { return Controller() && Controller()->CurrentLevel() && Controller()->IsInputEnabled(); }, 8);
        if (!Controller() || !Controller()->CurrentLevel()) return pt::Fail("the level never started");
        return d->Run("board");
    });
}

}  // namespace play
