// The event town content's builds, completion, chests, reclaim of broken
// ingots, analytics payloads and playtest answers.

#include <memory>

#include "engine/json.h"
#include "engine/playtest.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/personal_data.h"
#include "hub/foundation/reward_popup.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/pay_flow.h"
#include "sdk/haptics.h"
#include "services/analytics/analytic_manager.h"
#include "town/new_year/cny_town_personal_data.h"
#include "town/new_year/views/cny_event_widgets.h"
#include "town/new_year/views/cny_town_manager.h"
#include "town/new_year/views/cny_town_progress_bar.h"
#include "town/new_year/views/reclaim_ingot_views.h"
#include "town/objects/town.h"
#include "town/persons/town_person_factory.h"
#include "town/rules/town_prices.h"
#include "town/views/construction/town_complete_view.h"
#include "town/views/people/town_balloon.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_manager.h"
#include "town/views/town_payloads.h"
#include "town/views/town_view.h"

namespace game {

namespace {
// Null without a game manager, in which case Play stays silent.
AudioManager* Sounds() {
    auto* hub = GameManager::Instance();
    return hub ? &hub->GetAudioManager() : nullptr;
}
void Play(AudioClipType clip) {
    if (AudioManager* a = Sounds()) a->Play(clip);
}
// Uses the same game clock that stamps a reclaim, so the cooldown compares two times from one
// source.
int64_t NowEpoch() { return DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow()); }
}  // namespace

// ---- building -------------------------------------------------------------------------

void CNYTownManager::OnBuildFocusLot() {
    // Everything is checked again at the tap: the focused lot may be gone, a slot may be empty or
    // the building already built. Whatever the result, the focus is dropped at the end, so a
    // second tap finds no lot to build.
    TownLotView* lot = _focusLot.Get();
    if (lot && _town) {
        Building& building = lot->GetBuilding();
        const BuildingModelData* model = cny_rules::FirstBuildableModel(building);
        if (building.IsAllPersonFilled() && !building.IsBuilt() && model) {
            BuildBuilding(building, *model);
            Play(model->IsExclusive ? AudioClipType::BuildExclusive : AudioClipType::BuildNormal);
            if (auto* hub = GameManager::Instance()) {
                hub->HapticManager().HapticMedium();
                // Filled after BuildBuilding has run, so the payload describes the town with the
                // new building in it. The None item with quantity 0 reports that nothing was paid.
                AddiData data = engine::Json::Object();
                FillAddiMissionData(data, {});
                FillAddiEconomyData(data);
                hub->GetAnalyticManager().PickBuildingModel(_town->GetTown().TownId(), GetTownAnalyticNumber(),
                                                            building.BuildingId(), nullptr,
                                                            GameItem(GameItemType::None, 0), data);
            }
        }
    }
    _focusLot = {};
}

