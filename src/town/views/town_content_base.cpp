// The people views both town contents share: made with the screen, wired to
// the content's answers, the cards of the person bar, dragging a card into a
// balloon slot, taking a placed person back, and the camera's taps.
#include "town/views/town_content_base.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/ui/image.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/pay_button.h"
#include "hub/game_manager.h"
#include "sdk/haptics.h"
#include "services/ads/coin_rv_pay_option.h"
#include "services/liveops_event_adapter_override.h"
#include "town/objects/town.h"
#include "town/rules/game_town_manager.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/people/town_person.h"
#include "town/views/people/town_person_bar.h"
#include "town/views/people/town_person_dragger.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_view.h"

namespace game {

namespace {
// Without a hub there is no vibration, and nothing fails.
void MediumHaptic() {
    if (auto* hub = GameManager::Instance()) hub->HapticManager().HapticMedium();
}
void Play(AudioClipType clip) { AudioManagerExtension::PlayWithGlobalFallback(nullptr, clip); }
}  // namespace

TownContentBase::TownContentBase(std::string name) : Node(std::move(name), engine::Fill()) {}

TownContentBase::~TownContentBase() = default;

void TownContentBase::Feedback() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
}

void TownContentBase::SilentFeedback() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedbackNoAudio();
}

void TownContentBase::ReleaseAddiProvider(const ITAAddiProvider& provider) {
    // Clears the provider just when it is still the one given, compared by address, so a provider
    // registered since by another owner stays in place.
    if (auto* hub = GameManager::Instance())
        if (auto* adapter = hub->LOEventAdapter(); adapter && adapter->AddiProvider() == &provider)
            adapter->SetAddiProvider(nullptr);
}

// Must run before LinkPeopleViews, which uses these pointers unchecked. The returner comes last
// because it takes the drag card, the fly layer and the bar by reference.
void TownContentBase::BuildPeopleViewsOn(engine::Node& screen) {
    // Over the town, under the town's own buttons' dialogs: the bar along the
    // bottom, the balloons above the lots, the choice over everything, and a
    // layer on top where cards fly.
    _personBar = &screen.Add<TownPersonBar>("PersonBar", engine::BottomStrip(222, 270, 20));
    // The add-person button stands at the bar's right end (alone, with auto-fill).
    _addPersonButton = &screen.Add<AddPersonButton>("AddPerson", engine::BottomRight({42, 252}, {260, 210}));
    _lotBalloon = &screen.Add<TownBalloon>("LotBalloon");
    _buildingBalloon = &screen.Add<TownBalloon>("BuildingBalloon");
    _birthChoiceView = &screen.Add<TownBirthChoiceView>();
    _flyLayer = &screen.Add<engine::Node>("PersonFlyLayer", engine::Fill());
    auto& shine =
        _flyLayer->Add<ui::Image>("BirthShine", engine::Sprite::Emoji("\U0001F31F"), engine::Center({420, 420}));
    // The shine lies on the top layer and must not take touches meant for the views below.
    shine.SetRaycastTarget(false);
    _dummyDragPerson =
        &_flyLayer->Add<TownPerson>("DragPerson", engine::Center({TownPerson::Width, TownPerson::Height}));
    // This card sits under the finger during a drag. The dragger looks at the front hit alone, so
    // a touchable card here would hide the slots from it.
    _dummyDragPerson->SetCanvasGroupClickable(false);
    _dummyDragPerson->SetCanvasGroupAlpha(0);
    _townPersonDragger = &Add<TownPersonDragger>();
    _birthAnimator = std::make_unique<TownBirthAnimator>(*_flyLayer, shine);
    _personReturner = std::make_unique<TownPersonReturner>(*_dummyDragPerson, *_flyLayer, *_personBar);
}

