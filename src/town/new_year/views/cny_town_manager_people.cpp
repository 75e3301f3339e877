// The event town's people: the person bar, the add-person button, the
// balloons, the birth choice and the drag card, as on the main town's screen,
// with births paid in ingots, taps on lots and buildings opening the
// balloons, and the balloon's build button building at once.
#include <algorithm>

#include "engine/json.h"
#include "engine/log.h"
#include "engine/playtest.h"
#include "engine/ui/image.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/reward_collect.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/pay_flow.h"
#include "menu/shell/screen_host.h"
#include "sdk/haptics.h"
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
#include "town/views/people/town_person_dragger.h"
#include "town/views/town_view.h"

namespace game {

namespace {
// Without a GameManager these helpers do nothing, so handlers call them unchecked.
void Feedback() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
}
// Used where the handler plays a clip of its own: OnLotTapped and ShowBuildingBalloon add
// BalloonShow, and a button sound on top would double it.
void SilentFeedback() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedbackNoAudio();
}
void MediumHaptic() {
    if (auto* hub = GameManager::Instance()) hub->HapticManager().HapticMedium();
}
void Play(AudioClipType clip) { AudioManagerExtension::PlayWithGlobalFallback(nullptr, clip); }
// A missing hub counts as no ingots, so any birth with a positive cost shows as unaffordable.
int Ingots() {
    auto* hub = GameManager::Instance();
    return hub ? hub->InventoryManager().GetItemQuantity(GameItemType::Ingot) : 0;
}
/// The point over `world` in the balloon's parent, from its middle.
engine::Vec2 Anchor(TownBalloon& balloon, engine::Vec2 world) {
    // The result is an offset from the parent's centre, not from its local origin. With the rect's
    // centre at (500, 900), a point at local (620, 1000) gives (120, 100). A balloon without a
    // parent gets a default vector.
    engine::Node* parent = balloon.GetParent();
    if (!parent) return {};
    return parent->WorldToLocal(world) - parent->GetLocalRect().Center();
}
}  // namespace

// Only creates the nodes and helpers. InitializePeopleViews uses these pointers without null
// checks, so this has to run first.
void CNYTownManager::BuildPeopleViews() {
    // The bar along the bottom, the balloons above the lots, the choice over
    // everything, and a layer on top where cards fly.
    _personBar = &_menuGO.Add<TownPersonBar>("PersonBar", engine::BottomStrip(222, 270, 20));
    _addPersonButton = &_menuGO.Add<AddPersonButton>("AddPerson", engine::BottomRight({42, 252}, {260, 210}));
    _addPersonButton->SetCurrencySprite(RewardCollect::CurrencySprite(GameItemType::Ingot));
    _lotBalloon = &_menuGO.Add<TownBalloon>("LotBalloon");
    _buildingBalloon = &_menuGO.Add<TownBalloon>("BuildingBalloon");
    _birthChoiceView = &_menuGO.Add<TownBirthChoiceView>();
    _flyLayer = &_menuGO.Add<engine::Node>("PersonFlyLayer", engine::Fill());
    auto& shine =
        _flyLayer->Add<ui::Image>("BirthShine", engine::Sprite::Emoji("\U0001F31F"), engine::Center({420, 420}));
    // The shine lies on the layer over everything else, so it must not catch taps meant for the
    // views below.
    shine.SetRaycastTarget(false);
    _dummyDragPerson =
        &_flyLayer->Add<TownPerson>("DragPerson", engine::Center({TownPerson::Width, TownPerson::Height}));
    // One card serves every drag. It stays in the tree at alpha 0 between drags, and
    // OnDraggerStartDrag fills it from the picked card. It takes no clicks, since it travels under
    // the finger.
    _dummyDragPerson->SetCanvasGroupClickable(false);
    _dummyDragPerson->SetCanvasGroupAlpha(0);
    _townPersonDragger = &Add<TownPersonDragger>();
    // The animator and the returner take references to the layer, the shine, the drag card and the
    // bar, so they are made after those nodes.
    _birthAnimator = std::make_unique<TownBirthAnimator>(*_flyLayer, shine);
    _personReturner = std::make_unique<TownPersonReturner>(*_dummyDragPerson, *_flyLayer, *_personBar);
}