// Needs a town; the caller checks for it. The state changes and is saved before this returns, and
// the sequence merely shows it, so leaving in the middle of the animation loses no building.
engine::Tween CNYTownManager::BuildBuilding(Building& building, const BuildingModelData& model) {
    Town& town = _town->GetTown();
    TownLotView* lot = _town->GetTownLot(building);
    BuildingView* view = _town->GetBuildingView(building);
    if (lot) lot->SetLotActive(false);
    // Taken before the building is marked. If it was built already, the two counts are equal and
    // no progress is reported below.
    const int before = town.GetBuiltCount();
    building.SetIsBuilt(true);
    building.SetBuiltModelName(model.ModelName);
    if (view) {
        view->SetBuildingActive(true);
        view->ActivateModelExclusive(model.ModelName);
    }
    const int built = town.GetBuiltCount();
    // True for a single build: the one that fills the last lot while the town is not yet marked
    // completed. With 8 buildings that is the step from 7 to 8; marking the town at once keeps
    // later calls from celebrating again.
    const bool newlyCompleted = !town.IsCompleted() && town.IsAllBuildingsBuilt();
    if (newlyCompleted) town.SetIsCompleted(true);
    // Lots, buildings and the decorations that follow them, from the new state.
    _town->Initialize();

    auto seq = engine::Sequence(*this);
    if (view) {
        // The new building springs up from its lot.
        const engine::Vec2 base = view->GetScale();
        // The full scale is read before the shrink and serves as the tween's target. A view at
        // scale 1 drops to 0.2 and springs back to 1; reading it afterwards would leave the
        // building small.
        view->SetScale(base * 0.2f);
        seq.Append(engine::tween::Scale(*view, base, 0.45f).Eased(engine::Ease::OutBack, 2));
    }
    // The count is captured by value, so the bar moves to the figure of this build, while the
    // chest flags are read when the step plays.
    seq.AppendCallback([this, built] { _progressBar.AnimateValue(built, Record().IsChestsClaimed()); });
    // The call happens now, while the sequence is being put together: selection and menu touches
    // are locked straight away, and just the tweens wait for the building's spring to end.
    if (newlyCompleted) seq.Append(AnimateCompleteTown());
    seq.AppendCallback([this] { UpdateTownView(); });
    // A build that completes the town skips this check, so that no reward dialog covers the
    // celebration. Its chest is claimed from ContinueAfterCompletion, or when the content shows
    // again.
    if (!newlyCompleted) seq.AppendCallback([this] { ClaimChestIfAny(0.2f); });
    _buildTween = seq;

    if (auto* hub = GameManager::Instance()) {
        AddiData data = engine::Json::Object();
        FillAddiEconomyData(data);
        AnalyticManager& analytics = hub->GetAnalyticManager();
        // The first building sends both the start and a progress of 1. The progress event goes out
        // before the save and the completion after it, all with the same economy data.
        if (built == 1) analytics.StartTown(town.TownId(), GetTownAnalyticNumber(), data);
        if (built != before) analytics.ProgressTown(town.TownId(), GetTownAnalyticNumber(), built, false, data);
        SaveTown();
        if (newlyCompleted) analytics.CompleteTown(town.TownId(), GetTownAnalyticNumber(), built, data);
    } else {
        SaveTown();
    }
    UpdateTownLotNotif();
    return seq;
}

void CNYTownManager::SaveTown() {
    CNYTownPersonalData& record = Record();
    // The town is written as a fresh snapshot of its live state. Without a town the bar persons
    // are still saved.
    if (_town) record.AddOrUpdateTownData(std::make_shared<TownData>(_town->GetTown().ToData()));
    record.SetPersonsData(_persons);
    PersonalDataManager::Instance().SavePersonalData<CNYTownPersonalData>();
    // The ingots a birth cost follow the record at once; until they are
    // written the record notes them, for the next start to take.
    if (engine::prefs::Flush()) town_prices::Written(record);
}

// ---- completion ------------------------------------------------------------------------

engine::Tween CNYTownManager::AnimateCompleteTown() {
    // These locks take effect at the call, before the first tween plays. Two places release them:
    // ContinueAfterCompletion on the player's tap and SetContentActive(false) on leaving, so a
    // change here concerns both.
    TownCameraManager& camera = CameraManager();
    camera.SetSelectEnabled(false);
    _menuGO.SetBlocksTouches(false);
    HideAllBalloons();
    _completeTween.Kill();
    // The firework step runs well after this call, so it holds a Ref and skips the fireworks if
    // the town view is gone by then.
    engine::Ref<TownView> town;
    if (_town) town = engine::Ref<TownView>(*_town);
    auto seq = engine::Sequence(*this);
    seq.AppendInterval(0.4f);
    seq.Append(engine::tween::Fade(_menuGO, 0, 0.3f).Eased(engine::Ease::Linear));
    seq.Join(camera.AnimateDisplacement(camera.CompleteRefTransform(), 1));
    if (_town) seq.Join(_town->AnimateHighlightBuildings([] { Play(AudioClipType::BuildingTwitch); }));
    seq.AppendCallback([town] {
        Play(AudioClipType::Win);
        if (TownView* t = town.Get()) t->FireworkSpawner().StartSchedule(true);
    });
    // Joined to the callback before it, so the overlay comes in together with the sound and the
    // fireworks, after the camera move and the highlight.
    seq.Join(_completeView->AnimateEntrance(1));
    seq.AppendInterval(2);
    // ContinueAfterCompletion ignores clicks until the overlay waits for a tap, so the celebration
    // cannot be skipped before this point.
    seq.AppendCallback([this] { _completeView->AnimateTapToContinue(); });
    _completeTween = seq;
    return seq;
}

