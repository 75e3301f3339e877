/*
 * Fills nodes with the pictures of a rank's rewards and runs their lights.
 * `RankRewardsDisplay::Init` rebuilds its row as either one box or a list of single rewards, each
 * set up from the `RankRewards` handed down. A tapped box goes the other way: it uses the
 * standings screen found above it and refills that screen's pop-up, again through
 * `RankRewardsDisplay::Init`. The boxes share one pending close, so the pop-up's time counts from
 * the latest tap. The tree helpers and motions at the end act on a given node or on their own
 * parent.
 */
#include "leagues/ui/reward_displays.h"

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/node_extension.h"
#include "hub/foundation/theme.h"
#include "leagues/ui/league_leaderboard_screen.h"
#include "sdk/reward_icons.h"

namespace game::leagues {

namespace {
// The one pending close of the box pop-up, shared by every box: a newer
// opening calls the older close off.
engine::Tween& PendingPopupClose() {
    static engine::Tween pending;
    return pending;
}

}  // namespace

engine::Sprite RewardSprite(const LeaderboardReward& reward) {
    if (!reward.sprite.empty()) return engine::Sprite::Named(reward.sprite);
    return sdk::RewardIconsManager::GetRewardIcon(reward.id);
}

engine::TextStyle RewardAmountStyle(float size) {
    engine::TextStyle s = theme::Sized(theme::Number, size);
    s.outlineWidth = 4;
    s.outlineColor = theme::Ink;
    s.wrap = false;
    s.autoSize = true;
    return s;
}

// ---- one reward ------------------------------------------------------------------

RewardDisplay::RewardDisplay(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _rotatingLight(Add<ui::Image>("Light", engine::Sprite::Named("combo_ray"), engine::Fill(-20))),
      _iconImg(Add<ui::Image>("Icon", engine::Sprite(), engine::Fill(0, 0, 0, 24))),
      _amountLbl(Add<ui::Label>("Amount", RewardAmountStyle(theme::TextSmall), engine::BottomStrip(-6, 44))) {
    _rotatingLight.SetRaycastTarget(false);
    _iconImg.SetRaycastTarget(false);
    _rotatingLight.SetActive(false);
}

void RewardDisplay::Init(const LeaderboardReward& reward, bool showRotatingLightBackground) {
    _iconImg.SetSprite(RewardSprite(reward));
    _amountLbl.SetText(std::to_string(reward.amount));
    _rotatingLight.SetActive(showRotatingLightBackground);
}

// ---- a box -------------------------------------------------------------------------

RewardBoxDisplay::RewardBoxDisplay(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _button(Add<ui::Button>("Open", theme::TapArea, engine::Fill())),
      _rotatingLights(Add<ui::Image>("Lights", engine::Sprite::Named("combo_ray"), engine::Fill(-24))),
      _iconImg(Add<ui::Image>("Icon", engine::Sprite(), engine::Fill())) {
    // The button is only the tap area: the box and its lights are the picture.
    _rotatingLights.SetRaycastTarget(false);
    // Both pictures are added after the button and cover it, so they must let taps through.
    _iconImg.SetRaycastTarget(false);
    // The handler reads `_rankRewards` at the tap, so a later `Init` changes what the pop-up
    // shows.
    _button.Clicked.Connect(*this, [this] { ShowUnboxedRewardsPopup(_rankRewards); });
}

// The box must already hang in the tree, since the pop-up is looked up through its parents.
// Outside a standings screen there is none, and the button stays off. The rewards are kept as a
// copy for later taps and for `OpenChest`.
void RewardBoxDisplay::Init(const RankRewards& rewards, bool animateRotatingLights) {
    _rankRewards = rewards;
    _popup = nullptr;
    if (auto* screen = FindInParents<LeagueLeaderboardScreen>()) _popup = &screen->RewardsPopup();
    _iconImg.SetSprite(engine::Sprite::Named(rewards.boxSprite));
    _button.SetInteractable(_popup.Get() != nullptr);
    _rotatingLights.SetActive(animateRotatingLights);
    // Stops the endless loops of an earlier `Init`; otherwise two would drive the same lights.
    _spin.Kill();
    _pulse.Kill();
    if (animateRotatingLights) StartLights();
}

void RewardBoxDisplay::StartLights() {
    _rotatingLights.SetRotation(0);
    // `rotationSpeed` is in degrees per second: at 10, a full turn takes 36 s. The end angle looks
    // like the start, so the restart shows no jump.
    _spin = engine::tween::Rotate(_rotatingLights, -360, 360 / rotationSpeed)
                .Eased(engine::Ease::Linear)
                .Loops(-1, engine::LoopType::Restart);
    ScaleUpAndDown();
}

void RewardBoxDisplay::ScaleUpAndDown() {
    _rotatingLights.SetScale(1);
    // Yoyo plays every second pass backwards: with the defaults, 1 s up to 1.2 and 1 s back to 1.
    _pulse = engine::tween::Scale(_rotatingLights, maxScale, scaleDuration)
                 .Eased(engine::Ease::InOutSine)
                 .Loops(-1, engine::LoopType::Yoyo);
}

void RewardBoxDisplay::ShowUnboxedRewardsPopup(const RankRewards& rewards) {
    RankRewardsDisplay* popup = _popup.Get();
    if (!popup) return;
    _spin.Kill();
    _pulse.Kill();
    _rotatingLights.SetActive(false);
    // Must come before the pop-up shows again, or the timer of an earlier tap would hide it too
    // soon.
    PendingPopupClose().Kill();
    // The pop-up's parent is shown, moved and hidden as a whole; a pop-up without one stands for
    // itself.
    engine::Node* holder = popup->GetParent() ? popup->GetParent() : popup;
    holder->SetActive(true);
    const engine::Rect box = GetWorldRect();
    // The middle of the box's top edge, as y grows upward: a box at (100, 200) sized 110 by 110
    // gives (155, 310).
    holder->SetWorldPosition({box.x + box.w / 2, box.y + box.h});
    popup->Init(&rewards, false);
    engine::Ref<engine::Node> ref(*holder);
    PendingPopupClose() = engine::DelayedCall(*holder, 1.5f, [ref] {
        if (auto* h = ref.Get()) h->SetActive(false);
    });
}

void RewardBoxDisplay::OpenChest() {
    _iconImg.SetSprite(engine::Sprite::Named(_rankRewards.openedBoxSprite));
    engine::tween::PunchScale(_iconImg, {0.25f, 0.25f}, 0.5f);
}

// ---- the rewards of a rank -----------------------------------------------------

RankRewardsDisplay::RankRewardsDisplay(std::string name, const engine::Layout& layout, engine::Vec2 itemSize,
                                       bool forceUnboxed)
    : Node(std::move(name), layout),
      _rewardsContainer(Add<ui::LayoutGroup>("Rewards", ui::LayoutGroup::Kind::Row, engine::Fill(), 8)),
      _itemSize(itemSize),
      _forceUnboxed(forceUnboxed) {
    _rewardsContainer.SetAlignment({0.5f, 0.5f});
}

void RankRewardsDisplay::Init(const RankRewards* rewards, bool animateRotatingLights) {
    // Emptied before any return: the icons belong to children that the rebuild destroys, and the
    // list would keep pointing at them.
    _chestRewards.clear();
    SetActive(rewards != nullptr);
    if (!rewards) return;
    TransformUtils::DestroyChildrenImmediate(_rewardsContainer);
    if (rewards->isBoxed && !_forceUnboxed) {
        // Added to the row before its `Init`, which searches the parents for the screen.
        auto& box = _rewardsContainer.Add<RewardBoxDisplay>("Reward", engine::Center({}, _itemSize));
        box.Init(*rewards, animateRotatingLights);
        _rewardsContainer.Rebuild();
        return;
    }
    for (auto& reward : rewards->Rewards()) {
        // Empty entries get no display, so `ChestRewards` can be shorter than the rewards: of A,
        // null, B, index 1 is B.
        if (!reward) continue;
        auto& display = _rewardsContainer.Add<RewardDisplay>("Reward", engine::Center({}, _itemSize));
        display.Init(*reward, showLights);
        _chestRewards.push_back(&display.IconImg());
    }
    // New children of the same count and size: lay them out now, not when the group notices.
    _rewardsContainer.Rebuild();
}

RewardBoxDisplay* RankRewardsDisplay::Box() const {
    for (auto& child : _rewardsContainer.Children())
        if (auto* box = dynamic_cast<RewardBoxDisplay*>(child.get())) return box;
    return nullptr;
}

// ---- helpers ----------------------------------------------------------------------

void TransformUtils::DestroyChildren(engine::Node& node) { NodeExtension::DestroyAllChilds(node); }

void TransformUtils::DestroyChildrenImmediate(engine::Node& node, const std::vector<const engine::Node*>& keep) {
    // Runs backwards, so that removing a child leaves the indexes still to visit unchanged.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        engine::Node& child = node.GetChild(i);
        bool kept = false;
        for (const engine::Node* k : keep) kept = kept || k == &child;
        if (!kept) child.DestroyImmediate();
    }
}

engine::Color ColorUtils::ApplyHDRIntensity(engine::Color color, float intensity) {
    // Intensity 0 changes nothing, 2 gives four times the light and -1 half. Nothing is clamped,
    // so channels may pass 1.
    const float f = std::pow(2.f, intensity);
    return {color.r * f, color.g * f, color.b * f, color.a};
}

MoveLoop::MoveLoop(engine::Vec2 localTarget, float time, engine::Ease ease)
    : Node("MoveLoop"), _localTarget(localTarget), _time(time), _ease(ease) {}

void MoveLoop::OnFirstEnable() {
    // The motion starts from where the parent stands at that moment. No handle is kept, so this
    // node cannot stop it later.
    if (engine::Node* parent = GetParent())
        engine::tween::LocalMove(*parent, _localTarget, _time).Eased(_ease).Loops(-1, engine::LoopType::Yoyo);
}

void Rotator::Update(float) {
    // The frame time is ignored: speed 1 turns 60 degrees a second at 60 frames and 30 at 30.
    if (engine::Node* parent = GetParent()) parent->SetRotation(parent->GetRotation() + speed);
}

}  // namespace game::leagues