void TownContentBase::LinkPeopleViews() {
    // Once the balloon is hidden there is no focus lot, so a late slot event finds none and
    // changes no building.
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
    // The bar reports tab changes and the cards are filtered here, because this class owns the
    // list of cards.
    _personBar->TabActiveChangedCallback.Connect(
        *this, [this](TownPersonBarTab& tab, bool active) { FilterPersons(tab, active); });
    for (TownBirthChoiceItem* item : _birthChoiceView->Items())
        item->PickCallback.Connect(*this, [this](TownBirthChoiceItem& it, GameItemType type) {
            // The pay flow sounds the payment itself.
            SilentFeedback();
            OnBirthChoicePicked(it, type);
        });
    _birthChoiceView->CloseCallback.Connect(*this, [] { Feedback(); });
    if (auto* hub = GameManager::Instance())
        _birthChoiceView->SetReshuffleCostText(hub->TownManager().ReshuffleCoinPrice);
    _lotBalloon->ImmediateHide();
    _buildingBalloon->ImmediateHide();
    _birthChoiceView->ImmediateHide();
    _birthAnimator->Initialize();
    // Drag positions come in the fly layer's space. The drag card is a child of that layer, so the
    // handlers pass them to SetPosition unchanged.
    _townPersonDragger->Initialize(*_flyLayer);
    _townPersonDragger->IdleCallback = [this] { OnTownPersonDraggerIdle(); };
    _townPersonDragger->TapCallback = [this](TownPerson& p) { OnTownPersonDraggerTap(p); };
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
}

// ---- the bar's cards --------------------------------------------------------------

std::vector<TownPerson*> TownContentBase::LivePersonCards() const {
    // The list holds weak references: cards already gone or on their way out are skipped, and the
    // rest keep their order.
    std::vector<TownPerson*> out;
    for (const engine::Ref<TownPerson>& p : _personCards)
        if (TownPerson* card = p.Get(); card && !card->IsDestroying()) out.push_back(card);
    return out;
}

std::vector<TownPersonData> TownContentBase::PersonRecords() const {
    std::vector<TownPersonData> out;
    for (TownPerson* card : LivePersonCards()) out.push_back(card->ToData());
    return out;
}

void TownContentBase::ClearPersonCards() {
    // Cards already being destroyed are included, unlike in LivePersonCards.
    for (const engine::Ref<TownPerson>& p : _personCards)
        if (TownPerson* card = p.Get()) card->DestroyPerson();
    _personCards.clear();
}

TownPerson& TownContentBase::AddPersonCard(const TownPersonData& record) {
    // The card is made under the bar's list parent, then handed to the bar, which puts it at the
    // end. Appending it to _personCards as well keeps both in the same order, which the numbering
    // relies on.
    TownPerson& card = CreatePersonCard(_personBar->PersonParent(), record, "PersonCard");
    _personBar->AddPerson(card);
    _personCards.emplace_back(card);
    RenamePersonCards();
    return card;
}

void TownContentBase::RemovePerson(const TownPersonData& record) {
    // Searches from the end and removes at most one card with this ID. The reference is erased
    // before the card is destroyed, so the list does not point at a dying card.
    for (size_t i = _personCards.size(); i-- > 0;) {
        TownPerson* card = _personCards[i].Get();
        if (!card || card->ID() != record.ID()) continue;
        _personCards.erase(_personCards.begin() + static_cast<std::ptrdiff_t>(i));
        card->DestroyPerson();
        break;
    }
    // Also sweeps out references to cards that went away by other means.
    std::erase_if(_personCards, [](const engine::Ref<TownPerson>& p) { return !p.Get() || p.Get()->IsDestroying(); });
    RenamePersonCards();
    RefreshLotNotifs();
}

void TownContentBase::RenamePersonCards() {
    // The cards are found by their place in the bar: "PersonCard_<n>".
    int n = 0;
    // Numbers run without gaps: after the middle one of three cards is removed, PersonCard_2
    // becomes PersonCard_1.
    for (TownPerson* card : LivePersonCards()) card->SetName("PersonCard_" + std::to_string(n++));
}

void TownContentBase::FilterPersons(TownPersonBarTab& tab, bool isActive) {
    // The tab being switched off has nothing to do: the newly active one sets every live card,
    // shown or hidden, by its own test.
    if (!isActive) return;
    for (TownPerson* card : LivePersonCards()) card->SetActive(tab.IsPersonValid(*card));
}

// ---- births -----------------------------------------------------------------------