bool CNYTownManager::IsCompletionShown() const { return _completeView->IsShown(); }

void CNYTownManager::ContinueAfterCompletion() {
    // Also absorbs a second tap once the overlay has stopped waiting, which would otherwise start
    // the return twice.
    if (!_completeView->IsWaitingForTap()) return;
    TownCameraManager& camera = CameraManager();
    _completeTween.Kill();
    auto seq = engine::Sequence(*this);
    // The first step gives input back while the overlay is still fading.
    seq.AppendCallback([this] {
        _menuGO.SetBlocksTouches(true);
        CameraManager().SetSelectEnabled(true);
        if (_town) _town->FireworkSpawner().StopSchedule();
    });
    seq.Insert(0, _completeView->AnimateHide(0.3f));
    // Insert places steps at fixed times, so the hide, the menu fade and the camera overlap. The
    // menu fades from 0.1 to 0.5 s; with the 0.2 s pause appended after it, the refocus begins no
    // sooner than 0.7 s.
    seq.Insert(0.1f, engine::tween::Fade(_menuGO, 1, 0.4f).Eased(engine::Ease::Linear));
    seq.Insert(0.1f, camera.AnimateDisplacement(camera.ActiveRefTransform(), 0.4f));
    seq.AppendInterval(0.2f);
    seq.Append(AnimateFocusTown(0.5f));
    seq.AppendCallback([this] { ClaimChestIfAny(0.2f); });
    _completeTween = seq;
}

// ---- chests ------------------------------------------------------------------------------

int CNYTownManager::GetClaimableChestIndex() const {
    // A result of -1 stands for no chest to claim, and callers test for a negative index.
    if (!_town) return -1;
    return cny_rules::GetClaimableChestIndex(_settings.Milestones, _town->GetTown().GetBuiltCount(), Record());
}

// Raises _isClaiming before the delay starts, so a second check within it returns at once. The
// flag has to come down wherever the claim ends: here when nothing is left to claim, in
// AnimateClaimChestReward when it cannot go ahead or refuses to pay, and when the reward dialog
// finishes.
void CNYTownManager::ClaimChestIfAny(float delay) {
    // One claim at a time: a build made while a chest opens leaves the next
    // chest to the next check, and the chest being opened is paid only once.
    if (_isClaiming || GetClaimableChestIndex() < 0) return;
    _isClaiming = true;
    _claimTween = engine::Sequence(*this).AppendInterval(delay).AppendCallback([this] {
        _progressBar.ImmediateHideRewardBalloon();
        // Looked up again because the built count or the record may have changed during the delay.
        const int index = GetClaimableChestIndex();
        if (index < 0) {
            _isClaiming = false;
            return;
        }
        AnimateClaimChestReward(index);
    });
}

