#pragma once
// The town's guided first steps: an ordered list of steps the town asks
// before every player action and tells after every event. Which step runs is
// derived from saved progress each time, so nothing of it is stored.
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "town/objects/town_template.h"

namespace game {

class Building;
class TownLotView;
class TownPerson;

/// One guided step. Its defaults allow everything and react to nothing, so a
/// step overrides only what it guides. `Complete` tells the manager to move on.
class TownBaseTutorialStep : public engine::Node {
public:
    explicit TownBaseTutorialStep(std::string name) : Node(std::move(name), engine::Fill()) {}

    engine::Signal<> CompletedCallback;

    virtual void Initialize() {}
    virtual void Run() {}
    virtual void Halt() {}
    virtual void Complete() { CompletedCallback.Emit(); }
    virtual bool IsStepCompleted() const { return false; }

    virtual bool CanClose() const { return true; }
    virtual bool CanNavigate() const { return true; }
    virtual bool CanHideLotBalloon() const { return true; }
    virtual bool CanShowLotBalloon(TownLotView&) const { return true; }
    /// A person taken back out of a slot would undo the guided placement.
    virtual bool CanClearLotBalloonSlot() const { return false; }
    virtual bool CanShowBuildingDetail(Building&) const { return true; }
    virtual bool CanAddPerson() const { return true; }
    virtual bool IsOverrideAddPerson() const { return true; }
    virtual bool CanFilterPerson() const { return true; }
    virtual bool CanCloseBuildingSelection() const { return true; }
    virtual bool CanEnterStory() const { return true; }
    virtual std::vector<BuildingPersonReq> GetAddPersonReqs() const { return {}; }
    /// While the step runs, auto-fill may put a born person into this building
    /// only (none: any building).
    virtual const Building* AutoFillOnlyBuilding() const { return nullptr; }

    virtual void HandlePersonChoiceShowStart() {}
    virtual void HandlePersonChoiceAbort() {}
    virtual void HandlePersonChoicePicked() {}
    virtual void HandlePersonAdded(TownPerson*) {}
    virtual void HandleBuildingAutoFilled(Building&) {}
    virtual void HandleLotBalloonShowStart() {}
    virtual void HandleLotBalloonShown() {}
    virtual void HandleLotBalloonHidden() {}
    virtual void HandleAddPersonToBuilding(TownPerson*, Building&) {}
    /// A card of the bar was tapped rather than dragged.
    virtual void HandlePersonTapped(TownPerson&) {}
    virtual void HandleBuildButtonClicked(Building&) {}
    virtual void HandleBuildingChoiceAbort() {}
    virtual void HandleBuildingPicked(Building&) {}
    virtual void HandleBuilt(Building&) {}
    virtual void HandleClose() {}
};

/// Runs the first step not yet completed and forwards the town's questions
/// and events to it. With no step running every question answers as if no
/// tutorial existed. Steps are children of the manager (`AddStep`).
class TownTutorialManager : public engine::Node {
public:
    explicit TownTutorialManager(std::string name = "TownTutorial") : Node(std::move(name), engine::Fill()) {}

    /// Takes a step into the list, in running order.
    template <class T, class... A>
    T& AddStep(A&&... args) {
        T& step = Add<T>(std::forward<A>(args)...);
        _steps.push_back(&step);
        return step;
    }
    const std::vector<TownBaseTutorialStep*>& Steps() const { return _steps; }

    /// Fired when a step completes and none is left.
    engine::Signal<> CompletedCallback;

    void Initialize();
    TownBaseTutorialStep* GetCurrentStep() const;
    bool CanRun() const { return GetCurrentStep() != nullptr; }
    bool Run();
    bool IsRunning() const { return _currentStep != nullptr; }
    TownBaseTutorialStep* RunningStep() const { return _currentStep; }
    void Halt();

    bool CanClose() const { return !_currentStep || _currentStep->CanClose(); }
    bool CanNavigate() const { return !_currentStep || _currentStep->CanNavigate(); }
    bool CanHideLotBalloon() const { return !_currentStep || _currentStep->CanHideLotBalloon(); }
    bool CanShowLotBalloon(TownLotView& lot) const { return !_currentStep || _currentStep->CanShowLotBalloon(lot); }
    bool CanClearLotBalloonSlot() const { return !_currentStep || _currentStep->CanClearLotBalloonSlot(); }
    bool CanShowBuildingDetail(Building& b) const { return !_currentStep || _currentStep->CanShowBuildingDetail(b); }
    bool CanAddPerson() const { return !_currentStep || _currentStep->CanAddPerson(); }
    bool IsOverrideAddPerson() const { return _currentStep && _currentStep->IsOverrideAddPerson(); }
    bool CanFilterPerson() const { return !_currentStep || _currentStep->CanFilterPerson(); }
    bool CanCloseBuildingSelection() const { return !_currentStep || _currentStep->CanCloseBuildingSelection(); }
    bool CanEnterStory() const { return !_currentStep || _currentStep->CanEnterStory(); }
    std::vector<BuildingPersonReq> GetAddPersonReqs() const {
        return _currentStep ? _currentStep->GetAddPersonReqs() : std::vector<BuildingPersonReq>{};
    }
    /// Whether auto-fill may put a born person into the building now.
    bool CanAutoFillBuilding(const Building& b) const;

    void HandlePersonChoiceShowStart() { Forward(&TownBaseTutorialStep::HandlePersonChoiceShowStart); }
    void HandlePersonChoiceAbort() { Forward(&TownBaseTutorialStep::HandlePersonChoiceAbort); }
    void HandlePersonChoicePicked() { Forward(&TownBaseTutorialStep::HandlePersonChoicePicked); }
    void HandlePersonAdded(TownPerson* p) { Forward(&TownBaseTutorialStep::HandlePersonAdded, p); }
    void HandleBuildingAutoFilled(Building& b) { Forward(&TownBaseTutorialStep::HandleBuildingAutoFilled, b); }
    void HandleLotBalloonShowStart() { Forward(&TownBaseTutorialStep::HandleLotBalloonShowStart); }
    void HandleLotBalloonShown() { Forward(&TownBaseTutorialStep::HandleLotBalloonShown); }
    void HandleLotBalloonHidden() { Forward(&TownBaseTutorialStep::HandleLotBalloonHidden); }
    void HandleAddPersonToBuilding(TownPerson* p, Building& b) {
        Forward(&TownBaseTutorialStep::HandleAddPersonToBuilding, p, b);
    }
    void HandlePersonTapped(TownPerson& p) { Forward(&TownBaseTutorialStep::HandlePersonTapped, p); }
    void HandleBuildButtonClicked(Building& b) { Forward(&TownBaseTutorialStep::HandleBuildButtonClicked, b); }
    void HandleBuildingChoiceAbort() { Forward(&TownBaseTutorialStep::HandleBuildingChoiceAbort); }
    void HandleBuildingPicked(Building& b) { Forward(&TownBaseTutorialStep::HandleBuildingPicked, b); }
    void HandleBuilt(Building& b) { Forward(&TownBaseTutorialStep::HandleBuilt, b); }
    void HandleClose() { Forward(&TownBaseTutorialStep::HandleClose); }

private:
    template <class... P, class... A>
    void Forward(void (TownBaseTutorialStep::*hook)(P...), A&&... args) {
        if (_currentStep) (_currentStep->*hook)(std::forward<A>(args)...);
    }
    void OnStepCompleted();

    std::vector<TownBaseTutorialStep*> _steps;
    TownBaseTutorialStep* _currentStep = nullptr;
};

}  // namespace game
