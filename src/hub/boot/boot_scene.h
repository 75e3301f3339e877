#pragma once
// The boot scene: a title and a loading animation while the hub comes up and
// the first real scene loads behind it. A fresh install goes straight into
// level 1 ("GameplayScene"); a returning player to "MainMenu".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_modes.h"

namespace engine {
class SceneLoad;
}

namespace game {

/// Drives the boot: hub, target scene, waiting, the loading animation's end.
class BootScript : public engine::Node {
public:
    /// `tagline` is put in the player's language once the hub has read it.
    BootScript(ui::Animator& loadingAnimator, ui::Label& tagline);
    /// The hub is ready and the pending load has passed 0.9.
    bool IsBootReady() const;
    void OnReceiveLoadingAnimEvent(const std::string& name);
    const std::string& TargetScene() const { return _target; }
    void OnFirstEnable() override;

private:
    ui::Animator& _loadingAnimator;
    ui::Label& _tagline;
    std::shared_ptr<engine::SceneLoad> _loadSceneOp;
    std::string _target;
};

/// A lighter boot object for scenes started on their own: it makes the hub
/// when none exists, and nothing more.
class TavoBootScript : public engine::Node {
public:
    TavoBootScript() : engine::Node("TavoBootScript") {}
    void OnFirstEnable() override;
};

/// Whether a level of a given mode should say there is no connection: only
/// when adverts are not switched off, the device is offline, and the mode is
/// one it checks.
class GameInternetChecker : public engine::Node {
public:
    using NoAdsDurationState = std::function<std::pair<bool, int64_t>()>;
    explicit GameInternetChecker(std::vector<GameplayMode> checkGameplayModes)
        : engine::Node("GameInternetChecker"), _checkGameplayModes(std::move(checkGameplayModes)) {}
    void Initialize(NoAdsDurationState noAdsDurationState) { _noAdsDurationStateFunc = std::move(noAdsDurationState); }
    bool IsShowNoConnection(GameplayMode mode) const;

private:
    std::vector<GameplayMode> _checkGameplayModes;
    NoAdsDurationState _noAdsDurationStateFunc;
};

class BootScene : public engine::Scene {
public:
    BootScene();
};

/// Registers the scene "Boot".
void RegisterBootScene();

}  // namespace game
