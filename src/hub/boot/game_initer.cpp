/*
 * Makes sure a hub exists and holds a scene's init handlers back until it is ready or a time limit
 * passes. GameIniter runs the pre-init steps, obtains the hub, then finishes at once or polls in a
 * routine; both ways end in OnInitialized. Handlers and revealed nodes are kept as refs and tested
 * before use, as they may be gone after the wait.
 */
#include "hub/boot/game_initer.h"

#include "engine/routine.h"
#include "engine/scene.h"
#include "hub/foundation/loading_views.h"
#include "hub/game_manager.h"
#include "leagues/game/game_league_manager.h"

namespace game {

GameManager& FindOrCreateGameManager(bool* created) {
    if (created) *created = false;
    if (GameManager* hub = GameManager::Instance()) return *hub;
    if (created) *created = true;
    auto& hub = engine::scenes::Persistent().Add<GameManager>();
    // Start at once, so the managers have read their saves before anyone asks.
    hub.EnsureStarted();
    return hub;
}

FullLoadingGameInitHandler::FullLoadingGameInitHandler(FullLoadingViewHolder& holder, std::vector<engine::Node*> gos)
    : BaseGameInitHandler("FullLoadingGameInitHandler"), _holder(holder) {
    for (engine::Node* go : gos) _gos.emplace_back(go);
}

void FullLoadingGameInitHandler::OnPreInit() {
    // The view is chosen first, then all are hidden, so that only the chosen one is shown.
    _holder.RechooseView();
    _holder.ImmediateHideAll();
    if (FullLoadingView* view = _holder.GetView()) {
        view->SetActive(true);
        view->ImmediateShow();
    }
}

void FullLoadingGameInitHandler::HandleInitialized() {
    FullLoadingView* view = _holder.GetView();
    // The refs are captured by copy, because the hiding animation may call this after the function
    // has returned.
    auto reveal = [gos = _gos] {
        for (const auto& go : gos)
            if (go) go->SetActive(true);
    };
    if (!view) {
        reveal();
        return;
    }
    view->AnimateHide().OnStart(reveal);
}

GameIniter::GameIniter(std::vector<BaseGameInitHandler*> handlers) : engine::Node("GameIniter") {
    for (auto* h : handlers) _initHandlers.emplace_back(h);
}

namespace {
engine::Routine WaitForGameManagerReady(GameIniter& self, engine::Ref<GameManager> hub, float cap,
                                        std::function<void()> done) {
    float total = 0;
    // With a cap of 1.5 this makes about 15 checks. A hub that disappears ends the wait early, and
    // `done` still runs.
    while (hub && !hub->IsReady() && total < cap) {
        co_await engine::Seconds{0.1f};
        total += 0.1f;
    }
    done();
}
}  // namespace

void GameIniter::OnFirstEnable() {
    for (auto& handler : _initHandlers)
        if (handler) handler->OnPreInit();
    bool created = false;
    GameManager& hub = FindOrCreateGameManager(&created);
    _gameManager = engine::Ref<GameManager>(hub);
    // A hub created just now gets the longer limit, 10 seconds against 1.5 by default.
    float cap = created ? NoGameManagerWaitDuration : WithGameManagerWaitDuration;
    if (hub.IsReady()) {
        OnInitialized();
        return;
    }
    engine::Start(*this, WaitForGameManagerReady(*this, _gameManager, cap, [this] { OnInitialized(); }));
}

void GameIniter::OnInitialized() {
    // Keeps the handlers from being run twice.
    if (_initialized) return;
    _initialized = true;
    // Done before the handlers, so they find the league check already made.
    if (GameManager* hub = _gameManager.Get()) hub->LeagueManager().CheckToCreateLeagueManager();
    for (auto& handler : _initHandlers)
        if (handler) handler->HandleInitialized();
}

}  // namespace game
