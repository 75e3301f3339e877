/*
 * Runs the chest dialog as one long sequence: the chest flies in from where SetData put it, shakes
 * and bursts, then gives way to the items, the currency collect and the buttons. The closed and
 * opened stages share the frame's content and trade places by opacity, while the chest, the burst
 * and the counters are children of the popup itself. SetData must come before AnimateShow, which
 * reads the chest's position, the stored lists and whether a double action exists.
 * AnimateCollectReward can also be replayed alone and works from the same stored lists.
 */
#include "hub/foundation/reward_popup.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/node_extension.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/theme.h"

namespace game {

namespace tw = engine::tween;
using engine::Ease;

namespace {
ui::Particles::Settings BurstSettings() {
    ui::Particles::Settings s;
    s.colors = {theme::Gold, theme::GoldTop, theme::White, theme::Cream};
    s.lifetime = 0.8f;
    s.speed = {300, 900};
    s.size = {14, 30};
    s.gravity = 600;
    return s;
}

// Two soft gold rings behind the closed chest, so it sits in a glow.
void AddChestGlow(engine::Node& place) {
    // The negative insets push both rings past the edges of the chest place, the wider one being
    // the fainter. Neither takes touches.
    for (auto [inset, alpha] : {std::pair{-90.f, 0.16f}, std::pair{-10.f, 0.22f}}) {
        ui::ShapeStyle ring;
        ring.circle = true;
        ring.fill = theme::Gold;
        ring.fill.a = alpha;
        place.Add<ui::Image>("Glow", ring, engine::Fill(inset)).SetRaycastTarget(false);
    }
}
}  // namespace

// The initialiser list relies on the header's declaration order: the stages need _frame, the chest
// place needs _closedStage, and the item list and buttons need _openedStage. Reordering those
// members would use a reference before it is bound.
RewardPopup::RewardPopup(std::string name, AudioManager* sounds)
    : Popup(std::move(name)),
      _audioManager(sounds),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, -40}, {880, 1080}),
                              L10NString("UI/reward.title", "Rewards").LocalizedValue(), false)),
      _closedStage(_frame.Content().Add<engine::Node>("ClosedStage", engine::Fill())),
      _chestPlace(_closedStage.Add<engine::Node>("ChestPlace", engine::Center({0, 40}, {420, 420}))),
      _openedStage(_frame.Content().Add<engine::Node>("OpenedStage", engine::Fill())),
      _itemList(
          _openedStage.Add<ui::LayoutGroup>("ItemList", ui::LayoutGroup::Kind::Row, engine::Top(120, {780, 300}))),
      _confirmButton(_openedStage.Add<ui::Button>("Confirm", theme::GoldButton, engine::Bottom(20, {560, 140}),
                                                  L10NString("UI/general.claim", "Claim").LocalizedValue())),
      _doubleButton(_openedStage.Add<ui::Button>("Double", theme::GreenButton, engine::Bottom(190, {560, 140}),
                                                 L10NString("UI/reward.double", "x2  🎬  Free").LocalizedValue())),
      _counters(*this),
      _chestIcon(Add<ui::Image>("Chest", engine::Sprite::Emoji("🎁"), engine::Center({420, 420}))),
      _burst(Add<ui::Particles>("Burst", BurstSettings(), engine::Center({0, 0}, {10, 10}))) {
    _frame.SetTone(DialogFrame::Tone::Good);
    SetContentPanel(_frame);
    AddChestGlow(_chestPlace);
    _chestIcon.SetRaycastTarget(false);
    for (int i = 0; i < ItemViewCount; ++i)
        _itemViews.push_back(&_itemList.Add<GameItemView>("Item" + std::to_string(i), engine::Center({180, 260})));
    HideThenRaiseOnClick(&_confirmButton, ConfirmClickedCallback);
    // The action is copied before it runs, because it may call SetData, which replaces _onDouble;
    // the copy keeps the running function alive.
    _doubleButton.Clicked.Connect(*this, [this] {
        if (auto action = _onDouble) action();
    });
    // Both stages stay active for good; SetStage alone decides which one is seen and touched.
    _closedStage.SetActive(true);
    _openedStage.SetActive(true);
}

