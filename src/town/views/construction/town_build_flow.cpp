// The build flow: from a full lot or a built building to the model choice,
// its payment and the build.
#include "town/views/construction/town_build_flow.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/log.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/pay_flow.h"
#include "menu/shell/screen_host.h"
#include "sdk/haptics.h"
#include "services/ads/coin_rv_pay_option.h"
#include "services/analytics/analytic_manager.h"
#include "services/balancy_manager.h"
#include "town/objects/town.h"
#include "town/rules/game_town_manager.h"
#include "town/rules/town_build_rules.h"
#include "town/stories/views/story_popup.h"
#include "town/stories/views/story_progress_bar.h"
#include "town/views/construction/building_choice_view.h"
#include "town/views/construction/town_complete_view.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_person.h"
#include "town/views/people/town_person_bar.h"
#include "town/views/town_hud.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

namespace game {

namespace {
// The same placement name goes to the price override shown in the choice and to both payment
// requests, so a change here moves all three together.
constexpr const char* PickBuildingPlacement = "pick_town_building";

// Null while there is no GameManager. Callers test for it and carry on with a default pay option,
// zero stars or a free build.
GameTownManager* Service() {
    auto* hub = GameManager::Instance();
    return hub ? &hub->TownManager() : nullptr;
}

void SilentFeedback() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedbackNoAudio();
}
}  // namespace

// The exploder takes a pointer to _effects, so _effects must stay declared before _rewardExploder
// in the class: members are initialised in declaration order, not in the order of this list.
TownBuildFlow::TownBuildFlow(TownManager& town)
    : Node("TownBuild", engine::Fill()),
      _town(town),
      _choiceView(Add<BuildingChoiceView>()),
      _completeView(Add<TownCompleteView>()),
      _effects(Add<engine::Node>("BuildEffects", engine::Fill())),
      _rewardExploder(Add<SpawnExplodeSpawner>("BuildRewardExploder", engine::Sprite::Emoji("\u2B50"), &_effects)) {
    _rewardExploder.IconSize = {104, 104};
}

TownBuildFlow::~TownBuildFlow() = default;

// Hides both views before connecting anything, so these first hides do not reach the handlers
// below. Calling it twice would connect each handler twice, and one pick would then be handled two
// times.
void TownBuildFlow::Initialize() {
    _choiceView.ImmediateHide();
    _completeView.ImmediateHide();
    for (BuildingChoiceItem* item : _choiceView.Items())
        item->PickCallback.Connect(*this, [this](BuildingChoiceItem& picked, GameItemType costType) {
            SilentFeedback();
            OnBuildingChoicePicked(picked, costType);
        });
    _choiceView.CloseCallback.Connect(*this, [this] {
        if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
        ChoiceAbortedCallback.Emit();
    });
    // BuildPaidChoice hides the choice without restoring the covered controls itself, so it relies
    // on this handler. CloseChoice also restores them directly; the second call is harmless
    // because SetCoveredControlsShown ignores a repeated state.
    _choiceView.ShownChangedCallback.Connect(*this, [this](bool shown) {
        if (!shown) SetCoveredControlsShown(true);
    });
    _completeView.ButtonClickedCallback.Connect(*this, [this] { ContinueCompleteView(); });
    // The popup is optional, so its buttons are linked only when the town has one.
    if (StoryUnlockedPopup* popup = _town.UnlockedStoryPopup()) {
        popup->ButtonClickedCallback.Connect(*this, [this] {
            if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
            PlayUnlockedStoryLevel();
        });
        popup->CloseClickedCallback.Connect(*this, [] {
            if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
        });
    }
    RegisterCommands();
}

// A lot counts only if its parent town is also known to the TownManager. A town view with a
// negative index gives null, which the callers treat as a refusal.
TownView* TownBuildFlow::TownOf(TownLotView& lot) const {
    TownView* town = lot.FindInParents<TownView>();
    return town && _town.GetTownIndex(town) >= 0 ? town : nullptr;
}

bool TownBuildFlow::IsChoiceShown() const { return _choiceView.IsShown(); }

void TownBuildFlow::OnLotBalloonAction(TownLotView& lot) {
    TownView* town = TownOf(lot);
    Building& building = lot.GetBuilding();
    if (!town || town != _town.FocusTown() || building.IsBuilt() || !building.IsAllPersonFilled()) return;
    const auto models = building.GetBuildableModels();
    // Exactly one buildable model skips the choice and is built with a None cost of 0, so no coins
    // are counted and the advert build counter stays as it is. Any other count goes to the choice
    // view.
    if (models.size() == 1)
        PickBuildingChoice(lot, models.front()->ModelName, GameItem(GameItemType::None, 0));
    else
        ShowBuildingChoiceView(lot);
}

