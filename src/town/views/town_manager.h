#pragma once
// The town content of the main menu: the towns side by side behind the menu,
// the one being built, moving between towns, the town screen's controls, the
// saved record, the star total and what the home screen asks of the town.
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/scene_behaviours.h"
#include "menu/shell/main_menu_content.h"
#include "services/analytics/addi_provider.h"
#include "town/objects/town_personal_data.h"
#include "town/objects/town_template.h"
#include "town/views/town_content_base.h"

namespace game {

class Building;
class DockEdgeButton;
class MainMenuContentManager;
class Town;
class TownBackground;
class TownBuildFlow;
class TownCameraManager;
class TownLocked;
class TownLotView;
class TownPersonalData;
class TownPersonFactory;
class TownProgressView;
class TownStoryButton;
class TownView;
class StoryUnlockedPopup;
class ScreenHost;
class NotEnoughHammerPopup;
class TownBirthChoiceItem;
class TownPerson;
class TownTutorialManager;
class TownTutorialStep;
class GameItem;
enum class GameItemType : int32_t;

/// The towns' world behind the menu: two cross-fading skies and the camera
/// with the towns. Made by the menu under its interface; shown once the town
/// is open, in place of the painted backdrop.
class TownWorld : public engine::Node {
public:
    explicit TownWorld(std::string name = "TownWorld");
    TownBackground& RealBackground() { return _real; }
    TownBackground& DummyBackground() { return _dummy; }
    TownCameraManager& Camera() { return _camera; }

private:
    TownBackground& _real;
    TownBackground& _dummy;
    TownCameraManager& _camera;
};

/// The content `Town` (40). `Initialize` once, before it is first shown; the
/// menu links `RequestPlayCallback`. While the player's level is below the
/// unlock level no town exists: showing the content then shows the locked
/// notice, and the queries answer as for no town. Towns are made lazily (the
/// latest and two neighbours each side of the focus) and live with the scene.
/// The balloons open on a lot of the focus town once it is unlocked
/// (`FocusLot`); a built building tapped that has no better model raises
/// `BuildingSelectedCallback` (one that has opens its upgrade choice).
class TownManager : public TownContentBase, public IMainMenuContent, public ITAAddiProvider {
public:
    static constexpr const char* PrefKeyHasEnteredTown = "PrefKey_HasEnteredTown";
    static constexpr const char* PrefKeyHasExitTown = "PrefKey_HasExitTown";
    static constexpr float PerTownDistance = 60;

    TownManager(TownWorld& world, std::string name = "Town");
    ~TownManager() override;

    /// Set before `Initialize`: the menu's content switch and its painted
    /// backdrop (shown while the town is locked).
    MainMenuContentManager* ContentManager = nullptr;
    engine::Ref<engine::Node> PaintedBackdrop;
    void Initialize();

    MainMenuContentType ContentType() const override { return MainMenuContentType::Town; }
    bool IsContentActive() const override;
    void SetContentActive(bool value) override;
    PopupQueue* PopupQueues() override { return &_popupQueues; }
    void OnPopupQueuesFinished() override {}

    bool IsLocked() const { return _locked; }
    int GetLatestTownIndex() const;
    TownView* LatestTown() const;
    TownView* FocusTown() const { return _focusTown; }
    TownView* GetTown(const std::string& townId) const;
    int GetTownIndex(const TownView* town) const;
    TownView* GetPrevTown(const TownView* town) const;
    TownView* GetNextTown(const TownView* town) const;
    /// The town before it is missing or completed.
    bool IsTownUnlocked(const TownView* town) const;
    const std::vector<TownTemplate>& Templates() const { return _templates; }

    TownView* CreateTown(int index);
    void PrepareNeighborTowns(TownView* town);
    void FocusToTown(TownView* town);
    engine::Tween AnimateFocusTown(TownView* town, float duration);
    void NavigatePrevTown();
    void NavigateNextTown();
    void NavigateToTown(TownView* town);
    void UpdateTownView(TownView* town);
    void UpdateTownLotNotif(TownView* town);
    void RefreshTownStoryButton();
    void RefreshCloseFingerActive();

    /// Writes the record, then the preferences holding the items it cost.
    void SaveTown() override;
    /// Notes in the record what a change just took from the items, so that it
    /// is taken again at the next start should the preferences not follow
    /// the record to disk. Call it as the items change, before `SaveTown`.
    void NotePrice(std::vector<GameItem> price);
    bool HasEnteredTown() const { return _hasEnteredTown; }
    bool HasExitTown() const { return _hasExitTown; }
    void SetHasEnteredTown(bool value);
    void SetHasExitTown(bool value);
    void TryCloseTownMenu();
    /// Opens the story list, coming back to the town shown now.
    void TryShowStory();
    /// Opens the pop-up shop at its coin packs, coming back to the town shown now.
    void ShowShopPopup();

    // ---- what the home screen asks ------------------------------------------
    bool IsLatestTownHasNotif() const;
    bool CanAddPerson() const;
    bool AnyBuildableLotOnLatestTown() const;

    /// Developer action: every town built and completed; works while locked
    /// too (only the record and the stars change then).
    void UnlockAllTowns();

    void FillAddiMissionData(AddiData& addiData, const engine::Json& extraData) override;
    void FillAddiEconomyData(AddiData& addiData) override;