// Sets opacity and touch handling together, since a stage at opacity 0 would otherwise still lie
// over the other one and could take its touches.
void RewardPopup::SetStage(engine::Node& stage, float opacity, bool interactive) {
    stage.SetOpacity(opacity);
    stage.SetInteractable(interactive);
    stage.SetBlocksTouches(interactive);
}

void RewardPopup::SetData(const ui::Image& chestImage, std::vector<GameItem> inventories, std::vector<GameItem> rewards,
                          std::function<void()> onDouble) {
    // The shake runs outside the main sequence, so one left from an earlier opening has to be
    // stopped here or it would keep turning the chest.
    _chestShake.Kill();
    _chestIcon.SetSprite(chestImage.GetSprite().IsEmpty() ? engine::Sprite::Emoji("🎁") : chestImage.GetSprite());
    NodeExtension::CopyRectProperties(_chestIcon, &chestImage, true);
    // Set after the rect copy so that it has the last word on where the chest stands, although the
    // two images have different parents.
    _chestIcon.SetWorldPosition(chestImage.GetWorldPosition());
    _inventories = std::move(inventories);
    _counters.ShowHeld(_inventories);
    _rewards = std::move(rewards);
    // Every kind a grant holds has its view: a merged grant can hold more
    // kinds than the dialog starts with; the row narrows its views to fit.
    while (_itemViews.size() < _rewards.size())
        _itemViews.push_back(
            &_itemList.Add<GameItemView>("Item" + std::to_string(_itemViews.size()), engine::Center({180, 260})));
    // Up to four rewards keep the full 180, as 760 / 4 = 190 is above it; five get 760 / 5 = 152
    // each. The views thus never need more than 760 of the row's 780.
    const float width = _rewards.empty() ? 180.f : std::min(180.f, 760.f / static_cast<float>(_rewards.size()));
    for (auto* view : _itemViews) view->SetSizeDelta({width, 260});
    GameItemViewExtension::UpdateViewsByData(_itemViews, _rewards);
    NodeExtension::ForceRebuildLayouts({&_itemList});
    _onDouble = std::move(onDouble);
}

// Counts to _inventories plus _rewards as SetData last stored them, so a replay after a further
// grant needs new data first to show new totals.
engine::Tween RewardPopup::AnimateCollectReward() {
    return RewardCollect::Animate(*this, _counters.Setup(_itemViews, _audioManager, 10), _inventories, _rewards);
}

// A view whose kind is not in `rewards` keeps what it shows.
void RewardPopup::RefreshRewardItemViews(const std::vector<GameItem>& rewards) {
    for (auto* view : _itemViews)
        if (const auto* item = GameItemExtension::GetGameItem(rewards, view->ItemType())) view->UpdateView(*item);
}

void RewardPopup::SetButtonsInteractable(bool value) {
    _confirmButton.SetInteractable(value);
    // Without a double action the button is left alone; AnimateShow has made it inactive.
    if (_onDouble) _doubleButton.SetInteractable(value);
}