NotEnoughHammerPopup* CNYTownManager::RequestPlayPopup() { return _notEnoughPopup.Get(); }

// Connects the views to the handlers, then puts the balloons and the choice in their hidden
// starting state. The dragger gets the fly layer before its callbacks are set.
void CNYTownManager::InitializePeopleViews() {
    // Whichever path hides the balloon, the focus goes with it, so IsFocusLotOfTown then refuses
    // slot and drag events that arrive late.
    _lotBalloon->ShowStateChangedCallback.Connect(*this, [this](bool shown) {
        if (!shown) _focusLot = {};
    });
    _lotBalloon->ClearSlotClickedCallback.Connect(*this, [this](int slot) {
        Feedback();
        OnLotBalloonClearSlotClicked(slot);
    });
    // The build handler goes first because hiding reports a state change that clears _focusLot.
    // IsShow is asked again afterwards, since the handler may already have closed the balloon.
    _lotBalloon->ActionCallback.Connect(*this, [this] {
        Feedback();
        OnBuildFocusLot();
        if (_lotBalloon->IsShow()) _lotBalloon->AnimateHide();
    });
    _buildingBalloon->ShowStateChangedCallback.Connect(*this, [this](bool shown) {
        if (!shown) _focusBuilding = nullptr;
    });
    _addPersonButton->ClickedCallback.Connect(*this, [this] {
        Feedback();
        OnAddPersonButtonClicked();
    });
    _personBar->TabClickedCallback.Connect(*this, [](TownPersonBarTab&) { Feedback(); });
    // A tab that turns inactive is ignored, so only the newly active tab decides the filter. Cards
    // that do not match are deactivated, not removed: _personCards and _persons still hold
    // everyone in the bar.
    _personBar->TabActiveChangedCallback.Connect(*this, [this](TownPersonBarTab& tab, bool active) {
        if (!active) return;
        for (const engine::Ref<TownPerson>& p : _personCards)
            if (TownPerson* card = p.Get()) card->SetActive(tab.IsPersonValid(*card));
    });
    for (TownBirthChoiceItem* item : _birthChoiceView->Items())
        item->PickCallback.Connect(*this, [this](TownBirthChoiceItem& it, GameItemType type) {
            SilentFeedback();
            OnBirthChoicePicked(it, type);
        });
    _birthChoiceView->CloseCallback.Connect(*this, [] { Feedback(); });
    if (auto* hub = GameManager::Instance()) {
        _birthChoiceView->SetReshuffleCostText(hub->TownManager().ReshuffleCoinPrice);
        // Only the ingots pay for the event's births.
        hub->InventoryManager().ItemChangedCallback.Connect(*this, [this](const GameItem& item) {
            if (item.ItemType == GameItemType::Ingot) RefreshAddPersonButton();
        });
    }
    // Without a host _notEnoughPopup stays empty, and RequestPlayPopup returns null. Its callers
    // test for that.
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
    _lotBalloon->ImmediateHide();
    _buildingBalloon->ImmediateHide();
    _birthChoiceView->ImmediateHide();
    _birthAnimator->Initialize();
    _townPersonDragger->Initialize(*_flyLayer);
    // Undoes the scroll lock that OnDraggerStartDrag sets, once the dragger is idle again.
    _townPersonDragger->IdleCallback = [this] { _personBar->SetScrollRectEnabled(true); };
    // Decides which cards may be picked up: only those listed in _personCards. A person shown in a
    // balloon slot, or the drag card itself, is refused.
    _townPersonDragger->SelectPersonFunc = [this](TownPerson& person) {
        // A card still waiting for its flight to land is not in the player's hand yet.
        if (person.IsInFlight() || person.IsDestroying()) return false;
        return std::any_of(_personCards.begin(), _personCards.end(),
                           [&](const engine::Ref<TownPerson>& p) { return p.Get() == &person; });
    };
    _townPersonDragger->StartDragCallback = [this](TownPerson& p, engine::Vec2 at) { OnDraggerStartDrag(p, at); };
    // Only the drag card follows the finger; the picked card keeps its place in the bar.
    _townPersonDragger->DragCallback = [this](engine::Vec2 at) { _dummyDragPerson->SetPosition(at); };
    _townPersonDragger->EnterSlotCallback = [this](TownPersonSlot& s) { OnDraggerEnterSlot(s); };
    _townPersonDragger->ExitSlotCallback = [this](TownPersonSlot& s) { OnDraggerExitSlot(s); };
    _townPersonDragger->EndDragCallback = [this](TownPerson* p, TownPersonSlot* s) { OnDraggerEndDrag(p, s); };
    RegisterPeopleCommands();
}

