#pragma once
// Scene initialisation. Every scene after the boot carries one `GameIniter`:
// it makes sure the hub exists, waits a bounded time for it to be ready, then
// hands over to the scene's init handlers.
#include <vector>

#include "engine/node.h"

namespace game {

class GameManager;
class FullLoadingViewHolder;

/// A scene's own start-up step. `OnPreInit` runs before the wait for the hub,
/// `HandleInitialized` after it (ready or not).
class BaseGameInitHandler : public engine::Node {
public:
    using engine::Node::Node;
    virtual void OnPreInit() {}
    virtual void HandleInitialized() = 0;
};

/// Opens the scene behind a fully shown loading view and reveals it once the
/// hub is ready; `gos` stay inactive until the view starts to hide.
class FullLoadingGameInitHandler : public BaseGameInitHandler {
public:
    FullLoadingGameInitHandler(FullLoadingViewHolder& holder, std::vector<engine::Node*> gos);
    void OnPreInit() override;
    void HandleInitialized() override;

private:
    FullLoadingViewHolder& _holder;
    std::vector<engine::Ref<engine::Node>> _gos;
};

class GameIniter : public engine::Node {
public:
    explicit GameIniter(std::vector<BaseGameInitHandler*> handlers = {});
    void AddHandler(BaseGameInitHandler& handler) { _initHandlers.emplace_back(handler); }
    bool IsInitialized() const { return _initialized; }
    void OnFirstEnable() override;

    float WithGameManagerWaitDuration = 1.5f;
    float NoGameManagerWaitDuration = 10.f;

private:
    void OnInitialized();
    std::vector<engine::Ref<BaseGameInitHandler>> _initHandlers;
    engine::Ref<GameManager> _gameManager;
    bool _initialized = false;
};

/// The hub, created under the persistent root (and started) when there is none.
GameManager& FindOrCreateGameManager(bool* created = nullptr);

}  // namespace game