engine::Tween CNYTownManager::AnimateClaimChestReward(int claimIndex) {
    auto seq = engine::Sequence(*this);
    RewardPopup* popup = ChestRewardPopup();
    ui::Image* chest = _progressBar.GetMilestoneRewardImage(claimIndex);
    auto* hub = GameManager::Instance();
    // Without a dialog, a chest image or a game manager nothing is paid. The flag is lowered and
    // an empty sequence returned, so the chest stays claimable for a later check.
    if (claimIndex < 0 || !popup || !chest || !hub) {
        _isClaiming = false;
        return seq;
    }
    std::vector<GameItem> rewards = _settings.MilestoneRewards(claimIndex);
    // The inventory copy is taken before the payout, so the dialog starts from the old amounts:
    // with 5 of an item held and 3 in the chest, it is given 5 while the inventory goes on to 8.
    popup->SetData(*chest, hub->InventoryManager().GetClonedGameItems(), rewards, {});
    popup->ImmediateHide();
    engine::Ref<CNYTownManager> self(*this);
    seq.AppendCallback([this, self, claimIndex, chest, rewards]() mutable {
        // Asked again as it pays: a chest that another claim has already paid,
        // or one no longer reached, pays nothing.
        if (!_town ||
            !cny_rules::CanClaimChest(_settings.Milestones, claimIndex, _town->GetTown().GetBuiltCount(), Record())) {
            _isClaiming = false;
            _claimTween.Kill();
            return;
        }
        chest->SetActive(false);
        if (auto* h = GameManager::Instance()) h->ProcessGameItems(rewards);
        // The record marks the chest paid: it notes the rewards until the
        // preferences holding them follow, for a start after a kill between
        // the two saves to give them.
        town_prices::NoteReward(Record(), rewards);
        Record().SetIsChestClaimed(claimIndex, true);
        PersonalDataManager::Instance().SavePersonalData<CNYTownPersonalData>();
        if (engine::prefs::Flush()) town_prices::Written(Record());
        if (RewardPopup* p = ChestRewardPopup())
            p->AnimateShow([self] {
                // The dialog belongs to the host and can outlast this content, so its callback
                // goes through the Ref.
                CNYTownManager* me = self.Get();
                if (!me) return;
                me->_isClaiming = false;
                if (me->_town)
                    me->_progressBar.ImmediateValue(me->_town->GetTown().GetBuiltCount(), &Record().IsChestsClaimed());
            });
    });
    _claimTween = seq;
    return seq;
}

void CNYTownManager::OnProgressbarMilestoneClicked(int index, bool isShow) {
    // Just the opening click is acted on. The rewards come from the settings, so chests not yet
    // reached can be previewed as well.
    if (isShow) _progressBar.AnimateShowRewardBalloon(index, _settings.MilestoneRewards(index));
}

// ---- broken ingots ------------------------------------------------------------------------

int64_t CNYTownManager::GetReclaimIngotCooldown() const {
    // A value above 0 means still cooling down; the button tap and the reclaim itself both refuse
    // on it.
    return cny_rules::ReclaimCooldown(Record().ClaimBrokenIngotEpoch(), _settings.ReclaimIngotCooldown, NowEpoch());
}

void CNYTownManager::RefreshReclaimIngotButton() {
    // With reclaiming switched off in the settings the button is hidden and the rest of its state
    // is left alone.
    if (!_settings.CanReclaimIngot) {
        _reclaimIngotButton.SetActive(false);
        return;
    }
    // The hint balloon stays until the reclaim dialog has been opened once, which the preference
    // remembers across starts.
    _reclaimIngotButton.SetBalloonActive(!_isReclaimIngotPopupShown);
    auto* hub = GameManager::Instance();
    const int broken = hub ? hub->InventoryManager().GetItemQuantity(GameItemType::BrokenIngot) : 0;
    _reclaimIngotButton.UpdateButtonView(broken, GetReclaimIngotCooldown());
}

