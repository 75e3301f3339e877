#pragma once
// The League content of the main menu: a notice below the unlock level;
// from it on, the player joins, the rules show on the first visit, and the
// league's screens open. Once a second while it shows it looks for a
// finished tournament, and it marks its tab while one waits.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/language_helper.h"
#include "menu/shell/main_menu_content.h"

namespace game {

class BannerRectHandler;
class GameManager;
class MainMenuContentManager;
class MainMenuLockedContentView;
class MainMenuTabItem;
class ScreenHost;

namespace leagues {
class LeaguesManager;
class LeaguesUIManager;
}  // namespace leagues

/// The content `League`. It covers the whole screen with its own backdrop
/// (the top bar and the tabs stay over it); its dialogs are the screen host's. Callbacks are bound to it and end with
/// it.
class MenuLeagueManager : public engine::Node, public IMainMenuContent {
public:
    explicit MenuLeagueManager(ScreenHost& host, std::string name = "League");
    ~MenuLeagueManager() override;

    /// Once, when the menu starts: the content hidden, the notice's text, the
    /// standings kept above the banner, the tab's mark and pointer followed.
    void Initialize(MainMenuContentManager& contentManager, BannerRectHandler* bannerRectHandler);

    MainMenuContentType ContentType() const override { return MainMenuContentType::League; }
    bool IsContentActive() const override;
    void SetContentActive(bool value) override;
    PopupQueue* PopupQueues() override { return &_popupQueues; }
    void OnPopupQueuesFinished() override {}

    void OnTick();
    void UpdateTabNotif();
    void UpdateTutorialFinger();
    void OnActiveLanguageChanged();
    /// The tab shows exactly while the league runs.
    void RefreshLeagueTabActiveState();

    bool IsTickRunning() const { return _tickTween.IsValid(); }
    /// The League tab is in the bar.
    bool TabVisible() const;
    /// Repeating checks alive across every League content (none once it is left).
    static int LiveTickCount();
    leagues::LeaguesUIManager& UIManager() { return _leagueUIManager; }
    MainMenuLockedContentView& LockedView() { return _lockedContentView; }
    engine::Node& TutorialFinger() { return _tabItemTutorialFinger; }

    /// Objects shown with the content, and ones hidden while it shows.
    std::vector<engine::Ref<engine::Node>> MenuExtraGOs, MenuDisabledGOs;

private:
    bool IsUnlocked() const;
    int MinLevelReq() const;
    void StartTick();
    void StopTick();

    engine::Node& _menuGO;
    engine::Node& _safeAreaParent;
    engine::Node& _area;
    MainMenuLockedContentView& _lockedContentView;
    leagues::LeaguesUIManager& _leagueUIManager;
    engine::Node& _tabItemTutorialFinger;
    ui::Image& _tabBalloon;
    ui::Label& _tabHint;
    engine::Ref<engine::Node> _finger;
    engine::Ref<MainMenuContentManager> _contentManager;
    engine::Ref<GameManager> _gameManager;
    PopupQueue _popupQueues;
    engine::Tween _tickTween;
    bool _isTickCheckFinishedLeague = false;
    engine::Ref<leagues::LeaguesManager> _configSource;
};

}  // namespace game
