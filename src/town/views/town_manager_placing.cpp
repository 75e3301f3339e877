// The town content's placing of persons: what a drop tells the guide, taking
// a placed person back, and auto-fill, which puts every born person into the
// best free slot by itself. The drag itself is the town contents' shared one.
#include <fmt/format.h>

#include <algorithm>

#include "engine/log.h"
#include "hub/foundation/l10n_string.h"
#include "town/objects/town.h"
#include "town/persons/town_person_factory.h"
#include "town/rules/town_people_rules.h"
#include "town/tutorial/town_tutorial_manager.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/people/town_person.h"
#include "town/views/people/town_person_bar.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

namespace game {

// ---- dropping and taking a person back -------------------------------------------

void TownManager::OnPersonDropped(Building& building) {
    _tutorialManager->HandleAddPersonToBuilding(nullptr, building);
}

void TownManager::OnPersonTapped(TownPerson& person) { _tutorialManager->HandlePersonTapped(person); }

void TownManager::OnLotBalloonClearSlotClicked(int slot) {
    // The guide is asked again at the click: CanClearSlots was asked when the balloon was shown,
    // and the answer may have changed since.
    if (!IsFocusLotOfBalloonTown() || !IsTownUnlocked(_focusTown) || !_tutorialManager->CanClearLotBalloonSlot())
        return;
    ReturnSlotPersonToBar(slot);
}

// ---- placing ----------------------------------------------------------------------

void TownManager::FillPersonToBuildingSlot(TownPerson& person, Building& building, int slot, bool isAutoSave) {
    // Copied first, so the slot and RemovePerson both work from the same record whatever becomes
    // of the card.
    const TownPersonData record = person.ToData();
    // An index outside the building's requirements changes nothing: the person is neither placed
    // nor removed, and nothing is saved.
    if (slot < 0 || slot >= static_cast<int>(building.PersonReqs().size())) return;
    if (!person.IsReqValid(building.PersonReqs()[static_cast<size_t>(slot)])) {
        // Auto-fill's fallback places a person where no slot fits: logged, then done.
        const std::string line = fmt::format("FillPersonToBuildingSlot: FAIL - {}, slot index {}",
                                             "Building_" + building.BuildingId(), slot);
        engine::log::Crash(line);
        engine::log::Error(line);
    }
    // The slot takes its own copy before the person leaves the waiting ones, and the save comes
    // last. SaveTown writes both the towns and the waiting persons, so a save between the two
    // steps would record the person twice.
    building.SetPersonData(slot, std::make_shared<TownPersonData>(record));
    RemovePerson(record);
    if (isAutoSave) SaveTown();
}

// ---- auto-fill --------------------------------------------------------------------

engine::Tween TownManager::AnimateBirthAutoFill(TownPerson& candidate, TownPerson& person, bool isBirthHighlight) {
    // The person is placed and saved while this sequence is being put together; the callbacks only
    // play the flight and tell the guide. Cutting the animation short therefore loses nobody.
    auto seq = engine::Sequence(*this);
    auto [tween, flying] = _birthAnimator->AnimateBirth(candidate, person, isBirthHighlight);
    seq.Append(tween);
    // With no town in focus or no flying card, just the birth animation plays and no slot is
    // looked for.
    if (!_focusTown || !flying) return seq;
    Town& town = _focusTown->GetTown();
    const TownPersonData record = person.ToData();
    // The first search takes a slot the person fits. The second, with the fallback on, also
    // accepts an empty slot whose requirement the person does not meet. While a guide step names
    // its own building, both look in that building alone.
    FillTarget fill = AutoFillTarget(record, false);
    if (!fill.building) {
        const std::string line =
            "DoPickBirthChoice WARNING: Getting smallest empty building person req on " + town.TownName() + "!";
        engine::log::Crash(line);
        engine::log::Warning(line);
        fill = AutoFillTarget(record, true);
    }
    // The callbacks run later, when either card may be gone, so they hold references and test them
    // before use.
    engine::Ref<TownPerson> fly(*flying), bar(person);
    if (!fill.building) {
        const std::string line = "DoPickBirthChoice ERROR: Cannot fill person to town " + town.TownName() + "!";
        engine::log::Crash(line);
        engine::log::Error(line);
        // With no slot at all the flying card shrinks away and the bar card is made visible again:
        // the person stays in the bar, and the guide is handed that card.
        seq.Append(engine::tween::Scale(*flying, 0, 0.3f));
        seq.AppendCallback([this, fly, bar] {
            if (TownPerson* f = fly.Get()) f->DestroyPerson();
            if (TownPerson* b = bar.Get()) {
                b->SetCanvasGroupAlpha(1);
                b->SetInFlight(false);
            }
            _tutorialManager->HandlePersonAdded(bar.Get());
        });
        return seq;
    }
    Building& building = *fill.building;
    const int slot = fill.slot;
    // Asked before the fill, which removes the person; the answer is needed at the end for the
    // slot's label.
    const bool fits = person.IsReqValid(building.PersonReqs()[static_cast<size_t>(slot)]);
    FillPersonToBuildingSlot(person, building, slot, true);
    _tutorialManager->HandleBuildingAutoFilled(building);
    if (town.IsAllBuildingFilled()) _addPersonButton->SetActive(false);
    TownLotView* lot = _focusTown->GetTownLot(building);
    if (!lot) return seq;
    // A balloon already open on this lot is kept rather than shown a second time.
    if (!_lotBalloon->IsShow() || _focusLot.Get() != lot) seq.Append(AnimateShowLotBalloon(*lot, false));
    engine::Ref<TownLotView> lotRef(*lot);
    engine::Ref<TownView> townRef(*_focusTown);
    const std::string buildingId = building.BuildingId();
    seq.AppendCallback([this, fly, lotRef, townRef, buildingId, slot, record] {
        TownPerson* f = fly.Get();
        // A tap meanwhile may have closed the balloon or opened another lot's:
        // the flight then lands nowhere, and the slot keeps its person all the same.
        const bool shown = _lotBalloon->IsShow() && _focusLot.Get() && _focusLot.Get() == lotRef.Get();
        TownPerson& target = *_lotBalloon->Persons()[static_cast<size_t>(slot)];
        auto land = engine::Sequence(*this);
        if (f && shown) {
            // The target's position is read when the flight starts, after the balloon's show
            // animation has run.
            land.Append(engine::tween::Move(*f, target.GetWorldPosition(), 0.25f));
            land.Join(engine::tween::Scale(*f, 1, 0.25f));
        } else if (f) {
            land.Append(engine::tween::Scale(*f, 0, 0.25f));
        }
        land.AppendCallback([this, fly, lotRef, townRef, buildingId, slot, record] {
            if (TownPerson* ff = fly.Get()) ff->DestroyPerson();
            // Null here, because the person went into a slot and has no bar card to point to.
            _tutorialManager->HandlePersonAdded(nullptr);
            TownLotView* l = lotRef.Get();
            TownView* t = townRef.Get();
            if (!l || !t) return;
            Building& b = l->GetBuilding();
            // Read from the building and not from the balloon, so a balloon closed during the
            // flight does not stop a full building from going on.
            const bool full = !b.IsBuilt() && b.IsAllPersonFilled();
            if (_lotBalloon->IsShow() && _focusLot.Get() == l) {
                _lotBalloon->UpdateSlotPutView(slot, record, false);
                _lotBalloon->SetButtonInteractable(full);
            }
            if (!full) return;
            // The conditions are tested again after the delay, since the town in focus or the
            // building may have changed in that time.
            engine::DelayedCall(*this, 0.1f, [this, lotRef, townRef, buildingId] {
                TownLotView* lot2 = lotRef.Get();
                // Only the lot that was filled, still in the town shown, still unbuilt and full.
                if (!lot2 || townRef.Get() != _focusTown || lot2->GetBuilding().BuildingId() != buildingId) return;
                if (lot2->GetBuilding().IsBuilt() || !lot2->GetBuilding().IsAllPersonFilled()) return;
                BuildingFilledCallback.Emit(*lot2);
            });
        });
    });
    // Runs at once, not at the sequence's end: the data already holds the person, but the slot
    // looks empty until UpdateSlotPutView fills it on landing.
    _lotBalloon->EmptyPersonAndShowSlot(slot);
    if (!fits)
        _lotBalloon->Slots()[static_cast<size_t>(slot)]->SetLabelText(
            L10NString("PersonInfo/traits.any", "Any").LocalizedValue());
    return seq;
}

// False means there was nothing to do: auto-fill off, no cards or no town in focus.
bool TownManager::InitializeAutoFillTown() {
    if (!IsAutoFill || _personCards.empty() || !_focusTown) return false;
    bool changed = false;
    const std::vector<TownPerson*> cards = Persons();
    // Goes from the last card to the first. The test comes before the decrement, so three cards
    // give 2, 1, 0 and the unsigned index stops there without wrapping.
    for (size_t i = cards.size(); i-- > 0;) {
        TownPerson& card = *cards[i];
        // Searched anew for each card, as the one before may have taken a slot. No fallback here:
        // a card that fits nowhere is left for the loop below.
        const FillTarget fill = AutoFillTarget(card.ToData(), false);
        if (!fill.building) continue;
        FillPersonToBuildingSlot(card, *fill.building, fill.slot, false);
        changed = true;
    }
    // Whoever fits no slot now is let go: auto-fill keeps nobody waiting.
    for (TownPerson* card : Persons()) {
        RemovePerson(card->ToData());
        changed = true;
    }
    // One save for the whole pass, which is why the fills above are told not to save.
    if (changed) SaveTown();
    return true;
}

}  // namespace game