bool TownBuildFlow::OnBuildingFilled(TownLotView& lot) {
    // The fill may land after the player moved on: only the focus town's
    // building, still unbuilt and still full, opens its choice.
    TownView* town = TownOf(lot);
    Building& building = lot.GetBuilding();
    if (!town || town != _town.FocusTown() || building.IsBuilt() || !town_build_rules::CanChooseModel(building))
        return false;
    ShowBuildingChoiceView(lot);
    return true;
}

// All checks come before the screen is touched, so a false result leaves balloons and choice as
// they were and the caller can still use the tap for something else.
bool TownBuildFlow::OnBuildingTapped(Building& building) {
    TownView* town = _town.FocusTown();
    if (!town || !building.IsBuilt() || building.GetBuildableModels().empty()) return false;
    TownLotView* lot = town->GetTownLot(building);
    if (!lot) return false;
    ShowBuildingChoiceView(*lot);
    // The choice takes over from the balloons; in linear auto-fill the step's stays up.
    if (!IsAutofillLinearConfig() && _town.LotBalloon().IsShow()) _town.LotBalloon().AnimateHide();
    if (_town.BuildingBalloon().IsShow()) _town.BuildingBalloon().AnimateHide();
    SilentFeedback();
    return true;
}

void TownBuildFlow::ShowBuildingChoiceView(TownLotView& lot) {
    GameTownManager* service = Service();
    // The override is applied to a clone, so the service's own option is not the object being
    // changed here.
    CoinRVPayOption option = service ? service->BuildingPayOption.NewClone() : CoinRVPayOption();
    CoinRVPayOptionExtension::OverrideNewEconomy(option, PickBuildingPlacement);
    _choiceView.SetupView(lot);
    auto& items = _choiceView.Items();
    // Only the first item gets the coin and advert buttons. With three items, item 0 shows the
    // price and items 1 and 2 are free only.
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == 0)
            items[i]->UpdatePayButtons(option);
        else
            items[i]->SetFreeOnly();
    }
    if (service) {
        // The bar runs from the previous story's star requirement to the next one's. With
        // requirements of 10 and 30 and a rating of 18 it gets (10, 18, 30); without a previous
        // story it starts at 0. A negative rating counts as 0, and with no story in progress the
        // bar is not updated here.
        const int stars = std::max(0, service->TotalTownRating);
        if (const TownStoryData* target = service->GetProgressingTownStoryData(stars)) {
            const TownStoryData* prev = service->GetPrevTownStoryData(*target);
            _choiceView.GetStoryProgressBar().SetProgress(prev ? prev->StarReq : 0, stars, target->StarReq);
        }
    }
    SetCoveredControlsShown(false);
    // Whether the choice may be closed is asked once, at opening, and handed to the view; a later
    // change in the query's answer is not passed on from here.
    _choiceView.AnimateShow(CanCloseChoice());
}

void TownBuildFlow::SetCoveredControlsShown(bool shown) {
    // The bar stands over the town's bottom row of controls: they give way
    // while it is up, so no tap meant for a look lands on them.
    if (shown == _coveredShown) return;
    _coveredShown = shown;
    // The position in this list is the index into _coveredOpacity, which has four slots. A fifth
    // control needs a fifth slot there, and the order must be the same on hide and on show.
    engine::Node* covered[] = {&_town.StoryButton(), &_town.CloseButton(), &_town.PersonBar(),
                               &_town.GetAddPersonButton()};
    for (size_t i = 0; i < std::size(covered); ++i) {
        engine::Node& node = *covered[i];
        // Opacity is saved only when going from shown to hidden. Without the early return above, a
        // second hide would save the 0 set by the first, and a control that stood at 0.8 would
        // come back invisible.
        if (!shown) _coveredOpacity[i] = node.GetOpacity();
        node.SetOpacity(shown ? _coveredOpacity[i] : 0.f);
        node.SetBlocksTouches(shown);
    }
}

// The emptiness test must come first, since calling an empty std::function throws.
bool TownBuildFlow::CanCloseChoice() const { return !CanCloseChoiceQuery || CanCloseChoiceQuery(); }

// The restore runs even when the view is not shown, so leaving the screen cannot strand the
// controls at zero opacity.
void TownBuildFlow::CloseChoice() {
    if (_choiceView.IsShown()) _choiceView.ImmediateHide();
    SetCoveredControlsShown(true);
}

