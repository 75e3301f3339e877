// The hub's creation: its managers and views made, wired to the globals, and
// its start-up begun once.
#include "hub/game_manager.h"
#include "hub/pay_flow.h"

#include <fmt/format.h>

#include "board/level_quest_data.h"
#include "board/level_template.h"
#include "engine/overlay_canvas.h"
#include "engine/scene.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/item_source.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/purchase_success_popup.h"
#include "hub/foundation/tip_popup.h"
#include "hub/hub_adapters.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "leagues/game/game_league_manager.h"
#include "liveops/live_ops_system.h"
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
#include "services/ads/int_cooldown_extender.h"
#include "services/ads/max_advert_managers.h"
#include "services/ads/rv_cap_manager.h"
#include "services/ads/test_advert_presenter.h"
#include "services/analytics/analytic_manager.h"
#include "services/balancy_manager.h"
#include "services/cloud/game_cloud_save_manager.h"
#include "services/game_iap_manager.h"
#include "services/publisher/store_review_manager.h"
#include "town/new_year/cny_town_personal_data.h"
#include "town/rules/game_town_manager.h"
#include "town/stories/game_story_manager.h"

namespace game {

namespace {
// Builds the hub's managers in dependency order, publishes some of them through globals and begins
// the start-up a single time. The constructor either claims g_instance and creates the managers
// and views, or marks itself a duplicate and creates nothing. OnCreated then removes a duplicate,
// or brings up the outside services and sets the item source, audio and localisation globals.
// OnFirstEnable and outside callers meet in EnsureStarted, which lets StartUp through once. Plain
// managers are held by unique_ptr, while nodes made with Add belong to the tree and are kept as
// raw pointers.
GameManager* g_instance = nullptr;
// Static storage keeps the device alive beyond any hub destroyed before the program exits, since
// the haptic manager is constructed from it.
sdk::HapticPresetDevice g_hapticDevice;
}  // namespace

// Null before the first hub is constructed and again once it is destroyed, so code running outside
// that span has to test the result.
GameManager* GameManager::Instance() { return g_instance; }

GameManager::GameManager() : engine::Node("GameManager", engine::At({0, 0}, {0, 0})) {
    // Creation: a second hub gives way to the first and builds nothing.
    if (g_instance && g_instance != this) {
        // A duplicate's manager pointers stay null, so accessors that return references must not
        // be called on it. OnCreated, EnsureStarted and OnApplicationPause test this flag before
        // they touch a manager.
        _duplicate = true;
        return;
    }
    // Set before the managers exist: code they run while being constructed can already reach
    // Instance(), but finds the later members still null.
    g_instance = this;

    // Made first because the main levels and the scout cases are constructed from it. It is also
    // the first unique_ptr member declared, so it is destroyed after the other managers held that
    // way.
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
    // Must stay below the back end, the main levels and the library: all three are dereferenced
    // here and would be null any higher up.
    _scoutCases = std::make_unique<GameScoutCaseManager>(*_balancy, *_mainLevels, *_levelLibrary);

    // The meta features, each given the hub's analytics, back end and level.
    const FeatureLinks links{_analytics, _balancy.get(), [this] { return _mainLevels->LevelNumber(); }};
    _dailyChallenge = std::make_unique<GameDailyChallengeManager>();
    // The level travels as a function, so a feature gets the number of the moment it asks: linked
    // at level 3 and asking at level 8, it receives 8. Analytics and the back end go in as
    // pointers, so both have to exist before the links are built.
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
    // The raw story pointer is passed here and again to _xmasStory below, so _story has to be
    // created before either; otherwise both would be handed null.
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
    // Passed as a function, so the economy version is worked out when the daily rewards ask for
    // it, not while the hub is still being built.
    _dailyReward->SetEconomyV1Source([this] { return IsEconomyV1(); });
    _dailyReward->LoadEditorData();
    _league = std::make_unique<GameLeagueManager>();
    _league->SetLinks(links);
    _cnyTownCloud = std::make_unique<CNYTownCloudHandler>();
    // This adapter and the item source below receive a hub whose constructor is still running;
    // their own constructors cannot count on the views, which come last.
    _rewardAdapter = std::make_unique<HubRewardAdapter>(*this);
    _cloudClients = std::make_unique<HubCloudClients>(*_balancy);
    _itemSource = std::make_unique<HubItemSource>(*this, *_inventory);

    // The views hang under the hub through this canvas, so keeping the hub across scenes keeps
    // them too. The success pop-up takes _audio, which must be set by now.
    auto& overlay = Add<engine::OverlayCanvas>("HubCanvas");
    _purchaseLoadingView = &overlay.Add<FadeFullLoadingView>("PurchaseLoading");
    _purchaseSuccessPopup = &overlay.Add<PurchaseSuccessPopup>("PurchaseSuccessPopup", _audio);
    _tipPopup = &overlay.Add<TipPopup>("TipPopup");
}

GameManager::~GameManager() {
    if (g_instance != this) return;
    g_instance = nullptr;
    IItemSource::Set(nullptr);
    // Compared first, here and for the audio below, so that a manager another owner has made
    // active since is left in place.
    if (BaseL10NManager::GetActive() == _l10n) BaseL10NManager::SetActive(nullptr);
    if (AudioManager::GetGlobal() == _audio) AudioManager::SetGlobal(nullptr);
}

void GameManager::OnCreated() {
    if (_duplicate) {
        // Leaves before any global is set, so the item source, audio and localisation of the first
        // hub stay in force.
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
    // The callback is a member of the derived type while _l10n is declared as the base, hence the
    // cast.
    if (auto* vek = dynamic_cast<VEKL10NManager*>(_l10n))
        vek->BackendLanguageCallback = [this](SystemLanguage language) { _balancy->SetBalancyLanguage(language); };

    TestAdvertLayer::Install();
}

void GameManager::OnFirstEnable() { EnsureStarted(); }

void GameManager::EnsureStarted() {
    if (_started || _duplicate || g_instance != this) return;
    // Set before StartUp runs, so a call to EnsureStarted from within the start-up returns at once
    // instead of starting again.
    _started = true;
    StartUp();
}

// The comparison keeps a departing duplicate from clearing the first hub's pointer.
void GameManager::OnDestroyed() {
    // Subscriptions end with the hub (they are bound to it); the static events
    // of the core and the store bridge are owner-bound too.
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace game
