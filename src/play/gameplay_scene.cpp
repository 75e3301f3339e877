#include "play/gameplay_scene.h"

#include <memory>

#include "board/clue_templates.h"
#include "board/level_manager.h"
#include "board/level_template.h"
#include "board/person.h"
#include "board/portrait_data.h"
#include "board/views/level_addons.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/playtest.h"
#include "engine/ui/button.h"
#include "hub/boot/game_initer.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "play/addons/cny_ingot_gameplay_addon.h"
#include "play/addons/daily_challenge_stars_addon.h"
#include "play/addons/generate_level_quest_slot_addon.h"
#include "play/addons/xmas_slot_ornament.h"
#include "play/debug/gameplay_cheats.h"
#include "play/escape/gameplay_scout_case_manager.h"
#include "play/escape/scout_play_commands.h"
#include "play/escape/tutorial_scout_hint_addon.h"
#include "play/gameplay_camera_manager.h"
#include "play/gameplay_input_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/modes/gameplay_daily_challenge_manager.h"
#include "play/modes/gameplay_story_manager.h"
#include "play/modes/level_mode_managers.h"
#include "play/modes/mode_play_commands.h"
#include "play/play_commands.h"
#include "play/views/gameplay_background.h"
#include "play/views/timer_views.h"
#include "town/stories/game_story_manager.h"