bool TownContentBase::OpenBirthChoice(const std::function<std::vector<TownPersonData>()>& draw, std::string_view who) {
    // Candidates already drawn are kept, so reopening the choice offers the same people; draw runs
    // only when fewer than three are held.
    if (_townPersonChoices.size() < 3) {
        _townPersonChoices = draw();
        // Fewer than three come back only when no portrait fits at all: nothing to offer.
        if (_townPersonChoices.size() < 3) {
            engine::log::Error(std::string(who) + ": fewer than three candidates could be drawn");
            // Emptied so that no partial set lingers and the next call draws afresh.
            _townPersonChoices.clear();
            return false;
        }
    }
    _birthChoiceView->SetupView(_townPersonChoices);
    auto* hub = GameManager::Instance();
    // Without a hub a default option is used. Only the first item's pay buttons are updated with
    // it.
    const CoinRVPayOption option = hub ? hub->TownManager().PersonPayOption : CoinRVPayOption();
    _birthChoiceView->Items().front()->UpdatePayButtons(option);
    _birthChoiceView->AnimateShow(true, false);
    return true;
}

bool TownContentBase::IsBirthChoiceOffered(const TownPersonData& record) const {
    // Compared by ID, so a copy of a record still counts as offered.
    return std::any_of(_townPersonChoices.begin(), _townPersonChoices.end(),
                       [&](const TownPersonData& c) { return c.ID() == record.ID(); });
}

TownPerson* TownContentBase::BirthChoiceCard(const TownPersonData& record) const {
    // Null when no item shows this person.
    TownPerson* candidate = nullptr;
    for (TownBirthChoiceItem* item : _birthChoiceView->Items())
        if (item->PersonData.ID() == record.ID()) candidate = &item->Person();
    return candidate;
}

void TownContentBase::ShowBirthCost(int cost, int held) {
    _addPersonButton->SetCostText(cost);
    // Holding exactly the cost is enough: with a cost of 5, holding 5 starts the pulse and holding
    // 4 stops it.
    if (held >= cost)
        _addPersonButton->StartScaleTween();
    else
        _addPersonButton->StopScaleTween();
}

// Coins carry the option's price and an advert counts as one; any other cost type is treated as
// free, with amount 0.
TownContentBase::BirthPick TownContentBase::BirthPickOf(const CoinRVPayOption& option, GameItemType costType) {
    if (costType == GameItemType::Coin) return {PaySide::Coins, GameItem(GameItemType::Coin, option.CoinCost())};
    if (costType == GameItemType::Ads) return {PaySide::Advert, GameItem(GameItemType::Ads, 1)};
    return {PaySide::Free, GameItem(GameItemType::None, 0)};
}

engine::Json TownContentBase::PersonAnswer(const TownPersonData& d) {
    auto j = engine::Json::Object();
    j.Set("id", d.ID());
    j.Set("portrait", d.PortraitName());
    j.Set("name", d.PersonName());
    // Gender and occupation are written as names, not as enum numbers.
    j.Set("gender", std::string(board::GenderName(d.Gender())));
    j.Set("occupation", std::string(board::OccupationName(d.Occupation())));
    return j;
}

// ---- balloons ---------------------------------------------------------------------

void TownContentBase::HideAllBalloons() {
    // The null tests allow a call before the views are built; a balloon already hidden is not
    // animated again.
    if (_lotBalloon && _lotBalloon->IsShow()) _lotBalloon->AnimateHide();
    if (_buildingBalloon && _buildingBalloon->IsShow()) _buildingBalloon->AnimateHide();
}

// The slot handlers ask this before they write to a building. The focus lot may have been
// destroyed, or the balloon's town may have changed, while a card was in the air.
bool TownContentBase::IsFocusLotOfBalloonTown() const {
    TownLotView* lot = _focusLot.Get();
    TownView* town = BalloonTown();
    if (!lot || !town) return false;
    const auto& lots = town->Lots();
    return std::find(lots.begin(), lots.end(), lot) != lots.end();
}

engine::Tween TownContentBase::ShowLotBalloon(TownLotView& lot, engine::Vec2 anchor, bool canClearSlots) {
    // The focus is set before the balloon appears, since the slot handlers find their building
    // through it. The two kinds of focus exclude each other.
    _focusLot = engine::Ref<TownLotView>(lot);
    _focusBuilding = nullptr;
    Building& building = lot.GetBuilding();
    // Must come before PersonsData is read for the balloon below.
    building.LazyInitializePersonsData();
    _lotBalloon->SetAsLotView(anchor.x, anchor.y, building.PersonReqs(), building.PersonsData(), canClearSlots,
                              building.IsAllPersonFilled());
    return _lotBalloon->AnimateShow();
}

