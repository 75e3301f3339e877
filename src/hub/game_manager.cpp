// The hub's creation, start-up, readiness, switches and shop status.
#include "hub/game_manager.h"

#include <fmt/format.h>

#include "board/level_quest_data.h"
#include "board/level_template.h"
#include "engine/app.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/overlay_canvas.h"
#include "engine/prefs.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/item_source.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/purchase_success_popup.h"
#include "hub/foundation/tip_popup.h"
#include "hub/hub_adapters.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "leagues/game/game_league_manager.h"
#include "liveops/balancy_service.h"
#include "liveops/event_service.h"
#include "liveops/inventory_service.h"
#include "liveops/live_ops_system.h"
#include "liveops/no_ads_service.h"
#include "liveops/purchase_service.h"
#include "liveops/remote_shop_service.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/daily_reward/game_daily_reward_manager.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/event_calendar/game_xmas_story_manager.h"
#include "menu/feature_links.h"
#include "menu/piggy_bank/game_piggy_bank_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "menu/spin/game_spin_manager.h"
#include "play/combo/game_combo_manager.h"
#include "sdk/haptics.h"
#include "sdk/tavo_core.h"
#include "sdk/tavo_game_interfaces.h"
#include "services/ads/advert_managers.h"
#include "services/ads/int_cooldown_extender.h"
#include "services/ads/max_advert_managers.h"
#include "services/ads/rv_cap_manager.h"
#include "services/ads/test_advert_presenter.h"
#include "services/analytics/analytic_manager.h"
#include "services/balancy_manager.h"
#include "services/cloud/game_cloud_save_manager.h"
#include "services/game_iap_manager.h"
#include "services/game_tavo_transaction_handler.h"
#include "services/liveops_event_adapter_override.h"
#include "services/publisher/store_review_manager.h"
#include "town/new_year/cny_town_personal_data.h"
#include "town/rules/game_town_manager.h"
#include "town/stories/game_story_manager.h"

