#pragma once
// The hub: one object that lives across every scene, owns every feature
// manager and service, wires them at start-up, pushes the remote tuning into
// them, grants items, gates adverts and carries the state that crosses scene
// changes. Features reach each other through it; this header only
// forward-declares them.
#include <memory>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/game_modes.h"

namespace board {
class LevelTemplateLibrary;
class GameLevelQuestManager;
}  // namespace board
namespace play {
class GameComboManager;
}
namespace sdk {
class BaseHapticManager;
struct AdInfo;
enum class PurchaseFailureReason : int;
}  // namespace sdk

namespace game {

class AnalyticManager;
class AppOpenAdManager;
class AudioManager;
class BalancyManager;
class BannerAdManager;
class BaseL10NManager;
class FullLoadingView;
class GameCloudSaveManager;
class GameIAPManager;
class GameInventoryManager;
class GameMainLevelManager;
class IAppOpenPauseIgnorer;
class IntAdManager;
class IntCooldownExtender;
class IRemoteShop;
class NoAdsService;
class PurchaseService;
class PurchaseSuccessPopup;
class RemoteShopService;
class RVAdManager;
class RVCapManager;
class StoreReviewManager;
class TipPopup;
class PayFlow;
struct PayLinks;
struct PayRequest;
enum class PayOutcome;
struct RewardInfo;
class HubRewardAdapter;
class HubCloudClients;
class HubItemSource;
class LiveOpsEventAdapterOverride;
class GameScoutCaseManager;
class GameDailyChallengeManager;
class GameEnergyManager;
class GamePiggyBankManager;
class GameSpinManager;
class GameDailyRewardManager;
class GameLeagueManager;
class GameStoryManager;
class GameTownManager;
class GameCalendarManager;
class GameXmasStoryManager;
class CNYTownCloudHandler;

/// The hub. Reached through `Instance()`; a second hub removes itself at
/// creation and leaves the first one (and `Instance`) alone.
class GameManager : public engine::Node {
public:
    static constexpr const char* PrefKeyAudioToggle = "PrefKey_AudioToggle";
    static constexpr const char* PrefKeyHapticToggle = "PrefKey_HapticToggle";

    GameManager();
    ~GameManager() override;
    static GameManager* Instance();
    /// The menu's first visit of the run: the boot clears it when it goes
    /// straight into a level, so that visit shows no start-of-session offer.
    static inline bool MenuIsFirstTime = true;

    /// Runs the start-up once (it also runs when the hub is first enabled).
    /// Callers that need initialised managers before the first frame call it.
    void EnsureStarted();
    bool IsStarted() const { return _started; }