// Needs a live focus lot and a valid slot index. A finished building keeps its people, and an
// empty slot has no one to return.
void TownContentBase::ReturnSlotPersonToBar(int slot) {
    Building& building = _focusLot->GetBuilding();
    if (building.IsBuilt() || building.IsPersonEmpty(slot)) return;
    // Copied before the slot is emptied on the next line, because the new bar card is made from
    // this record.
    const TownPersonData record = *building.PersonsData()[static_cast<size_t>(slot)];
    building.SetPersonData(slot, TownPersonData::NewEmpty());
    _lotBalloon->ClearSlotView(slot);
    // The card is created at once, so it has a place in the bar for the flight to aim at; the
    // flight hides it until landing.
    TownPerson& card = AddPersonCard(record);
    _personReturner->AnimateSlotPersonReturn(*_lotBalloon->Persons()[static_cast<size_t>(slot)], card);
    // The balloon's button follows whether all slots are filled, so it is refreshed after each
    // change to them.
    _lotBalloon->SetButtonInteractable(building.IsAllPersonFilled());
    RefreshLotNotifs();
    // Saved last, when the person has left the building and is back among the bar's cards.
    SaveTown();
}

// ---- dragging ---------------------------------------------------------------------

bool TownContentBase::OnTownPersonDraggerSelectPerson(TownPerson& person) {
    // A card still waiting for its flight to land is not in the player's hand yet.
    if (person.IsInFlight() || person.IsDestroying()) return false;
    // Accepts just the cards in this list: a person shown in a slot or in the birth choice cannot
    // be dragged.
    return std::any_of(_personCards.begin(), _personCards.end(),
                       [&](const engine::Ref<TownPerson>& p) { return p.Get() == &person; });
}

// Undoes the lock set when a drag starts. It also runs after a tap or an abandoned press, where
// the list was not locked.
void TownContentBase::OnTownPersonDraggerIdle() { _personBar->SetScrollRectEnabled(true); }

void TownContentBase::OnTownPersonDraggerTap(TownPerson& person) {
    // One wobble at a time, and a card left mid-wobble is put straight.
    _tapWobble.Kill();
    if (TownPerson* last = _wobblingCard.Get()) {
        last->SetScale(1);
        last->SetRotation(0);
    }
    // Remembered weakly, so the next tap can straighten this card if it still exists.
    _wobblingCard = engine::Ref<TownPerson>(person);
    person.SetScale(1);
    person.SetRotation(0);
    // The wobble may outlast the card, so its ending checks that the card is still there.
    const engine::Ref<TownPerson> card(person);
    _tapWobble = engine::Sequence(*this)
                     .Append(engine::tween::PunchScale(person, {0.08f, 0.08f}, 0.45f, 6))
                     .Join(engine::tween::PunchRotation(person, 9, 0.45f, 6))
                     .OnComplete([card] {
                         if (TownPerson* p = card.Get()) {
                             p->SetScale(1);
                             p->SetRotation(0);
                         }
                     });
    SilentFeedback();
    OnPersonTapped(person);
}

void TownContentBase::OnTownPersonDraggerDrag(engine::Vec2 position) { _dummyDragPerson->SetPosition(position); }

void TownContentBase::OnTownPersonDraggerStartDrag(TownPerson& person, engine::Vec2 position) {
    Feedback();
    // Must come before the drag card is shown: the landing of an earlier return sets its alpha to
    // 0 and would hide the new drag.
    _personReturner->CompleteDragReturn();
    _personBar->SetScrollRectEnabled(false);
    _dummyDragPerson->SetPosition(position);
    _dummyDragPerson->SetCanvasGroupAlpha(1);
    _dummyDragPerson->SetFromData(person.ToData());
    // A later sibling is drawn over an earlier one, so the card passes above whatever else is
    // flying.
    _dummyDragPerson->SetAsLastSibling();
    // The bar card is made invisible rather than removed, so a failed drop has a place to fly back
    // to.
    person.SetCanvasGroupAlpha(0);
}

