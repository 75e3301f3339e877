#pragma once
// Building and upgrading on the town screen: the build button of a full lot,
// the model choice and its payment, the build itself with its puff, its
// stars flying to the story button, the completion of a town with its
// fireworks, and the story a build unlocks.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "hub/foundation/game_item.h"

namespace game {

class Building;
class BuildingChoiceItem;
class BuildingChoiceView;
class SpawnExplodeSpawner;
class TownCompleteView;
class TownLotView;
class TownManager;
class TownView;

/// The build half of the town content; a child of the `TownManager`, which
/// forwards its taps and town moves here. Every entry point checks that the
/// lot still belongs to the focus town and that the building still needs
/// what is asked, so a late call (an advert's payout, a flight that lands
/// after a tap) never builds a half-empty building or downgrades one.
class TownBuildFlow : public engine::Node {
public:
    explicit TownBuildFlow(TownManager& town);
    ~TownBuildFlow() override;

    /// Once, from the town content's set-up.
    void Initialize();

    /// Links the balloons and the town's fill signal; once, after the town made its people views.
    void LinkTaps();
    /// A tap on a lot of the focus town (checked by the town): opens its
    /// balloon, or shuts it when it stood on that lot. False when refused.
    bool OnLotTapped(TownLotView& lot, bool balloonOnIt);
    /// The lot balloon, with the tutorial told of its show when asked.
    engine::Tween ShowLotBalloon(TownLotView& lot, bool fireTutorialEvents);
    /// The residents of a built building that has no better model.
    void ShowBuildingBalloon(Building& building);
    /// In linear auto-fill (auto-fill and build steps both on) the balloon of
    /// the current step's first unbuilt building stays up as the main control.
    void TryShowAutofillLinearLotBalloon(TownView* town);
    bool IsAutofillLinearConfig() const;

    /// The lot balloon's build button: builds at once, for free, when one
    /// model can be built; else opens the model choice. Nothing unless the
    /// lot is the focus town's and every slot of its building is filled.
    void OnLotBalloonAction(TownLotView& lot);
    /// The last slot of `lot`'s building was filled (auto-fill, or a drop):
    /// opens the model choice when the building is still unbuilt and full.
    /// True when it opened.
    bool OnBuildingFilled(TownLotView& lot);
    /// A tap on a built building: opens the upgrade choice when a better
    /// model exists. True when it opened (then the building balloon stays shut).
    bool OnBuildingTapped(Building& building);
    /// The model choice for the lot's building, with the story bar.
    void ShowBuildingChoiceView(TownLotView& lot);
    /// Closes an open model choice at once (moving to another town, leaving
    /// the town screen); nothing is built.
    void CloseChoice();
    bool IsChoiceShown() const;
    /// A build or completion animation is running.
    bool IsBuilding() const { return _building; }

    /// Builds the model on the lot (the focus town's), saves, sends the town
    /// analytics and animates. `cost` is what was paid, for the analytics.
    void PickBuildingChoice(TownLotView& lot, const std::string& modelName, const GameItem& cost);

    /// What a paid pick grants, whenever the payment ends: the model on the
    /// building, both found again by id, with the coins counted as spent on
    /// the town. Dropped (logged) when it no longer fits: the building is gone,
    /// half-empty again, or already built with that model or a better one.
    void BuildPaidChoice(const std::string& townId, const std::string& buildingId, const std::string& modelName,
                         const GameItem& cost, int coinsSpent = 0);

    /// The completion view's tap: back to the town and on to the next one.
    void ContinueCompleteView();
    /// The story-unlocked popup's play button.
    void PlayUnlockedStoryLevel();

    /// Whether the model choice may be closed without a pick (the tutorial's
    /// say); unset means yes.
    std::function<bool()> CanCloseChoiceQuery;
    /// The tutorial's say on lot balloons; unset means yes.
    std::function<bool(TownLotView&)> CanShowLotBalloonQuery;
    std::function<bool()> CanHideLotBalloonQuery;
    /// The lot balloon began and ended its show after a tap; shut after a second tap.
    engine::Signal<> LotBalloonShowStartCallback, LotBalloonShownCallback, LotBalloonHiddenCallback;

    BuildingChoiceView& ChoiceView() { return _choiceView; }
    TownCompleteView& CompleteView() { return _completeView; }
    /// The model choice was closed without a pick.
    engine::Signal<> ChoiceAbortedCallback;
    /// A build began on the lot: the lot balloon should hide.
    engine::Signal<TownLotView&> BuildStartedCallback;
    /// The build animation of a picked model starts, and has ended.
    engine::Signal<Building&> BuildingPickedCallback, BuiltCallback;
    /// A build's animations ended (after the completion view for a last building).
    engine::Signal<TownView&> BuildFinishedCallback;

private:
    void OnBuildingChoicePicked(BuildingChoiceItem& item, GameItemType costType);
    TownView* TownOf(TownLotView& lot) const;
    bool CanCloseChoice() const;
    /// (stars added, newly completed).
    std::pair<int, bool> BuildBuildingOnLot(TownView& town, TownLotView& lot, const std::string& modelName);
    engine::Tween AnimateBuildBuildingOnLot(TownView& town, TownLotView& lot, int stars, bool newlyCompleted);
    engine::Tween AnimateBuildReward(TownView& town, Building& building, int stars);
    void RefreshAfterBuild(TownView& town);
    engine::Tween AnimateTownComplete(TownView& town);
    void ShowUnlockedStoryPopup();
    void SetCompleteHiddenControls(bool shown);
    void SetCoveredControlsShown(bool shown);
    void RegisterCommands();

    TownManager& _town;
    BuildingChoiceView& _choiceView;
    TownCompleteView& _completeView;
    engine::Node& _effects;
    SpawnExplodeSpawner& _rewardExploder;
    engine::Ref<TownView> _completingTown;
    std::string _shownBuilding;
    float _coveredOpacity[4] = {1, 1, 1, 1};
    bool _coveredShown = true;
    engine::Tween _buildTween, _completeTween;
    bool _building = false;
};

}  // namespace game