// Checks the pick, then takes one of three routes: free, coins or advert. Each ends in
// BuildPaidChoice, which checks everything again because a payment may finish much later.
void TownBuildFlow::OnBuildingChoicePicked(BuildingChoiceItem& item, GameItemType costType) {
    TownLotView* lot = _choiceView.SelectedLot();
    TownView* town = lot ? TownOf(*lot) : nullptr;
    GameTownManager* service = Service();
    auto* hub = GameManager::Instance();
    if (!lot || !town || !_choiceView.IsShown()) return;
    // Ids are copied as strings because the payment callbacks may run after the lot, the item or
    // the town view has changed. BuildPaidChoice looks the objects up again from them.
    const std::string townId = town->GetTown().TownId();
    const std::string buildingId = lot->GetBuilding().BuildingId();
    const std::string modelName = item.ModelName();
    // Tested before any payment starts, so the player is not charged for a model that cannot be
    // built at this moment.
    if (!town_build_rules::CanBuildModel(lot->GetBuilding(), modelName)) return;
    if (costType == GameItemType::None || !hub || !service) {
        BuildPaidChoice(townId, buildingId, modelName, GameItem(GameItemType::None, 0));
        return;
    }
    const CoinRVPayOption& option = service->BuildingPayOption;
    if (costType == GameItemType::Coin) {
        // Short of coins the shop opens with nothing taken and the choice stays up.
        const int price = option.CoinCost();
        if (hub->InventoryManager().GetItemQuantity(GameItemType::Coin) < price) {
            _town.ShowShopPopup();
            return;
        }
        // The flow may be destroyed before the payment ends. The Ref then yields null and the
        // callback does nothing, where a captured this would dangle.
        engine::Ref<TownBuildFlow> self(*this);
        hub->Pay(
            PayRequest::Of(option, PaySide::Coins, PickBuildingPlacement),
            [self, townId, buildingId, modelName, price] {
                if (TownBuildFlow* me = self.Get())
                    me->BuildPaidChoice(townId, buildingId, modelName, GameItem(GameItemType::Coin, price), price);
            },
            *this);
        return;
    }
    // The advert's payout acts on what was chosen here, whenever it comes.
    engine::Json payload = engine::Json::Object();
    _town.FillAddiMissionData(payload, {});
    engine::Ref<TownBuildFlow> self(*this);
    // The advert is recorded as one item of type Ads and coinsSpent stays at its default 0, so the
    // town's spent coins do not change. PickBuildingChoice uses that type to raise the advert
    // build counter.
    hub->Pay(
        PayRequest::Of(option, PaySide::Advert, PickBuildingPlacement, payload),
        [self, townId, buildingId, modelName] {
            if (TownBuildFlow* me = self.Get())
                me->BuildPaidChoice(townId, buildingId, modelName, GameItem(GameItemType::Ads, 1));
        },
        *this);
}

void TownBuildFlow::BuildPaidChoice(const std::string& townId, const std::string& buildingId,
                                    const std::string& modelName, const GameItem& cost, int coinsSpent) {
    TownView* town = _town.GetTown(townId);
    Building* building = town ? town->GetTown().GetBuilding(buildingId) : nullptr;
    TownLotView* lot = town && building ? town->GetTownLot(*building) : nullptr;
    if (!lot || !town_build_rules::CanBuildModel(*building, modelName)) {
        // A payout that no longer fits (already built with it or better,
        // slots emptied meanwhile) is dropped rather than downgrading.
        engine::log::Warning(
            fmt::format("TownBuildFlow: dropped the pick of {} for {}/{}", modelName, townId, buildingId));
        return;
    }
    // Counted before the build because BuildBuildingOnLot saves the town; added afterwards, the
    // coins would miss that save.
    if (coinsSpent > 0) {
        town->GetTown().AddCoinSpent(coinsSpent);
        _town.NotePrice({GameItem(GameItemType::Coin, coinsSpent)});
    }
    // The choice closes only if it still shows the lot that was paid for. An advert started on one
    // lot may pay out while the choice is open on another, and that one must stay up.
    TownLotView* shownLot = _choiceView.SelectedLot();
    if (_choiceView.IsShown() && shownLot == lot) _choiceView.AnimateHide();
    PickBuildingChoice(*lot, modelName, cost);
}

