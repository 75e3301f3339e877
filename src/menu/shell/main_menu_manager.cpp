// The menu's construction, start-up and the way into the level play.
#include "menu/shell/main_menu_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "hub/foundation/back_key.h"
#include "hub/foundation/calendar_page_icon.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/language_popup.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/tip_popup.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "leagues/ui/menu_league_manager.h"
#include "liveops/live_ops_system.h"
#include "liveops/offer_popup_service.h"
#include "liveops/shop/shop_badges.h"
#include "menu/daily_challenge/daily_challenge_home_entry.h"
#include "menu/daily_challenge/menu_daily_challenge_view.h"
#include "menu/energy/energy_currency_view.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/energy/refill_energy_popup.h"
#include "menu/home/home_backdrop.h"
#include "menu/home/home_manager.h"
#include "menu/menu_features.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/main_menu_popup_manager.h"
#include "menu/shell/main_menu_tab.h"
#include "menu/shell/menu_shop_manager.h"
#include "menu/shell/no_ads_currency_view.h"
#include "menu/shell/screen_host.h"
#include "menu/shell/setting_popup.h"
#include "services/ads/banner_rect_handler.h"
#include "services/analytics/analytic_manager.h"
#include "services/cloud/cloud_sync_conflict_popup.h"
#include "town/new_year/views/cny_town_manager.h"
#include "town/rules/game_town_manager.h"
#include "town/stories/views/menu_story_manager.h"
#include "town/stories/views/story_popup.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_manager.h"

