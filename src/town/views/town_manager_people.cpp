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

namespace {
void Feedback() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
}
}  // namespace

void TownManager::BuildPeopleViews() {
    // Over the town, under the town's own buttons' dialogs: the bar along the
    // bottom, the balloons above the lots, the choice over everything, and a
    // layer on top where cards fly.
    _personBar = &_menuGO.Add<TownPersonBar>("PersonBar", engine::BottomStrip(222, 270, 20));
    // The add-person button stands at the bar's right end (alone, with auto-fill).
    _addPersonButton = &_menuGO.Add<AddPersonButton>("AddPerson", engine::BottomRight({42, 252}, {260, 210}));
    _lotBalloon = &_menuGO.Add<TownBalloon>("LotBalloon");
    _buildingBalloon = &_menuGO.Add<TownBalloon>("BuildingBalloon");
    _birthChoiceView = &_menuGO.Add<TownBirthChoiceView>();
    _flyLayer = &_menuGO.Add<engine::Node>("PersonFlyLayer", engine::Fill());
    auto& shine =
        _flyLayer->Add<ui::Image>("BirthShine", engine::Sprite::Emoji("\U0001F31F"), engine::Center({420, 420}));
    shine.SetRaycastTarget(false);
    _dummyDragPerson =
        &_flyLayer->Add<TownPerson>("DragPerson", engine::Center({TownPerson::Width, TownPerson::Height}));
    _dummyDragPerson->SetCanvasGroupClickable(false);
    _dummyDragPerson->SetCanvasGroupAlpha(0);
    _townPersonDragger = &Add<TownPersonDragger>();
    _birthAnimator = std::make_unique<TownBirthAnimator>(*_flyLayer, shine);
    _personReturner = std::make_unique<TownPersonReturner>(*_dummyDragPerson, *_flyLayer, *_personBar);
}

