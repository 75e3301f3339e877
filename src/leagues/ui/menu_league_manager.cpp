#include "leagues/ui/menu_league_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/game/game_league_manager.h"
#include "leagues/ui/league_screens.h"
#include "leagues/ui/leagues_ui_manager.h"
#include "leagues/ui/vek_league_end_screen.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/main_menu_locked_content_view.h"
#include "menu/shell/main_menu_tab.h"
#include "menu/shell/screen_host.h"
#include "services/ads/banner_rect_handler.h"

namespace game {

namespace {
// Between the top bar and the tab bar, where the league's screens are laid out.
// The active tab stands a little above the bar.
constexpr float TopBarHeight = 180, TabBarHeight = 224;
// The tab hint's balloon, beside the finger on the side of the screen's
// middle, clear of the play button above.
constexpr float TabHintWidth = 420, TabHintGap = 8;
L10NString TabHintText() { return {"UI/league.tab_hint", "Your League is open!"}; }
engine::TextStyle TabHintStyle() {
    engine::TextStyle s = theme::Sized(theme::OnDark, theme::TextSmall + 4);
    s.wrap = false;
    s.autoSize = true;
    s.minSize = theme::TextMin;
    return s;
}
// Every League content alive, for the count of running checks.
std::vector<const MenuLeagueManager*>& Contents() {
    static std::vector<const MenuLeagueManager*> contents;
    return contents;
}
}  // namespace

void RegisterLeagueCommands(MenuLeagueManager& menu);

int MenuLeagueManager::LiveTickCount() {
    int n = 0;
    for (const auto* content : Contents()) n += content->IsTickRunning() ? 1 : 0;
    return n;
}

MenuLeagueManager::MenuLeagueManager(ScreenHost& host, std::string name)
    : Node(std::move(name), engine::Fill()),
      _menuGO(Add<engine::Node>("LeagueMenu", engine::Fill())),
      // Lifted above the banner as the menu's own safe area is.
      _safeAreaParent(_menuGO.Add<engine::Node>("SafeAreaParent", engine::Fill())),
      _area(_safeAreaParent.Add<engine::Node>("LeagueArea", engine::Fill(0, TopBarHeight, 0, TabBarHeight))),
      _lockedContentView(_area.Add<MainMenuLockedContentView>("LeagueLocked")),
      _leagueUIManager(_area.Add<leagues::LeaguesUIManager>(
          "LeagueScreens", host, [] { return std::make_unique<leagues::VEKLeagueEndScreen>(); })),
      // Over the tab bar, which is drawn above the content.
      _tabItemTutorialFinger(host.Add<engine::Node>("LeagueTabFinger", engine::Center({}, {110, 110}))),
      // The finger says what it points at, in a balloon at its side.
      _tabBalloon(_tabItemTutorialFinger.Add<ui::Image>(
          "LeagueTabBalloon", theme::Flat(theme::NightDeep, 36),
          engine::Layout{{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-TabHintGap, 0}, {TabHintWidth, 84}})),
      _tabHint(_tabBalloon.Add<ui::Label>("LeagueTabHint", TabHintStyle(), engine::Fill(24, 0, 24, 0),
                                          TabHintText().LocalizedValue())) {
    _tabItemTutorialFinger.Add<ui::Image>("Finger", engine::Sprite::Emoji("\U0001F447"), engine::Fill())
        .SetRaycastTarget(false);
    _tabBalloon.SetRaycastTarget(false);
    _menuGO.Add<ui::Gradient>("Backdrop", theme::NightTop, theme::NightBottom).SetAsFirstSibling();
    _lockedContentView.LockedTextFormat = {"UI/league.locked", "Reach level {0} to unlock the League"};
    _tabItemTutorialFinger.SetActive(false);
    _finger = &_tabItemTutorialFinger;
    Contents().push_back(this);
}

MenuLeagueManager::~MenuLeagueManager() {
    std::erase(Contents(), this);
    StopTick();
    // The pointer lives on the dialog layer; it goes with the content unless the layer went first.
    if (engine::Node* finger = _finger.Get(); finger && !finger->IsDestroying()) finger->Destroy();
}

void MenuLeagueManager::Initialize(MainMenuContentManager& contentManager, BannerRectHandler* bannerRectHandler) {
    SetMenuGOsActive(&_menuGO, MenuExtraGOs, MenuDisabledGOs, false);
    _contentManager = &contentManager;
    _gameManager = GameManager::Instance();
    _lockedContentView.UpdateLockedText(MinLevelReq());
    if (bannerRectHandler) bannerRectHandler->AddSafeAreaRect(&_safeAreaParent, true);
    contentManager.ContentExclusiveActiveCallback.Connect(*this, [this](MainMenuContentType) {
        UpdateTabNotif();
        UpdateTutorialFinger();
    });
    if (GameManager* hub = _gameManager.Get())
        hub->L10NManager().ActiveLanguageChangedCallback.Connect(*this,
                                                                 [this](SystemLanguage) { OnActiveLanguageChanged(); });
    RefreshLeagueTabActiveState();
    UpdateTabNotif();
    UpdateTutorialFinger();
    RegisterLeagueCommands(*this);
}

bool MenuLeagueManager::IsContentActive() const { return _menuGO.IsActiveSelf(); }

int MenuLeagueManager::MinLevelReq() const {
    GameManager* hub = _gameManager.Get();
    return hub ? hub->LeagueManager().MinLevelReq() : 0;
}

bool MenuLeagueManager::IsUnlocked() const {
    GameManager* hub = _gameManager.Get();
    return hub && hub->MainLevelManager().LevelNumber() >= MinLevelReq();
}

void MenuLeagueManager::SetContentActive(bool value) {
    SetMenuGOsActive(&_menuGO, MenuExtraGOs, MenuDisabledGOs, value);
    if (!value) {
        StopTick();
        // Whatever the level: no league screen stays up behind another content.
        _leagueUIManager.HideAll();
        return;
    }
    GameManager* hub = _gameManager.Get();
    if (!IsUnlocked() || !hub) {
        _lockedContentView.UpdateLockedText(MinLevelReq());
        _lockedContentView.SetViewActive(true);
    } else {
        _lockedContentView.SetViewActive(false);
        GameLeagueManager& league = hub->LeagueManager();
        league.JoinLeague();
        if (!league.IsIntroShown()) {
            // Before the engine is ready its screens do not answer yet: the rules show from here.
            if (!league.ShowLeagueIntro()) _leagueUIManager.ShowInfoScreen();
            league.SetIsIntroShown(true);
        }
        // Straight to the screens: before the engine is ready they wait for it.
        _leagueUIManager.ShowLeagueUI();
    }
    _isTickCheckFinishedLeague = true;
    StartTick();
    RefreshLeagueTabActiveState();
}

void MenuLeagueManager::StartTick() {
    // A second switch-on never leaves a first timer running beside the new one.
    StopTick();
    _tickTween =
        engine::Sequence(*this).AppendInterval(1).AppendCallback([this] { OnTick(); }).Loops(-1).IgnoreTimeScale();
}

void MenuLeagueManager::StopTick() {
    if (_tickTween.IsValid()) _tickTween.Kill();
    _tickTween = {};
}

void MenuLeagueManager::OnTick() {
    GameManager* hub = _gameManager.Get();
    auto* m = hub ? hub->LeagueManager().LeaguesManager() : nullptr;
    if (_isTickCheckFinishedLeague && m && m->IsInitialized() && m->HasOutdatedScores()) {
        _isTickCheckFinishedLeague = false;
        m->Show();
    }
    UpdateTabNotif();
}

void MenuLeagueManager::UpdateTabNotif() {
    MainMenuContentManager* menu = _contentManager.Get();
    GameManager* hub = _gameManager.Get();
    MainMenuTabItem* item = menu ? menu->GetTabItem(MainMenuContentType::League) : nullptr;
    if (!item || !hub) return;
    const bool showing = IsContentActive();
    item->SetNotifActive(!showing && IsUnlocked() && hub->LeagueManager().HasFinishedLeague());
}

void MenuLeagueManager::UpdateTutorialFinger() {
    GameManager* hub = _gameManager.Get();
    engine::Node* finger = _finger.Get();
    if (!finger) return;
    MainMenuContentManager* menu = _contentManager.Get();
    // On the home screen only, where its balloon has a place clear of the
    // play button; over another content it would lie on that content's own.
    const bool home = menu && menu->GetActiveContentType() == MainMenuContentType::Home;
    const bool point = hub && home && IsUnlocked() && hub->LeagueManager().HasJoinedLeague() &&
                       !hub->LeagueManager().IsIntroShown() && hub->LeagueManager().IsFeatureActive();
    finger->SetActive(point);
    if (MainMenuTabItem* item = menu ? menu->GetTabItem(MainMenuContentType::League) : nullptr; point && item) {
        // The finger rides on the tab itself: it follows the bar's layout as
        // tabs come and go, and stays under the dialogs as the bar does.
        if (finger->GetParent() != item) finger->SetParent(*item, false);
        finger->SetLayout(engine::Layout{{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 10}, {110, 110}});
    }
}

bool MenuLeagueManager::TabVisible() const {
    MainMenuContentManager* menu = _contentManager.Get();
    MainMenuTabItem* item = menu ? menu->GetTabItem(MainMenuContentType::League) : nullptr;
    return item && item->IsActiveInTree();
}

void MenuLeagueManager::OnActiveLanguageChanged() {
    _lockedContentView.UpdateLockedText(MinLevelReq());
    _tabHint.SetText(TabHintText().LocalizedValue());
}

void MenuLeagueManager::RefreshLeagueTabActiveState() {
    MainMenuContentManager* menu = _contentManager.Get();
    GameManager* hub = _gameManager.Get();
    if (!menu || !hub) return;
    auto* m = hub->LeagueManager().LeaguesManager();
    // Follows the running engine, also one made again after this content was.
    if (m && _configSource.Get() != m) {
        _configSource = m;
        m->OnConfigOverridden.Connect(*this, [this] { RefreshLeagueTabActiveState(); });
    }
    const bool active = hub->LeagueManager().IsFeatureActive();
    if (MainMenuTabItem* item = menu->GetTabItem(MainMenuContentType::League)) {
        if (item->IsActiveSelf() != active) {
            item->SetActive(active);
            if (auto* bar = item->FindInParents<MainMenuTab>()) bar->Arrange();
        }
    }
    // A league switched off while it shows gives the screen back to the home screen.
    if (!active && IsContentActive()) menu->SetActiveContent(MainMenuContentType::Home);
    UpdateTutorialFinger();
}

}  // namespace game
