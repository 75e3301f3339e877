// The town content's people views: the person bar, the add-person button,
// the balloons, the birth choice and the drag card, made with the screen and
// wired to the town's rules; the bar persons loaded from the record; and the
// playtest answer about them.
#include "engine/json.h"
#include "engine/playtest.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/foundation/personal_data.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "town/objects/town.h"
#include "town/objects/town_personal_data.h"
#include "town/persons/town_person_factory.h"
#include "town/rules/game_town_manager.h"
#include "town/tutorial/town_tutorial_manager.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/people/town_person.h"
#include "town/views/people/town_person_bar.h"
#include "town/views/people/town_person_dragger.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

namespace game {

void TownManager::BuildPeopleViews() { BuildPeopleViewsOn(_menuGO); }

void TownManager::InitializePeopleViews() {
    LinkPeopleViews();
    _birthChoiceView->ReshuffleCallback.Connect(*this, [this] {
        Feedback();
        HandleReshuffleBirthChoice();
    });
    if (auto* hub = GameManager::Instance()) {
        hub->InventoryManager().ItemChangedCallback.Connect(*this, [this](const GameItem& item) {
            if (item.ItemType == GameItemType::Hammer && IsContentActive()) RefreshAddPersonButton();
        });
    }
    if (NotEnoughHammerPopup* popup = RequestPlayPopup()) {
        popup->CloseClickedCallback.Connect(*this, [] { Feedback(); });
        popup->ButtonClickedCallback.Connect(*this, [this] {
            Feedback();
            RequestPlayMainCallback.Emit();
        });
    }
    RegisterPeopleCommands();
}

void TownManager::InitializePersons() {
    ClearPersonCards();
    for (const TownPersonRef& saved : Record().PersonsData()) {
        if (!saved || saved->IsEmpty()) continue;
        TownPersonData record = *saved;
        _personFactory->CompleteData(record);
        AddPersonCard(record);
    }
}

void TownManager::UpdatePeopleViews(TownView* town) {
    if (!town || !_addPersonButton) return;
    const Town& t = town->GetTown();
    const bool active = !t.IsPlaceholder() && town == LatestTown() && !t.IsCompleted();
    _addPersonButton->SetActive(active && (!IsAutoFill || !t.IsAllBuildingFilled()));
    RefreshAddPersonButton();
    _personBar->DisableFilter();
    _personBar->SetBarActive(!IsAutoFill);
    RenamePersonCards();
}

void TownManager::ClosePeopleChoices() {
    if (_birthChoiceView && _birthChoiceView->IsShown()) _birthChoiceView->ImmediateHide();
    HideAllBalloons();
}

bool TownManager::CanClearSlots() const {
    // Auto-fill keeps everyone where it put them, and the guide keeps its
    // building's people: their clear X would do nothing, so it is not shown.
    return !IsAutoFill && _tutorialManager->CanClearLotBalloonSlot();
}

engine::Tween TownManager::AnimateShowLotBalloon(TownLotView& lot, bool) {
    return ShowLotBalloon(lot, ViewportTransformer().GetViewportPos(lot.DescRefTransform().GetWorldPosition()),
                          CanClearSlots());
}

void TownManager::RegisterPeopleCommands() {
    // `town_people`: the bar, the cached candidates, the balloon and the birth choice.
    engine::playtest::RegisterCommand(*this, "town_people", [this](const std::string&) {
        auto answer = engine::Json::Object();
        auto bar = engine::Json::Array();
        for (const TownPersonData& d : PersonRecords()) bar.Push(PersonAnswer(d));
        answer.Set("bar", bar);
        auto choices = engine::Json::Array();
        for (const TownPersonData& d : _townPersonChoices) choices.Push(PersonAnswer(d));
        answer.Set("choices", choices);
        answer.Set("choice_shown", _birthChoiceView->IsShown());
        NotEnoughHammerPopup* hammers = RequestPlayPopup();
        answer.Set("hammer_popup", hammers && hammers->IsShow());
        answer.Set("auto_fill", IsAutoFill);
        answer.Set("add_person", _addPersonButton->IsActiveInTree());
        answer.Set("add_person_cost", _addPersonButton->CostText());
        answer.Set("add_person_pulse", _addPersonButton->IsPulsing());
        answer.Set("balloon", _lotBalloon->IsShow() && FocusLot() ? FocusLot()->GetBuilding().BuildingId() : "");
        answer.Set("buildable", _lotBalloon->IsButtonInteractable());
        auto slots = engine::Json::Array();
        if (TownLotView* lot = FocusLot())
            for (const TownPersonRef& p : lot->GetBuilding().PersonsData()) slots.Push(p ? p->ID() : "");
        answer.Set("slots", slots);
        // Per slot shown, whether its person offers the X that takes them back.
        auto clears = engine::Json::Array();
        if (FocusLot())
            for (size_t i = 0; i < slots.Size() && i < _lotBalloon->Persons().size(); ++i)
                clears.Push(_lotBalloon->Persons()[i]->ClearButton().IsActiveInTree());
        answer.Set("slot_clear", clears);
        // Every building of the town shown, with the ids in its slots.
        auto buildings = engine::Json::Object();
        if (_focusTown)
            for (Building& b : _focusTown->GetTown().Buildings()) {
                auto ids = engine::Json::Array();
                for (const TownPersonRef& p : b.PersonsData()) ids.Push(p ? p->ID() : "");
                buildings.Set(b.BuildingId(), ids);
            }
        answer.Set("buildings", buildings);
        return answer;
    });
    // `town_autofill on|off`: the tuning's switch, taken when the town is next set up.
    engine::playtest::RegisterCommand(*this, "town_autofill", [](const std::string& args) {
        auto* hub = GameManager::Instance();
        if (!hub || (args != "on" && args != "off")) return engine::playtest::Fail("town_autofill on|off");
        hub->TownManager().SetIsAutoFill(args == "on");
        return engine::Json::Object();
    });
}

}  // namespace game
