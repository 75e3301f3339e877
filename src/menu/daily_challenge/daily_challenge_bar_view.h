#pragma once
// The month's progress bar of the daily-challenge screen: a fill, the crown
// (won days) or star (stars) icon with its "value/threshold" text, and three
// chest nodes along it. The screen tells it what to show and hears chest taps.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "engine/ui/image.h"
#include "hub/foundation/spawn_fly_receiver.h"

namespace game {

/// One chest along the bar. Its segment runs from `StartValue` to the chest's
/// threshold `EndValue`; its fill width grows from `StartWidth` to `EndWidth`
/// over that segment.
class DailyChallengeBarMilestone : public engine::Node {
public:
    DailyChallengeBarMilestone(std::string name, const engine::Layout& layout, float startWidth, float endWidth);

    void SetupValue(int start, int end);
    int StartValue() const { return _startValue; }
    int EndValue() const { return _endValue; }
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    bool IsInRange(int value) const { return _startValue <= value && value <= _endValue; }
    /// The fill width at `value`, held within the segment. A segment with no
    /// length (equal or falling thresholds) is empty below its end and full at it.
    float GetWidth(int value) const;
    /// Claimed: a check mark, a grey chest, no tap, no threshold, no sparkle.
    void SetChestClaimed(bool value);
    bool IsChestClaimed() const { return _claimed; }
    engine::Tween AnimateEntrance();
    ui::Image& ChestImage() { return _chestImage; }
    ui::Button& NodeButton() { return _nodeButton; }

    engine::Signal<DailyChallengeBarMilestone&> ClickedCallback;

private:
    ui::Button& _nodeButton;
    ui::Image& _nodeImage;
    ui::Image& _chestImage;
    ui::Label& _nodeText;
    ui::Image& _checkMark;
    ui::Label& _sparkleParticle;
    int _startValue = 0, _endValue = 0;
    float _startWidth, _endWidth;
    float _entranceDuration = 0.3f;
    bool _claimed = false;
    engine::Tween _tween;
};

/// The bar. Its segments are fixed by `Initialize` for the life of the
/// screen; each month only changes the fill, the text and the chest looks.
/// At most one fill change runs at a time.
class DailyChallengeBar : public engine::Node {
public:
    static constexpr int MilestoneCount = 3;
    DailyChallengeBar(std::string name, const engine::Layout& layout);

    /// Segments from the thresholds (0..t0, t0+1..t1, t1+1..t2) and the icon of the mode.
    void Initialize(const std::vector<int>& chestMilestones, bool isUsingStars);
    void UpdateViewImmediate(int value, const std::vector<bool>& isChestsClaimed);
    engine::Tween AnimateBarEntrance(int value, const std::vector<bool>& isChestsClaimed);
    engine::Tween AnimateBarTo(int value);
    /// The "value/threshold" text only; unchanged when the value lies in no segment.
    void UpdateStarProgressText(int value);
    engine::Tween AnimateCrownHighlight();
    DailyChallengeBarMilestone* GetBarMilestone(int index);
    float GetBarWidth(int value) const;
    /// The text of step two of the immediate view, empty when value lies in no segment.
    std::string ProgressText(int value) const;
    float FillWidth() const;
    engine::Node& CrownRectTransform() { return _crownRectTransform; }
    engine::Node& StarIcon() { return _starIcon; }
    ui::Label& StarProgressText() { return _starProgressText; }

    engine::Signal<DailyChallengeBarMilestone&, int> MilestoneClickedCallback;

private:
    void SetFillWidth(float width);

    ui::Image& _track;
    ui::Image& _barRectTransform;
    ui::Image& _crownRectTransform;
    ui::Image& _starIcon;
    ui::Label& _starProgressText;
    std::vector<DailyChallengeBarMilestone*> _milestones;
    float _barAnimDuration = 0.2f;
    float _entranceBarDuration = 0.3f;
    engine::Tween _barTween;
    engine::Tween _crownTween;
    bool _isUsingStars = false;
};

/// Where the stars of a star-mode win fly: the bar's star icon; each update
/// sets the bar's star text.
class DailyChallengeStarReceiver : public ISpawnFlyReceiver {
public:
    explicit DailyChallengeStarReceiver(DailyChallengeBar& bar) : _dailyChallengeBar(bar) {}
    engine::Node& SpawnFlyTargetTransform() override { return _dailyChallengeBar.StarIcon(); }
    void OnSpawnFlyReachedTarget() override;
    void OnSpawnFlyUpdateValue(int toValue) override { _dailyChallengeBar.UpdateStarProgressText(toValue); }

private:
    DailyChallengeBar& _dailyChallengeBar;
    engine::Tween _punch;
};

}  // namespace game
