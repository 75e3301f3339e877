// The build flow's taps: a lot opens or shuts its balloon, a built building
// shows its residents or its upgrades, and the balloon's build button.
#include <algorithm>

#include "hub/foundation/audio_manager.h"
#include "hub/game_manager.h"
#include "town/objects/town.h"
#include "town/views/construction/town_build_flow.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_person.h"
#include "town/views/people/town_person_bar.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

namespace game {

namespace {
// Feedback without the button sound, as both callers have just played the balloon's own clip.
void SilentFeedback() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedbackNoAudio();
}
}  // namespace

bool TownBuildFlow::IsAutofillLinearConfig() const { return _town.IsAutoFill && _town.IsBuildUseStep; }

// Must run only once: a second run would connect the handlers again and add the same two controls
// to CompleteHideGroups twice.
void TownBuildFlow::LinkTaps() {
    _town.LotBalloon().ActionCallback.Connect(*this, [this] {
        if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
        if (TownLotView* lot = _town.FocusLot()) OnLotBalloonAction(*lot);
        // A build has already hidden the balloon in PickBuildingChoice. This covers the case where
        // the button only opened the model choice.
        if (!IsAutofillLinearConfig() && _town.LotBalloon().IsShow()) _town.LotBalloon().AnimateHide();
    });
    _town.BuildingFilledCallback.Connect(*this, [this](TownLotView& lot) { OnBuildingFilled(lot); });
    _town.CompleteHideGroups.emplace_back(_town.GetAddPersonButton());
    _town.CompleteHideGroups.emplace_back(_town.PersonBar());
    _town.BuildingSelectedCallback.Connect(*this, [this](Building& building) { ShowBuildingBalloon(building); });
}

bool TownBuildFlow::OnLotTapped(TownLotView& lot, bool balloonOnIt) {
    // Asked before anything changes, so a refused tap leaves both balloons alone.
    if (CanShowLotBalloonQuery && !CanShowLotBalloonQuery(lot)) return false;
    TownBalloon& balloon = _town.LotBalloon();
    if (_town.BuildingBalloon().IsShow()) _town.BuildingBalloon().AnimateHide();
    // Closing needs a second tap on the same lot and the tutorial's consent. If the consent is
    // withheld, the tap falls through and the balloon is shown again.
    if (balloon.IsShow() && balloonOnIt && (!CanHideLotBalloonQuery || CanHideLotBalloonQuery())) {
        // In linear auto-fill the balloon is the town's main control: it stays.
        if (IsAutofillLinearConfig()) return true;
        // The hidden signal waits for the end of the animation, not for the tap.
        balloon.AnimateHide().OnComplete([this] { LotBalloonHiddenCallback.Emit(); });
        return true;
    }
    ShowLotBalloon(lot, true);
    AudioManagerExtension::PlayWithGlobalFallback(nullptr, AudioClipType::BalloonShow);
    SilentFeedback();
    return true;
}

engine::Tween TownBuildFlow::ShowLotBalloon(TownLotView& lot, bool fireTutorialEvents) {
    engine::Tween show = _town.AnimateShowLotBalloon(lot, fireTutorialEvents);
    if (fireTutorialEvents) {
        // Sent once the show has been started, while the shown signal follows at its end. Both are
        // left out when the caller asks for no tutorial events.
        LotBalloonShowStartCallback.Emit();
        show.OnComplete([this] { LotBalloonShownCallback.Emit(); });
    }
    return show;
}

void TownBuildFlow::ShowBuildingBalloon(Building& building) {
    TownView* town = _town.FocusTown();
    BuildingView* view = town ? town->GetBuildingView(building) : nullptr;
    if (!view) return;
    TownBalloon& balloon = _town.BuildingBalloon();
    // A second tap on the same building shuts its balloon. IsShow is needed beside the id because
    // other taps hide this balloon without clearing _shownBuilding. The test stands before the
    // linear auto-fill return, so an open balloon can be closed in that mode too.
    if (balloon.IsShow() && _town.FocusBuilding() == &building && _shownBuilding == building.BuildingId()) {
        balloon.AnimateHide();
        _shownBuilding.clear();
        return;
    }
    // In linear auto-fill a building without upgrades answers nothing.
    if (IsAutofillLinearConfig()) return;
    if (_town.LotBalloon().IsShow()) _town.LotBalloon().AnimateHide();
    balloon.ShowOverBuilding(*view, building.PersonsData());
    _shownBuilding = building.BuildingId();
    AudioManagerExtension::PlayWithGlobalFallback(nullptr, AudioClipType::BalloonShow);
    SilentFeedback();
}

void TownBuildFlow::TryShowAutofillLinearLotBalloon(TownView* town) {
    if (!town || town->GetTown().IsPlaceholder() || !IsAutofillLinearConfig()) return;
    Town& t = town->GetTown();
    std::vector<Building*> step = t.GetBuildingsOnBuildStep(t.GetCurrentBuildStep());
    // The step's first building still to build: a built one's balloon would
    // offer a build button that does nothing.
    const auto open = std::find_if(step.begin(), step.end(), [](Building* b) { return !b->IsBuilt(); });
    // If the step holds a built building followed by two unbuilt ones, the second gets the
    // balloon. With all built, or an empty step, a balloon still showing is hidden.
    if (open != step.end()) {
        if (TownLotView* lot = town->GetTownLot(**open)) ShowLotBalloon(*lot, true);
    } else if (_town.LotBalloon().IsShow()) {
        _town.LotBalloon().AnimateHide();
    }
}

}  // namespace game