namespace play {

namespace {

/// What every level of the scene draws on, read from content once per run.
struct SharedContent {
    board::PortraitRepo portraits = board::PortraitRepo::LoadFromContent();
    board::PersonNameRepo names = board::PersonNameRepo::LoadFromContent();
    board::LevelTemplateTextRepo templates = board::LevelTemplateTextRepo::LoadFromContent();
    board::LevelAddonRegistry addons;
    SharedContent() {
        board::RegisterBoardLevelAddons(addons);
        addons.Register("TutorialScout2HintAddon", [](const engine::Json& json) {
            auto a = std::make_unique<TutorialScout2HintAddon>();
            for (size_t i = 0; i < json["disableHintStepNames"].Size(); ++i)
                a->DisableHintStepNames.push_back(json["disableHintStepNames"][i].AsString());
            return a;
        });
    }
};

SharedContent& Content() {
    static SharedContent content;
    return content;
}

/// The main level of that number.
const board::LevelTemplate* MainLevelTemplate(int number) {
    game::GameManager* hub = game::GameManager::Instance();
    return hub ? hub->MainLevelManager().GetLevelPrefab(number) : nullptr;
}

/// The level source of the mode the scene was opened for.
board::LevelManager& MakeLevelManager(engine::Node& world) {
    const board::LevelContent content{&Content().portraits, &Content().names, &Content().templates};
    game::GameManager* hub = game::GameManager::Instance();
    switch (hub ? hub->GetGameplayMode() : game::GameplayMode::Main) {
        case game::GameplayMode::EscapeRoom:
            return world.Add<ScoutLevelManager>(content, &Content().addons);
        case game::GameplayMode::DailyChallenge:
            return world.Add<LevelDailyChallengeManager>(content, &Content().addons);
        case game::GameplayMode::Story:
        case game::GameplayMode::StoryXmas:
            return world.Add<LevelStoryManager>(content, &Content().addons);
        default:
            return world.Add<board::LevelManager>(content, MainLevelTemplate, &Content().addons);
    }
}

/// The controller of the mode the scene was opened for, without its add-ons.
template <class Scene>
GameplayManager& MakeModeController(Scene& scene, GameplaySceneParts parts, game::GameplayMode mode) {
    switch (mode) {
        case game::GameplayMode::EscapeRoom:
            return scene.template Add<GameplayScoutCaseManager>(parts);
        case game::GameplayMode::DailyChallenge:
            return scene.template Add<GameplayDailyChallengeManager>(parts);
        case game::GameplayMode::Story:
        case game::GameplayMode::StoryXmas:
            return scene.template Add<GameplayStoryManager>(parts, mode);
        default:
            return scene.template Add<GameplayManager>(parts);
    }
}

/// The controller of the mode the scene was opened for, with its add-ons.
/// Every mode's fresh levels may get a card quest first, so that what marks
/// cards later (the New-Year ingots) leaves the quest giver alone; and every
/// mode's cards wear the Christmas ornaments while that calendar runs.
template <class Scene>
GameplayManager& MakeController(Scene& scene, GameplaySceneParts parts) {
    game::GameManager* hub = game::GameManager::Instance();
    const game::GameplayMode mode = hub ? hub->GetGameplayMode() : game::GameplayMode::Main;
    GameplayManager& controller = MakeModeController(scene, parts, mode);
    controller.JoinGameplayAddon(controller.template Add<GenerateLevelQuestSlotAddon>());
    if (mode == game::GameplayMode::DailyChallenge)
        controller.JoinGameplayAddon(controller.template Add<DailyChallengeWithStarsAddon>());
    else if (controller.Mode() == game::GameplayMode::Main)
        // Main levels drop the New-Year event's ingots while its calendar runs.
        controller.JoinGameplayAddon(controller.template Add<CNYIngotGameplayAddon>(parts.views));
    controller.JoinGameplayAddon(controller.template Add<XmasOrnamentGameplayAddon>());
    return controller;
}

/// Covers the scene until the hub is ready, then starts the controller of
/// the hub's mode (main levels when it has none; a mode that is no longer the
/// one the scene's controller was made for starts nothing).
class GameplayGameInitHandler : public game::BaseGameInitHandler {
public:
    GameplayGameInitHandler(game::FullLoadingView& loading, GameplayManager& main)
        : BaseGameInitHandler("GameplayGameInitHandler"), _loading(loading), _main(main) {}
    void OnPreInit() override { _loading.ImmediateShow(); }
    void HandleInitialized() override {
        game::GameManager* hub = game::GameManager::Instance();
        if (!hub) {
            engine::log::Error("GameplayScene: no hub; nothing to play");
            return;
        }
        if (hub->GetGameplayMode() == game::GameplayMode::Undefined) hub->SwitchGameplayToMain();
        if (hub->GetGameplayMode() != _main.Mode()) {
            engine::log::Error("GameplayScene: the hub's mode is not the one this scene was built for");
            return;
        }
        _main.SetActive(true);
        _main.Begin();
    }

private:
    game::FullLoadingView& _loading;
    GameplayManager& _main;
};

class GameplayScene : public engine::Scene {
public:
    GameplayScene()
        : Scene(game::GameConstants::SceneNameGameplay),
          _background(GetWorld().Add<GameplayBackground>()),
          _levels(MakeLevelManager(GetWorld())),
          _views(GetCanvas().Add<GameplayViewManager>()),
          _input(Add<GameplayInputManager>()),
          _audio(Add<game::AudioManager>("SceneAudio", game::DefaultAudioClips())),
          _camera(GetCamera()),
          _main(MakeController(*this, GameplaySceneParts{_views, _input, _camera, _levels, _audio})) {
        // Level layouts are in canvas pixels; the world counts 100 to a unit.
        _levels.SetScale(0.01f);
        _main.SetActive(false);
        auto& initer = Add<game::GameIniter>();
        initer.AddHandler(Add<GameplayGameInitHandler>(_views.FullLoadingView, _main));
        RegisterPlayCommands(*this, _main);
        // The developers' keys; gone at once outside debug runs.
        Add<GameplayCheat>(_main, _levels);
        // And their button above the timer bar, beside the level title: it adds time to the level's clock.
        if (engine::app::IsDebug()) {
            auto& addTime = _views.Timer.TimerGroupGO().Add<ui::Button>("AddTimerTick", theme::RoundButton,
                                                                        engine::Center({295, 119}, {130, 100}), "+10");
            Add<GameplayTimerDebugButton>(addTime, _levels);
            // The scripted card openings of content/records, played by `playback NAME`.
            auto& player = Add<GameplayRecordPlayer>(_main);
            engine::playtest::RegisterCommand(player, "playback", [&player](const std::string& name) {
                if (name.empty()) return engine::playtest::Fail("usage: playback RECORD");
                player.SetTextAsset(name);
                engine::Json answer = engine::Json::Object();
                answer.Set("seconds", player.AnimatePlay().Duration());
                return answer;
            });
        }
    }

private:
    GameplayBackground& _background;
    board::LevelManager& _levels;
    GameplayViewManager& _views;
    GameplayInputManager& _input;
    game::AudioManager& _audio;
    GameplayCameraManager _camera;
    GameplayManager& _main;
};

}  // namespace

void RegisterGameplayScene() {
    RegisterGlobalPlayCommands();
    RegisterScoutPlayCommands();
    RegisterModePlayCommands();
    engine::scenes::Register(game::GameConstants::SceneNameGameplay, [] { return std::make_unique<GameplayScene>(); });
}

}  // namespace play
