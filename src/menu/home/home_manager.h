#pragma once
// The home screen: the content the player sees after a main level, with the
// path of the next levels and the play button. It fills its dialog queue when
// it is initialised and, once the queue has run out after a won main level,
// plays the path's entrance.
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "hub/foundation/game_item.h"
#include "menu/home/home_entries.h"
#include "menu/shell/main_menu_content.h"

namespace board {
struct LevelTemplate;
}

namespace game {

class GameManager;
class HomeEntry;
class HomePlayButton;
class LevelProgressView;
class ScreenHost;

/// The content `Home`. Its owner links `RequestPlayCallback` (the play
/// check). Features put their side buttons, dialogs and queue steps on it
/// through `HomeEntries` (menu/home/home_entries.h); it names none of them.
/// The build button is the town's entry (town/town_home_entry.cpp).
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
    /// Raised as the home screen is shown (true) or hidden (false), before
    /// its objects switch: the menu adjusts `MenuDisabledGOs` here for rules
    /// of its own features, so this screen names none.
    engine::Signal<bool> ActivatingCallback;
    /// The menu's screen host, where the entries' dialogs are made (set
    /// before `Initialize`; without one no entry is made).
    engine::Ref<ScreenHost> Host;

    engine::Signal<> RequestPlayCallback;
    engine::Signal<> RequestGoToGameplayCallback;
    /// The coins fall short of a price: the owner opens the shop.
    engine::Signal<> RequestShopCallback;

    /// The entries the features made, in registration order.
    const std::vector<std::unique_ptr<HomeEntry>>& Entries() const { return _entries; }
    /// The entry of type `T`, or null.
    template <class T>
    T* FindEntry() const {
        for (auto& entry : _entries)
            if (auto* found = dynamic_cast<T*>(entry.get())) return found;
        return nullptr;
    }
    engine::Node& LeftRail() { return _leftRail; }
    engine::Node& RightRail() { return _rightRail; }

private:
    const board::LevelTemplate* LookUp(int level) const;
    void InitializeEntries(GameManager& hub);
    void SetLevelPathShown(bool shown);
    engine::Node& AddRailSlot(engine::Node& rail, bool left);

    engine::Node& _menuGO;
    LevelProgressView& _levelProgressView;
    HomePlayButton& _playButton;
    engine::Node& _pathSlot;
    engine::Node& _leftRail;
    engine::Node& _rightRail;
    std::vector<std::unique_ptr<HomeEntry>> _entries;
    PopupQueue _popupQueues;
    engine::Tween _entrance;
    int _level = 1;
    bool _isFirstActive = true, _initialized = false;
};

}  // namespace game