void TownManager::InitializePeopleViews() {
    _lotBalloon->ShowStateChangedCallback.Connect(*this, [this](bool shown) {
        if (!shown) _focusLot = {};
    });
    _lotBalloon->ClearSlotClickedCallback.Connect(*this, [this](int slot) {
        Feedback();
        OnLotBalloonClearSlotClicked(slot);
    });
    _buildingBalloon->ShowStateChangedCallback.Connect(*this, [this](bool shown) {
        if (!shown) _focusBuilding = nullptr;
    });
    _addPersonButton->ClickedCallback.Connect(*this, [this] {
        Feedback();
        OnAddPersonButtonClicked();
    });
    _personBar->TabClickedCallback.Connect(*this, [](TownPersonBarTab&) { Feedback(); });
    _personBar->TabActiveChangedCallback.Connect(
        *this, [this](TownPersonBarTab& tab, bool active) { FilterPersons(tab, active); });
    for (TownBirthChoiceItem* item : _birthChoiceView->Items())
        item->PickCallback.Connect(*this, [this](TownBirthChoiceItem& it, GameItemType type) {
            if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedbackNoAudio();
            OnBirthChoicePicked(it, type);
        });
    _birthChoiceView->CloseCallback.Connect(*this, [] { Feedback(); });
    _birthChoiceView->ReshuffleCallback.Connect(*this, [this] {
        Feedback();
        HandleReshuffleBirthChoice();
    });
    if (auto* hub = GameManager::Instance()) {
        _birthChoiceView->SetReshuffleCostText(hub->TownManager().ReshuffleCoinPrice);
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
    _lotBalloon->ImmediateHide();
    _buildingBalloon->ImmediateHide();
    _birthChoiceView->ImmediateHide();
    _birthAnimator->Initialize();
    _townPersonDragger->Initialize(*_flyLayer);
    _townPersonDragger->IdleCallback = [this] { OnTownPersonDraggerIdle(); };
    _townPersonDragger->SelectPersonFunc = [this](TownPerson& p) { return OnTownPersonDraggerSelectPerson(p); };
    _townPersonDragger->StartDragCallback = [this](TownPerson& p, engine::Vec2 at) {
        OnTownPersonDraggerStartDrag(p, at);
    };
    _townPersonDragger->DragCallback = [this](engine::Vec2 at) { OnTownPersonDraggerDrag(at); };
    _townPersonDragger->EnterSlotCallback = [this](TownPersonSlot& s) { OnTownPersonDraggerEnterSlot(s); };
    _townPersonDragger->ExitSlotCallback = [this](TownPersonSlot& s) { OnTownPersonDraggerExitSlot(s); };
    _townPersonDragger->EndDragCallback = [this](TownPerson* p, TownPersonSlot* s) {
        OnTownPersonDraggerEndDrag(p, s);
    };
    RegisterPeopleCommands();
}

void TownManager::InitializePersons() {
    for (const engine::Ref<TownPerson>& p : _persons)
        if (TownPerson* card = p.Get()) card->DestroyPerson();
    _persons.clear();
    for (const TownPersonRef& saved : Record().PersonsData) {
        if (!saved || saved->IsEmpty()) continue;
        TownPersonData record = *saved;
        _personFactory->CompleteData(record);
        TownPerson& card = _personFactory->CreatePerson(record, _personBar->PersonParent());
        _personBar->AddPerson(card);
        _persons.emplace_back(card);
    }
    RenamePersonCards();
}

std::vector<TownPerson*> TownManager::Persons() const {
    std::vector<TownPerson*> out;
    for (const engine::Ref<TownPerson>& p : _persons)
        if (TownPerson* card = p.Get(); card && !card->IsDestroying()) out.push_back(card);
    return out;
}

std::vector<TownPersonData> TownManager::PersonRecords() const {
    std::vector<TownPersonData> out;
    for (TownPerson* card : Persons()) out.push_back(card->ToData());
    return out;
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

void TownManager::RenamePersonCards() {
    // The cards are found by their place in the bar: "PersonCard_<n>".
    int n = 0;
    for (TownPerson* card : Persons()) card->SetName("PersonCard_" + std::to_string(n++));
}

void TownManager::ClosePeopleChoices() {
    if (_birthChoiceView && _birthChoiceView->IsShown()) _birthChoiceView->ImmediateHide();
    HideAllBalloons();
}

void TownManager::HideAllBalloons() {
    if (_lotBalloon && _lotBalloon->IsShow()) _lotBalloon->AnimateHide();
    if (_buildingBalloon && _buildingBalloon->IsShow()) _buildingBalloon->AnimateHide();
}

bool TownManager::CanClearSlots() const {
    // Auto-fill keeps everyone where it put them, and the guide keeps its
    // building's people: their clear X would do nothing, so it is not shown.
    return !IsAutoFill && _tutorialManager->CanClearLotBalloonSlot();
}

engine::Tween TownManager::AnimateShowLotBalloon(TownLotView& lot, bool) {
    _focusLot = engine::Ref<TownLotView>(lot);
    _focusBuilding = nullptr;
    Building& building = lot.GetBuilding();
    building.LazyInitializePersonsData();
    const engine::Vec2 anchor = ViewportTransformer().GetViewportPos(lot.DescRefTransform().GetWorldPosition());
    _lotBalloon->SetAsLotView(anchor.x, anchor.y, building.PersonReqs(), building.PersonsData(), CanClearSlots(),
                              building.IsAllPersonFilled());
    return _lotBalloon->AnimateShow();
}

void TownManager::RegisterPeopleCommands() {
    // `town_people`: the bar, the cached candidates, the balloon and the birth choice.
    engine::playtest::RegisterCommand(*this, "town_people", [this](const std::string&) {
        auto answer = engine::Json::Object();
        auto person = [](const TownPersonData& d) {
            auto j = engine::Json::Object();
            j.Set("id", d.ID());
            j.Set("portrait", d.PortraitName());
            j.Set("name", d.PersonName());
            j.Set("gender", std::string(board::GenderName(d.Gender)));
            j.Set("occupation", std::string(board::OccupationName(d.Occupation)));
            return j;
        };
        auto bar = engine::Json::Array();
        for (const TownPersonData& d : PersonRecords()) bar.Push(person(d));
        answer.Set("bar", bar);
        auto choices = engine::Json::Array();
        for (const TownPersonData& d : _townPersonChoices) choices.Push(person(d));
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