    // ---- managers ----------------------------------------------------------
    GameInventoryManager& InventoryManager() { return *_inventory; }
    GameMainLevelManager& MainLevelManager() { return *_mainLevels; }
    board::LevelTemplateLibrary& LevelLibrary() { return *_levelLibrary; }
    board::GameLevelQuestManager& LevelQuestManager() { return *_levelQuests; }
    GameScoutCaseManager& ScoutCaseManager() { return *_scoutCases; }
    GameDailyChallengeManager& DailyChallengeManager() { return *_dailyChallenge; }
    GameEnergyManager& EnergyManager() { return *_energy; }
    GamePiggyBankManager& PiggyBankManager() { return *_piggyBank; }
    GameSpinManager& SpinManager() { return *_spin; }
    GameDailyRewardManager& DailyRewardManager() { return *_dailyReward; }
    GameLeagueManager& LeagueManager() { return *_league; }
    GameStoryManager& StoryManager() { return *_story; }
    GameTownManager& TownManager() { return *_town; }
    GameCalendarManager& CalendarManager() { return *_calendar; }
    GameXmasStoryManager& XmasStoryManager() { return *_xmasStory; }
    /// The combo rules every level-play controller binds to; made at start-up
    /// (null before it, and on a hub that gave way).
    play::GameComboManager* GameComboManager() const { return _comboManager.get(); }
    /// The live-ops event adapter; level play sets its analytics provider.
    LiveOpsEventAdapterOverride* LOEventAdapter() const { return _loEventAdapter; }
    AudioManager& GetAudioManager() { return *_audio; }
    sdk::BaseHapticManager& HapticManager() { return *_haptics; }
    AnalyticManager& GetAnalyticManager() { return *_analytics; }
    RVAdManager& GetRVAdManager() { return *_rvAds; }
    RVCapManager& GetRVCapManager() { return *_rvCaps; }
    IntAdManager& GetIntAdManager() { return *_intAds; }
    BannerAdManager& GetBannerAdManager() { return *_bannerAds; }
    AppOpenAdManager& GetAppOpenAdManager() { return *_appOpenAds; }
    GameIAPManager& IAPManager() { return *_iap; }
    StoreReviewManager& GetStoreReviewManager() { return *_storeReview; }
    BalancyManager& GetBalancyManager() { return *_balancy; }
    GameCloudSaveManager& CloudSaveManager() { return *_cloudSave; }
    BaseL10NManager& L10NManager() { return *_l10n; }
    NoAdsService* GetNoAdsService() const { return _noAdsService; }
    RemoteShopService* GetRemoteShopService() const { return _remoteShopService; }
    PurchaseService* GetPurchaseService() const { return _purchaseService; }
    FullLoadingView& PurchaseLoadingView() { return *_purchaseLoadingView; }
    TipPopup& GetTipPopup() { return *_tipPopup; }
    PurchaseSuccessPopup& GetPurchaseSuccessPopup() { return *_purchaseSuccessPopup; }

    // ---- state across scenes ---------------------------------------------
    bool IsReady() const { return _isReady; }
    GameplayMode GetGameplayMode() const { return _gameplayMode; }
    LevelCompleteStatus PendingGameplayCompleteStatus() const { return _pendingGameplayCompleteStatus; }
    void SetPendingGameplayCompleteStatus(LevelCompleteStatus status) { _pendingGameplayCompleteStatus = status; }
    void SwitchGameplayToMain() { _gameplayMode = GameplayMode::Main; }
    void SwitchGameplayToDailyChallenge(const DateTime& playDate);
    void SwitchGameplayToScoutCase(int chapter, int level);
    void SwitchGameplayToStory(const std::string& storyId, GameplayMode mode);

    // ---- remote flags ------------------------------------------------------
    bool IsWinWhenCriminalsFound() const { return _isWinWhenCriminalsFound; }
    bool IsIntAdAfterEnd() const { return _isIntAdAfterEnd; }
    bool IsNoAdsOfferBeforeInt() const { return _isNoAdsOfferBeforeInt; }
    bool IsUseTallCard() const { return _isUseTallCard; }
    void SetIsWinWhenCriminalsFound(bool v) { _isWinWhenCriminalsFound = v; }
    void SetIsIntAdAfterEnd(bool v) { _isIntAdAfterEnd = v; }
    void SetIsNoAdsOfferBeforeInt(bool v) { _isNoAdsOfferBeforeInt = v; }
    void SetIsUseTallCard(bool v) { _isUseTallCard = v; }
    int LevelDefLife() const { return _levelDefLife; }
    void SetLevelDefLife(int v) { _levelDefLife = v; }
    int DebugIsEconomyV1() const { return _debugIsEconomyV1; }
    void SetDebugIsEconomyV1(int v) { _debugIsEconomyV1 = v; }
    /// The debug offset of the game clock; 0 outside debug builds.
    int DebugSecondAdd() const;
    void SetDebugSecondAdd(int seconds);
    void AddDebugSecondAdd(int seconds) { SetDebugSecondAdd(_debugSecondAdd + seconds); }
    bool IsEconomyV1() const;
    /// True when the main levels or the daily challenge run a level timer.
    bool IsAnyLevelUseTimer() const;

