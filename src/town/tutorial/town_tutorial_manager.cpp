// The tutorial manager: the running step is always the first one saved
// progress has not completed yet.
#include "town/tutorial/town_tutorial_manager.h"

namespace game {

void TownTutorialManager::Initialize() {
    for (TownBaseTutorialStep* step : _steps) {
        step->CompletedCallback.Connect(*this, [this] { OnStepCompleted(); });
        step->Initialize();
    }
}

TownBaseTutorialStep* TownTutorialManager::GetCurrentStep() const {
    for (TownBaseTutorialStep* step : _steps)
        if (!step->IsStepCompleted()) return step;
    return nullptr;
}

bool TownTutorialManager::Run() {
    _currentStep = GetCurrentStep();
    if (!_currentStep) return false;
    _currentStep->Run();
    return true;
}

void TownTutorialManager::Halt() {
    if (_currentStep) _currentStep->Halt();
    _currentStep = nullptr;
}

bool TownTutorialManager::CanAutoFillBuilding(const Building& b) const {
    if (!_currentStep) return true;
    const Building* only = _currentStep->AutoFillOnlyBuilding();
    return !only || only == &b;
}

void TownTutorialManager::OnStepCompleted() {
    // A step that completes while it is not the running one (its saved state
    // changed behind the town) still moves the list on.
    if (!Run()) CompletedCallback.Emit();
}

}  // namespace game
