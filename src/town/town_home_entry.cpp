#include "town/town_home_entry.h"

#include "engine/json.h"
#include "engine/playtest.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/home/home_build_button.h"
#include "menu/home/home_manager.h"
#include "menu/shell/main_menu_content_manager.h"
#include "town/rules/game_town_manager.h"
#include "town/town_manager.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_view.h"

namespace game {

TownHomeEntry::TownHomeEntry(HomeManager& home, TownManager& town, MainMenuContentManager& contents)
    : _home(home), _town(town), _contents(contents), _buildButton(home.MenuRoot().Add<HomeBuildButton>()) {
    _buildButton.ClickCallback.Connect(*this, [this] { TryGoToTown(); });
    auto* hub = GameManager::Instance();
    const int level = hub ? hub->MainLevelManager().LevelNumber() : 1;
    _buildButton.SetActive(hub && level >= hub->TownManager().UnlockLevel);
    home.ContentActiveChangedCallback.Connect(*this, [this](bool value) { OnHomeActive(value); });
    // `home_build`: what the build button shows.
    engine::playtest::RegisterCommand(*this, "home_build", [this](const std::string&) {
        auto answer = engine::Json::Object();
        answer.Set("shown", _buildButton.IsActiveInTree());
        answer.Set("progress", _buildButton.ProgressText());
        answer.Set("notif", _buildButton.IsNotifActive());
        return answer;
    });
}

void TownHomeEntry::TryGoToTown() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
    _contents.SetActiveContent(MainMenuContentType::Town);
}

void TownHomeEntry::OnHomeActive(bool value) {
    TownCameraManager& camera = _town.CameraManager();
    if (!value) {
        if (_isTownCamLinked) {
            camera.SelectTownCallback.DisconnectOwner(*this);
            camera.SelectTownLotCallback.DisconnectOwner(*this);
            camera.SelectBuildingCallback.DisconnectOwner(*this);
            _isTownCamLinked = false;
        }
        return;
    }
    TownView* latest = _town.LatestTown();
    _buildButton.UpdateView(latest ? &latest->GetTown() : nullptr);
    _buildButton.SetNotifActive(_town.IsLatestTownHasNotif());
    camera.AnimateDisplacement(camera.HomePose);
    if (!_isTownCamLinked && !_town.IsLocked()) {
        _isTownCamLinked = true;
        camera.SelectTownCallback.Connect(*this, [this](TownView*) { TryGoToTown(); });
        camera.SelectTownLotCallback.Connect(*this, [this](TownLotView*) { TryGoToTown(); });
        camera.SelectBuildingCallback.Connect(*this, [this](Building*) { TryGoToTown(); });
    }
    if (latest) _town.AnimateFocusTown(latest, 0.2f);
}

}  // namespace game