    // ---- sound, haptics and feedback ---------------------------------------
    bool IsSoundEnabled() const;
    void SetSoundEnabled(bool value, bool saveNow);
    bool IsHapticEnabled() const;
    void SetHapticEnabled(bool value, bool saveNow);
    void TriggerButtonFeedback();
    void TriggerButtonFeedbackNoAudio();
    void TriggerButtonFeedbackNoHaptic();

    // ---- shop status -------------------------------------------------------
    bool IsShopOpened = false;
    engine::Signal<> ShopOpenedCallback, ShopClosedCallback, ReadyCallback;
    void ScrollRemoteShopToBottom();

    // ---- rewards and wipes -------------------------------------------------
    void ProcessGameItems(std::vector<GameItem>& items);
    void ProcessGameItem(const GameItem& item);
    void GrantReward(RewardInfo& reward);
    void ShowPurchaseSuccessPopup(std::vector<GameItem> items);
    void DeleteAllPlayerProgress();
    void DeleteAllPersonalData();
    void OnGameDeleteProgress();
    /// True once a wipe has begun: nothing may write saved state again.
    bool IsWiped() const { return _wiped; }

    // ---- adverts -----------------------------------------------------------
    /// `addiData` is the caller's analytics payload ("mission_data" and the
    /// like), reported with the advert's show and reward.
    bool TryShowRV(const std::string& placement, std::function<void()> rewardCallback,
                   const std::vector<GameItem>& rewards = {}, const engine::Json& addiData = {});
    /// The one pay call of every screen (see pay_flow.h): coins, the pop-up
    /// shop when short of them, a rewarded advert, or free. `grant` runs once
    /// paid, even after `reportOwner` is gone; `report` tells `reportOwner`
    /// what happened. False, with nothing done, while a payment is under way.
    bool Pay(const PayRequest& request, std::function<void()> grant, const engine::Object& reportOwner,
             std::function<void(PayOutcome)> report = {});
    /// What "short of coins" opens in the shown scene, until `owner` dies.
    void SetPopupShopOpener(const engine::Object& owner, std::function<void()> open);
    bool CanShowIntersttial() const;
    bool TryShowInterstitial(const std::string& placement, std::function<void()> closeCallback,
                             const engine::Json& addiData = {});
    bool TryShowBanner();
    bool TryShowBanner(const std::string& placement);
    void HideBanner();
    /// (active, seconds left) of a paid ad-free period.
    std::pair<bool, int64_t> GetNoAdsDurationState() const;
    void UnpauseAppOpenIgnorers();

    // ---- remote tuning -----------------------------------------------------
    void UpdateBalancyConfigs();

    void OnCreated() override;
    void OnFirstEnable() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;

private:
    LevelCompleteStatus _pendingGameplayCompleteStatus = LevelCompleteStatus::None;
    int _debugIsEconomyV1 = 0;
    bool _isWinWhenCriminalsFound = false, _isIntAdAfterEnd = false, _isNoAdsOfferBeforeInt = false,
         _isUseTallCard = false;
    void StartUp();
    PayLinks MakePayLinks();
    void OnTavoCoreInitialized();
    void CheckReady();
    void OnRemoteShopStatusChanged();
    void HandlePurchaseStart(const std::string& productId);
    void HandlePurchaseSuccess(const std::string& productId);
    void HandlePurchaseFail(const std::string& productId, sdk::PurchaseFailureReason reason);
    void OnRVAdManagerShow(RVAdManager& manager);
    void OnRVAdManagerReceiveReward(RVAdManager& manager);
    void OnRVAdManagerEnd(RVAdManager& manager);
    void OnIntAdManagerShow(IntAdManager& manager);
    void OnRevenuePaid(const sdk::AdInfo* info);
    void OnRVAdManagerRevenuePaid(RVAdManager& manager, const sdk::AdInfo* info);
    void OnIntAdManagerRevenuePaid(IntAdManager& manager, const sdk::AdInfo* info);
    void OnAppOpenAdManagerRevenuePaid(AppOpenAdManager& manager, const sdk::AdInfo* info);
    void OnBannerAdManagerRevenuePaid(BannerAdManager& manager, const sdk::AdInfo* info);
    void HandleShopOpened();
    void HandleShopClosed();
    /// A daily-challenge pass was bought: the back end's month flag follows.
    void OnDailyChallengePassActivated(const std::vector<DateTime>& dates);
    void OnApplicationResumed();
    void OnAppOpenResumeEnd();
    void RestoreDailyChallengeFromBalancyProfile();
    void UpdateBalancyLevelProfile();
    void UpdateBalancyCurrentMonthChallengeFlag();
    void StopSaving();

