#pragma once
// The boot scene: a title and a loading animation while the hub comes up and
// the first real scene loads behind it. A fresh install goes straight into
// level 1 ("GameplayScene"); a returning player to "MainMenu".
#include <memory>
#include <string>

#include "engine/scene.h"
#include "engine/ui/fwd.h"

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

class BootScene : public engine::Scene {
public:
    BootScene();
};

/// Registers the scene "Boot".
void RegisterBootScene();

}  // namespace game
