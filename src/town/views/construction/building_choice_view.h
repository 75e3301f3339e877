#pragma once
// The model choice: a bar that rises from the bottom of the town screen with
// one item per model the building can take now (its look, the stars it adds
// and the pick button), and the stars towards the next story above it.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/game_item_view.h"

namespace game {

class CoinRVPayOption;
class PayButton;
class StoryProgressBar;
class TownLotView;
struct BuildingModelData;

/// One model on offer. It shows the model's look, "+{0}" stars over the
/// current model and one pick button: free, coins or an advert, as the pay
/// option given to it says (`UpdatePayButtons`; an item given none is free).
/// `PickCallback` reports which was pressed; the owner decides.
class BuildingChoiceItem : public engine::Node {
public:
    BuildingChoiceItem(std::string name, const engine::Layout& layout);
    void SetupModel(const BuildingModelData& model, int currentRating);
    void UpdatePayButtons(const CoinRVPayOption& payOption);
    /// Only the free button (the items after the first).
    void SetFreeOnly();
    void SetRatingText(int stars);
    void SetGOsActive(bool isExclusive);
    /// The offered model's name ("" before `SetupModel`).
    const std::string& ModelName() const { return _modelName; }
    bool IsExclusive() const { return _isExclusive; }
    ui::Button& FreeButton() { return _pickDefaultButton; }
    PayButton& CoinButton() { return _pickCoinButton; }
    PayButton& AdButton() { return _pickAdButton; }
    const std::string& RatingText() const;

    std::string RatingFormat = "+{0}";
    engine::Signal<BuildingChoiceItem&, GameItemType> PickCallback;

private:
    engine::Node& _defaultGOs;
    engine::Node& _exclusiveGOs;
    ui::Image& _iconImage;
    ui::Label& _ratingText;
    ui::Button& _pickDefaultButton;
    PayButton& _pickCoinButton;
    PayButton& _pickAdButton;
    std::string _modelName;
    bool _isExclusive = false;
};

/// The bar. Hidden it is transparent and lets every touch through; shown, only
/// the bar itself catches touches, so the town's arrows stay in reach (the
/// town closes the choice before it moves). `AnimateShow` restarts from
/// scratch each time; the close button comes in only when allowed.
class BuildingChoiceView : public engine::Node {
public:
    static constexpr int ItemCount = 3;

    BuildingChoiceView();
    /// One item per buildable model of the lot's building, in model order;
    /// models past the items are not offered. Remembers the lot.
    void SetupView(TownLotView& lot);
    engine::Tween AnimateShow(bool canClose);
    engine::Tween AnimateHide();
    void ImmediateHide();
    bool IsShown() const { return _shown; }

    TownLotView* SelectedLot() const { return _selectedLot.Get(); }
    std::vector<BuildingChoiceItem*>& Items() { return _items; }
    StoryProgressBar& GetStoryProgressBar() { return _storyProgressBar; }
    BannerOfferActivator& GetBannerOfferActivator() { return _bannerOfferActivator; }
    /// The placement whose banner the last `SetupView` asked for.
    const std::string& BannerPlacement() const { return _bannerPlacement; }

    float ShowDuration = 0.15f, BarScaleDuration = 0.3f, ItemScaleDuration = 0.3f, ItemScaleInterval = 0.1f,
          HideDuration = 0.15f;

    /// The close button was pressed (the view hides itself first).
    engine::Signal<> CloseCallback;
    /// The view began to show (true) or to hide (false).
    engine::Signal<bool> ShownChangedCallback;

private:
    /// Stops the show and the sparkles and takes the touches away; whether it was shown.
    bool StopShowing(bool clearSparkles);

    engine::Node& _barRectTransform;
    ui::Label& _title;
    StoryProgressBar& _storyProgressBar;
    ui::Particles& _blinkParticle;
    DockEdgeButton& _closeButton;
    std::vector<BuildingChoiceItem*> _items;
    BannerOfferActivator _bannerOfferActivator;
    engine::Ref<TownLotView> _selectedLot;
    std::string _bannerPlacement;
    engine::Tween _showSequence, _hideTween;
    bool _shown = false;
};

}  // namespace game