    TownWorld& World() { return _world; }
    TownCameraManager& CameraManager() override;
    TownPersonFactory& PersonFactory() { return *_personFactory; }
    /// Where a screen element over a world point stands, from the town
    /// screen's middle (the balloons over lots and buildings). Only while the
    /// content is in a scene.
    WorldToViewportTransformer ViewportTransformer() const;
    TownProgressView& ProgressView() { return _townProgressView; }
    TownStoryButton& StoryButton() { return _storyButton; }
    DockEdgeButton& CloseButton() { return _closeButton; }
    /// Shown after a build that unlocked a story; null without a host.
    StoryUnlockedPopup* UnlockedStoryPopup();
    /// The menu's screen host, where the town's dialogs are made (set before `Initialize`).
    engine::Ref<ScreenHost> Host;
    bool IsAutoFill = false, IsBuildUseStep = false;
    /// Objects shown with the town screen, and ones hidden while it shows (the tab bar).
    std::vector<engine::Ref<engine::Node>> MenuExtraGOs, MenuDisabledGOs;

    /// The guided first building: asked before the player's actions, told after events.
    TownTutorialManager& TutorialManager() { return *_tutorialManager; }
    TownTutorialStep& TutorialStep() { return *_tutorialStep; }

    /// Building and upgrading: the model choice, the build and the completion.
    TownBuildFlow& BuildFlow() { return _buildFlow; }
    /// The controls that fade away while a completed town celebrates.
    std::vector<engine::Ref<engine::Node>> CompleteHideGroups;

    engine::Signal<> RequestPlayCallback;

    // ---- the town's people: births, the person bar, balloons, placing ------
    // (town_manager_births.cpp, town_manager_placing.cpp)

    /// The cards waiting in the person bar, in bar order.
    std::vector<TownPerson*> Persons() const { return LivePersonCards(); }
    /// The hammer dialog; null without a host. Its play button emits `RequestPlayMainCallback`.
    NotEnoughHammerPopup* RequestPlayPopup();
    /// A building of the focus town had its last slot filled by the town
    /// itself (auto-fill), with the lot balloon up on it: the model choice
    /// opens from here for that lot.
    engine::Signal<TownLotView&> BuildingFilledCallback;

    void RefreshAddPersonButton();
    bool IsTownBirthReqFulfilled(const TownView* town) const;
    void OnAddPersonButtonClicked() override;
    void ShowBirthChoiceView();
    void HandleReshuffleBirthChoice();
    void OnBirthChoicePicked(TownBirthChoiceItem& item, GameItemType costType) override;
    /// Fills and shows the lot balloon over the lot (also for auto-fill).
    engine::Tween AnimateShowLotBalloon(TownLotView& lot, bool fireTutorialEvents);
    void OnLotBalloonClearSlotClicked(int slot) override;
    void FillPersonToBuildingSlot(TownPerson& person, Building& building, int slot, bool isAutoSave);
    bool InitializeAutoFillTown();

private:
    void BuildPeopleViews();
    void InitializePeopleViews();
    void InitializePersons();
    void UpdatePeopleViews(TownView* town);
    /// What a birth choice or a balloon may not outlive: a move to another town.
    void ClosePeopleChoices();
    /// Three candidates for the requirements, the exclusive one first.
    std::vector<TownPersonData> GetBirthChoices(std::vector<BuildingPersonReq> reqs);
    void DoPickBirthChoice(TownView& town, const TownPersonData& record, const GameItem& pickCost);
    TownPerson& CreateAndAddTownPerson(TownView& town, const TownPersonData& record, const GameItem& pickCost);
    engine::Tween AnimateBirthDefault(TownPerson& candidate, TownPerson& person, bool isBirthHighlight);
    engine::Tween AnimateBirthAutoFill(TownPerson& candidate, TownPerson& person, bool isBirthHighlight);
    TownView* BalloonTown() const override { return _focusTown; }
    /// Auto-fill keeps everyone where it put them, and the guide keeps its building's people.
    bool CanClearSlots() const override;
    void OnPersonDropped(Building& building) override;
    void OnPersonTapped(TownPerson& person) override;
    void RefreshLotNotifs() override { UpdateTownLotNotif(_focusTown); }
    void RegisterPeopleCommands();

private:
    // (town_manager_tutorial.cpp)
    void BuildTutorial();
    void InitializeTutorial();
    /// Hides what the tutorial hides while its step is not completed.
    void ApplyTutorialState(TownView* town);
    void RunTutorialIfCan();
    /// Auto-fill's target for a born person; while the tutorial runs, only its building.
    struct FillTarget {
        Building* building = nullptr;
        int slot = -1;
    };
    FillTarget AutoFillTarget(const TownPersonData& record, bool fallback);
    void RegisterTutorialCommands();
    TownTutorialManager* _tutorialManager = nullptr;
    TownTutorialStep* _tutorialStep = nullptr;

private:
    TownPersonalData& Record() const;
    int CalculateTotalTownRating() const;
    void OnCameraSelectNothing() override;
    void OnCameraSelectTown(TownView* town) override;
    void OnCameraSelectTownLot(TownLotView* lot) override;
    void OnCameraManagerSelectBuilding(Building* building) override;
    void RegisterCommands();

    TownWorld& _world;
    std::vector<TownTemplate> _templates;
    std::unique_ptr<TownPersonFactory> _personFactory;
    std::vector<TownView*> _towns;
    TownView* _focusTown = nullptr;
    TownView* _overrideActiveFocusTown = nullptr;
    engine::Node& _menuGO;
    ui::Label& _townNameText;
    ui::Button& _prevTownButton;
    ui::Button& _nextTownButton;
    TownProgressView& _townProgressView;
    ui::Label& _completedLabel;
    engine::Node& _townLockedGO;
    TownStoryButton& _storyButton;
    DockEdgeButton& _closeButton;
    engine::Node& _closeFingerGO;
    TownLocked* _lockedNotice = nullptr;
    TownBuildFlow& _buildFlow;
    PopupQueue _popupQueues;
    engine::Tween _focusTownTween, _cameraTween;
    bool _initialized = false, _locked = false;
    bool _hasEnteredTown = false, _hasExitTown = false;
};

}  // namespace game
