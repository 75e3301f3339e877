#pragma once
// How the league screens show what a rank earns: one reward (icon and
// amount), a closed box whose tap pops up its content, and the rewards of a
// rank as either; with the small motions and tree helpers those screens share.
#include <functional>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "leagues/engine/rank_rewards.h"

namespace game::leagues {

/// A reward's picture: its own sprite, else its item's icon.
engine::Sprite RewardSprite(const LeaderboardReward& reward);
/// The white figures, in a dark rim, of a reward's amount over its icon.
engine::TextStyle RewardAmountStyle(float size);

/// One reward: its icon (the reward's own sprite, else the item's icon) and
/// its amount as a plain number, optionally over a turning light.
class RewardDisplay : public engine::Node {
public:
    RewardDisplay(std::string name, const engine::Layout& layout);
    void Init(const LeaderboardReward& reward, bool showRotatingLightBackground);
    ui::Image& IconImg() { return _iconImg; }

private:
    ui::Image& _rotatingLight;
    ui::Image& _iconImg;
    ui::Label& _amountLbl;
};

class RankRewardsDisplay;

/// A closed box of rewards. A tap shows its content in the rewards pop-up of
/// the standings screen it sits in, above the box, for 1.5 s; a newer tap on
/// any box calls off the pending close of the last one.
class RewardBoxDisplay : public engine::Node {
public:
    RewardBoxDisplay(std::string name, const engine::Layout& layout);
    void Init(const RankRewards& rewards, bool animateRotatingLights);
    void ShowUnboxedRewardsPopup(const RankRewards& rewards);
    /// The opened picture (the end screen's chest animation calls it).
    void OpenChest();
    const RankRewards& Rewards() const { return _rankRewards; }
    ui::Image& IconImg() { return _iconImg; }

    float rotationSpeed = 10;
    float scaleDuration = 1;
    float maxScale = 1.2f;

private:
    void StartLights();
    /// The lights swell to `maxScale` and back, endlessly.
    void ScaleUpAndDown();
    ui::Button& _button;
    ui::Image& _rotatingLights;
    ui::Image& _iconImg;
    engine::Ref<RankRewardsDisplay> _popup;
    RankRewards _rankRewards;
    engine::Tween _spin, _pulse;
};

/// The rewards of one rank: one box when they are boxed (unless forced
/// unboxed), else one `RewardDisplay` per reward, side by side.
class RankRewardsDisplay : public engine::Node {
public:
    RankRewardsDisplay(std::string name, const engine::Layout& layout, engine::Vec2 itemSize = {110, 110},
                       bool forceUnboxed = false);
    /// Null hides the display and leaves its children as they were.
    void Init(const RankRewards* rewards, bool animateRotatingLights);
    /// The icons of the rewards listed one by one (empty after a boxed `Init`).
    const std::vector<ui::Image*>& ChestRewards() const { return _chestRewards; }
    void SetForceUnboxed(bool value) { _forceUnboxed = value; }
    /// Listed rewards stand over a turning light (off where space is tight).
    bool showLights = true;
    /// The shown box, or null.
    RewardBoxDisplay* Box() const;

private:
    ui::LayoutGroup& _rewardsContainer;
    engine::Vec2 _itemSize;
    bool _forceUnboxed;
    std::vector<ui::Image*> _chestRewards;
};

namespace TransformUtils {
/// Every child, last first, goes at the end of the frame.
void DestroyChildren(engine::Node& node);
/// Every child not in `keep`, last first, goes at once.
void DestroyChildrenImmediate(engine::Node& node, const std::vector<const engine::Node*>& keep = {});
}  // namespace TransformUtils

namespace ColorUtils {
/// Red, green and blue times 2^intensity; alpha kept.
engine::Color ApplyHDRIntensity(engine::Color color, float intensity);
}  // namespace ColorUtils

/// Moves its parent to `localTarget` and back, endlessly, from its first frame.
class MoveLoop : public engine::Node {
public:
    MoveLoop(engine::Vec2 localTarget, float time = 1, engine::Ease ease = engine::Ease::InOutSine);
    void OnFirstEnable() override;

private:
    engine::Vec2 _localTarget;
    float _time;
    engine::Ease _ease;
};

/// Turns its parent by `speed` degrees every frame (so faster at a higher frame rate).
class Rotator : public engine::Node {
public:
    explicit Rotator(float speed = 1) : Node("Rotator"), speed(speed) {}
    float speed;
    void Update(float) override;
};

}  // namespace game::leagues
