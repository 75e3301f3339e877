#pragma once
// The controller of the scene "MainMenu": links the hub's services to the
// menu's views, dialogs and contents, chooses the first content from the mode
// just played, asks for the start offers, owns the way into the level play,
// the currency counters, the language, the settings and the cloud sync.
#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/boot/game_initer.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/language_helper.h"
#include "hub/foundation/loading_views.h"

namespace game {

class CloudSyncConflictPopup;
class CNYTownManager;
class CurrencyView;
class EnergyCurrencyView;
class FadeFullLoadingView;
class GameManager;
class HomeManager;
class IconButton;
class LanguagePopup;
class MenuDailyChallengeManager;
class MainMenuContentManager;
class MainMenuPopupManager;
class MainMenuTab;
class MenuShopManager;
class MenuShopPopupManager;
class MenuShopScreen;
class NoAdsCurrencyView;
class RefillEnergyPopup;
class BannerRectHandler;
class ScreenHost;
class SettingPopup;
class TipPopup;
class TownManager;
class TownWorld;
class MenuStoryManager;
enum class MainMenuContentType : int;

/// The menu scene's root view and controller. It builds the top bar, the
/// contents, the tab bar and the dialogs in its constructor; the scene's
/// initialiser runs the start-up once the hub is ready (or its wait ran out).
/// Callbacks it hands to services that outlive the scene are bound to it and
/// end with it. The first-time flag is the hub's `MenuIsFirstTime`: true until
/// the first menu start-up of the run (the boot clears it when it sends a new
/// player straight into a level).
class MainMenuManager : public BaseGameInitHandler {
public:
    /// The privacy page, a setting (preference "PrefKey_PrivacyUrl" overrides
    /// the content setting); opened only when it is an http or https address.
    static constexpr const char* PrefKeyPrivacyUrl = "PrefKey_PrivacyUrl";

    MainMenuManager();
    ~MainMenuManager() override;

    /// The start-up (once).
    void HandleInitialized() override;
    /// The loading view that covers the scene while it opens and closes.
    FullLoadingViewHolder& LoadingViewHolder() { return _loadingViewHolder; }
    /// The screen's parts, switched off until the loading cover opens on them.
    std::vector<engine::Node*> TakeRevealedParts();

    // ---- flow -------------------------------------------------------------
    /// The pop-up shop over the shown content; at the coin packs when coins
    /// were short.
    void GoToShop(bool atCoinPacks = false);

    // ---- energy -------------------------------------------------------------
    /// The energy counter's press: shows the refill popup.
    void CheckToShowRefillEnergy();
    /// Sets the popup up with a copy of the live energy and the refill pay option, and shows it.
    void ShowRefillEnergyPopup();
    /// The popup's payment: Coin buys every missing unit (or opens the shop when
    /// coins are short), Ads one unit for a watched advert; others do nothing.
    void OnRefillEnergyPopupAction(GameItemType type);
    void RefillEnergyFromPopup(int count, const GameItem& cost);
    /// While the energy system is off the energy counter is among the objects
    /// hidden while the home screen shows; on, it shows with it again.
    void ApplyEnergyViewRule();
    void OnItemChanged(const GameItem& item);
    void CheckToPlayMainLevels();
    /// Leaves for the level play once: later calls do nothing, so nothing is
    /// started or charged twice.
    void GoToGameplay();
    bool IsGoingToGameplay() const { return _goingToGameplay; }
    void OnActiveLanguageChanged(SystemLanguage language);
    /// The application quits with the menu loaded: a player leaving with no
    /// energy (recalculated now, energy system on) is reported. Never throws.
    void OnApplicationQuit() override;
    void OnLanguagePopupSelectLanguage(SystemLanguage language);
    /// Reports the stories unlocked between the two town ratings.
    void OnTotalTownRatingChanged(int oldRating, int newRating);
    /// The first content for a gameplay mode; unregistered ones fall back to Home.
    MainMenuContentType InitialContentType() const;
    /// The offer placement of this start ("" for none).
    std::string StartOfferPlacement() const;
    const std::string& LastOfferPlacement() const { return _lastOfferPlacement; }