void CNYTownManager::OnReclaimIngotButtonClicked() {
    auto* hub = GameManager::Instance();
    ReclaimIngotPopup* popup = ReclaimPopup();
    // A tap during the cooldown, or with too few broken ingots to give a count, is dropped without
    // a message.
    if (!hub || !popup || GetReclaimIngotCooldown() > 0) return;
    const int broken = hub->InventoryManager().GetItemQuantity(GameItemType::BrokenIngot);
    const int count = cny_rules::ReclaimCount(broken, _settings.MaxReclaimIngotQty);
    if (count <= 0) return;
    popup->SetData(broken, count);
    popup->AnimateShow();
    // Set after the dialog has been shown, so a refused tap does not use up the hint. The balloon
    // itself goes at the next refresh of the button.
    if (!_isReclaimIngotPopupShown) {
        _isReclaimIngotPopupShown = true;
        engine::prefs::SetInt(PrefKeyIsReclaimIngotPopupShown, 1);
    }
}

void CNYTownManager::OnReclaimIngotPopupReclaim() {
    auto* hub = GameManager::Instance();
    // Cooldown and count are worked out afresh and not taken from the dialog, since the inventory
    // may have changed while it was open.
    if (!hub || GetReclaimIngotCooldown() > 0) return;
    const int count = cny_rules::ReclaimCount(hub->InventoryManager().GetItemQuantity(GameItemType::BrokenIngot),
                                              _settings.MaxReclaimIngotQty);
    if (count <= 0) return;
    PayRequest request;
    request.side = PaySide::Advert;
    request.placement = "reclaim_ingot";
    request.rewards = {GameItem(GameItemType::Ingot, count)};
    // The grant is held by the pay flow, so an advert that rewards after the
    // screen has gone still mends the ingots.
    auto heldBefore = std::make_shared<int>(0);
    // Pay takes two callbacks. The first grants and captures no this, so it needs nothing from the
    // screen; the second, tied to this object, plays the animation. heldBefore is shared between
    // them because the grant writes the value that the animation reads.
    hub->Pay(
        request,
        [count, heldBefore] {
            auto* h = GameManager::Instance();
            if (!h) return;
            *heldBefore = h->InventoryManager().GetItemQuantity(GameItemType::Ingot);
            std::vector<GameItem> reward{GameItem(GameItemType::Ingot, count)};
            h->ProcessGameItems(reward);
            // One broken ingot goes for each ingot given. With 10 ingots, 6 broken and a count of
            // 4, heldBefore is 10 and the player ends with 14 and 2.
            h->InventoryManager().AddItem(GameItemType::BrokenIngot, -count);
            CNYTownPersonalData& record = Record();
            // The cooldown starts with the grant, not with the request, so an advert that brings
            // no reward leaves the player free to try again.
            record.SetClaimBrokenIngot(DateTimeExtension::GetGameNow());
            PersonalDataManager::Instance().SavePersonalData<CNYTownPersonalData>();
        },
        *this,
        [this, count, heldBefore](PayOutcome outcome) {
            // On any other outcome the dialog stays as it is and no animation plays.
            if (outcome != PayOutcome::Paid) return;
            ReclaimIngotPopup* popup = ReclaimPopup();
            if (!popup) return;
            engine::Ref<CNYTownManager> self(*this);
            popup->AnimateReclaimIngot(*heldBefore, count).OnComplete([self] {
                CNYTownManager* me = self.Get();
                if (!me) return;
                // The dialog closes when the count-up ends, and the refresh then shows the new
                // cooldown and the reduced number of broken ingots.
                if (ReclaimIngotPopup* p = me->ReclaimPopup()) p->AnimateHide();
                me->RefreshReclaimIngotButton();
            });
        });
}

// ---- analytics ------------------------------------------------------------------------------

void CNYTownManager::FillAddiMissionData(AddiData& addiData, const engine::Json&) {
    // The extra data is left unnamed because the event town's payload makes no use of it.
    FillTownMissionData(addiData, GetTownAnalyticNumber());
}

void CNYTownManager::FillAddiEconomyData(AddiData& addiData) {
    // Ingots are reported as this town's currency, with the town's own spending, or 0 while there
    // is no town.
    FillTownEconomyData(addiData, GameItemType::Ingot, _town ? _town->GetTown().CoinSpent() : 0);
}

