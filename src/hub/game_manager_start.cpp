// The hub's start-up, step by step, and its readiness.
#include "hub/game_manager.h"

#include <fmt/format.h>

#include "engine/prefs.h"
#include "engine/time.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/personal_data.h"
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
#include "menu/piggy_bank/game_piggy_bank_manager.h"
#include "menu/spin/game_spin_manager.h"
#include "play/combo/game_combo_manager.h"
#include "sdk/tavo_core.h"
#include "sdk/tavo_game_interfaces.h"
#include "services/ads/advert_managers.h"
#include "services/ads/int_cooldown_extender.h"
#include "services/ads/max_advert_managers.h"
#include "services/ads/rv_cap_manager.h"
#include "services/game_iap_manager.h"
#include "services/game_tavo_transaction_handler.h"
#include "services/liveops_event_adapter_override.h"
#include "services/publisher/store_review_manager.h"
#include "town/new_year/cny_town_personal_data.h"
#include "town/rules/game_town_manager.h"
#include "town/rules/town_prices.h"
#include "town/stories/game_story_manager.h"

namespace game {

// Brings the hub up in a fixed sequence and decides when it is ready. Settings and managers come
// first, then callbacks, cloud-save clients and live-ops services, and last the adverts, the views
// and the publisher core. Readiness needs two answers that may come in either order, the back
// end's smart objects and the publisher core. Each arrival calls CheckReady, which announces
// readiness only when both are in. When a profile loads, passes flow from it into the daily
// challenge, while the month's flag and the main level flow back into it.
void GameManager::StartUp() {
    // The frame rate; the tween capacity needs no setting here.
    engine::time::SetTargetFrameRate(60);
    // The sound and haptic switches, without flushing.
    SetSoundEnabled(engine::prefs::GetInt(PrefKeyAudioToggle, 1) != 0, false);
    // A preference that was never saved reads as 1, so sound and haptics are both on at a first
    // launch; any value but 0 counts as on.
    SetHapticEnabled(engine::prefs::GetInt(PrefKeyHapticToggle, 1) != 0, false);
    // This goes through DebugSecondAdd(), which gives 0 outside debug mode. It runs before the
    // managers are initialized, so dates read through DateTimeExtension during their start already
    // have the offset.
    DateTimeExtension::SetDebugSecondAdd(DebugSecondAdd());
    // Inventory, then main levels.
    _inventory->Initialize();
    // A town purchase or chest whose items a kill kept from the preferences is settled now.
    auto& records = PersonalDataManager::Instance();
    // Both towns' records are settled in one call. The inventory has to be initialized by now,
    // because it receives the items.
    town_prices::Settle({&records.GetPersonalData<TownPersonalData>(), &records.GetPersonalData<CNYTownPersonalData>()},
                        *_inventory);
    _mainLevels->Initialize();
    // The daily challenge (its pass callback first), energy, piggy bank, spin, league.
    _dailyChallenge->PassActivatedCallback.Connect(
        *this, [this](const std::vector<DateTime>& dates) { OnDailyChallengePassActivated(dates); });
    // A pass activated during this call already reaches the handler connected above, so the
    // month's flag would not miss it.
    _dailyChallenge->Initialize();
    _energy->Initialize();
    _piggyBank->RefreshPiggyBankData();
    _spin->RefreshSpinData();
    _league->Initialize();
    // The combo rules, shared by every level-play controller.
    _comboManager = std::make_unique<play::GameComboManager>();
    // Advert callbacks.
    _rvAds->GlobalShowCallback.Connect(*this, [this](RVAdManager& m) { OnRVAdManagerShow(m); });
    // The advert callbacks are connected here, well before the advert managers are initialized
    // further down, so an event raised while they start finds its handler.
    _rvAds->GlobalReceiveRewardEvent.Connect(*this, [this](RVAdManager& m) { OnRVAdManagerReceiveReward(m); });
    _rvAds->GlobalEndCallback.Connect(*this, [this](RVAdManager& m) { OnRVAdManagerEnd(m); });
    _rvAds->GlobalRevenuePaidCallback.Connect(
        *this, [this](RVAdManager& m, const sdk::AdInfo* i) { OnRVAdManagerRevenuePaid(m, i); });
    _intAds->GlobalShowCallback.Connect(*this, [this](IntAdManager& m) { OnIntAdManagerShow(m); });
    _intAds->GlobalRevenuePaidCallback.Connect(
        *this, [this](IntAdManager& m, const sdk::AdInfo* i) { OnIntAdManagerRevenuePaid(m, i); });
    _appOpenAds->GlobalRevenuePaidCallback.Connect(
        *this, [this](AppOpenAdManager& m, const sdk::AdInfo* i) { OnAppOpenAdManagerRevenuePaid(m, i); });
    // The objects whose own adverts or purchases send the game to the background.
    _appOpenPauseIgnorers = {_rvAds.get(), _intAds, _iap.get(), _appOpenAds.get()};
    // The interstitial cooldown, stretched by the other adverts; the banner's revenue.
    _intCooldownExtender->Initialize(_intAds, _rvAds.get(), _appOpenAds.get());
    _bannerAds->GlobalRevenuePaidCallback.Connect(
        *this, [this](BannerAdManager& m, const sdk::AdInfo* i) { OnBannerAdManagerRevenuePaid(m, i); });
    // The back-end bridge; the hub subscribes before it can answer (it answers on a later frame).
    _balancy->InitializedCallback.Connect(*this, [this] { _balancy->SetBalancyLanguage(_l10n->ActiveLanguage()); });
    // One of the two ways into CheckReady; the other is OnTavoCoreInitialized.
    _balancy->SmartObjectsInitializedCallback.Connect(*this, [this] { CheckReady(); });
    _balancy->Initialize();
    // The service is asked for only after Initialize and may be null. In that case none of the
    // four handlers below is connected and the rest of the start-up goes on.
    if (BalancyService* service = _balancy->GetBalancyService()) {
        // In this order: the restored passes decide the month's flag.
        service->OnProfileLoaded.Connect(*this, [this] { RestoreDailyChallengeFromBalancyProfile(); });
        // Run before the restore, this could store a wrong answer: with a pass in the profile but
        // not yet in the local progress, HasPass() is false and would overwrite a flag that was
        // true.
        service->OnProfileLoaded.Connect(*this, [this] { UpdateBalancyCurrentMonthChallengeFlag(); });
        service->OnProfileLoaded.Connect(*this, [this] { UpdateBalancyLevelProfile(); });
        // This is what starts the copying of the remote configuration into the managers.
        service->OnSmartObjectsInitialized.Connect(*this, [this] { UpdateBalancyConfigs(); });
    }
    // Cloud-save clients, in order.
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
    // The clients held by _cloudClients join the order at this point, after the league and before
    // the calendar.
    _cloudClients->RegisterWith(*_cloudSave);
    _cloudSave->AddClient(*_calendar);
    _cloudSave->AddClient(*_cnyTownCloud);
    // The sync is forced only once every client above is registered, so that none is left out of
    // it.
    if (_cloudSave->IsICloudAvailable()) _cloudSave->ForceSync();
    // The texts.
    _l10n->Initialize();
    // A progress wipe confirmed in the publisher's dialog.
    sdk::TavoCore::OnDeleteProgressConfirmed().Connect(*this, [this] { OnGameDeleteProgress(); });
    // The live-ops services.
    _noAdsService = &LiveOpsSystem::Get<NoAdsService>();
    // The live-ops system owns its services. The hub keeps plain pointers to some of them and
    // never frees them.
    _remoteShopService = &LiveOpsSystem::Get<RemoteShopService>();
    // A shop window may not exist yet at this point, so its opened and closed signals are
    // connected later, when the status changes.
    _remoteShopService->OnRemoteShopStatusChanged.Connect(*this, [this] { OnRemoteShopStatusChanged(); });
    LiveOpsSystem::Get<InventoryService>().Initialize(*_inventory);
    _purchaseService = &LiveOpsSystem::Get<PurchaseService>();
    // Start, success and failure are connected before the purchase service is initialized, so a
    // purchase reported during that call already shows and hides the loading view.
    GameIAPManager::OnPurchaseStart().Connect(*this, [this](const std::string& id) { HandlePurchaseStart(id); });
    GameIAPManager::OnPurchaseSuccess().Connect(*this, [this](const std::string& id) { HandlePurchaseSuccess(id); });
    GameIAPManager::OnPurchaseFailure().Connect(
        *this, [this](const std::string& id, sdk::PurchaseFailureReason reason) { HandlePurchaseFail(id, reason); });
    _purchaseService->Initialize(*_iap);
    // Rewards granted by live ops come back to the hub through this adapter and end in
    // GameManager::GrantReward.
    LiveOpsSystem::Get<RewardService>().Initialize(*_rewardAdapter);
    // The game's live-ops event adapter reports purchases with mission data.
    auto adapter = std::make_unique<LiveOpsEventAdapterOverride>();
    adapter->Initialize(_analytics);
    // The plain pointer has to be taken before the move on the next line, which leaves the local
    // one empty. The event service then owns the adapter, and _loEventAdapter only refers to it.
    _loEventAdapter = adapter.get();
    LiveOpsSystem::Get<EventService>().OverrideAdapter(std::move(adapter));
    _iap->SetAnalyticManager(_analytics);
    // The handler is shared with the publisher's SDK and may outlive the hub, so its functions
    // look up Instance() on each call instead of capturing this. Without a hub, grants do nothing
    // and the quantity is 0.
    sdk::TavoGameInterfaces::SetTransactionsInterface(std::make_shared<GameTavoTransactionHandler>(TransactionHub{
        [](const GameItem& item) {
            // This path goes through ProcessGameItem, so all five item managers see the item.
            if (GameManager* hub = Instance()) hub->ProcessGameItem(item);
        },
        [](GameItemType type) { return Instance() ? Instance()->InventoryManager().GetItemQuantity(type) : 0; },
        [](GameItemType type, int n) {
            // Unlike the first function, this one adds straight to the inventory, and the other
            // item managers are not told.
            if (GameManager* hub = Instance()) hub->InventoryManager().AddItem(type, n);
        }}));
    // The pay options' new-economy override reads the hub.
    CoinRVPayOptionExtension::SetEconomy(
        *this, {[this] { return IsEconomyV1(); },
                [this] { return static_cast<int32_t>(_inventory->GetItemQuantity(GameItemType::Coin)); },
                [this](std::string_view placement) { return _rvCaps->IsCapReached(std::string(placement)); }});
    // Adverts and the store review.
    _storeReview->Initialize();
    // From here on adverts may report events; the callbacks and the cooldown extender were set up
    // above for that reason.
    _rvAds->Initialize();
    _rvCaps->Initialize();
    _intAds->Initialize();
    _bannerAds->Initialize();
    _appOpenAds->Initialize();
    // The hub's own views start hidden.
    _purchaseLoadingView->SetActive(true);
    // Each view is made active and then hidden without animation. Later code can therefore show it
    // with AnimateShow alone.
    _purchaseLoadingView->ImmediateHide();
    _purchaseSuccessPopup->SetActive(true);
    _purchaseSuccessPopup->ButtonClickedCallback.Connect(*this, [this] { TriggerButtonFeedback(); });
    _purchaseSuccessPopup->ImmediateHide();
    _tipPopup->SetActive(true);
    _tipPopup->SetCloseButtonActive(false);
    _tipPopup->CloseClickedCallback.Connect(*this, [this] { TriggerButtonFeedback(); });
    _tipPopup->ButtonClickedCallback.Connect(*this, [this] { TriggerButtonFeedback(); });
    _tipPopup->ImmediateHide();
    // The publisher core.
    if (sdk::TavoCore::IsInitialized())
        OnTavoCoreInitialized();
    else
        sdk::TavoCore::OnInitialized().ConnectOnce(*this, [this] { OnTavoCoreInitialized(); });
}

// Called directly by StartUp when the core was up already, or later through the one-time
// connection. Analytics is initialized here and not in StartUp, so that it starts after the core.
void GameManager::OnTavoCoreInitialized() {
    _analytics->Initialize();
    CheckReady();
}

// If the smart objects arrive first, this returns because the core is not up; when the core
// follows, the second call passes both tests. The reverse order works the same way.
void GameManager::CheckReady() {
    if (!_balancy->IsSmartObjectsInitialized() || !sdk::TavoCore::IsInitialized()) return;
    // The flag is set before the signal, so a listener that checks the hub's readiness inside its
    // callback finds it true.
    _isReady = true;
    ReadyCallback.Emit();
}

// The month is that of the back end's admin time, and the profile is written only when its flag
// differs from the local progress. Repeated calls therefore cost no extra writes.
void GameManager::UpdateBalancyCurrentMonthChallengeFlag() {
    bool passed = _dailyChallenge->GetMonthProgress(_balancy->GetAdminTime()).HasPass();
    if (passed != _balancy->GetCurrentMonthChallengePurchasedFlag())
        _balancy->SaveCurrentMonthChallengePurchasedFlag(passed);
}

// The dates are not needed: the flag is worked out afresh from the current month's progress, so a
// pass for another month leaves it as it was.
void GameManager::OnDailyChallengePassActivated(const std::vector<DateTime>&) {
    UpdateBalancyCurrentMonthChallengeFlag();
}

// Here the profile is the source and the local progress the target. It has to run before the flag
// is updated, which reads the result.
void GameManager::RestoreDailyChallengeFromBalancyProfile() {
    _dailyChallenge->RestorePassesFromProfile(_balancy->GetDailyChallengePassPurchases());
}

void GameManager::UpdateBalancyLevelProfile() {
    // An unknown profile level (-1) or a main level not yet read (0) writes nothing.
    const int stored = _balancy->GetLevel(), level = _mainLevels->LevelNumber();
    // The local level wins in both directions: with 12 stored and level 15 the profile becomes 15,
    // and with 20 stored it also becomes 15. Equal values write nothing.
    if (stored != -1 && level > 0 && stored != level) _balancy->SetLevel(level);
}

}  // namespace game