namespace game {

namespace {
// The first-time flag belongs to one run; tests start new runs.
void ResetFirstTime() { GameManager::MenuIsFirstTime = true; }
const engine::app::ResetHook resetHook(&ResetFirstTime);

constexpr float TopBarTop = 36, PillHeight = 96, PillLeft = 24, PillGap = 12;
constexpr int DialogDrawOrder = 100;

/// The top bar: its pills stand in a row from the left, and a pill that a
/// screen hides (the coins where nothing is paid in coins) leaves no hole,
/// the pills after it closing up.
class TopBarRow : public engine::Node {
public:
    using engine::Node::Node;
    void SetPills(std::vector<engine::Node*> pills) { _pills = std::move(pills); }
    void LateUpdate() override {
        float x = PillLeft;
        for (engine::Node* pill : _pills) {
            if (!pill->IsActiveSelf()) continue;
            engine::Layout layout = pill->GetLayout();
            if (layout.position.x != x) {
                layout.position.x = x;
                pill->SetLayout(layout);
            }
            x += layout.size.x + PillGap;
        }
    }

private:
    std::vector<engine::Node*> _pills;
};
}  // namespace

MainMenuManager::MainMenuManager()
    : BaseGameInitHandler("MainMenu", engine::Fill()),
      _backdrop(Add<HomeBackdrop>()),
      _townWorld(Add<TownWorld>()),
      _cnyTownWorld(Add<TownWorld>("CNYTownWorld")),
      _safeArea(Add<engine::Node>("SafeArea", engine::Fill())),
      _home(_safeArea.Add<HomeManager>()),
      _town(_safeArea.Add<TownManager>(_townWorld)),
      _cnyTown(_safeArea.Add<CNYTownManager>(_cnyTownWorld)),
      _stories(_safeArea.Add<MenuStoryManager>()),
      _dailyChallenge(_safeArea.Add<MenuDailyChallengeManager>()),
      _topBar(_safeArea.Add<TopBarRow>("TopBar", engine::TopStrip(0, 180))),
      _energyView(_topBar.Add<EnergyCurrencyView>("EnergyView", engine::TopLeft({24, TopBarTop}, {272, PillHeight}))),
      _coinView(_topBar.Add<CurrencyView>("CoinView", engine::TopLeft({308, TopBarTop}, {230, PillHeight}),
                                          engine::Sprite::Named("emoji:\U0001FA99"))),
      _hammerView(_topBar.Add<CurrencyView>("HammerView", engine::TopLeft({550, TopBarTop}, {140, PillHeight}),
                                            engine::Sprite::Named("emoji:\U0001F528"))),
      _noAdsView(_topBar.Add<NoAdsCurrencyView>("NoAdsView", engine::TopLeft({702, TopBarTop}, {230, PillHeight}))),
      _settingButton(_topBar.Add<IconButton>("SettingButton", engine::TopRight({24, TopBarTop - 8}, {112, 112}),
                                             engine::Sprite::Named("emoji:\u2699\uFE0F"))),
      _tab(_safeArea.Add<MainMenuTab>("Tabs", engine::BottomStrip(0, MainMenuTab::BarHeight, -400))),
      _shopScreen(_safeArea.Add<MenuShopScreen>("ShopScreen", engine::Fill())),
      _popupLayer(Add<ScreenHost>("Popups")),
      _settingPopup(_popupLayer.Add<SettingPopup>()),
      _languagePopup(_popupLayer.Add<LanguagePopup>()),
      _conflictPopup(_popupLayer.Add<CloudSyncConflictPopup>()),
      _tipPopup(_popupLayer.Add<TipPopup>("MenuTipPopup")),
      _waitView(_popupLayer.Add<FadeFullLoadingView>("WaitLoading")),
      _loadingView(_popupLayer.Add<FadeFullLoadingView>("SceneLoading")),
      _bannerRectHandler(Add<BannerRectHandler>(std::vector<engine::Node*>{&_safeArea})),
      _contentManager(std::make_unique<MainMenuContentManager>(_tab)),
      _popupManager(std::make_unique<MainMenuPopupManager>()),
      _shopManager(std::make_unique<MenuShopManager>(_shopScreen)),
      _shopPopupManager(std::make_unique<MenuShopPopupManager>(*_contentManager, _shopScreen)) {
    static_cast<TopBarRow&>(_topBar).SetPills({&_energyView, &_coinView, &_hammerView, &_noAdsView});
    RegisterMenuFeatures();
    auto& shopTab = _tab.AddItem(MainMenuContentType::Shop, engine::Sprite::Named("emoji:\U0001F6D2"),
                                 {"UI/menu.tab_shop", "Shop"});
    shopTab.GetButton().Add<ShopNotificationIcon>("ShopNotification", engine::TopRight({40, 16}, {36, 36}));
    // Today's page rather than the emoji, whose picture always reads the same date.
    _tab.AddItem(MainMenuContentType::DailyChallenge, engine::Sprite(), {"UI/menu.tab_daily", "Daily"})
        .GetIcon()
        .Add<CalendarPageIcon>();
    _tab.AddItem(MainMenuContentType::Home, engine::Sprite::Named("emoji:\U0001F3E0"), {"UI/menu.tab_home", "Home"});
    _tab.AddItem(MainMenuContentType::Story, engine::Sprite::Named("emoji:\U0001F4D6"),
                 {"UI/menu.tab_story", "Stories"});
    // The town is opened from the home screen, never from the bar.
    _tab.AddItem(MainMenuContentType::Town, engine::Sprite::Named("emoji:\U0001F3D8\uFE0F"),
                 {"UI/menu.tab_town", "Town"})
        .SetActive(false);
    _tab.AddItem(MainMenuContentType::League, engine::Sprite::Named("emoji:\U0001F3C6"),
                 {"UI/menu.tab_league", "League"});
    // The New-Year town is opened from its home-screen button while its event runs.
    _tab.AddItem(MainMenuContentType::CNYTown, engine::Sprite::Named("emoji:\U0001F3EE"),
                 {"UI/menu.tab_cny_town", "Lanterns"})
        .SetActive(false);
    // The pop-up shop is reached from the pills and the pay flows, never from the bar.
    _tab.AddItem(MainMenuContentType::ShopPopup, engine::Sprite(), {"UI/menu.tab_shop", "Shop"}).SetActive(false);
    _popupManager->SettingPopup_ = &_settingPopup;
    _popupManager->LanguagePopup_ = &_languagePopup;
    _popupManager->CloudSyncConflictPopup_ = &_conflictPopup;
    _popupManager->WaitLoadingPopup = &_waitView;
    _popupManager->TipPopup_ = &_tipPopup;
    // Dialogs draw and take touches above every content, even a part of one
    // that draws over its neighbours (a calendar day's highlight).
    _popupLayer.SetDrawOrder(DialogDrawOrder);
    _shopScreen.SetParents(_safeArea, _popupLayer);
    _home.ActivatingCallback.Connect(*this, [this](bool) { ApplyEnergyViewRule(); });
    _home.Host = _popupLayer;
    _loadingViewHolder.AddView(_loadingView);
    // Hidden from the start: the start-up prepares them only once the hub is ready.
    for (Popup* p : std::initializer_list<Popup*>{&_settingPopup, &_languagePopup, &_conflictPopup, &_tipPopup})
        p->ImmediateHide();
    _waitView.ImmediateHide();
}

MainMenuManager::~MainMenuManager() = default;

RefillEnergyPopup& MainMenuManager::RefillPopup() { return _popupLayer.Get<RefillEnergyPopup>(); }

std::vector<engine::Node*> MainMenuManager::TakeRevealedParts() {
    std::vector<engine::Node*> parts{&_home, &_topBar, &_tab};
    for (auto* p : parts) p->SetActive(false);
    return parts;
}

void MainMenuManager::HandleInitialized() {
    if (_started) return;
    _started = true;
    StartUp();
}

void MainMenuManager::StartUp() {
    // The hub (the scene's initialiser has made sure there is one).
    auto* hub = &FindOrCreateGameManager();
    // Inventory and language.
    hub->InventoryManager().ItemChangedCallback.Connect(*this, [this](const GameItem& item) { OnItemChanged(item); });
    // Short of coins, a payment made in the menu opens the shop at its coin packs.
    hub->SetPopupShopOpener(*this, [this] { GoToShop(true); });
    auto& l10n = hub->L10NManager();
    OnActiveLanguageChanged(l10n.ActiveLanguage());
    l10n.ActiveLanguageChangedCallback.Connect(*this, [this](SystemLanguage lang) { OnActiveLanguageChanged(lang); });
    // The piggy bank, the spin and the daily reward join as home-screen
    // entries (`RegisterMenuFeatures`), so the start-up links none of them.
    // Counters.
    auto feedback = [] {
        if (auto* h = GameManager::Instance()) h->TriggerButtonFeedback();
    };
    _coinView.ImmediateValue(hub->InventoryManager().GetItemQuantity(GameItemType::Coin));
    _coinView.ButtonClickedCallback.Connect(*this, [this, feedback] {
        feedback();
        GoToShop();
    });
    _hammerView.ImmediateValue(hub->InventoryManager().GetItemQuantity(GameItemType::Hammer));
    // Hammers are spent in the town, so their counter leads there (while the
    // town is locked, to the notice that says when it opens).
    _hammerView.ButtonClickedCallback.Connect(*this, [this, feedback] {
        feedback();
        _contentManager->SetActiveContent(MainMenuContentType::Town);
    });
    _noAdsView.ButtonClickedCallback.Connect(*this, [this, feedback] {
        feedback();
        GoToShop();
    });
    _energyView.ButtonClickedCallback.Connect(*this, [this, feedback] {
        feedback();
        CheckToShowRefillEnergy();
    });
    // Dialogs, then contents. The offers share the dialogs' layer.
    _popupManager->Initialize();
    _popupLayer.AttachOffers();
    _contentManager->Initialize();
    _home.Initialize();
    _contentManager->RegisterContent(_home);
    _town.ContentManager = _contentManager.get();
    _town.Host = _popupLayer;
    _town.PaintedBackdrop = _backdrop;
    _town.MenuDisabledGOs.emplace_back(_tab);
    _town.Initialize();
    _contentManager->RegisterContent(_town);
    _cnyTown.ContentManager = _contentManager.get();
    _cnyTown.Host = _popupLayer;
    _cnyTown.MenuDisabledGOs.emplace_back(_tab);
    _cnyTown.Initialize();
    _contentManager->RegisterContent(_cnyTown);
    _shopManager->Initialize();
    _contentManager->RegisterContent(*_shopManager);
    _shopPopupManager->MenuDisabledGOs = {engine::Ref<engine::Node>(&_tab)};
    _shopPopupManager->Initialize();
    _contentManager->RegisterContent(*_shopPopupManager);
    _dailyChallenge.Initialize(*_contentManager, _popupLayer, _home.FindEntry<DailyChallengeHomeEntry>());
    _contentManager->RegisterContent(_dailyChallenge);
    // The home screen hides the counter while the energy system is off; the
    // other contents keep it hidden too.
    _contentManager->ContentExclusiveActiveCallback.Connect(*this, [this](MainMenuContentType) {
        if (auto* h = GameManager::Instance(); h && !h->EnergyManager().IsSystemActive()) _energyView.SetActive(false);
    });
    _stories.CoinViewGO = _coinView;
    _stories.Popup().Host = _popupLayer;
    _stories.Initialize(_contentManager.get());
    _contentManager->RegisterContent(_stories);
    // The league covers the screen behind the top bar and the tabs, over the painted backdrop and the town.
    auto& league = Add<MenuLeagueManager>(_popupLayer);
    league.SetSiblingIndex(_townWorld.GetSiblingIndex() + 1);
    league.Initialize(*_contentManager, &_bannerRectHandler);
    _contentManager->RegisterContent(league);
    // Settings.
    _settingButton.GetButton().Clicked.Connect(*this, [this, feedback] {
        feedback();
        _settingPopup.AnimateShow();
    });
    _settingPopup.SoundClickedCallback.Connect(*this, [this] { ToggleSound(); });
    _settingPopup.HapticClickedCallback.Connect(*this, [this] { ToggleHaptic(); });
    _settingPopup.LanguageClickedCallback.Connect(*this, [this] { _languagePopup.AnimateShow(); });
    _settingPopup.RestorePurchaseCallback.Connect(*this, [this] { RestorePurchase(); });
    _settingPopup.PrivacyClickedCallback.Connect(*this, [this] { ShowPrivacyPolicy(); });
    _settingPopup.CloudSyncCallback.Connect(*this, [this] { DoCloudSync(); });
    // The conflict choice and the language choice.
    _conflictPopup.PickedCallback.Connect(*this, [this](bool cloud) { OnCloudSyncConflictPicked(cloud); });
    _languagePopup.LanguageClickedCallback.Connect(
        *this, [this](SystemLanguage lang) { OnLanguagePopupSelectLanguage(lang); });
    // The refill popup's payment.
    RefillPopup().ActionCallback.Connect(*this, [this](GameItemType type) { OnRefillEnergyPopupAction(type); });
    // The play requests of the home screen, the daily challenge, the towns
    // and the stories.
    _dailyChallenge.RequestPlayCallback.Connect(*this, [this] { GoToGameplay(); });
    _home.RequestPlayCallback.Connect(*this, [this] { CheckToPlayMainLevels(); });
    _home.RequestGoToGameplayCallback.Connect(*this, [this] { GoToGameplay(); });
    _home.RequestShopCallback.Connect(*this, [this] { GoToShop(true); });
    _town.RequestPlayCallback.Connect(*this, [this] { GoToGameplay(); });
    _town.RequestPlayMainCallback.Connect(*this, [this] { CheckToPlayMainLevels(); });
    _cnyTown.RequestPlayMainCallback.Connect(*this, [this] { CheckToPlayMainLevels(); });
    hub->TownManager().TotalTownRatingChangedCallback.Connect(
        *this, [this](int from, int to) { OnTotalTownRatingChanged(from, to); });
    _stories.Popup().RequestPlayCallback.Connect(*this, [this] { GoToGameplay(); });
    _stories.Popup().IsLeaving = [this] { return _goingToGameplay; };
    // The banner keeps clear of the menu. The towns' cameras rise with it,
    // so a town's foot keeps its place above the level path and the screen's
    // foot instead of sliding under them.
    _bannerRectHandler.AddSafeAreaRect(&_town.CameraManager(), false);
    _bannerRectHandler.AddSafeAreaRect(&_cnyTown.CameraManager(), false);
    _bannerRectHandler.Initialize(hub->GetBannerAdManager());
    // The first content.
    _contentManager->SetActiveContent(InitialContentType());
    // A phone's back button on another tab leads home first; only there does
    // it ask whether to leave the game.
    BackKey::SetScreenBack(*this, [this] {
        const auto active = _contentManager->GetActiveContentType();
        if (_goingToGameplay || active == MainMenuContentType::Home || active == MainMenuContentType::None)
            return false;
        _contentManager->SetActiveContent(MainMenuContentType::Home);
        return true;
    });
    // The banner.
    hub->TryShowBanner();
    // The start offers.
    _lastOfferPlacement = StartOfferPlacement();
    if (!_lastOfferPlacement.empty() && LiveOpsSystem::IsInitialized()) {
        if (auto* offers = LiveOpsSystem::Find<OfferPopupService>())
            offers->ShowOffers(_lastOfferPlacement, nullptr);
        else
            engine::log::Warning("Main menu: no offers: the offer service is not registered");
    }
    // The next menu is no longer the first, and the level's outcome is spent.
    GameManager::MenuIsFirstTime = false;
    hub->SetPendingGameplayCompleteStatus(LevelCompleteStatus::None);
    engine::log::Crash(fmt::format("Main menu started, isFirstTime: {}", GameManager::MenuIsFirstTime));
}

MainMenuContentType MainMenuManager::InitialContentType() const {
    auto* hub = GameManager::Instance();
    MainMenuContentType type = MainMenuContentType::Home;
    if (hub) {
        if (hub->GetGameplayMode() == GameplayMode::DailyChallenge) type = MainMenuContentType::DailyChallenge;
        if (hub->GetGameplayMode() == GameplayMode::Story) type = MainMenuContentType::Story;
    }
    // A content that is not registered falls back to the home screen.
    return _contentManager->IsRegistered(type) ? type : MainMenuContentType::Home;
}

std::string MainMenuManager::StartOfferPlacement() const {
    if (GameManager::MenuIsFirstTime) return "session_start";
    auto* hub = GameManager::Instance();
    if (!hub) return {};
    const bool win = hub->PendingGameplayCompleteStatus() == LevelCompleteStatus::Win;
    switch (hub->GetGameplayMode()) {
        case GameplayMode::Main:
            return win ? "return_level_complete" : "return_level_fail";
        case GameplayMode::DailyChallenge:
            return win ? "return_dc_complete" : "return_dc_fail";
        case GameplayMode::Story:
            return win ? "return_story_complete" : "return_story_fail";
        default:
            return {};
    }
}

void MainMenuManager::GoToShop(bool atCoinPacks) {
    _contentManager->SetActiveContent(MainMenuContentType::ShopPopup);
    if (auto* hub = GameManager::Instance(); hub && atCoinPacks) hub->ScrollRemoteShopToBottom();
}

void MainMenuManager::OnItemChanged(const GameItem& item) {
    if (item.ItemType == GameItemType::Hammer) _hammerView.AnimateValue(item.IntValue);
    if (item.ItemType == GameItemType::Coin) _coinView.AnimateValue(item.IntValue);
}

void MainMenuManager::CheckToPlayMainLevels() {
    if (_goingToGameplay) return;
    auto* hub = GameManager::Instance();
    if (!hub) return;
    if (!hub->EnergyManager().IsPlayEnergyEnough()) {
        ShowRefillEnergyPopup();
        return;
    }
    hub->SwitchGameplayToMain();
    GoToGameplay();
}

void MainMenuManager::GoToGameplay() {
    if (_goingToGameplay) return;
    _goingToGameplay = true;
    // No press may start a second departure while the cover closes.
    _popupLayer.SetInteractable(false);
    // Every content (home, daily challenge, the shop ...), the top bar and the tabs.
    _safeArea.SetInteractable(false);
    _townWorld.Camera().SetSelectEnabled(false);
    FullLoadingView* cover = _loadingViewHolder.GetView();
    auto seq = engine::Sequence(*this);
    if (cover) seq.Append(cover->AnimateShow());
    seq.AppendInterval(0.2f).AppendCallback([] { engine::scenes::Load(GameConstants::SceneNameGameplay); });
}

void MainMenuManager::OnActiveLanguageChanged(SystemLanguage language) {
    _languagePopup.SelectItem(language);
    _languagePopup.RefreshTexts();
    if (auto* item = _languagePopup.GetLanguageItem(language))
        _settingPopup.SetLanguageView(item->LanguageSprite(),
                                      std::string(LanguageHelper::To2LetterISOCode(item->Language())));
    for (auto* item : _tab.Items()) item->RefreshText();
}

void MainMenuManager::OnApplicationQuit() {
    try {
        auto* hub = GameManager::Instance();
        if (!hub) return;
        GameEnergyManager& energy = hub->EnergyManager();
        if (energy.IsSystemActive() && energy.Data.Recalc().first <= 0)
            hub->GetAnalyticManager().QuitWithDepletedEnergy();
    } catch (const std::exception& e) {
        // The game is closing: a report that cannot be made is not worth more.
        engine::log::Warning(fmt::format("Main menu: quit report failed: {}", e.what()));
    }
}

void MainMenuManager::OnTotalTownRatingChanged(int oldRating, int newRating) {
    if (auto* hub = GameManager::Instance())
        hub->GetAnalyticManager().UnlockLevelStories(hub->TownManager().GetUnlockedStoryNums(oldRating, newRating));
}

void MainMenuManager::OnLanguagePopupSelectLanguage(SystemLanguage language) {
    if (auto* hub = GameManager::Instance()) hub->L10NManager().SetActiveLanguage(language);
}

}  // namespace game
