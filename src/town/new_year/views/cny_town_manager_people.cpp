// The event town's people on the town contents' shared views: births paid
// in ingots, taps on lots and buildings opening the balloons, and the
// balloon's build button building at once.
#include <algorithm>

#include "engine/json.h"
#include "engine/log.h"
#include "engine/playtest.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/reward_collect.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/pay_flow.h"
#include "menu/shell/screen_host.h"
#include "services/analytics/analytic_manager.h"
#include "services/balancy_manager.h"
#include "town/new_year/cny_town_personal_data.h"
#include "town/new_year/views/cny_event_widgets.h"
#include "town/new_year/views/cny_town_manager.h"
#include "town/objects/town.h"
#include "town/persons/town_person_factory.h"
#include "town/rules/game_town_manager.h"
#include "town/rules/town_people_rules.h"
#include "town/rules/town_prices.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/people/town_person.h"
#include "town/views/people/town_person_bar.h"
#include "town/views/town_view.h"

namespace game {

namespace {
void Play(AudioClipType clip) { AudioManagerExtension::PlayWithGlobalFallback(nullptr, clip); }
int Ingots() {
    auto* hub = GameManager::Instance();
    return hub ? hub->InventoryManager().GetItemQuantity(GameItemType::Ingot) : 0;
}
}  // namespace

void CNYTownManager::BuildPeopleViews() {
    BuildPeopleViewsOn(_menuGO);
    _addPersonButton->SetCurrencySprite(RewardCollect::CurrencySprite(GameItemType::Ingot));
}

NotEnoughHammerPopup* CNYTownManager::RequestPlayPopup() { return _notEnoughPopup.Get(); }

void CNYTownManager::InitializePeopleViews() {
    LinkPeopleViews();
    _lotBalloon->ActionCallback.Connect(*this, [this] {
        Feedback();
        OnBuildFocusLot();
        if (_lotBalloon->IsShow()) _lotBalloon->AnimateHide();
    });
    if (auto* hub = GameManager::Instance()) {
        // Only the ingots pay for the event's births.
        hub->InventoryManager().ItemChangedCallback.Connect(*this, [this](const GameItem& item) {
            if (item.ItemType == GameItemType::Ingot) RefreshAddPersonButton();
        });
    }
    if (ScreenHost* host = Host.Get()) {
        // Its own dialog: the main town's speaks of hammers and plays on its
        // own signal. The host gives its buttons their feedback.
        auto& popup = host->Get<NotEnoughIngotPopup>();
        popup.ButtonClickedCallback.Connect(*this, [this] {
            if (NotEnoughHammerPopup* p = RequestPlayPopup()) p->AnimateHide();
            RequestPlayMainCallback.Emit();
        });
        _notEnoughPopup = engine::Ref<NotEnoughHammerPopup>(popup);
    }
    RegisterPeopleCommands();
}

void CNYTownManager::InitializePersonCards() {
    ClearPersonCards();
    for (const TownPersonRef& record : _persons) TownContentBase::AddPersonCard(*record);
}

void CNYTownManager::UpdatePeopleViews() {
    if (!_addPersonButton || !_town) return;
    const Town& t = _town->GetTown();
    const bool active = !t.IsCompleted() && !t.IsPlaceholder();
    _addPersonButton->SetActive(active);
    _personBar->SetBarActive(active);
    _personBar->DisableFilter();
    RefreshAddPersonButton();
}

void CNYTownManager::RefreshAddPersonButton() {
    if (!_addPersonButton) return;
    ShowBirthCost(GetBirthCost(), Ingots());
}

// ---- births -----------------------------------------------------------------------

void CNYTownManager::OnAddPersonButtonClicked() {
    if (!_town || _town->GetTown().IsCompleted()) return;
    if (CanAddPerson()) {
        ShowBirthChoiceView();
        return;
    }
    if (NotEnoughHammerPopup* popup = RequestPlayPopup()) popup->AnimateShow();
}

void CNYTownManager::ShowBirthChoiceView() {
    if (!_town) return;
    Town& town = _town->GetTown();
    OpenBirthChoice(
        [&] {
            std::vector<TownPersonData> bar;
            for (const TownPersonRef& p : _persons) bar.push_back(*p);
            const int limit = _isBuildUseStep ? town.GetCurrentBuildStep() : Town::NoStepLimit;
            std::vector<BuildingPersonReq> reqs = town_people::GetUnfulfilledReqs(town.GetPersonReqs(limit), bar);
            if (reqs.empty()) reqs.push_back(BuildingPersonReq::CreateNoReq());
            return _personFactory->CreateChoicesData(reqs, town.GetOccPersonReqs(limit));
        },
        "Event town births");
}

void CNYTownManager::OnBirthChoicePicked(TownBirthChoiceItem& item, GameItemType costType) {
    auto* hub = GameManager::Instance();
    if (!hub || !_town || !_birthChoiceView->IsShown()) return;
    const CoinRVPayOption& option = hub->TownManager().PersonPayOption;
    const BirthPick pick = BirthPickOf(option, costType);
    const GameItem cost = pick.cost;
    const TownPersonData record = item.PersonData;
    AddiData payload = AddiData::Object();
    FillAddiMissionData(payload, {});
    hub->Pay(
        PayRequest::Of(option, pick.side, "pick_town_person", payload),
        [self = engine::Ref<CNYTownManager>(*this), record, cost] {
            // The grant outlives the screen: a late advert pays a birth only
            // for a candidate still offered, with the ingots still there.
            CNYTownManager* me = self.Get();
            if (!me || !me->_town) return;
            if (!me->IsBirthChoiceOffered(record) || !me->CanAddPerson()) {
                engine::log::Warning("Event town births: a payment arrived for a choice no longer offered: dropped");
                return;
            }
            if (cost.ItemType == GameItemType::Coin) me->_town->GetTown().AddCoinSpent(cost.IntValue);
            me->DoPickBirthChoice(record, cost);
        },
        *this, [](PayOutcome) {});
}

void CNYTownManager::DoPickBirthChoice(const TownPersonData& record, const GameItem& pickCost) {
    auto* hub = GameManager::Instance();
    Town& town = _town->GetTown();
    const int cost = GetBirthCost();
    town.AddBirthCount(1);
    TownPerson* candidate = BirthChoiceCard(record);
    TownPerson& card = AddPersonCard(record);
    UpdateTownLotNotif();
    std::vector<GameItem> spent{GameItem(GameItemType::Ingot, cost)};
    if (pickCost.ItemType != GameItemType::None) spent.push_back(pickCost);
    if (hub) {
        hub->InventoryManager().AddItem(GameItemType::Ingot, -static_cast<int64_t>(cost));
        std::vector<GameItem> price{GameItem(GameItemType::Ingot, cost)};
        if (pickCost.ItemType == GameItemType::Coin) price.push_back(pickCost);
        town_prices::Note(Record(), std::move(price));
    }
    _townPersonChoices.clear();
    SaveTown();
    if (hub) {
        AddiData extra = AddiData::Object();
        FillAddiMissionData(extra, {});
        FillAddiEconomyData(extra);
        hub->GetAnalyticManager().AddTownPerson(town.TownId(), GetTownAnalyticNumber(), town.BirthCount(), spent,
                                                extra);
        if (pickCost.ItemType == GameItemType::Ads) hub->GetBalancyManager().IncrementTownPersonRV();
    }
    auto [tween, flying] =
        _birthAnimator->AnimateBirth(candidate ? *candidate : card, card, pickCost.ItemType != GameItemType::None);
    engine::Ref<TownPerson> fly, target(card);
    if (flying) fly = engine::Ref<TownPerson>(*flying);
    auto seq = engine::Sequence(*this);
    seq.Append(tween);
    seq.Append(_personBar->AnimateScrollToEnd(0.25f));
    seq.AppendCallback([fly, target] {
        if (TownPerson* f = fly.Get()) f->DestroyPerson();
        if (TownPerson* t = target.Get()) {
            t->SetCanvasGroupAlpha(1);
            t->SetInFlight(false);
        }
    });
    _birthTween = seq;
    _birthChoiceView->AnimateHide();
    RefreshAddPersonButton();
}

TownPerson& CNYTownManager::AddPersonCard(const TownPersonData& record) {
    _persons.push_back(std::make_shared<TownPersonData>(record));
    return TownContentBase::AddPersonCard(record);
}

void CNYTownManager::RemovePerson(const TownPersonData& record) {
    // One record goes with the one card: the bar's records and cards stay alike.
    std::erase_if(_persons, [](const TownPersonRef& p) { return !p; });
    const auto it =
        std::find_if(_persons.begin(), _persons.end(), [&](const TownPersonRef& p) { return p->ID() == record.ID(); });
    if (it != _persons.end()) _persons.erase(it);
    TownContentBase::RemovePerson(record);
}

// ---- taps -------------------------------------------------------------------------

void CNYTownManager::OnLotTapped(TownLotView& lot) {
    if (_buildingBalloon->IsShow()) _buildingBalloon->AnimateHide();
    if (_lotBalloon->IsShow() && _focusLot.Get() == &lot) {
        _lotBalloon->AnimateHide();
        return;
    }
    // Persons placed earlier stay: only one dropped while the balloon is open can be taken back.
    ShowLotBalloon(lot, _lotBalloon->AnchorOver(lot.DescRefTransform().GetWorldPosition()), false);
    Play(AudioClipType::BalloonShow);
    SilentFeedback();
}

void CNYTownManager::ShowBuildingBalloon(Building& building) {
    BuildingView* view = _town ? _town->GetBuildingView(building) : nullptr;
    if (!view) return;
    if (_lotBalloon->IsShow()) _lotBalloon->AnimateHide();
    if (_buildingBalloon->IsShow() && _focusBuilding == &building) {
        _buildingBalloon->AnimateHide();
        return;
    }
    _focusBuilding = &building;
    _buildingBalloon->ShowOverBuilding(*view, building.PersonsData());
    Play(AudioClipType::BalloonShow);
    SilentFeedback();
}

void CNYTownManager::OnLotBalloonClearSlotClicked(int slot) {
    if (IsFocusLotOfBalloonTown()) ReturnSlotPersonToBar(slot);
}

// ---- playtest ---------------------------------------------------------------------

void CNYTownManager::RegisterPeopleCommands() {
    // `cny_people`: the bar, the candidates, the balloon and the birth choice.
    engine::playtest::RegisterCommand(*this, "cny_people", [this](const std::string&) {
        auto answer = engine::Json::Object();
        auto bar = engine::Json::Array();
        for (const TownPersonRef& p : _persons) bar.Push(PersonAnswer(*p));
        answer.Set("bar", bar);
        auto choices = engine::Json::Array();
        for (const TownPersonData& d : _townPersonChoices) choices.Push(PersonAnswer(d));
        answer.Set("choices", choices);
        answer.Set("choice_shown", _birthChoiceView->IsShown());
        answer.Set("add_person", _addPersonButton->IsActiveInTree());
        answer.Set("add_person_cost", _addPersonButton->CostText());
        answer.Set("not_enough", _notEnoughPopup.Get() && _notEnoughPopup->IsShow());
        answer.Set("balloon", _lotBalloon->IsShow() && FocusLot() ? FocusLot()->GetBuilding().BuildingId() : "");
        answer.Set("building_balloon",
                   _buildingBalloon->IsShow() && _focusBuilding ? _focusBuilding->BuildingId() : "");
        answer.Set("buildable", _lotBalloon->IsButtonInteractable());
        return answer;
    });
}

}  // namespace game
