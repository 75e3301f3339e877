/*
 * Builds the clue test scene and chooses which levels it shows. StartTest leaves the mode in the
 * preferences and loads the scene, whose constructor adds the panel, the input, the controller and
 * an init handler with one factory per mode. Once initialized, the handler reads the mode, clears
 * the stored value, runs the matching factory and gives the resulting level manager to
 * TestCluesManager::Begin. The loading view covers the scene until that is done.
 */
#include "devtools/test_clues_scene.h"

#include <fmt/format.h>
#include <memory>

#include "board/clue_templates.h"
#include "board/level_template.h"
#include "board/person.h"
#include "board/portrait_data.h"
#include "devtools/test_clues_level_manager.h"
#include "devtools/test_clues_manager.h"
#include "devtools/test_clues_view_manager.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/loading_views.h"
#include "play/gameplay_input_manager.h"
#include "play/views/gameplay_background.h"
#include "services/ads/banner_rect_handler.h"

namespace VEKTest {

using game::GameplayMode;

namespace {

/// What the levels draw on, read from content once per run.
struct CluesContent {
    board::PortraitRepo portraits = board::PortraitRepo::LoadFromContent();
    board::PersonNameRepo names = board::PersonNameRepo::LoadFromContent();
    board::LevelTemplateTextRepo templates = board::LevelTemplateTextRepo::LoadFromContent();
    // Hands out pointers to this object's members, so the object must outlive every level that
    // uses them; the static in Content() below sees to that.
    board::LevelContent Content() const { return {&portraits, &names, &templates}; }
};

const CluesContent& Content() {
    // Loaded when a level manager is first made; later visits to the scene reuse it.
    static CluesContent content;
    return content;
}

class TestCluesScene : public engine::Scene {
public:
    TestCluesScene()
        : Scene(game::GameConstants::SceneNameTestClues),
          _views(GetCanvas().Add<TestCluesViewManager>()),
          _input(Add<play::GameplayInputManager>()),
          _bannerRects(Add<game::BannerRectHandler>(std::vector<engine::Node*>{&_views})),
          _manager(Add<TestCluesManager>(GetCamera(), _input, _views, _bannerRects)) {
        GetWorld().Add<play::GameplayBackground>();
        auto& initer = Add<game::GameIniter>();
        // The handler gets factories rather than finished level managers, so only the chosen
        // mode's manager is ever added to the world. They capture the scene, which has the handler
        // as its node.
        initer.AddHandler(Add<TestCluesInitHandler>(
            _views.FullLoadingView, _manager,
            std::vector<GameplayModeGOs>{
                {GameplayMode::Main,
                 [this]() -> TestCluesLevelManager& { return MakeLevels<TestCluesLevelManager>(); }},
                {GameplayMode::DailyChallenge,
                 [this]() -> TestCluesLevelManager& { return MakeLevels<TestCluesLevelDailyChallengeManager>(); }},
                {GameplayMode::Story,
                 [this]() -> TestCluesLevelManager& { return MakeLevels<TestCluesLevelStoryManager>(); }}}));
    }

private:
    // Returns the base type, so the factories of all modes share one signature.
    template <class Levels>
    TestCluesLevelManager& MakeLevels() {
        auto& levels = GetWorld().Add<Levels>(Content().Content());
        // Level layouts are in canvas pixels; the world counts 100 to a unit.
        levels.SetScale(0.01f);
        return levels;
    }

    // The order of declaration is the order of construction: _bannerRects needs _views, and
    // _manager takes references to the three before it.
    TestCluesViewManager& _views;
    play::GameplayInputManager& _input;
    game::BannerRectHandler& _bannerRects;
    TestCluesManager& _manager;
};

}  // namespace

TestCluesInitHandler::TestCluesInitHandler(game::FullLoadingView& loading, TestCluesManager& manager,
                                           std::vector<GameplayModeGOs> modeGOs)
    : BaseGameInitHandler("TestCluesInitHandler"),
      fullLoadingView(loading),
      _manager(manager),
      _modeGOs(std::move(modeGOs)) {}

void TestCluesInitHandler::StartTest(GameplayMode mode) {
    // Loading takes just a scene name, so the mode travels through the preferences and is flushed
    // before the load.
    engine::prefs::SetInt(PrefKeyGameplayMode, static_cast<int>(mode));
    engine::prefs::Flush();
    engine::scenes::Load(game::GameConstants::SceneNameTestClues);
}

GameplayMode TestCluesInitHandler::PickMode(GameplayMode debugMode) {
    // The debug mode wins only in a debug run and only when it is set; otherwise the stored mode
    // decides.
    if (debugMode != GameplayMode::Undefined && engine::app::IsDebug()) return debugMode;
    const int stored = engine::prefs::GetInt(PrefKeyGameplayMode, static_cast<int>(GameplayMode::Main));
    // A missing key already reads as Main, and a stored 0 is treated the same. Other numbers pass
    // through unchecked; HandleInitialized deals with one that has no entry.
    return stored == 0 ? GameplayMode::Main : static_cast<GameplayMode>(stored);
}

void TestCluesInitHandler::OnPreInit() {
    fullLoadingView.SetActive(true);
    fullLoadingView.ImmediateShow();
}

void TestCluesInitHandler::HandleInitialized() {
    const GameplayMode mode = PickMode(_debugGameplayMode);
    // Deleted after the read, so the choice counts for one visit: loading the scene again without
    // StartTest shows the main levels.
    engine::prefs::DeleteKey(PrefKeyGameplayMode);
    const GameplayModeGOs* chosen = nullptr;
    for (const GameplayModeGOs& entry : _modeGOs)
        if (entry.GameplayMode == mode) {
            chosen = &entry;
            break;
        }
    if (!chosen && !_modeGOs.empty()) {
        // A mode without clue pages (the escape rooms) shows the main levels
        // rather than an empty scene.
        engine::log::Error(
            fmt::format("TestCluesScene: no clue pages for mode {}; showing the main levels", static_cast<int>(mode)));
        // Relies on the main levels being the first entry of the list that the scene passes in.
        chosen = &_modeGOs.front();
    }
    // GOs() creates the level manager here, and Begin shows its first level before the loading
    // view starts to fade.
    if (chosen) _manager.Begin(chosen->GOs());
    fullLoadingView.AnimateHide();
}

void RegisterTestCluesScene() {
    // Needed before StartTest can load the scene by this name. The factory makes a new scene on
    // each call, while the content read from disk stays shared.
    engine::scenes::Register(game::GameConstants::SceneNameTestClues,
                             [] { return std::make_unique<TestCluesScene>(); });
}

}  // namespace VEKTest