// Rebuilds the bar from _persons, which stays as it is. The old cards go first, so calling this
// again leaves no duplicates, and the new cards follow the order of the records.
void CNYTownManager::InitializePersonCards() {
    for (const engine::Ref<TownPerson>& p : _personCards)
        if (TownPerson* card = p.Get()) card->DestroyPerson();
    _personCards.clear();
    for (const TownPersonRef& record : _persons) {
        TownPerson& card = CreatePersonCard(_personBar->PersonParent(), *record, "PersonCard");
        _personBar->AddPerson(card);
        _personCards.emplace_back(card);
    }
    RenamePersonCards();
}

void CNYTownManager::UpdatePeopleViews() {
    // The button is null until BuildPeopleViews has run, and there may be no town yet; both cases
    // leave the views alone.
    if (!_addPersonButton || !_town) return;
    const Town& t = _town->GetTown();
    // A completed town and a placeholder take no new people, so both the button and the bar are
    // switched off for them.
    const bool active = !t.IsCompleted() && !t.IsPlaceholder();
    _addPersonButton->SetActive(active);
    _personBar->SetBarActive(active);
    _personBar->DisableFilter();
    RefreshAddPersonButton();
}

// Runs after a birth, on each ingot change and on a view update, so cost and pulse stay in step
// with the inventory. At a cost of 30, 30 ingots start the pulse and 29 stop it.
void CNYTownManager::RefreshAddPersonButton() {
    if (!_addPersonButton) return;
    const int cost = GetBirthCost();
    _addPersonButton->SetCostText(cost);
    if (Ingots() >= cost)
        _addPersonButton->StartScaleTween();
    else
        _addPersonButton->StopScaleTween();
}

void CNYTownManager::RenamePersonCards() {
    // The cards are found by their place in the bar: "PersonCard_<n>".
    int n = 0;
    // Cards on their way out are skipped, so the numbers stay without gaps. With cards 0, 1 and 2,
    // destroying 1 turns the old 2 into PersonCard_1. New cards are created as plain "PersonCard",
    // so every change to the list has to end here.
    for (const engine::Ref<TownPerson>& p : _personCards)
        if (TownPerson* card = p.Get(); card && !card->IsDestroying())
            card->SetName("PersonCard_" + std::to_string(n++));
}

void CNYTownManager::HideAllBalloons() {
    if (_lotBalloon && _lotBalloon->IsShow()) _lotBalloon->AnimateHide();
    if (_buildingBalloon && _buildingBalloon->IsShow()) _buildingBalloon->AnimateHide();
}

// A live reference is not enough: the lot must also stand among the current town's lots, which
// rules out a view left over from another town. The slot and drag handlers ask this before they
// write to a building.
bool CNYTownManager::IsFocusLotOfTown() const {
    TownLotView* lot = _focusLot.Get();
    if (!lot || !_town) return false;
    const auto& lots = _town->Lots();
    return std::find(lots.begin(), lots.end(), lot) != lots.end();
}

// ---- births -----------------------------------------------------------------------

void CNYTownManager::OnAddPersonButtonClicked() {
    // A completed town ignores the tap altogether; otherwise the player gets either the choice or
    // the popup about missing ingots.
    if (!_town || _town->GetTown().IsCompleted()) return;
    if (CanAddPerson()) {
        ShowBirthChoiceView();
        return;
    }
    if (NotEnoughHammerPopup* popup = RequestPlayPopup()) popup->AnimateShow();
}