// ---- playtest ---------------------------------------------------------------------------------

void CNYTownManager::RegisterCommands() {
    // `cny_town`: the event town as the rules and the screen see it.
    engine::playtest::RegisterCommand(*this, "cny_town", [this](const std::string&) {
        // Reads state and changes none, so it can be asked at any moment. Without a town or a game
        // manager the fields are still present, with an empty id, zeros or false.
        auto answer = engine::Json::Object();
        auto* hub = GameManager::Instance();
        answer.Set("shown", IsContentActive());
        answer.Set("event", IsCalendarEventActive(CNYTownSettings::CalendarName));
        answer.Set("town", _town ? _town->GetTown().TownId() : "");
        answer.Set("built", _town ? _town->GetTown().GetBuiltCount() : 0);
        answer.Set("buildings", _town ? static_cast<int>(_town->GetTown().Buildings().size()) : 0);
        answer.Set("completed", _town && _town->GetTown().IsCompleted());
        answer.Set("completion_shown", IsCompletionShown());
        answer.Set("births", _town ? _town->GetTown().BirthCount() : 0);
        answer.Set("birth_cost", GetBirthCost());
        answer.Set("persons", static_cast<int>(_persons.size()));
        answer.Set("ingots", hub ? hub->InventoryManager().GetItemQuantity(GameItemType::Ingot) : 0);
        answer.Set("broken_ingots", hub ? hub->InventoryManager().GetItemQuantity(GameItemType::BrokenIngot) : 0);
        answer.Set("fill", _progressBar.Fill());
        auto chests = engine::Json::Array();
        // One entry for each milestone in index order, so a position in the array matches the
        // index given under claimable, where -1 means none.
        for (int i = 0; i < CNYTownSettings::MilestoneCount; ++i) chests.Push(Record().IsChestClaimed(i));
        answer.Set("chests", chests);
        answer.Set("claimable", GetClaimableChestIndex());
        answer.Set("tutorial_shown", _isTutorialShown);
        auto reclaim = engine::Json::Object();
        reclaim.Set("button", _reclaimIngotButton.IsActiveInTree());
        reclaim.Set("cooldown", GetReclaimIngotCooldown());
        reclaim.Set("cooling", _reclaimIngotButton.IsCoolingDown());
        reclaim.Set("balloon", _reclaimIngotButton.IsBalloonShown());
        reclaim.Set("badge", _reclaimIngotButton.IsNotifShown());
        answer.Set("reclaim", reclaim);
        return answer;
    });
    // `cny_fill ID`: seats fitting newcomers in every empty place of that
    // lot, as a player would by births and drags; the build stays the player's tap.
    engine::playtest::RegisterCommand(*this, "cny_fill", [this](const std::string& args) {
        // The argument is the building's id. An unknown id and a finished building get the same
        // failure answer.
        if (!_town) return engine::playtest::Fail("no event town");
        Building* building = _town->GetTown().GetBuilding(args);
        if (!building || building->IsBuilt()) return engine::playtest::Fail("no unbuilt lot " + args);
        // Must come before the loop, which asks about and fills places by index. Persons already
        // seated are kept: with 3 requirements and 1 place taken, 2 newcomers are created, each
        // from the requirement of its own place.
        building->LazyInitializePersonsData();
        for (size_t i = 0; i < building->PersonReqs().size(); ++i)
            if (building->IsPersonEmpty(static_cast<int>(i)))
                building->SetPersonData(
                    static_cast<int>(i),
                    std::make_shared<TownPersonData>(_personFactory->CreateData(building->PersonReqs()[i])));
        // Saved like a change made by hand, and the lot icons are refreshed because the seats have
        // changed. The newcomers go straight to the lot, without passing through the bar or
        // costing ingots.
        SaveTown();
        UpdateTownLotNotif();
        return engine::Json::Object();
    });
}

}  // namespace game
