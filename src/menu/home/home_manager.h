#pragma once
// The home screen: the content the player sees after a main level, with the
// path of the next levels and the play button. It fills its dialog queue when
// it is initialised and, once the queue has run out after a won main level,
// plays the path's entrance.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "hub/foundation/game_item.h"
#include "menu/shell/main_menu_content.h"

namespace board {
struct LevelTemplate;
}

namespace game {

class GameManager;
class HomePlayButton;
class LevelProgressView;
class ScoutHomeButton;
class ScoutHomePopup;

/// The content `Home`. Its owner links `RequestPlayCallback` (the play
/// check). The side buttons, the build button and the daily-challenge
/// shortcut belong to features that are not in the game yet.
class HomeManager : public engine::Node, public IMainMenuContent {
public:
    HomeManager(std::string name = "Home");

    /// Once, before the first activation. Works without a hub (an empty path
    /// from level 1).
    void Initialize();

    MainMenuContentType ContentType() const override { return MainMenuContentType::Home; }
    bool IsContentActive() const override;
    void SetContentActive(bool value) override;
    PopupQueue* PopupQueues() override { return &_popupQueues; }
    void OnPopupQueuesFinished() override;

    void RequestPlay() { RequestPlayCallback.Emit(); }
    /// The level the home screen shows as next.
    int LevelNumber() const { return _level; }
    /// Shows the level again in the current language.
    void RefreshTexts();

    HomePlayButton& PlayButton() { return _playButton; }
    LevelProgressView& LevelPath() { return _levelProgressView; }
    engine::Node& MenuRoot() { return _menuGO; }
    /// Objects shown with the home screen, and ones hidden while it shows.
    std::vector<engine::Ref<engine::Node>> MenuExtraGOs, MenuDisabledGOs;
    /// The energy counter: while the energy system is off it is among the
    /// objects hidden while the home screen shows.
    engine::Ref<engine::Node> EnergyViewGO;
    /// Where the home screen's own dialogs go: the menu's dialog layer, over
    /// the top bar and the tabs (set before `Initialize`; else the home itself).
    engine::Ref<engine::Node> PopupLayerGO;

    engine::Signal<> RequestPlayCallback;
    engine::Signal<> RequestGoToGameplayCallback;
    /// The coins fall short of a price: the owner opens the shop.
    engine::Signal<> RequestShopCallback;
    /// After every switch of the content: what other features show on the
    /// home screen follows it.
    engine::Signal<bool> ContentActiveChangedCallback;

    /// The escape room's button and chapter popup; null until `Initialize`.
    ScoutHomeButton* EscapeButton() const { return _scoutButton; }
    ScoutHomePopup* EscapePopup() const { return _scoutPopup; }
    /// Plays the escape room's next level once the chosen payment is made.
    void CheckToPlayCurrentScoutLevel(GameItemType payment);

private:
    const board::LevelTemplate* LookUp(int level) const;
    void InitializeEscapeRoom(GameManager& hub);
    void RefreshEscapeButton();

    engine::Node& _menuGO;
    LevelProgressView& _levelProgressView;
    HomePlayButton& _playButton;
    ScoutHomeButton* _scoutButton = nullptr;
    ScoutHomePopup* _scoutPopup = nullptr;
    PopupQueue _popupQueues;
    engine::Tween _entrance;
    int _level = 1;
    bool _isFirstActive = true, _initialized = false;
};

}  // namespace game
