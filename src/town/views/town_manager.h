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
#include "menu/shell/main_menu_content.h"
#include "services/analytics/addi_provider.h"
#include "town/objects/town_template.h"

namespace game {

class Building;
class DockEdgeButton;
class GameManager;
class MainMenuContentManager;
class Town;
class TownBackground;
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
class TownManager : public engine::Node, public IMainMenuContent, public ITAAddiProvider {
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
    int TownSlotCount() const { return static_cast<int>(_towns.size()); }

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

    void SaveTown();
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
    TownCameraManager& CameraManager();
    TownPersonFactory& PersonFactory() { return *_personFactory; }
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

    /// The lot or building a tap selected on the town screen (a focus town's
    /// lot of an unlocked town; taps elsewhere clear it). The balloons open from here.
    TownLotView* FocusLot() const { return _focusLot.Get(); }
    Building* FocusBuilding() const { return _focusBuilding; }
    engine::Signal<TownLotView&> LotSelectedCallback;
    engine::Signal<Building&> BuildingSelectedCallback;

    engine::Signal<> RequestPlayCallback;

private:
    TownPersonalData& Record() const;
    int CalculateTotalTownRating() const;
    void OnCameraSelectNothing();
    void OnCameraSelectTown(TownView* town);
    void OnCameraSelectTownLot(TownLotView* lot);
    void OnCameraSelectBuilding(Building* building);
    void LinkCamera(bool link);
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
    engine::Ref<TownLotView> _focusLot;
    Building* _focusBuilding = nullptr;
    PopupQueue _popupQueues;
    engine::Tween _focusTownTween, _cameraTween;
    bool _initialized = false, _locked = false, _isTownCamLinked = false;
    bool _hasEnteredTown = false, _hasExitTown = false;
};

}  // namespace game
