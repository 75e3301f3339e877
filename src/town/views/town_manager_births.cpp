// The town content's births: the add-person button, the three candidates and
// their prices, the birth itself with its record, analytics and flight, and
// the hammer dialog.
#include <algorithm>

#include "engine/log.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/personal_data.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/pay_flow.h"
#include "menu/shell/screen_host.h"
#include "services/analytics/analytic_manager.h"
#include "services/balancy_manager.h"
#include "town/objects/town.h"
#include "town/persons/town_person_factory.h"
#include "town/rules/game_town_manager.h"
#include "town/rules/town_people_rules.h"
#include "town/tutorial/town_tutorial_manager.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/people/town_person.h"
#include "town/views/people/town_person_bar.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

namespace game {

namespace {
// Without a game manager this counts 0 hammers while `BirthCostOf` asks 1, so no birth can then be
// afforded.
int Hammers() {
    auto* hub = GameManager::Instance();
    return hub ? hub->InventoryManager().GetItemQuantity(GameItemType::Hammer) : 0;
}
// The button's price, the affordability check and the charge itself all come from here, so they
// cannot drift apart. It works on a snapshot made by `ToData`, which lives only for the call.
int BirthCostOf(const TownView& town) {
    auto* hub = GameManager::Instance();
    const TownData data = town.GetTown().ToData();
    return hub ? hub->TownManager().GetBirthCost(&data) : 1;
}
}  // namespace

NotEnoughHammerPopup* TownManager::RequestPlayPopup() {
    ScreenHost* host = Host.Get();
    return host ? &host->Get<NotEnoughHammerPopup>() : nullptr;
}

// Does nothing until there is both a town and a button. The button pulses from the exact price
// upward: at a cost of 3, 3 hammers start it and 2 stop it. Call it again whenever hammers or the
// birth price change.
void TownManager::RefreshAddPersonButton() {
    TownView* latest = LatestTown();
    if (!latest || !_addPersonButton) return;
    const int cost = BirthCostOf(*latest);
    _addPersonButton->SetCostText(cost);
    if (Hammers() >= cost)
        _addPersonButton->StartScaleTween();
    else
        _addPersonButton->StopScaleTween();
}

// A null town counts as not fulfilled. The test runs when the choice is opened and again when a
// payment arrives, since the hammers may have been spent in between.
bool TownManager::IsTownBirthReqFulfilled(const TownView* town) const {
    return town && Hammers() >= BirthCostOf(*town);
}

void TownManager::OnAddPersonButtonClicked() {
    // The tutorial can refuse the tap even in an unlocked town; nothing is shown in that case.
    if (!_focusTown || !IsTownUnlocked(_focusTown) || !_tutorialManager->CanAddPerson()) return;
    if (IsTownBirthReqFulfilled(_focusTown)) {
        ShowBirthChoiceView();
        return;
    }
    if (NotEnoughHammerPopup* popup = RequestPlayPopup()) popup->AnimateShow();
}

void TownManager::ShowBirthChoiceView() {
    if (!_focusTown) return;
    Town& town = _focusTown->GetTown();
    // Three candidates already drawn are shown again, so closing and reopening the choice gives no
    // new draw. A birth or a paid reshuffle empties the list, which is what makes this branch draw
    // afresh.
    if (_townPersonChoices.size() < 3) {
        const int limit = IsBuildUseStep ? town.GetCurrentBuildStep() : Town::NoStepLimit;
        // The guide draws for its own building only, without the town's occupations.
        _townPersonChoices =
            _tutorialManager->IsOverrideAddPerson()
                ? GetBirthChoices(_tutorialManager->GetAddPersonReqs())
                : GetBirthChoices(town_people::GetUnfulfilledReqs(town.GetPersonReqs(limit), PersonRecords()));
        // Fewer than three come back only when no portrait fits at all: nothing to offer.
        if (_townPersonChoices.size() < 3) {
            engine::log::Error("Town births: fewer than three candidates could be drawn");
            _townPersonChoices.clear();
            return;
        }
    }
    _birthChoiceView->SetupView(_townPersonChoices);
    auto* hub = GameManager::Instance();
    const CoinRVPayOption option = hub ? hub->TownManager().PersonPayOption : CoinRVPayOption();
    // Only the first card gets the pay options, which relies on the draw putting the exclusive
    // candidate first.
    _birthChoiceView->Items().front()->UpdatePayButtons(option);
    _birthChoiceView->AnimateShow(true, false);
    _tutorialManager->HandlePersonChoiceShowStart();
}

// Takes the requirements by value because it may add to them. An empty list gets one "no
// requirement" entry, so a town whose needs are all met still has something to draw for.
std::vector<TownPersonData> TownManager::GetBirthChoices(std::vector<BuildingPersonReq> reqs) {
    if (!_focusTown) return {};
    Town& town = _focusTown->GetTown();
    const int limit = IsBuildUseStep ? town.GetCurrentBuildStep() : Town::NoStepLimit;
    if (reqs.empty()) reqs.push_back(BuildingPersonReq::CreateNoReq());
    if (_tutorialManager->IsOverrideAddPerson()) return _personFactory->CreateChoicesData(reqs, {});
    return _personFactory->CreateChoicesData(reqs, town.GetOccPersonReqs(limit));
}

// Pays first, then empties the list, hides the view and shows it again; without a game manager or
// a focus town nothing is charged.
void TownManager::HandleReshuffleBirthChoice() {
    auto* hub = GameManager::Instance();
    if (!hub || !_focusTown) return;
    // Read once, so the amount charged and the amount added to the town's spent coins are the same
    // even if the setting changes while the payment runs.
    const int price = hub->TownManager().ReshuffleCoinPrice;
    engine::Ref<TownView> town(*_focusTown);
    hub->Pay(
        PayRequest::Of(CoinRVPayOption(true, 0, price, false, 0), PaySide::Coins, "reshuffle_town_person"),
        [self = engine::Ref<TownManager>(*this), town, price] {
            TownManager* me = self.Get();
            TownView* t = town.Get();
            if (!me || !t) return;
            t->GetTown().AddCoinSpent(price);
            // Must come before the view is shown again: `ShowBirthChoiceView` keeps any full list
            // of three and would offer the same people.
            me->_townPersonChoices.clear();
            me->_birthChoiceView->AnimateHide().OnComplete([self] {
                if (auto* again = self.Get()) again->ShowBirthChoiceView();
            });
        },
        *this, [](PayOutcome) {});
}

// Turns the tapped button into a payment and lets the birth happen only in the grant callback. A
// cost type other than coins or adverts is treated as free.
void TownManager::OnBirthChoicePicked(TownBirthChoiceItem& item, GameItemType costType) {
    auto* hub = GameManager::Instance();
    if (!hub || !_focusTown || !_birthChoiceView->IsShown()) return;
    const CoinRVPayOption& option = hub->TownManager().PersonPayOption;
    const PaySide side = costType == GameItemType::Coin  ? PaySide::Coins
                         : costType == GameItemType::Ads ? PaySide::Advert
                                                         : PaySide::Free;
    // A free pick becomes a `None` item of 0, which later steps read as no highlight and no extra
    // entry in what was spent.
    const GameItem cost = side == PaySide::Coins    ? GameItem(GameItemType::Coin, option.CoinCost())
                          : side == PaySide::Advert ? GameItem(GameItemType::Ads, 1)
                                                    : GameItem(GameItemType::None, 0);
    // The payment belongs to this town and this candidate: an advert that
    // pays out later must not give a birth elsewhere, or a second one.
    engine::Ref<TownView> town(*_focusTown);
    // A copy, because the card can be refilled with another candidate before the payment comes
    // back.
    const TownPersonData record = item.PersonData;
    AddiData payload = AddiData::Object();
    FillAddiMissionData(payload, {});
    hub->Pay(
        PayRequest::Of(option, side, "pick_town_person", payload),
        [self = engine::Ref<TownManager>(*this), town, record, cost] {
            // The grant outlives the screen: it acts only on what it still reaches.
            TownManager* me = self.Get();
            TownView* t = town.Get();
            if (!me || !t) return;
            const auto& offered = me->_townPersonChoices;
            // Matching is by ID against the current list. A birth empties that list, so a second
            // payment for the same candidate finds no match.
            const bool stillOffered = std::any_of(offered.begin(), offered.end(),
                                                  [&](const TownPersonData& c) { return c.ID() == record.ID(); });
            if (t != me->_focusTown || !stillOffered || !me->IsTownBirthReqFulfilled(t) || t->GetTown().IsCompleted()) {
                engine::log::Warning("Town births: a payment arrived for a choice no longer offered: dropped");
                return;
            }
            // Added before the birth, whose own `SaveTown` then writes the coins spent along with
            // the new person.
            if (cost.ItemType == GameItemType::Coin) t->GetTown().AddCoinSpent(cost.IntValue);
            me->DoPickBirthChoice(*t, record, cost);
            me->_tutorialManager->HandlePersonChoicePicked();
        },
        *this, [](PayOutcome) {});
}

// The person is created, charged and saved before any animation starts, so the flight only shows a
// result that already stands.
void TownManager::DoPickBirthChoice(TownView& town, const TownPersonData& record, const GameItem& pickCost) {
    // The card shown for this candidate is where the flight starts.
    TownPerson* candidate = nullptr;
    for (TownBirthChoiceItem* item : _birthChoiceView->Items())
        if (item->PersonData.ID() == record.ID()) candidate = &item->Person();
    TownPerson& card = CreateAndAddTownPerson(town, record, pickCost);
    const bool highlight = pickCost.ItemType != GameItemType::None;
    // With no matching card in the view, the flight starts from the new person's own card.
    TownPerson& from = candidate ? *candidate : card;
    _birthTween = IsAutoFill ? AnimateBirthAutoFill(from, card, highlight) : AnimateBirthDefault(from, card, highlight);
    _birthChoiceView->AnimateHide();
}

TownPerson& TownManager::CreateAndAddTownPerson(TownView& town, const TownPersonData& record,
                                                const GameItem& pickCost) {
    // Read once, before the birth count goes up, so the charge, the noted price and the analytics
    // share one figure.
    const int cost = BirthCostOf(town);
    auto* hub = GameManager::Instance();
    // The hammers go before the person joins the bar: the bar may save the
    // town on its own, and a record holding the person must hold its price.
    if (hub) {
        hub->InventoryManager().AddItem(GameItemType::Hammer, -static_cast<int64_t>(cost));
        std::vector<GameItem> price{GameItem(GameItemType::Hammer, cost)};
        // Only coins join the hammers in the noted price; an advert takes nothing from the items,
        // so there is nothing to take again.
        if (pickCost.ItemType == GameItemType::Coin) price.push_back(pickCost);
        NotePrice(std::move(price));
    }
    Town& t = town.GetTown();
    t.AddBirthCount(1);
    TownPerson& card = _personFactory->CreatePerson(record, _personBar->PersonParent());
    _personBar->AddPerson(card);
    _persons.emplace_back(card);
    RenamePersonCards();
    UpdateTownLotNotif(&town);
    // Kept apart from the noted price because it also lists adverts. A birth costing 3 hammers and
    // an advert reports two entries here but notes only the hammers.
    std::vector<GameItem> spent{GameItem(GameItemType::Hammer, cost)};
    if (pickCost.ItemType != GameItemType::None) spent.push_back(pickCost);
    if (hub && pickCost.ItemType == GameItemType::Ads) hub->GetBalancyManager().IncrementTownPersonRV();
    _townPersonChoices.clear();
    // Comes after the count, the person and the price are all in place, so one save holds them
    // together.
    SaveTown();
    if (hub) {
        AddiData extra = AddiData::Object();
        FillAddiMissionData(extra, {});
        FillAddiEconomyData(extra);
        // The town's index is reported one higher, so index 0 goes out as 1.
        hub->GetAnalyticManager().AddTownPerson(t.TownId(), GetTownIndex(&town) + 1, t.BirthCount(), spent, extra);
    }
    RefreshAddPersonButton();
    return card;
}

// Plays the animator's tween, then a 0.25 s scroll of the bar to its end, then a 0.25 s flight to
// the card. The flight is a sequence of its own, so the returned tween finishes as the flight
// begins.
engine::Tween TownManager::AnimateBirthDefault(TownPerson& candidate, TownPerson& person, bool isBirthHighlight) {
    auto [tween, flying] = _birthAnimator->AnimateBirth(candidate, person, isBirthHighlight);
    // Both cards are held by references that can turn null, as either may be gone by the time the
    // callbacks run.
    engine::Ref<TownPerson> fly, target(person);
    if (flying) fly = engine::Ref<TownPerson>(*flying);
    auto seq = engine::Sequence(*this);
    seq.Append(tween);
    seq.Append(_personBar->AnimateScrollToEnd(0.25f));
    seq.AppendCallback([this, fly, target] {
        // The shared ending: removes the flying copy, makes the real card visible and ends its
        // in-flight state. It also runs at once when either card is missing, so a surviving card
        // is not left in flight and the tutorial is still told, possibly with null.
        auto land = [this, fly, target] {
            if (TownPerson* f = fly.Get()) f->DestroyPerson();
            if (TownPerson* t = target.Get()) {
                t->SetCanvasGroupAlpha(1);
                t->SetInFlight(false);
            }
            _tutorialManager->HandlePersonAdded(target.Get());
        };
        TownPerson* f = fly.Get();
        TownPerson* t = target.Get();
        if (!f || !t) {
            land();
            return;
        }
        auto second = engine::Sequence(*this);
        // The target position is read only here, after the scroll, because scrolling moves the
        // card.
        second.Append(engine::tween::Move(*f, t->GetWorldPosition(), 0.25f));
        second.Join(engine::tween::Scale(*f, 1, 0.25f));
        second.AppendCallback(land);
    });
    return seq;
}

}  // namespace game
