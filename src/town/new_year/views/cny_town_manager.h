#pragma once
// The New-Year event town: the menu content that shows the one event town
// in its own world, built with the main town's classes, paid for in ingots,
// with its bar of milestone chests, the reclaim of broken ingots and the
// event's explanation; its record is the event's own.
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/loading_views.h"
#include "menu/shell/main_menu_content.h"
#include "services/analytics/addi_provider.h"
#include "town/new_year/cny_town_data.h"
#include "town/objects/town_personal_data.h"
#include "town/views/town_content_base.h"

namespace game {

class Building;
class CNYTownPersonalData;
class CNYTownProgressBar;
class AnimTutorialPopup;
class CurrencyView;
class DockEdgeButton;
class MainMenuContentManager;
class ReclaimIngotButton;
class ReclaimIngotPopup;
class RewardPopup;
class ScreenHost;
class NotEnoughHammerPopup;
class TownBirthChoiceItem;
class TownCameraManager;
class TownCompleteView;
class TownLotView;
class TownPerson;
class TownPersonFactory;
enum class GameItemType : int32_t;
class TownView;
class TownWorld;

/// The content `CNYTown` (42). Set `ContentManager`, `Host` and the screen
/// objects, then `Initialize` once before it is first shown. The town is made
/// at the origin of its own world, which shows only with the content. A
/// build is immediate and free once a lot's slots are full; chests are paid
/// when reached, each once: a claim asks again, as it pays, whether its chest
/// is still unclaimed and reached.
class CNYTownManager : public TownContentBase, public IMainMenuContent, public ITAAddiProvider {
public:
    static constexpr const char* PrefKeyIsTutorialShown = "PrefKey_CNYTutorialShown";
    static constexpr const char* PrefKeyIsReclaimIngotPopupShown = "PrefKey_ReclaimIngotPopupShown";

    explicit CNYTownManager(TownWorld& world, std::string name = "CNYTown");
    ~CNYTownManager() override;

    MainMenuContentManager* ContentManager = nullptr;
    engine::Ref<ScreenHost> Host;
    std::vector<engine::Ref<engine::Node>> MenuExtraGOs, MenuDisabledGOs;
    void Initialize();

    MainMenuContentType ContentType() const override { return MainMenuContentType::CNYTown; }
    bool IsContentActive() const override;
    void SetContentActive(bool value) override;
    PopupQueue* PopupQueues() override { return &_popupQueues; }
    void OnPopupQueuesFinished() override {}

    static int GetTownAnalyticNumber() { return CNYTownSettings::TownAnalyticNumber; }
    const CNYTownSettings& Settings() const { return _settings; }
    TownView* GetTown() const { return _town; }
    int GetBirthCost() const;
    bool CanAddPerson() const;
    bool AnyBuildableLotOnLatestTown() const;
    bool IsLatestTownHasNotif() const;

    // ---- building ---------------------------------------------------------
    /// The lot balloon's build: a focused lot of the event town with every
    /// slot filled is built at once with its first buildable model, free.
    void OnBuildFocusLot();
    engine::Tween BuildBuilding(Building& building, const BuildingModelData& model);
    void SaveTown() override;
    /// The completion's continue: chests still waiting are paid from here.
    void ContinueAfterCompletion();
    bool IsCompletionShown() const;

    // ---- chests -----------------------------------------------------------
    int GetClaimableChestIndex() const;
    engine::Tween AnimateClaimChestReward(int claimIndex);
    void OnProgressbarMilestoneClicked(int index, bool isShow);

    // ---- broken ingots ----------------------------------------------------
    int64_t GetReclaimIngotCooldown() const;
    void RefreshReclaimIngotButton();
    void OnReclaimIngotButtonClicked();
    void OnReclaimIngotPopupReclaim();

    void TryCloseTownMenu();
    void ShowTutorialPopup();

    void FillAddiMissionData(AddiData& addiData, const engine::Json& extraData) override;
    void FillAddiEconomyData(AddiData& addiData) override;

    TownCameraManager& CameraManager() override;
    CNYTownProgressBar& ProgressBar() { return _progressBar; }
    ReclaimIngotButton& ReclaimButton() { return _reclaimIngotButton; }
    DockEdgeButton& CloseButton() { return _closeButton; }
    FullLoadingViewHolder& LoadingViewHolder() { return _loadingViewHolder; }
    /// The bar persons of the event town, in order.
    std::vector<TownPersonRef>& Persons() { return _persons; }

    // ---- births and placing (cny_town_manager_people.cpp) ----------------------
    /// A birth needs the current cost in ingots: the choice opens, or the
    /// not-enough dialog when they run short.
    void OnAddPersonButtonClicked() override;
    void ShowBirthChoiceView();
    void OnBirthChoicePicked(TownBirthChoiceItem& item, GameItemType costType) override;
    void RefreshAddPersonButton();
    TownCompleteView& CompleteView() { return *_completeView; }
    /// The event's own not-enough dialog (ingots, not hammers); null without a
    /// host. Its play button emits `RequestPlayMainCallback`.
    NotEnoughHammerPopup* RequestPlayPopup();

private:
    static CNYTownPersonalData& Record();
    void CreateTown();
    void FocusTown();
    engine::Tween AnimateFocusTown(float duration);
    void UpdateTownView();
    void UpdateTownLotNotif();
    void ClaimChestIfAny(float delay);
    engine::Tween AnimateCompleteTown();
    void OnCameraSelectNothing() override;
    void OnCameraSelectTownLot(TownLotView* lot) override;
    void OnCameraManagerSelectBuilding(Building* building) override;
    ReclaimIngotPopup* ReclaimPopup();
    RewardPopup* ChestRewardPopup();
    AnimTutorialPopup* TutorialPopup();
    void RegisterCommands();
    void BuildPeopleViews();
    void InitializePeopleViews();
    void InitializePersonCards();
    void UpdatePeopleViews();
    TownView* BalloonTown() const override { return _town; }
    void RefreshLotNotifs() override { UpdateTownLotNotif(); }
    /// The card, and the record that the event's saved bar holds.
    TownPerson& AddPersonCard(const TownPersonData& record) override;
    void RemovePerson(const TownPersonData& record) override;
    void DoPickBirthChoice(const TownPersonData& record, const GameItem& pickCost);
    void OnLotTapped(TownLotView& lot);
    void ShowBuildingBalloon(Building& building);
    void OnLotBalloonClearSlotClicked(int slot) override;
    void RegisterPeopleCommands();

    TownWorld& _world;
    CNYTownSettings _settings;
    std::unique_ptr<TownPersonFactory> _personFactory;
    TownView* _town = nullptr;
    std::vector<TownPersonRef> _persons;
    engine::Node& _menuGO;
    ui::Label& _townNameText;
    CurrencyView& _ingotView;
    ui::Button& _tutorialButton;
    CNYTownProgressBar& _progressBar;
    ui::Label& _completeLabelGO;
    ReclaimIngotButton& _reclaimIngotButton;
    DockEdgeButton& _closeButton;
    TownCompleteView* _completeView = nullptr;
    engine::Ref<NotEnoughHammerPopup> _notEnoughPopup;
    FullLoadingViewHolder _loadingViewHolder;
    PopupQueue _popupQueues;
    engine::Tween _focusTownTween, _cameraTween, _buildTween, _claimTween, _completeTween;
    bool _initialized = false;
    bool _isTutorialShown = false, _isReclaimIngotPopupShown = false;
    bool _isClaiming = false, _isBuildUseStep = false;
};

}  // namespace game