namespace game {

namespace {
GameManager* g_instance = nullptr;
sdk::HapticPresetDevice g_hapticDevice;
}  // namespace

GameManager* GameManager::Instance() { return g_instance; }

GameManager::GameManager() : engine::Node("GameManager", engine::At({0, 0}, {0, 0})) {
    // Creation: a second hub gives way to the first and builds nothing.
    if (g_instance && g_instance != this) {
        _duplicate = true;
        return;
    }
    g_instance = this;

    _levelLibrary = std::make_unique<board::LevelTemplateLibrary>();
    _inventory = std::make_unique<GameInventoryManager>(LoadInventoryItemDefs());
    _mainLevels = std::make_unique<GameMainLevelManager>(*_levelLibrary);
    _levelQuests = std::make_unique<board::GameLevelQuestManager>();
    _levelQuests->LoadFromContent();
    _haptics = std::make_unique<sdk::NiceHapticManager>(g_hapticDevice);
    _audio = &Add<AudioManager>("AudioManager", DefaultAudioClips());
    _analytics = &Add<AnalyticManager>();
    _analytics->AddDefaultClients();
    _analytics->SetAutoInitializeOnStart(false);
    _rvAds = std::make_unique<MaxRVAdManager>();
    _rvCaps = std::make_unique<RVCapManager>();
    _intAds = &Add<MaxIntAdManager>();
    _intCooldownExtender = std::make_unique<IntCooldownExtender>();
    _bannerAds = std::make_unique<MaxBannerAdManager>();
    _appOpenAds = std::make_unique<MAXAppOpenAdManager>();
    _iap = std::make_unique<GameIAPManager>();
    _storeReview = std::make_unique<StoreReviewManager>();
    _balancy = std::make_unique<BalancyManager>();
    _cloudSave = std::make_unique<GameCloudSaveManager>();
    _l10n = &Add<VEKL10NManager>();
    _scoutCases = std::make_unique<GameScoutCaseManager>(*_balancy, *_mainLevels, *_levelLibrary);

    // The meta features, each given the hub's analytics, back end and level.
    const FeatureLinks links{_analytics, _balancy.get(), [this] { return _mainLevels->LevelNumber(); }};
    _dailyChallenge = std::make_unique<GameDailyChallengeManager>();
    _dailyChallenge->SetLinks(links);
    _dailyChallenge->LoadEditorData();
    _energy = std::make_unique<GameEnergyManager>();
    _energy->LoadEditorData();
    _piggyBank = std::make_unique<GamePiggyBankManager>();
    _piggyBank->SetLinks(links);
    _spin = std::make_unique<GameSpinManager>();
    _spin->SetLinks(links);
    _spin->LoadEditorData();
    _story = std::make_unique<GameStoryManager>();
    _story->SetLinks(links);
    _story->LoadEditorData();
    _town = std::make_unique<GameTownManager>();
    _town->SetStoryManager(_story.get());
    _town->LoadEditorData();
    _calendar = std::make_unique<GameCalendarManager>();
    _calendar->SetLinks(links);
    _calendar->LoadEditorData();
    _xmasStory = std::make_unique<GameXmasStoryManager>();
    _xmasStory->SetStoryManager(_story.get());
    _xmasStory->LoadEditorData();
    _dailyReward = std::make_unique<GameDailyRewardManager>();
    _dailyReward->SetLinks(links);
    _dailyReward->SetCalendarManager(_calendar.get());
    _dailyReward->SetEconomyV1Source([this] { return IsEconomyV1(); });
    _dailyReward->LoadEditorData();
    _league = std::make_unique<GameLeagueManager>();
    _league->SetLinks(links);
    _cnyTownCloud = std::make_unique<CNYTownCloudHandler>();
    _rewardAdapter = std::make_unique<HubRewardAdapter>(*this);
    _cloudClients = std::make_unique<HubCloudClients>(*_balancy);
    _itemSource = std::make_unique<HubItemSource>(*this, *_inventory);

    auto& overlay = Add<engine::OverlayCanvas>("HubCanvas");
    _purchaseLoadingView = &overlay.Add<FadeFullLoadingView>("PurchaseLoading");
    _purchaseSuccessPopup = &overlay.Add<PurchaseSuccessPopup>("PurchaseSuccessPopup", _audio);
    _tipPopup = &overlay.Add<TipPopup>("TipPopup");
}

GameManager::~GameManager() {
    if (g_instance != this) return;
    g_instance = nullptr;
    IItemSource::Set(nullptr);
    if (BaseL10NManager::GetActive() == _l10n) BaseL10NManager::SetActive(nullptr);
    if (AudioManager::GetGlobal() == _audio) AudioManager::SetGlobal(nullptr);
}

void GameManager::OnCreated() {
    if (_duplicate) {
        Destroy();
        return;
    }
    engine::scenes::KeepAcrossScenes(*this);
    // The publisher core and the live-ops registry come up with the hub, so the
    // services are there before the first scene asks for them.
    if (!sdk::TavoCore::IsInitialized()) sdk::TavoCore::Start(CASEBOOK_VERSION);
    if (!LiveOpsSystem::IsInitialized()) LiveOpsSystem::Initialize();
    IItemSource::Set(_itemSource.get());
    AudioManager::SetGlobal(_audio);
    BaseL10NManager::SetActive(_l10n);
    if (auto* vek = dynamic_cast<VEKL10NManager*>(_l10n))
        vek->BackendLanguageCallback = [this](SystemLanguage language) { _balancy->SetBalancyLanguage(language); };

    TestAdvertLayer::Install();
}

void GameManager::OnFirstEnable() { EnsureStarted(); }

void GameManager::EnsureStarted() {
    if (_started || _duplicate || g_instance != this) return;
    _started = true;
    StartUp();
}

void GameManager::StartUp() {
    // 1-2: frame rate; the tween capacity needs no setting here.
    engine::time::SetTargetFrameRate(60);
    // 3-4: switches, without flushing.
    SetSoundEnabled(engine::prefs::GetInt(PrefKeyAudioToggle, 1) != 0, false);
    SetHapticEnabled(engine::prefs::GetInt(PrefKeyHapticToggle, 1) != 0, false);
    DateTimeExtension::SetDebugSecondAdd(DebugSecondAdd());
    // 5: inventory, then main levels.
    _inventory->Initialize();
    _mainLevels->Initialize();
    // 6: the daily challenge (its pass callback first), energy, piggy bank, spin, league.
    _dailyChallenge->PassActivatedCallback.Connect(
        *this, [this](const std::vector<DateTime>&) { UpdateBalancyCurrentMonthChallengeFlag(); });
    _dailyChallenge->Initialize();
    _energy->Initialize();
    _piggyBank->RefreshPiggyBankData();
    _spin->RefreshSpinData();
    _league->Initialize();
    // 7: the combo rules, shared by every level-play controller.
    _comboManager = std::make_unique<play::GameComboManager>();
    // 8: advert callbacks.
    _rvAds->GlobalShowCallback.Connect(*this, [this](RVAdManager& m) { OnRVAdManagerShow(m); });
    _rvAds->GlobalReceiveRewardEvent.Connect(*this, [this](RVAdManager& m) { OnRVAdManagerReceiveReward(m); });
    _rvAds->GlobalEndCallback.Connect(*this, [this](RVAdManager& m) { OnRVAdManagerEnd(m); });
    _rvAds->GlobalRevenuePaidCallback.Connect(*this, [this](RVAdManager&, const sdk::AdInfo* i) { OnRevenuePaid(i); });
    _intAds->GlobalShowCallback.Connect(*this, [this](IntAdManager& m) { OnIntAdManagerShow(m); });
    _intAds->GlobalRevenuePaidCallback.Connect(*this,
                                               [this](IntAdManager&, const sdk::AdInfo* i) { OnRevenuePaid(i); });
    _appOpenAds->GlobalRevenuePaidCallback.Connect(
        *this, [this](AppOpenAdManager&, const sdk::AdInfo* i) { OnRevenuePaid(i); });
    // 9: the objects whose own adverts or purchases send the game to the background.
    _appOpenPauseIgnorers = {_rvAds.get(), _intAds, _iap.get(), _appOpenAds.get()};
    // 10
    _intCooldownExtender->Initialize(_intAds, _rvAds.get(), _appOpenAds.get());
    _bannerAds->GlobalRevenuePaidCallback.Connect(*this,
                                                  [this](BannerAdManager&, const sdk::AdInfo* i) { OnRevenuePaid(i); });
    // 11: the back-end bridge; the hub subscribes before it can answer (it answers on a later frame).
    _balancy->InitializedCallback.Connect(*this, [this] { _balancy->SetBalancyLanguage(_l10n->ActiveLanguage()); });
    _balancy->SmartObjectsInitializedCallback.Connect(*this, [this] { CheckReady(); });
    _balancy->Initialize();
    if (BalancyService* service = _balancy->GetBalancyService()) {
        service->OnProfileLoaded.Connect(*this, [this] { OnBalancyProfileLoaded(); });
        service->OnSmartObjectsInitialized.Connect(*this, [this] { UpdateBalancyConfigs(); });
    }
    // 12: cloud-save clients, in order.
    _cloudSave->AddClient(*_inventory);
    _cloudSave->AddClient(*_mainLevels);
    _cloudSave->AddClient(*_dailyChallenge);
    _cloudSave->AddClient(*_story);
    _cloudSave->AddClient(*_town);
    _cloudSave->AddClient(*_energy);
    _cloudSave->AddClient(*_piggyBank);
    _cloudSave->AddClient(*_spin);
    _cloudSave->AddClient(*_dailyReward);
    _cloudSave->AddClient(*_league);
    _cloudClients->RegisterWith(*_cloudSave);
    _cloudSave->AddClient(*_calendar);
    _cloudSave->AddClient(*_cnyTownCloud);
    if (_cloudSave->IsICloudAvailable()) _cloudSave->ForceSync();
    // 13
    _l10n->Initialize();
    // 14
    sdk::TavoCore::OnDeleteProgressConfirmed().Connect(*this, [this] { OnGameDeleteProgress(); });
    // 15-17: live-ops services.
    _noAdsService = &LiveOpsSystem::Get<NoAdsService>();
    _remoteShopService = &LiveOpsSystem::Get<RemoteShopService>();
    _remoteShopService->OnRemoteShopStatusChanged.Connect(*this, [this] { OnRemoteShopStatusChanged(); });
    LiveOpsSystem::Get<InventoryService>().Initialize(*_inventory);
    _purchaseService = &LiveOpsSystem::Get<PurchaseService>();
    GameIAPManager::OnPurchaseStart().Connect(*this, [this](const std::string& id) { HandlePurchaseStart(id); });
    GameIAPManager::OnPurchaseSuccess().Connect(*this, [this](const std::string& id) { HandlePurchaseSuccess(id); });
    GameIAPManager::OnPurchaseFailure().Connect(
        *this, [this](const std::string& id, sdk::PurchaseFailureReason) { HandlePurchaseFail(id); });
    _purchaseService->Initialize(*_iap);
    LiveOpsSystem::Get<RewardService>().Initialize(*_rewardAdapter);
    // 18: the game's live-ops event adapter reports purchases with mission data.
    auto adapter = std::make_unique<LiveOpsEventAdapterOverride>();
    adapter->Initialize(_analytics);
    _loEventAdapter = adapter.get();
    LiveOpsSystem::Get<EventService>().OverrideAdapter(std::move(adapter));
    _iap->SetAnalyticManager(_analytics);
    sdk::TavoGameInterfaces::SetTransactionsInterface(std::make_shared<GameTavoTransactionHandler>(TransactionHub{
        [](const GameItem& item) {
            if (GameManager* hub = Instance()) hub->ProcessGameItem(item);
        },
        [](GameItemType type) { return Instance() ? Instance()->InventoryManager().GetItemQuantity(type) : 0; },
        [](GameItemType type, int n) {
            if (GameManager* hub = Instance()) hub->InventoryManager().AddItem(type, n);
        }}));
    // The pay options' new-economy override reads the hub.
    CoinRVPayOptionExtension::SetEconomy(
        *this, {[this] { return IsEconomyV1(); },
                [this] { return static_cast<int32_t>(_inventory->GetItemQuantity(GameItemType::Coin)); },
                [this](std::string_view placement) { return _rvCaps->IsCapReached(std::string(placement)); }});
    // 19: adverts and the store review.
    _storeReview->Initialize();
    _rvAds->Initialize();
    _rvCaps->Initialize();
    _intAds->Initialize();
    _bannerAds->Initialize();
    _appOpenAds->Initialize();
    // 20-22: the hub's own views start hidden.
    _purchaseLoadingView->SetActive(true);
    _purchaseLoadingView->ImmediateHide();
    _purchaseSuccessPopup->SetActive(true);
    _purchaseSuccessPopup->ButtonClickedCallback.Connect(*this, [this] { TriggerButtonFeedback(); });
    _purchaseSuccessPopup->ImmediateHide();
    _tipPopup->SetActive(true);
    _tipPopup->SetCloseButtonActive(false);
    _tipPopup->CloseClickedCallback.Connect(*this, [this] { TriggerButtonFeedback(); });
    _tipPopup->ButtonClickedCallback.Connect(*this, [this] { TriggerButtonFeedback(); });
    _tipPopup->ImmediateHide();
    // 23: the publisher core.
    if (sdk::TavoCore::IsInitialized())
        OnTavoCoreInitialized();
    else
        sdk::TavoCore::OnInitialized().ConnectOnce(*this, [this] { OnTavoCoreInitialized(); });
}

void GameManager::OnTavoCoreInitialized() {
    _analytics->Initialize();
    CheckReady();
}

void GameManager::CheckReady() {
    if (!_balancy->IsSmartObjectsInitialized() || !sdk::TavoCore::IsInitialized()) return;
    _isReady = true;
    ReadyCallback.Emit();
}

void GameManager::SwitchGameplayToDailyChallenge(const DateTime& playDate) {
    _gameplayMode = GameplayMode::DailyChallenge;
    _dailyChallenge->SetPlayDate(playDate);
    _dailyChallenge->SetWinDate(std::nullopt);
}

void GameManager::SwitchGameplayToScoutCase(int chapter, int level) {
    _gameplayMode = GameplayMode::EscapeRoom;
    _scoutCases->SetPlayChapterAndNumber(chapter, level);
}

void GameManager::UpdateBalancyCurrentMonthChallengeFlag() {
    bool passed = _dailyChallenge->GetMonthProgress(_balancy->GetAdminTime()).HasPass();
    if (passed != _balancy->GetCurrentMonthChallengePurchasedFlag())
        _balancy->SaveCurrentMonthChallengePurchasedFlag(passed);
}

void GameManager::OnBalancyProfileLoaded() {
    _dailyChallenge->RestorePassesFromProfile(_balancy->GetDailyChallengePassPurchases());
    UpdateBalancyCurrentMonthChallengeFlag();
    // The daily challenge's restore and month flag join with the daily challenge.
    // An unknown profile level (-1) or a main level not yet read (0) writes nothing.
    const int stored = _balancy->GetLevel(), level = _mainLevels->LevelNumber();
    if (stored != -1 && level > 0 && stored != level) _balancy->SetLevel(level);
}

void GameManager::OnDestroyed() {
    // Subscriptions end with the hub (they are bound to it); the static events
    // of the core and the store bridge are owner-bound too.
    if (g_instance == this) g_instance = nullptr;
}

void GameManager::SwitchGameplayToStory(const std::string& storyId, GameplayMode mode) {
    _gameplayMode = mode;
    _story->SetPlayStoryId(storyId);
}

void GameManager::SetDebugSecondAdd(int seconds) {
    _debugSecondAdd = seconds;
    DateTimeExtension::SetDebugSecondAdd(DebugSecondAdd());
}

int GameManager::DebugSecondAdd() const { return engine::app::IsDebug() ? _debugSecondAdd : 0; }

bool GameManager::IsEconomyV1() const {
    if (engine::app::IsDebug() && DebugIsEconomyV1 != 0) return DebugIsEconomyV1 > 0;
    return _balancy->IsInSegment(BalancyManager::EconomyV1UnnyId);
}

bool GameManager::IsAnyLevelUseTimer() const {
    return _mainLevels->TimerMode != GameplayTimerMode::None || _dailyChallenge->TimerMode != GameplayTimerMode::None;
}

bool GameManager::IsSoundEnabled() const { return !engine::audio::IsMuted(); }

void GameManager::SetSoundEnabled(bool value, bool saveNow) {
    engine::audio::SetMasterVolume(value ? 1.f : 0.f);
    engine::audio::SetMuted(!value);
    engine::prefs::SetInt(PrefKeyAudioToggle, value ? 1 : 0);
    if (saveNow) engine::prefs::Flush();
}

bool GameManager::IsHapticEnabled() const { return _haptics->IsHapticEnabled(); }

void GameManager::SetHapticEnabled(bool value, bool saveNow) {
    _haptics->SetHapticEnabled(value);
    engine::prefs::SetInt(PrefKeyHapticToggle, value ? 1 : 0);
    if (saveNow) engine::prefs::Flush();
}

void GameManager::TriggerButtonFeedback() {
    _haptics->HapticLight();
    _audio->Play(AudioClipType::ButtonClick, true, 1);
}

void GameManager::TriggerButtonFeedbackNoAudio() { _haptics->HapticLight(); }

void GameManager::TriggerButtonFeedbackNoHaptic() { _audio->Play(AudioClipType::ButtonClick, true, 1); }

void GameManager::OnRemoteShopStatusChanged() {
    IRemoteShop* shop = _remoteShopService ? _remoteShopService->RemoteShop() : nullptr;
    if (!shop) return;
    // A window that stays registered across changes is wired once.
    std::erase_if(_shopWindowsHandled, [](const engine::Ref<IRemoteShop>& r) { return !r; });
    for (const auto& handled : _shopWindowsHandled)
        if (handled.Get() == shop) return;
    _shopWindowsHandled.emplace_back(shop);
    shop->OnShopOpened.Connect(*this, [this] {
        IsShopOpened = true;
        HideBanner();
        ShopOpenedCallback.Emit();
    });
    shop->OnShopClosed.Connect(*this, [this] {
        IsShopOpened = false;
        TryShowBanner();
        ShopClosedCallback.Emit();
    });
}

namespace {
engine::Routine ScrollShopRoutine(GameManager& hub) {
    int tries = 0;
    for (;;) {
        RemoteShopService* service = hub.GetRemoteShopService();
        if (service && service->RemoteShop()) break;
        ++tries;
        co_await engine::Seconds{0.1f};
        if (tries >= 10) break;
    }
    co_await engine::Seconds{0.1f};
    RemoteShopService* service = hub.GetRemoteShopService();
    IRemoteShop* shop = service ? service->RemoteShop() : nullptr;
    auto* window = dynamic_cast<engine::Node*>(shop);
    if (!window) co_return;
    std::vector<ui::ScrollView*> lists;
    window->CollectAll(lists, false);
    if (lists.empty()) co_return;
    ui::ScrollView* list = lists.front();
    engine::tween::Float(
        *list, [list] { return list->GetNormalizedPosition(); }, [list](float v) { list->SetNormalizedPosition(v); },
        0.1f, 0.5f);
}
}  // namespace

void GameManager::ScrollRemoteShopToBottom() { engine::Start(*this, ScrollShopRoutine(*this)); }

}  // namespace game