void TownContentBase::OnTownPersonDraggerEnterSlot(TownPersonSlot& slot) {
    const int index = _lotBalloon->GetSlotIndex(slot);
    if (index < 0 || !IsFocusLotOfBalloonTown()) return;
    // The drag card was filled from the bar card at the start of the drag, so it can supply the
    // record here.
    const TownPersonData record = _dummyDragPerson->ToData();
    // Held for the preview only: nothing saves until the drop.
    _focusLot->GetBuilding().SetPersonData(index, std::make_shared<TownPersonData>(record));
    _lotBalloon->UpdateSlotDragView(index, record);
    // The slot now shows the person, so the card under the finger would be a second copy.
    _dummyDragPerson->SetCanvasGroupAlpha(0);
}

void TownContentBase::OnTownPersonDraggerExitSlot(TownPersonSlot& slot) {
    const int index = _lotBalloon->GetSlotIndex(slot);
    if (index < 0 || !IsFocusLotOfBalloonTown()) return;
    // Takes the preview out of the building again, so leaving a slot without a drop leaves no
    // person behind in it.
    _focusLot->GetBuilding().SetPersonData(index, TownPersonData::NewEmpty());
    _lotBalloon->ClearSlotView(index);
    _dummyDragPerson->SetCanvasGroupAlpha(1);
}

// Entering the slot has already put the person into the building as a preview. A drop that meets
// the requirement makes it final and saves; one that does not empties the slot and sends the card
// back.
void TownContentBase::OnTownPersonDraggerEndDrag(TownPerson* person, TownPersonSlot* slot) {
    if (!person) {
        // The bar card no longer exists, so there is nothing to fly back to.
        _dummyDragPerson->SetCanvasGroupAlpha(0);
        return;
    }
    const int index = slot ? _lotBalloon->GetSlotIndex(*slot) : -1;
    // Let go outside a usable slot: the card returns without sound or vibration, as both belong to
    // drops on a slot.
    if (index < 0 || !IsFocusLotOfBalloonTown()) {
        _personReturner->AnimateDragPersonReturn(*person);
        return;
    }
    Building& building = _focusLot->GetBuilding();
    const BuildingPersonReq& req = building.PersonReqs()[static_cast<size_t>(index)];
    if (person->IsReqValid(req)) {
        // A copy, because RemovePerson destroys the card it is read from; person must not be used
        // after that call.
        const TownPersonData record = person->ToData();
        building.SetPersonData(index, std::make_shared<TownPersonData>(record));
        _lotBalloon->UpdateSlotPutView(index, record, CanClearSlots());
        _lotBalloon->SetButtonInteractable(building.IsAllPersonFilled());
        _dummyDragPerson->SetCanvasGroupAlpha(0);
        RemovePerson(record);
        OnPersonDropped(building);
        Play(AudioClipType::Correct);
        // Comes after the building is filled and the bar card removed, so the person is not saved
        // in both places.
        SaveTown();
    } else {
        // Entering the slot hid the drag card; it is shown again because it is what flies back.
        _dummyDragPerson->SetCanvasGroupAlpha(1);
        // Emptied before the flight, so the rejected person does not count towards the building's
        // filled slots.
        building.SetPersonData(index, TownPersonData::NewEmpty());
        _lotBalloon->ClearSlotView(index);
        slot->AnimateLabelShake();
        Play(AudioClipType::Wrong);
        _personReturner->AnimateDragPersonReturn(*person);
    }
    MediumHaptic();
}

// ---- the camera's taps ------------------------------------------------------------

void TownContentBase::LinkCamera(bool link) {
    // Linking twice would connect each handler again and answer one tap twice, so a repeated
    // request does nothing.
    if (link == _isTownCamLinked) return;
    _isTownCamLinked = link;
    TownCameraManager& camera = CameraManager();
    if (!link) {
        // Connections are dropped by owner, so other listeners on the same camera keep theirs.
        camera.SelectTownCallback.DisconnectOwner(*this);
        camera.SelectTownLotCallback.DisconnectOwner(*this);
        camera.SelectBuildingCallback.DisconnectOwner(*this);
        camera.SelectNothingCallback.DisconnectOwner(*this);
        return;
    }
    camera.SelectTownCallback.Connect(*this, [this](TownView* t) { OnCameraSelectTown(t); });
    camera.SelectTownLotCallback.Connect(*this, [this](TownLotView* l) { OnCameraSelectTownLot(l); });
    camera.SelectBuildingCallback.Connect(*this, [this](Building* b) { OnCameraManagerSelectBuilding(b); });
    camera.SelectNothingCallback.Connect(*this, [this] { OnCameraSelectNothing(); });
}

}  // namespace game