// The data is changed and saved first and animated second, so an animation cut short loses
// nothing. Balloon, signal, sound and analytics follow.
void TownBuildFlow::PickBuildingChoice(TownLotView& lot, const std::string& modelName, const GameItem& cost) {
    TownView* town = TownOf(lot);
    Building& building = lot.GetBuilding();
    if (!town || !town_build_rules::CanBuildModel(building, modelName)) return;
    const auto [stars, newlyCompleted] = BuildBuildingOnLot(*town, lot, modelName);
    _buildTween = AnimateBuildBuildingOnLot(*town, lot, stars, newlyCompleted);
    if (_town.LotBalloon().IsShow()) _town.LotBalloon().AnimateHide();
    // Listeners are told after the model has been applied, so they find the building already in
    // its new state.
    BuildStartedCallback.Emit(lot);
    const BuildingModelData* model = building.GetModel(modelName);
    AudioManagerExtension::PlayWithGlobalFallback(
        nullptr, model && model->IsExclusive ? AudioClipType::BuildExclusive : AudioClipType::BuildNormal);
    // Without a hub the build and its animation still stand; only haptics, analytics and the
    // advert counter are skipped.
    auto* hub = GameManager::Instance();
    if (!hub) return;
    hub->HapticManager().HapticMedium();
    engine::Json extra = engine::Json::Object();
    _town.FillAddiMissionData(extra, {});
    _town.FillAddiEconomyData(extra);
    // The picked look as the town shows it; the clients never look inside it.
    BuildingView* view = town->GetBuildingView(building);
    // Town indexes start at 0 in the manager and at 1 in analytics, so the first town is sent as
    // 1.
    hub->GetAnalyticManager().PickBuildingModel(town->GetTown().TownId(), _town.GetTownIndex(town) + 1,
                                                building.BuildingId(), view ? view->GetModel(modelName) : nullptr, cost,
                                                extra);
    if (cost.ItemType == GameItemType::Ads) hub->GetBalancyManager().IncrementBuildingRV();
}

// Applies the build to the data and views with no animation, and returns what the animation needs:
// the stars gained and whether this build completed the town.
std::pair<int, bool> TownBuildFlow::BuildBuildingOnLot(TownView& town, TownLotView& lot, const std::string& modelName) {
    Building& building = lot.GetBuilding();
    GameTownManager* service = Service();
    lot.SetLotActive(false);
    // Read before the build so that the old and new totals can be compared. From 12 stars, a build
    // worth 3 stores 15, and the popup is given the story unlocked between 12 and 15.
    const int fromStars = service ? std::max(0, service->TotalTownRating) : 0;
    const town_build_rules::BuildOutcome outcome = town_build_rules::BuildBuilding(town.GetTown(), building, modelName);
    if (BuildingView* view = town.GetBuildingView(building)) {
        view->SetBuildingActive(true);
        view->ActivateModelExclusive(modelName);
    }
    if (service) service->SetTotalTownRating(fromStars + outcome.stars);
    const int toStars = fromStars + outcome.stars;
    // Only the popup's content is set here; opening it is left to ShowUnlockedStoryPopup.
    if (StoryUnlockedPopup* popup = _town.UnlockedStoryPopup())
        popup->UpdateContent(service ? service->GetUnlockedStory(fromStars, toStars) : nullptr);
    // Saved after rating and building have both changed, and before the hub test, so the save
    // happens even when no analytics can be sent.
    _town.SaveTown();
    auto* hub = GameManager::Instance();
    if (!hub) return {outcome.stars, outcome.newlyCompleted};
    engine::Json extra = engine::Json::Object();
    _town.FillAddiEconomyData(extra);
    const std::string& id = town.GetTown().TownId();
    const int index = _town.GetTownIndex(&town);
    // One build can raise several events. They go out in the order start, progress, complete, and
    // progressTown is both the condition and an argument of its own event.
    const town_build_rules::BuildEvents events = town_build_rules::EventsOf(outcome, index == 0);
    AnalyticManager& analytics = hub->GetAnalyticManager();
    if (events.startTown) analytics.StartTown(id, index + 1, extra);
    if (events.progressTown) analytics.ProgressTown(id, index + 1, outcome.builtAfter, events.progressTown, extra);
    if (events.completeTown) analytics.CompleteTown(id, index + 1, outcome.builtAfter, extra);
    return {outcome.stars, outcome.newlyCompleted};
}

void TownBuildFlow::PlayUnlockedStoryLevel() {
    StoryUnlockedPopup* popup = _town.UnlockedStoryPopup();
    if (!popup) return;
    const StoryData* story = popup->GetStory();
    auto* hub = GameManager::Instance();
    // With no story or no hub there is nothing to start, so the popup just closes and the player
    // stays in the town.
    if (!story || !hub) {
        popup->AnimateHide();
        return;
    }
    // The story is selected before play is requested, so whoever handles the request finds the
    // game already switched to it.
    hub->SwitchGameplayToStory(story->StoryId, GameplayMode::Story);
    _town.RequestPlayCallback.Emit();
}

void TownBuildFlow::ShowUnlockedStoryPopup() {
    ScreenHost* host = _town.Host.Get();
    StoryUnlockedPopup* popup = _town.UnlockedStoryPopup();
    // Shows nothing without a story, and the IsShow test keeps a popup that is already up from
    // being shown again.
    if (host && popup && popup->GetStory() && !popup->IsShow()) host->Show<StoryUnlockedPopup>();
}

}  // namespace game