// Candidates are kept in _townPersonChoices until a birth clears them, so closing and reopening
// the view shows the same ones. New ones are drawn only when fewer than three are held.
void CNYTownManager::ShowBirthChoiceView() {
    if (!_town) return;
    Town& town = _town->GetTown();
    if (_townPersonChoices.size() < 3) {
        // The people waiting in the bar are handed over by value together with the town's needs,
        // so the draw can take account of needs they already cover.
        std::vector<TownPersonData> bar;
        for (const TownPersonRef& p : _persons) bar.push_back(*p);
        // With build steps in use, only the needs up to the current step count; otherwise the
        // whole town's do.
        const int limit = _isBuildUseStep ? town.GetCurrentBuildStep() : Town::NoStepLimit;
        std::vector<BuildingPersonReq> reqs = town_people::GetUnfulfilledReqs(town.GetPersonReqs(limit), bar);
        // The factory is never given an empty list: when nothing is left to fulfil, one entry
        // without a requirement takes its place.
        if (reqs.empty()) reqs.push_back(BuildingPersonReq::CreateNoReq());
        _townPersonChoices = _personFactory->CreateChoicesData(reqs, town.GetOccPersonReqs(limit));
        // Fewer than three come back only when no portrait fits at all: nothing to offer.
        if (_townPersonChoices.size() < 3) {
            engine::log::Error("Event town births: fewer than three candidates could be drawn");
            _townPersonChoices.clear();
            return;
        }
    }
    _birthChoiceView->SetupView(_townPersonChoices);
    auto* hub = GameManager::Instance();
    // Without a hub the buttons are set from a default option. A pick would not go through then
    // either, as OnBirthChoicePicked returns without one.
    const CoinRVPayOption option = hub ? hub->TownManager().PersonPayOption : CoinRVPayOption();
    _birthChoiceView->Items().front()->UpdatePayButtons(option);
    _birthChoiceView->AnimateShow(true, false);
}

void CNYTownManager::OnBirthChoicePicked(TownBirthChoiceItem& item, GameItemType costType) {
    auto* hub = GameManager::Instance();
    // Picks that arrive when the view is no longer shown start no payment.
    if (!hub || !_town || !_birthChoiceView->IsShown()) return;
    const CoinRVPayOption& option = hub->TownManager().PersonPayOption;
    // Coin pays by coins, Ads by advert, and every other type is a free pick. The cost below
    // follows the same split: the option's coin price, one advert, or an empty item of type None.
    const PaySide side = costType == GameItemType::Coin  ? PaySide::Coins
                         : costType == GameItemType::Ads ? PaySide::Advert
                                                         : PaySide::Free;
    const GameItem cost = side == PaySide::Coins    ? GameItem(GameItemType::Coin, option.CoinCost())
                          : side == PaySide::Advert ? GameItem(GameItemType::Ads, 1)
                                                    : GameItem(GameItemType::None, 0);
    // Copied, because the payment may finish after the choice item has been given another person.
    // The callback must still know who was picked.
    const TownPersonData record = item.PersonData;
    AddiData payload = AddiData::Object();
    FillAddiMissionData(payload, {});
    hub->Pay(
        PayRequest::Of(option, side, "pick_town_person", payload),
        [self = engine::Ref<CNYTownManager>(*this), record, cost] {
            // The grant outlives the screen: a late advert pays a birth only
            // for a candidate still offered, with the ingots still there.
            CNYTownManager* me = self.Get();
            if (!me || !me->_town) return;
            const auto& offered = me->_townPersonChoices;
            // Candidates are matched by ID. The list is empty after a birth, so a second payment
            // for the same set ends up in the branch that drops it.
            const bool stillOffered = std::any_of(offered.begin(), offered.end(),
                                                  [&](const TownPersonData& c) { return c.ID() == record.ID(); });
            if (!stillOffered || !me->CanAddPerson()) {
                engine::log::Warning("Event town births: a payment arrived for a choice no longer offered: dropped");
                return;
            }
            // Coins are added to the town's total only after the offer has been confirmed, so a
            // dropped payment does not count there. The ingots are taken in DoPickBirthChoice.
            if (cost.ItemType == GameItemType::Coin) me->_town->GetTown().AddCoinSpent(cost.IntValue);
            me->DoPickBirthChoice(record, cost);
        },
        *this, [](PayOutcome) {});
}