    bool _duplicate = false, _started = false, _isReady = false, _wiped = false;
    GameplayMode _gameplayMode = GameplayMode::Undefined;
    int _levelDefLife = 3;
    int _debugSecondAdd = 0;
    DateTime _lastPauseDateTime;

    std::unique_ptr<board::LevelTemplateLibrary> _levelLibrary;
    std::unique_ptr<GameInventoryManager> _inventory;
    std::unique_ptr<GameMainLevelManager> _mainLevels;
    std::unique_ptr<board::GameLevelQuestManager> _levelQuests;
    std::unique_ptr<GameScoutCaseManager> _scoutCases;
    std::unique_ptr<GameDailyChallengeManager> _dailyChallenge;
    std::unique_ptr<GameEnergyManager> _energy;
    std::unique_ptr<GamePiggyBankManager> _piggyBank;
    std::unique_ptr<GameSpinManager> _spin;
    std::unique_ptr<GameDailyRewardManager> _dailyReward;
    std::unique_ptr<GameLeagueManager> _league;
    std::unique_ptr<GameStoryManager> _story;
    std::unique_ptr<GameTownManager> _town;
    std::unique_ptr<GameCalendarManager> _calendar;
    std::unique_ptr<GameXmasStoryManager> _xmasStory;
    std::unique_ptr<CNYTownCloudHandler> _cnyTownCloud;
    std::unique_ptr<play::GameComboManager> _comboManager;
    LiveOpsEventAdapterOverride* _loEventAdapter = nullptr;
    std::unique_ptr<sdk::BaseHapticManager> _haptics;
    std::unique_ptr<RVAdManager> _rvAds;
    std::unique_ptr<RVCapManager> _rvCaps;
    std::unique_ptr<IntCooldownExtender> _intCooldownExtender;
    std::unique_ptr<BannerAdManager> _bannerAds;
    std::unique_ptr<AppOpenAdManager> _appOpenAds;
    std::unique_ptr<GameIAPManager> _iap;
    std::unique_ptr<StoreReviewManager> _storeReview;
    std::unique_ptr<BalancyManager> _balancy;
    std::unique_ptr<GameCloudSaveManager> _cloudSave;
    std::unique_ptr<HubRewardAdapter> _rewardAdapter;
    std::unique_ptr<HubCloudClients> _cloudClients;
    std::unique_ptr<HubItemSource> _itemSource;
    std::unique_ptr<PayFlow> _payFlow;
    std::weak_ptr<engine::Object::Life> _shopOpenerOwner;
    std::function<void()> _shopOpener;
    // Nodes owned by the tree (children of the hub).
    AudioManager* _audio = nullptr;
    AnalyticManager* _analytics = nullptr;
    IntAdManager* _intAds = nullptr;
    BaseL10NManager* _l10n = nullptr;
    FullLoadingView* _purchaseLoadingView = nullptr;
    TipPopup* _tipPopup = nullptr;
    PurchaseSuccessPopup* _purchaseSuccessPopup = nullptr;
    // Live-ops services (owned by the registry).
    NoAdsService* _noAdsService = nullptr;
    RemoteShopService* _remoteShopService = nullptr;
    PurchaseService* _purchaseService = nullptr;
    std::vector<IAppOpenPauseIgnorer*> _appOpenPauseIgnorers;
    std::vector<engine::Ref<IRemoteShop>> _shopWindowsHandled;
    engine::Tween _resumeSequence;
};

}  // namespace game
