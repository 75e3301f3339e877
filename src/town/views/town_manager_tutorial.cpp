// The town content's side of the guided first building: the tutorial's views
// over the town screen, its questions and events linked to the town's
// controls, what it hides while it runs, and its playtest switch.
#include <fmt/format.h>

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/playtest.h"
#include "town/objects/town.h"
#include "town/rules/town_people_rules.h"
#include "town/tutorial/town_tutorial_manager.h"
#include "town/views/construction/building_choice_view.h"
#include "town/views/construction/town_build_flow.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/people/town_person_bar.h"
#include "town/views/town_hud.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"
#include "town/views/tutorial/town_tutorial_step.h"

namespace game {

void TownManager::BuildTutorial() {
    // Over the balloons and the bar, under the model choice and the completion.
    _tutorialManager = &_menuGO.Add<TownTutorialManager>();
    _tutorialStep = &_tutorialManager->AddStep<TownTutorialStep>(*this);
    // Which town and building the guide walks through is content.
    engine::Json json;
    if (engine::assets::ReadJson("meta", "town_tutorial", json)) {
        _tutorialStep->TownId = json["town"].AsString(_tutorialStep->TownId);
        _tutorialStep->BuildingId = json["building"].AsString(_tutorialStep->BuildingId);
    } else {
        engine::log::Error("Town guide: meta/town_tutorial is missing");
    }
}

void TownManager::InitializeTutorial() {
    TownTutorialManager& tutorial = *_tutorialManager;
    _tutorialStep->DisableGOs = {engine::Ref<engine::Node>(_storyButton), engine::Ref<engine::Node>(_townProgressView)};
    _tutorialStep->StoryButtonGO = engine::Ref<engine::Node>(_storyButton);
    tutorial.Initialize();
    tutorial.CompletedCallback.Connect(*this, [this] { RefreshCloseFingerActive(); });

    _buildFlow.CanCloseChoiceQuery = [this] { return _tutorialManager->CanCloseBuildingSelection(); };
    _buildFlow.CanShowLotBalloonQuery = [this](TownLotView& lot) { return _tutorialManager->CanShowLotBalloon(lot); };
    _buildFlow.CanHideLotBalloonQuery = [this] { return _tutorialManager->CanHideLotBalloon(); };
    _buildFlow.LotBalloonShowStartCallback.Connect(*this, [this] { _tutorialManager->HandleLotBalloonShowStart(); });
    _buildFlow.LotBalloonShownCallback.Connect(*this, [this] { _tutorialManager->HandleLotBalloonShown(); });
    _buildFlow.LotBalloonHiddenCallback.Connect(*this, [this] { _tutorialManager->HandleLotBalloonHidden(); });
    _buildFlow.ChoiceAbortedCallback.Connect(*this, [this] { _tutorialManager->HandleBuildingChoiceAbort(); });
    _buildFlow.BuildingPickedCallback.Connect(*this,
                                              [this](Building& b) { _tutorialManager->HandleBuildingPicked(b); });
    _buildFlow.BuiltCallback.Connect(*this, [this](Building& b) { _tutorialManager->HandleBuilt(b); });
    LotBalloon().ActionCallback.Connect(*this, [this] {
        if (TownLotView* lot = FocusLot(); lot && lot->GetBuilding().IsAllPersonFilled())
            _tutorialManager->HandleBuildButtonClicked(lot->GetBuilding());
    });
    _birthChoiceView->CloseCallback.Connect(*this, [this] { _tutorialManager->HandlePersonChoiceAbort(); });
    _personBar->CanFilter = [this] { return _tutorialManager->CanFilterPerson(); };
    RegisterTutorialCommands();
}

void TownManager::ApplyTutorialState(TownView* town) {
    if (!town || _locked || town->GetTown().TownId() != _tutorialStep->TownId) return;
    if (_tutorialStep->IsStepCompleted()) {
        // Also after a step cut short by closing the town mid-build: every
        // lot the step hid comes back, at full size.
        _tutorialStep->RefreshTownLotsActiveState();
        return;
    }
    _tutorialStep->SetDisableGOsActive(false);
    _tutorialStep->RefreshTownLotsActiveState();
    // Past the guide's birth the button waits out of sight until the guide
    // runs again: a birth in the meantime would add a person it does not expect.
    if (_tutorialManager->CanRun() && !_tutorialManager->IsRunning() && town->GetTown().BirthCount() > 0) {
        _addPersonButton->ImmediateFade(0);
        _addPersonButton->SetInteractable(false);
    }
}

void TownManager::RunTutorialIfCan() {
    if (!IsContentActive() || _locked || _tutorialManager->IsRunning()) return;
    if (_focusTown && _focusTown->GetTown().TownId() != _tutorialStep->TownId) return;
    if (_tutorialManager->CanRun()) _tutorialManager->Run();
}

TownManager::FillTarget TownManager::AutoFillTarget(const TownPersonData& record, bool fallback) {
    if (!_focusTown) return {};
    Town& town = _focusTown->GetTown();
    if (const TownBaseTutorialStep* step = _tutorialManager->RunningStep())
        if (const Building* only = step->AutoFillOnlyBuilding()) {
            // The guided building alone: the player is never left with a
            // person in a lot the tutorial keeps hidden.
            Building* b = town.GetBuilding(only->BuildingId());
            if (!b || b->IsBuilt()) return {};
            b->LazyInitializePersonsData();
            int slot = b->TryFillPerson(record);
            for (int i = 0; slot < 0 && fallback && i < static_cast<int>(b->PersonReqs().size()); ++i)
                if (b->IsPersonEmpty(i)) slot = i;
            return slot < 0 ? FillTarget{} : FillTarget{b, slot};
        }
    town_people::FillIndex fill = town_people::GetBuildingFillIndex(record, town.Buildings(), IsBuildUseStep);
    if (!fill && fallback) fill = town_people::GetLowestPriorityFillableSlot(town.Buildings(), IsBuildUseStep);
    return fill ? FillTarget{fill.building, fill.slot} : FillTarget{};
}

void TownManager::RegisterTutorialCommands() {
    // `town_tutorial`: the guide's state. `town_tutorial done` switches the
    // guide off for this run (scripts about other things than the guide);
    // `town_tutorial reset` switches it on again.
    engine::playtest::RegisterCommand(*this, "town_tutorial", [this](const std::string& args) {
        TownTutorialStep& step = *_tutorialStep;
        if (args == "done" || args == "reset") {
            const bool done = args == "done";
            if (done) _tutorialManager->Halt();
            step.IsGuideOff = done;
            // A locked town has no progress or stories to show: they stay off.
            if (done && !_locked) step.SetDisableGOsActive(true);
            if (_focusTown) {
                UpdateTownView(_focusTown);
                if (done) {
                    _addPersonButton->ImmediateFade(1);
                    _addPersonButton->SetInteractable(true);
                }
            }
            if (!done) RunTutorialIfCan();
        } else if (!args.empty()) {
            return engine::playtest::Fail("town_tutorial [done|reset]");
        }
        auto answer = engine::Json::Object();
        answer.Set("running", _tutorialManager->IsRunning());
        answer.Set("can_run", _tutorialManager->CanRun());
        answer.Set("stage", step.IsStepCompleted() ? "completed" : step.IsAddPersonStep() ? "add_person" : "building");
        answer.Set("add_person_mask", step.AddPersonMask().IsShown());
        answer.Set("lot_mask", step.LotMask().IsShown());
        answer.Set("build_mask", step.BuildMask().IsShown());
        answer.Set("drag_banner", step.DragBanner().IsActiveSelf());
        answer.Set("drag_text", step.DragBannerText());
        answer.Set("finger", step.IsFingerLooping());
        int shownLots = 0;
        if (TownView* town = GetTown(step.TownId))
            for (TownLotView* lot : town->Lots())
                if (lot->IsActiveSelf() && lot->GetScale().x > 0.99f) ++shownLots;
        answer.Set("lots_shown", shownLots);
        answer.Set("story_button", _storyButton.IsActiveSelf());
        return answer;
    });
}

}  // namespace game