    // ---- settings ---------------------------------------------------------
    void ToggleSound();
    void ToggleHaptic();
    void RestorePurchase();
    /// Offline or outside the GDPR consent flow, the privacy page opens; under
    /// it, the advert SDK's consent dialog shows, and the page opens only when
    /// that dialog fails. Online presses are reported to the analytics.
    void ShowPrivacyPolicy();
    std::string PrivacyUrl() const;

    // ---- cloud sync ---------------------------------------------------------
    void DoCloudSync();
    void OnCloudSyncConflictPicked(bool cloud);
    void ShowSyncFailPopup();

    // ---- parts --------------------------------------------------------------
    MainMenuContentManager& ContentManager() { return *_contentManager; }
    MainMenuPopupManager& PopupManager() { return *_popupManager; }
    HomeManager& Home() { return _home; }
    TownManager& Town() { return _town; }
    CNYTownManager& CNYTown() { return _cnyTown; }
    MenuStoryManager& Stories() { return _stories; }
    MenuDailyChallengeManager& DailyChallenge() { return _dailyChallenge; }
    MainMenuTab& Tab() { return _tab; }
    SettingPopup& Settings() { return _settingPopup; }
    LanguagePopup& Languages() { return _languagePopup; }
    CloudSyncConflictPopup& ConflictPopup() { return _conflictPopup; }
    TipPopup& Tip() { return _tipPopup; }
    FadeFullLoadingView& WaitView() { return _waitView; }
    CurrencyView& CoinView() { return _coinView; }
    CurrencyView& HammerView() { return _hammerView; }
    NoAdsCurrencyView& NoAdsView() { return _noAdsView; }
    EnergyCurrencyView& EnergyView() { return _energyView; }
    /// The refill dialog, made by the screen host on first use.
    RefillEnergyPopup& RefillPopup();
    /// Where the menu's dialogs plug in (menu/shell/screen_host.h).
    ScreenHost& Host() { return _popupLayer; }
    IconButton& SettingButton() { return _settingButton; }
    MenuShopScreen& ShopScreen() { return _shopScreen; }

private:
    void StartUp();
    void ShowSyncSuccess(const std::string& text);
    engine::Routine CloudSyncRoutine();
    engine::Routine ConflictRoutine(bool cloud);

    engine::Node& _backdrop;
    TownWorld& _townWorld;
    TownWorld& _cnyTownWorld;  // the event town's own world, over the towns' while it shows
    engine::Node& _safeArea;   // lifted above the banner while it shows
    HomeManager& _home;
    TownManager& _town;
    CNYTownManager& _cnyTown;
    MenuStoryManager& _stories;
    MenuDailyChallengeManager& _dailyChallenge;
    engine::Node& _topBar;
    EnergyCurrencyView& _energyView;
    CurrencyView& _coinView;
    CurrencyView& _hammerView;
    NoAdsCurrencyView& _noAdsView;
    IconButton& _settingButton;
    MainMenuTab& _tab;
    MenuShopScreen& _shopScreen;
    ScreenHost& _popupLayer;
    SettingPopup& _settingPopup;
    LanguagePopup& _languagePopup;
    CloudSyncConflictPopup& _conflictPopup;
    TipPopup& _tipPopup;
    FadeFullLoadingView& _waitView;
    FadeFullLoadingView& _loadingView;
    BannerRectHandler& _bannerRectHandler;
    FullLoadingViewHolder _loadingViewHolder;
    std::unique_ptr<MainMenuContentManager> _contentManager;
    std::unique_ptr<MainMenuPopupManager> _popupManager;
    std::unique_ptr<MenuShopManager> _shopManager;
    std::unique_ptr<MenuShopPopupManager> _shopPopupManager;
    std::string _lastOfferPlacement;
    bool _goingToGameplay = false, _started = false, _syncing = false;
};

}  // namespace game
