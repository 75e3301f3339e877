#pragma once
// The guided first building: one birth paid for by the tutorial, with its
// button pointed at; the other lots and some town controls hidden; a mask
// over the lot's build sign; a finger dragging a fitting person into the
// slot; a mask over the build button; the story button revealed with the
// pick; and the other lots popping in once the building stands.
#include <string>
#include <vector>

#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "town/tutorial/town_tutorial_manager.h"

namespace game {

class Town;
class TownManager;
class TownView;

/// A full-screen shade with one window cut into it over what the player must
/// touch next, a hand pointing at it and a ribbon saying what to do;
/// everything else under it takes no touch. Fades as a group.
class TownTutorialMaskView : public engine::Node {
public:
    enum class Side { Above, Below, Left };
    static constexpr float CaptionWidth = 940;
    /// `caption` is what the ribbon says (nothing: no ribbon). Without
    /// `shaded` only the hand and the ribbon show, and every touch passes.
    TownTutorialMaskView(std::string name, std::string caption = {}, bool shaded = true);
    /// Cuts the window around a world rect (grown a little so the edge shows),
    /// with the hand on the side `pointer` and the ribbon on the side
    /// `caption`: beyond the hand when they share a side, else by the window.
    /// A ribbon on the left narrows to the room there.
    void PointAt(const engine::Rect& worldRect, Side pointer = Side::Below, Side caption = Side::Above);
    engine::Tween AnimateShow();
    engine::Tween AnimateHide();
    void ImmediateShow();
    void ImmediateHide();
    bool IsShown() const { return IsActiveSelf(); }

    float FadeDuration = 0.2f;

    const std::string& CaptionText() const;

private:
    void Stop();
    ui::SpotlightMask& _mask;
    ui::Image& _pointer;
    engine::Node& _caption;
    ui::Label& _captionText;
    engine::Tween _showHideTween;
};

/// The one step of the first town: building `BuildingId` of town `TownId`.
/// Stages come from the saved record: no birth yet (add person), built
/// (completed) or in between (building).
class TownTutorialStep : public TownBaseTutorialStep {
public:
    TownTutorialStep(TownManager& town, std::string name = "TownTutorialStep");

    std::string TownId = "town1";
    std::string BuildingId = "house1";
    /// Objects hidden until the step completes (set before `Initialize`).
    std::vector<engine::Ref<engine::Node>> DisableGOs;
    /// The town's story button, revealed when the model is picked.
    engine::Ref<engine::Node> StoryButtonGO;
    /// The guide switched off for the rest of the run, menus rebuilt after a
    /// level included (test scripts about other things): the step then counts
    /// as completed. Never saved.
    static inline bool IsGuideOff = false;

    void Initialize() override;
    void Run() override;
    void Halt() override;
    void Complete() override;
    bool IsStepCompleted() const override;
    bool IsOverrideAddPerson() const override { return IsAddPersonStep(); }
    std::vector<BuildingPersonReq> GetAddPersonReqs() const override;
    const Building* AutoFillOnlyBuilding() const override { return TutorialBuilding(); }

    void HandlePersonChoiceShowStart() override;
    void HandlePersonChoiceAbort() override;
    void HandlePersonChoicePicked() override;
    void HandlePersonAdded(TownPerson* person) override;
    void HandleBuildingAutoFilled(Building& building) override;
    void HandleLotBalloonShowStart() override;
    void HandleLotBalloonShown() override;
    void HandleLotBalloonHidden() override;
    void HandleAddPersonToBuilding(TownPerson* person, Building& building) override;
    void HandlePersonTapped(TownPerson& person) override;
    void HandleBuildButtonClicked(Building& building) override;
    void HandleBuildingChoiceAbort() override;
    void HandleBuildingPicked(Building& building) override;
    void HandleBuilt(Building& building) override;

    bool IsAddPersonStep() const;
    bool IsBuildingStep() const;
    /// Only the tutorial lot while the step is not completed; afterwards every
    /// unbuilt lot. Lots are always left at full size.
    void RefreshTownLotsActiveState();
    void SetDisableGOsActive(bool value);

    TownTutorialMaskView& AddPersonMask() { return _addPersonMask; }
    TownTutorialMaskView& LotMask() { return _lotMask; }
    TownTutorialMaskView& BuildMask() { return _buildMask; }
    engine::Node& DragBanner() { return _dragBanner; }
    const std::string& DragBannerText() const;
    engine::Node& DragFinger() { return _dragFinger; }
    bool IsFingerLooping() const { return _dragTween.IsValid(); }

private:
    TownView* TutorialTownView() const;
    const Town* TutorialTown() const;
    Building* TutorialBuilding() const;
    void HideAllTutorialViews();
    void EnableAddPersonButton();
    void DisableAddPersonButton();
    void CheckToRunTutorialStep();
    /// No birth yet: the add-person button, with the hammers for one birth.
    void RunAddPersonTutorial();
    /// Born, not built: the lot pointed at, or the balloon's next action.
    void RunBuildBuildingTutorial();
    void CheckLotBalloonNextAction();
    /// The finger drags a fitting bar person into the first empty slot: the
    /// one tapped when it fits (the banner then says how a drag is made).
    void AnimateDrag(TownPerson* tapped = nullptr);
    void StopDrag();
    void PopOtherLots(Building& built);
    void SendStep(int step);

    TownManager& _town;
    TownTutorialMaskView& _addPersonMask;
    TownTutorialMaskView& _lotMask;
    TownTutorialMaskView& _buildMask;
    engine::Node& _dragBanner;
    ui::Label& _dragBannerText;
    engine::Node& _dragFingerParent;
    engine::Node& _dragFinger;
    engine::Tween _dragTween, _dragDelay, _buttonTween, _popTween, _storyTween, _bannerPunch;
};

}  // namespace game
