/*
 * Builds the bar where the player picks a look for a building, fills it for one lot and animates
 * it in and out. `SetupView` hands the models to the items, `UpdatePayButtons` sets each item's
 * price apart from that, and `AnimateShow` brings the bar up. A press on an item only goes out
 * through its `PickCallback`; nothing here hides the bar or builds. Showing and hiding share two
 * tweens and one flag, and each kills whatever the other left running, so the last call wins.
 */
#include "town/views/construction/building_choice_view.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/pay_flow.h"
#include "liveops/offers/offer_banner.h"
#include "services/ads/coin_rv_pay_option.h"
#include "town/objects/town.h"
#include "town/stories/views/story_progress_bar.h"
#include "town/views/town_view.h"

namespace game {

namespace tw = engine::tween;
using engine::Ease;

namespace {

// Three items with gaps of 20 take 3 * 316 + 2 * 20 = 988 across, so a wider item or a fourth one
// needs a new look at the spacing.
constexpr float ItemWidth = 316, ItemHeight = 500, BarHeight = 770;

// Decorations take no touches, so one lying over a button or the bar does not swallow the tap
// meant for it.
ui::Image& Decor(engine::Node& parent, std::string name, engine::Sprite sprite, const engine::Layout& layout) {
    auto& image = parent.Add<ui::Image>(std::move(name), std::move(sprite), layout);
    image.SetRaycastTarget(false);
    return image;
}

ui::Image& Plate(engine::Node& parent, std::string name, engine::Color fill, engine::Color lip,
                 const engine::Layout& layout) {
    ui::ShapeStyle style = theme::Flat(fill, 34);
    style.lip = lip;
    style.lipHeight = 12;
    auto& image = parent.Add<ui::Image>(std::move(name), style, layout);
    image.SetRaycastTarget(false);
    return image;
}

ui::Particles::Settings Sparkles() {
    ui::Particles::Settings s;
    s.sprite = engine::Sprite::Emoji("\u2728");
    s.lifetime = 0.7f;
    s.speed = {120, 420};
    s.size = {30, 54};
    s.gravity = 200;
    return s;
}

}  // namespace

// ---- item ------------------------------------------------------------------------

BuildingChoiceItem::BuildingChoiceItem(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _defaultGOs(Add<engine::Node>("Default", engine::Fill())),
      _exclusiveGOs(Add<engine::Node>("Exclusive", engine::Fill())),
      _iconImage(Decor(*this, "Icon", engine::Sprite::Emoji("\U0001F3E0"), engine::Top(30, {230, 230}))),
      _ratingText(Add<ui::Label>("Rating", theme::BarNumber, engine::Top(268, {260, 70}))),
      _pickDefaultButton(Add<ui::Button>(GetName() + "Free", theme::GreenButton, engine::Bottom(22, {280, 120}))),
      _pickCoinButton(Add<PayButton>(GetName() + "Coin", PaySide::Coins, engine::Bottom(22, {280, 120}))),
      _pickAdButton(Add<PayButton>(GetName() + "Ad", PaySide::Advert, engine::Bottom(22, {280, 120}))) {
    // A plain look stands on a cream card; the exclusive one on gold with a
    // crown, so the one worth paying for is told apart without reading.
    Plate(_defaultGOs, "Card", theme::White, theme::CreamShade, engine::Fill());
    Plate(_exclusiveGOs, "Card", theme::GoldTop, theme::GoldLip, engine::Fill());
    Decor(_exclusiveGOs, "Crown", engine::Sprite::Emoji("\U0001F451"), engine::TopRight({-14, -34}, {96, 96}));
    // The cards are siblings of the icon, the stars and the buttons, so they must come first in
    // the order or they would cover them.
    _defaultGOs.SetAsFirstSibling();
    _exclusiveGOs.SetSiblingIndex(1);
    _exclusiveGOs.SetActive(false);
    _ratingText.SetFontSize(44);
    _pickDefaultButton.SetText(L10NString("UI/common.free", "Free").LocalizedValue());
    // The item type tells the owner which of the three buttons was pressed; `None` stands for the
    // free pick.
    _pickDefaultButton.Clicked.Connect(*this, [this] { PickCallback.Emit(*this, GameItemType::None); });
    _pickCoinButton.Pressed.Connect(*this, [this] { PickCallback.Emit(*this, GameItemType::Coin); });
    _pickAdButton.Pressed.Connect(*this, [this] { PickCallback.Emit(*this, GameItemType::Ads); });
    // All three buttons are made at the same spot. This leaves just the free one on until a pay
    // option arrives.
    SetFreeOnly();
}

// The stars are the gain over the current model: one worth 5 on a building at 3 shows 2, and one
// worth less shows 0, not a negative number. The pay buttons are not touched, so a refilled item
// keeps those it was last given.
void BuildingChoiceItem::SetupModel(const BuildingModelData& model, int currentRating) {
    _modelName = model.ModelName;
    _iconImage.SetSprite(engine::Sprite::Named(model.IconSprite));
    SetRatingText(std::max(model.TownRating - currentRating, 0));
    SetGOsActive(model.IsExclusive);
}

void BuildingChoiceItem::UpdatePayButtons(const CoinRVPayOption& payOption) {
    ShowPaySide(_pickCoinButton, payOption, PaySide::Coins, "");
    ShowPaySide(_pickAdButton, payOption, PaySide::Advert, "");
    // The free button fills in only when neither side is on offer, so the card is never left
    // without a way to pick.
    _pickDefaultButton.SetActive(!payOption.IsCoinActive() && !payOption.IsRVActive());
    // With both sides on offer they share the foot of the card.
    const bool both = payOption.IsCoinActive() && payOption.IsRVActive();
    // The advert button stays at 22 and is 120 high, so it ends at 142; the coin button at 150
    // clears it by 8. The layout is set on each call, which brings the coin button back down once
    // it stands alone.
    _pickCoinButton.SetLayout(engine::Bottom(both ? 150.f : 22.f, {280, 120}));
}

void BuildingChoiceItem::SetFreeOnly() { UpdatePayButtons(CoinRVPayOption()); }

void BuildingChoiceItem::SetRatingText(int stars) {
    _ratingText.SetText(StringExtension::FormatArgs(RatingFormat, stars) + " \u2B50");
}

const std::string& BuildingChoiceItem::RatingText() const { return _ratingText.GetText(); }

// The two cards are switched as a pair, so exactly one of them is on after this call.
void BuildingChoiceItem::SetGOsActive(bool isExclusive) {
    _isExclusive = isExclusive;
    _defaultGOs.SetActive(!isExclusive);
    _exclusiveGOs.SetActive(isExclusive);
}

// ---- view ------------------------------------------------------------------------

BuildingChoiceView::BuildingChoiceView()
    : Node("BuildingChoice", engine::Fill()),
      _barRectTransform(Add<engine::Node>("Bar", engine::BottomStrip(0, BarHeight))),
      _title(_barRectTransform.Add<ui::Label>("Title", theme::Title, engine::Top(-26, {700, 100}))),
      _storyProgressBar(_barRectTransform.Add<StoryProgressBar>("StoryProgress", engine::Top(92, {520, 70}))),
      _blinkParticle(_barRectTransform.Add<ui::Particles>("Blink", Sparkles(), engine::Top(420, {10, 10}))),
      // The close tab docks on the bar's top right, beside the ribbon: above
      // the bar it would stand over the town's right-hand lot.
      _closeButton(Add<DockEdgeButton>("ChoiceClose", engine::BottomRight({0, BarHeight - 150}, {150, 130}),
                                       engine::Sprite::Emoji("\u274C"))) {
    auto& panel = _barRectTransform.Add<ui::Image>("Panel", theme::Panel,
                                                   engine::Fill(-theme::PanelRadius, 0, -theme::PanelRadius, -60));
    panel.SetRaycastTarget(true);  // a tap on the bar stays on the bar
    // The panel is added after the title, the progress bar and the sparkles, so it has to be moved
    // behind them; the ribbon then goes to index 1, over the panel and under the title.
    panel.SetAsFirstSibling();
    auto& ribbon = _barRectTransform.Add<ui::Image>("Ribbon", theme::RibbonNeutral, engine::Top(-30, {640, 108}));
    ribbon.SetRaycastTarget(false);
    ribbon.SetSiblingIndex(1);
    _title.SetText(L10NString("UI/town.choose_building", "Choose a look").LocalizedValue());
    // With the pivot on the bottom edge, the vertical scale in `AnimateShow` makes the bar grow
    // upwards from there instead of from its middle.
    _barRectTransform.SetPivot({0.5f, 0});
    _closeButton.HideX = 220;
    for (int i = 0; i < ItemCount; ++i) {
        // The middle item, index 1, sits at 0 and its neighbours one step of 336 to either side:
        // -336, 0, 336. This centring holds for three items.
        const float x = (static_cast<float>(i) - 1) * (ItemWidth + 20);
        auto& item = _barRectTransform.Add<BuildingChoiceItem>(
            "Choice" + std::to_string(i),
            engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {x, 40 + ItemHeight / 2}, {ItemWidth, ItemHeight}});
        _items.push_back(&item);
    }
    // The offer banner of the choice's placement stands above the bar, clear
    // of its ribbon; the activator turns on the one the choice asks for.
    const engine::Layout aboveBar{{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 170}, OfferBanner::Size};
    for (const char* placement :
         {GameConstants::BannerOfferSelectBuilding, GameConstants::BannerOfferUpgradeBuilding}) {
        auto& holder = OfferBanners::Place(_barRectTransform, placement, aboveBar);
        holder.SetActive(false);
        _bannerOfferActivator.AddHolder(holder, placement);
    }
    // Hiding comes first, so whoever listens to `CloseCallback` already finds `IsShown` false and
    // has been told of the change.
    _closeButton.ButtonClickedCallback.Connect(*this, [this] {
        AnimateHide();
        CloseCallback.Emit();
    });
    // The flag is still false here, so this only makes the bar transparent and untouchable and
    // sends no signal.
    ImmediateHide();
}

void BuildingChoiceView::SetupView(TownLotView& lot) {
    _selectedLot = engine::Ref<TownLotView>(lot);
    Building& building = lot.GetBuilding();
    const int current = building.GetRating();
    const auto models = building.GetBuildableModels();
    bool anyPlain = false;
    // Items without a model are switched off, since they would otherwise offer what an earlier lot
    // left in them. With two models the third item goes.
    for (size_t i = 0; i < _items.size(); ++i) {
        const bool offered = i < models.size();
        _items[i]->SetActive(offered);
        if (!offered) continue;
        _items[i]->SetupModel(*models[i], current);
        anyPlain = anyPlain || !models[i]->IsExclusive;
    }
    // One plain look among the offered items is enough for the select placement. The upgrade
    // placement is used when all of them are exclusive, or when there is no model at all.
    _bannerPlacement = anyPlain ? GameConstants::BannerOfferSelectBuilding : GameConstants::BannerOfferUpgradeBuilding;
    _bannerOfferActivator.ActivateBanner(_bannerPlacement);
}

engine::Tween BuildingChoiceView::AnimateShow(bool canClose) {
    _showSequence.Kill();
    _hideTween.Kill();
    _shown = true;
    // The flag is set before the signal, so a listener that asks `IsShown` gets true. The signal
    // goes out on every call, also when the bar was already up.
    ShownChangedCallback.Emit(true);
    _barRectTransform.SetScale({1, 0});
    _blinkParticle.Stop(true);
    SetOpacity(0);
    // Touches count from the start of the show, not from its end, so the bar can be used while it
    // is still fading in.
    SetInteractable(true);
    SetBlocksTouches(true);
    _closeButton.ImmediateHide();
    for (BuildingChoiceItem* item : _items) item->SetScale(0);
    auto seq = engine::Sequence(*this);
    seq.Append(tw::Fade(*this, 1, ShowDuration).Eased(Ease::Linear));
    seq.Join(tw::Scale(_barRectTransform, {1, 1}, BarScaleDuration).Delay(ShowDuration * 0.5f).Eased(Ease::OutBack));
    // The items pop from the last to the first, the sparkle with the first pop.
    float at = ShowDuration * 0.5f + BarScaleDuration;
    // With the default times the bar starts to grow at 0.075 s and stands at 0.375 s. The items
    // then pop at 0.375, 0.475 and 0.575 s. Switched-off items keep their turn, so the first
    // item's start does not depend on the number of models.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        auto pop = tw::Scale(**it, 1, ItemScaleDuration).Eased(Ease::OutBack);
        if (it == _items.rbegin()) pop.OnStart([this] { _blinkParticle.Burst(14); });
        seq.Insert(at, pop);
        at += ItemScaleInterval;
    }
    if (canClose) seq.Append(_closeButton.AnimateShow());
    _showSequence = seq;
    return seq;
}

// Both hide paths go through here. The returned old state lets them report the change once: hiding
// a hidden bar sends nothing.
bool BuildingChoiceView::StopShowing(bool clearSparkles) {
    _showSequence.Kill();
    _hideTween.Kill();
    const bool was = _shown;
    _shown = false;
    SetInteractable(false);
    SetBlocksTouches(false);
    _blinkParticle.Stop(clearSparkles);
    return was;
}

// Touches are gone at once and only the picture fades. Sparkles already in the air are left to
// finish, while `ImmediateHide` clears them.
engine::Tween BuildingChoiceView::AnimateHide() {
    if (StopShowing(false)) ShownChangedCallback.Emit(false);
    _hideTween = tw::Fade(*this, 0, HideDuration).Eased(Ease::Linear);
    return _hideTween;
}

void BuildingChoiceView::ImmediateHide() {
    const bool was = StopShowing(true);
    SetOpacity(0);
    if (was) ShownChangedCallback.Emit(false);
}

}  // namespace game