// First undoes what the last opening changed, then builds the whole sequence up front. Values read
// directly here are taken at build time; only the callbacks see the state at play time.
engine::Tween RewardPopup::AnimateShow(std::function<void()> onHide) {
    SetButtonsInteractable(true);
    SetStage(_closedStage, 0, false);
    SetStage(_openedStage, 0, false);
    _burst.Stop(true);
    _itemList.SetScale(0.f);
    _confirmButton.SetScale(0.f);
    _doubleButton.SetScale(0.f);
    _doubleButton.SetActive(static_cast<bool>(_onDouble));
    // AnimateCollectReward, called further down during the build, turns the rewarded ones back on.
    for (auto* v : {&CoinView(), &HammerView(), &IngotView()}) v->SetActive(false);

    // The chest keeps full opacity while the dialog fades in around it.
    _chestIcon.SetIgnoreParentGroups(true);
    _chestIcon.SetRotation(0);
    _chestIcon.SetOpacity(1);  // the last opening faded it out
    auto seq = Popup::AnimateShow(std::move(onHide));
    // Appended to the popup's own show sequence, so the flight starts after it. Size and scale are
    // joined so that the chest lands already fitted to its place.
    seq.Append(tw::Move(_chestIcon, _chestPlace.GetWorldPosition(), 0.5f).Eased(Ease::OutQuad));
    seq.Join(tw::Size(_chestIcon, _chestPlace.GetSizeDelta(), 0.5f).Eased(Ease::OutQuad));
    seq.Join(tw::Scale(_chestIcon, _chestPlace.GetScale(), 0.5f).Eased(Ease::OutQuad));
    seq.Join(tw::Fade(_closedStage, 1, 0.1f).Eased(Ease::Linear));
    seq.AppendCallback([this] { _chestIcon.SetIgnoreParentGroups(false); });
    seq.AppendInterval(0.1f);
    // "IsOpen": the chest shakes harder and harder, then bursts open.
    seq.AppendCallback([this] { _chestShake = tw::ShakeRotation(_chestIcon, 0.9f, 14, 18); });
    // The shake was started from a callback and takes no time in the sequence, so this wait must
    // match its 0.9 s; change both together.
    seq.AppendInterval(0.9f);
    engine::Ref<AudioManager> sounds(_audioManager);
    seq.AppendCallback([this, sounds] {
        _burst.SetWorldPosition(_chestIcon.GetWorldPosition());
        _burst.Burst(60);
        _chestIcon.SetSprite(engine::Sprite::Emoji("✨"));
        AudioManagerExtension::PlayWithGlobalFallback(sounds.Get(), AudioClipType::OpenReward);
    });
    seq.Append(tw::Fade(_closedStage, 0, 0.2f).Eased(Ease::Linear));
    seq.Join(tw::Fade(_chestIcon, 0, 0.2f).Eased(Ease::Linear));
    seq.Append(tw::Fade(_openedStage, 1, 0.2f).Eased(Ease::Linear));
    seq.Join(tw::Scale(_itemList, 1, 0.7f).Eased(Ease::OutBack, 4));
    // Touches are let in only after the list has finished popping out. Passing the current opacity
    // back keeps what the fade has reached.
    seq.AppendCallback([this] { SetStage(_openedStage, _openedStage.GetOpacity(), true); });
    seq.AppendInterval(0.8f);
    // Built now with the dialog at its final size, so the icons start from
    // where the item views will stand.
    const auto panelScale = GetContentPanel().GetScale();
    GetContentPanel().SetScale(1.f);
    _itemList.SetScale(1.f);
    // Also switches counters on or off and rebuilds their row right away, not when the tween
    // plays.
    auto collect = AnimateCollectReward();
    // The list goes back to 0 for its pop and the panel to the scale it had before the measuring;
    // without this the opening would start from the final sizes.
    _itemList.SetScale(0.f);
    GetContentPanel().SetScale(panelScale);
    seq.Append(collect);
    seq.AppendInterval(0.4f);
    // Appended one after the other, so the double button, when there is one, is fully out before
    // the confirm button starts to grow.
    if (_onDouble) seq.Append(tw::Scale(_doubleButton, 1, 0.5f).Eased(Ease::OutBack, 2));
    seq.Append(tw::Scale(_confirmButton, 1, 0.5f).Eased(Ease::OutBack, 2));
    return seq;
}

void RewardPopup::ImmediateShow(std::function<void()> onHide) {
    Popup::ImmediateShow(std::move(onHide));
    for (auto* v : {&CoinView(), &HammerView(), &IngotView()}) v->SetActive(false);
}

}  // namespace game