// Expects a town, and a caller that has already checked CanAddPerson and that the candidate is
// still offered; nothing is checked again here. Data, inventory and save are settled first and the
// animation follows, so a birth does not depend on its flight finishing.
void CNYTownManager::DoPickBirthChoice(const TownPersonData& record, const GameItem& pickCost) {
    auto* hub = GameManager::Instance();
    Town& town = _town->GetTown();
    // Read once, before the birth is counted, so the charge, the noted price and the analytics all
    // carry the same number.
    const int cost = GetBirthCost();
    town.AddBirthCount(1);
    TownPerson* candidate = nullptr;
    // Finds the card shown in the choice view so the flight can start there. If none has this ID,
    // the new card in the bar serves as the start.
    for (TownBirthChoiceItem* item : _birthChoiceView->Items())
        if (item->PersonData.ID() == record.ID()) candidate = &item->Person();
    AddPersonCard(record);
    // AddPersonCard appends, so the new card is the last one.
    TownPerson& card = *_personCards.back().Get();
    UpdateTownLotNotif();
    // Two lists that differ on adverts: analytics gets everything given, the noted price only
    // ingots and coins. A birth for 20 ingots and an advert gives {20 ingots, 1 advert} here and
    // {20 ingots} in the price.
    std::vector<GameItem> spent{GameItem(GameItemType::Ingot, cost)};
    if (pickCost.ItemType != GameItemType::None) spent.push_back(pickCost);
    if (hub) {
        // Only the ingots are deducted here; the coins or the advert went through hub->Pay before.
        hub->InventoryManager().AddItem(GameItemType::Ingot, -static_cast<int64_t>(cost));
        std::vector<GameItem> price{GameItem(GameItemType::Ingot, cost)};
        if (pickCost.ItemType == GameItemType::Coin) price.push_back(pickCost);
        town_prices::Note(Record(), std::move(price));
    }
    // Cleared before the save, so the next opening draws a new set and a late payment finds no
    // candidate to match.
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
    // Held as references that can turn empty, since either card may be destroyed while the
    // sequence runs.
    engine::Ref<TownPerson> fly, target(card);
    if (flying) fly = engine::Ref<TownPerson>(*flying);
    // The flight comes first, then the bar scrolls to its end within 0.25 seconds, and last the
    // flying card is swapped for the real one. Clearing the in-flight mark is what lets
    // SelectPersonFunc accept the card for a drag.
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

// Appends to the records and the cards together, so both lists keep the same order and the new
// card is at the back, where callers look for it. Saving is left to the caller.
void CNYTownManager::AddPersonCard(const TownPersonData& record) {
    _persons.push_back(std::make_shared<TownPersonData>(record));
    TownPerson& card = CreatePersonCard(_personBar->PersonParent(), record, "PersonCard");
    _personBar->AddPerson(card);
    _personCards.emplace_back(card);
    RenamePersonCards();
}

// Pass a copy, not a reference into _persons: the record's ID is read again after the matching
// entry has been erased.
void CNYTownManager::RemovePerson(const TownPersonData& record) {
    std::erase_if(_persons, [&](const TownPersonRef& p) { return !p || p->ID() == record.ID(); });
    for (const engine::Ref<TownPerson>& p : _personCards)
        if (TownPerson* card = p.Get(); card && card->ID() == record.ID()) card->DestroyPerson();
    // A card told to destroy itself may still resolve through its reference, so IsDestroying is
    // tested as well.
    std::erase_if(_personCards, [](const engine::Ref<TownPerson>& p) { return !p.Get() || p.Get()->IsDestroying(); });
    RenamePersonCards();
    UpdateTownLotNotif();
}

// ---- taps -------------------------------------------------------------------------

void CNYTownManager::OnLotTapped(TownLotView& lot) {
    // One balloon at a time: opening either kind closes the other.
    if (_buildingBalloon->IsShow()) _buildingBalloon->AnimateHide();
    // A second tap on the same lot closes the balloon. A tap on another lot falls through and
    // moves the open balloon there.
    if (_lotBalloon->IsShow() && _focusLot.Get() == &lot) {
        _lotBalloon->AnimateHide();
        return;
    }
    _focusLot = engine::Ref<TownLotView>(lot);
    _focusBuilding = nullptr;
    Building& building = lot.GetBuilding();
    // Has to come before PersonsData is read below, as that list is set up on first use.
    building.LazyInitializePersonsData();
    const engine::Vec2 anchor = Anchor(*_lotBalloon, lot.DescRefTransform().GetWorldPosition());
    // Persons placed earlier stay: only one dropped while the balloon is open can be taken back.
    _lotBalloon->SetAsLotView(anchor.x, anchor.y, building.PersonReqs(), building.PersonsData(), false,
                              building.IsAllPersonFilled());
    _lotBalloon->AnimateShow();
    Play(AudioClipType::BalloonShow);
    SilentFeedback();
}

void CNYTownManager::ShowBuildingBalloon(Building& building) {
    BuildingView* view = _town ? _town->GetBuildingView(building) : nullptr;
    // A building without a view in this town has nothing to anchor to, so the tap changes nothing,
    // not even an open lot balloon.
    if (!view) return;
    if (_lotBalloon->IsShow()) _lotBalloon->AnimateHide();
    if (_buildingBalloon->IsShow() && _focusBuilding == &building) {
        _buildingBalloon->AnimateHide();
        return;
    }
    _focusBuilding = &building;
    // The anchor is half the view's height up from its local origin: 100 units for a view 200
    // high.
    const engine::Vec2 anchor = Anchor(*_buildingBalloon, view->LocalToWorld({0, view->GetSize().y * 0.5f}));
    _buildingBalloon->SetAsBuildingView(anchor.x, anchor.y, building.PersonsData());
    _buildingBalloon->AnimateShow();
    Play(AudioClipType::BalloonShow);
    SilentFeedback();
}

void CNYTownManager::OnLotBalloonClearSlotClicked(int slot) {
    if (!IsFocusLotOfTown()) return;
    Building& building = _focusLot->GetBuilding();
    // People in a finished building stay there, and an empty slot has no one to give back.
    if (building.IsBuilt() || building.IsPersonEmpty(slot)) return;
    // Copied before the slot is overwritten with an empty person, as the new bar card is built
    // from it.
    const TownPersonData record = *building.PersonsData()[static_cast<size_t>(slot)];
    building.SetPersonData(slot, TownPersonData::NewEmpty());
    _lotBalloon->ClearSlotView(slot);
    AddPersonCard(record);
    // The flight goes from the slot to the card just added, which is the last in the list.
    _personReturner->AnimateSlotPersonReturn(*_lotBalloon->Persons()[static_cast<size_t>(slot)],
                                             *_personCards.back().Get());
    // With a slot empty again, the build button locks until every place is filled.
    _lotBalloon->SetButtonInteractable(building.IsAllPersonFilled());
    UpdateTownLotNotif();
    SaveTown();
}

// ---- dragging ---------------------------------------------------------------------

void CNYTownManager::OnDraggerStartDrag(TownPerson& person, engine::Vec2 position) {
    Feedback();
    // The drag card also plays the return flight, so a return still running is finished before the
    // card is reused for this drag.
    _personReturner->CompleteDragReturn();
    _personBar->SetScrollRectEnabled(false);
    _dummyDragPerson->SetPosition(position);
    _dummyDragPerson->SetCanvasGroupAlpha(1);
    _dummyDragPerson->SetFromData(person.ToData());
    _dummyDragPerson->SetAsLastSibling();
    // Hidden by alpha only. The card keeps its place in the bar, which is where a failed drag
    // returns it.
    person.SetCanvasGroupAlpha(0);
}

void CNYTownManager::OnDraggerEnterSlot(TownPersonSlot& slot) {
    const int index = _lotBalloon->GetSlotIndex(slot);
    // A negative index means the slot is not one of the lot balloon's.
    if (index < 0 || !IsFocusLotOfTown()) return;
    const TownPersonData record = _dummyDragPerson->ToData();
    // Held for the preview only: nothing saves until the drop.
    _focusLot->GetBuilding().SetPersonData(index, std::make_shared<TownPersonData>(record));
    _lotBalloon->UpdateSlotDragView(index, record);
    // The slot now shows the person, so the drag card would be a second copy. Whether the person
    // fits is not tested until the drop.
    _dummyDragPerson->SetCanvasGroupAlpha(0);
}

// Takes back what OnDraggerEnterSlot previewed: the building's slot is emptied and the drag card
// becomes visible again.
void CNYTownManager::OnDraggerExitSlot(TownPersonSlot& slot) {
    const int index = _lotBalloon->GetSlotIndex(slot);
    if (index < 0 || !IsFocusLotOfTown()) return;
    _focusLot->GetBuilding().SetPersonData(index, TownPersonData::NewEmpty());
    _lotBalloon->ClearSlotView(index);
    _dummyDragPerson->SetCanvasGroupAlpha(1);
}

// Ends in one of four ways: nothing was held, the card was dropped off the slots and flies back,
// it fits and moves into the building, or it does not fit and flies back after a shake.
void CNYTownManager::OnDraggerEndDrag(TownPerson* person, TownPersonSlot* slot) {
    if (!person) {
        _dummyDragPerson->SetCanvasGroupAlpha(0);
        return;
    }
    const int index = slot ? _lotBalloon->GetSlotIndex(*slot) : -1;
    if (index < 0 || !IsFocusLotOfTown()) {
        _personReturner->AnimateDragPersonReturn(*person);
        return;
    }
    Building& building = _focusLot->GetBuilding();
    // The slot's index also picks the requirement, so slots and requirements must run in the same
    // order.
    const BuildingPersonReq& req = building.PersonReqs()[static_cast<size_t>(index)];
    if (person->IsReqValid(req)) {
        // Copied first, because RemovePerson destroys this very card; person is not touched after
        // that call.
        const TownPersonData record = person->ToData();
        // Written again at the drop, so the result does not rest on the preview having run.
        building.SetPersonData(index, std::make_shared<TownPersonData>(record));
        _lotBalloon->UpdateSlotPutView(index, record, true);
        _lotBalloon->SetButtonInteractable(building.IsAllPersonFilled());
        _dummyDragPerson->SetCanvasGroupAlpha(0);
        RemovePerson(record);
        Play(AudioClipType::Correct);
        // Saved only when the slot is filled and the bar entry is gone, so the save does not hold
        // the person in both places.
        SaveTown();
    } else {
        // The preview had hidden the drag card, which must be visible again for the flight back.
        _dummyDragPerson->SetCanvasGroupAlpha(1);
        building.SetPersonData(index, TownPersonData::NewEmpty());
        _lotBalloon->ClearSlotView(index);
        slot->AnimateLabelShake();
        Play(AudioClipType::Wrong);
        _personReturner->AnimateDragPersonReturn(*person);
    }
    // Reached for a drop on a slot, right or wrong; the early returns above give no haptic.
    MediumHaptic();
}

// ---- playtest ---------------------------------------------------------------------

void CNYTownManager::RegisterPeopleCommands() {
    // `cny_people`: the bar, the candidates, the balloon and the birth choice.
    engine::playtest::RegisterCommand(*this, "cny_people", [this](const std::string&) {
        auto answer = engine::Json::Object();
        auto person = [](const TownPersonData& d) {
            auto j = engine::Json::Object();
            j.Set("id", d.ID());
            j.Set("gender", std::string(board::GenderName(d.Gender)));
            j.Set("occupation", std::string(board::OccupationName(d.Occupation)));
            return j;
        };
        auto bar = engine::Json::Array();
        // Lists the records, not the cards, so a filter tab or a flight in progress does not
        // change the answer.
        for (const TownPersonRef& p : _persons) bar.Push(person(*p));
        answer.Set("bar", bar);
        auto choices = engine::Json::Array();
        for (const TownPersonData& d : _townPersonChoices) choices.Push(person(d));
        answer.Set("choices", choices);
        answer.Set("choice_shown", _birthChoiceView->IsShown());
        answer.Set("add_person", _addPersonButton->IsActiveInTree());
        answer.Set("add_person_cost", _addPersonButton->CostText());
        answer.Set("not_enough", _notEnoughPopup.Get() && _notEnoughPopup->IsShow());
        // Empty when the balloon is hidden or its lot is gone, so a script can tell an open
        // balloon by a non-empty ID.
        answer.Set("balloon", _lotBalloon->IsShow() && FocusLot() ? FocusLot()->GetBuilding().BuildingId() : "");
        answer.Set("building_balloon",
                   _buildingBalloon->IsShow() && _focusBuilding ? _focusBuilding->BuildingId() : "");
        answer.Set("buildable", _lotBalloon->IsButtonInteractable());
        return answer;
    });
}

}  // namespace game
