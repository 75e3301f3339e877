#pragma once
// The event town's bar of built buildings with its milestone chests: a fill,
// one node and chest per milestone, and a balloon that lists a chest's
// rewards when it is tapped. The event town's content decides what a chest
// pays and when; the bar only shows it.
#include <array>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "town/new_year/cny_town_data.h"

namespace game {

class GameItemsBalloonView;

/// One chest on the bar: the node on the track (lit once reached), the
/// chest (shown while unclaimed) and the button over it.
struct BarMilestone {
    int Milestone = 0;
    ui::Image* NodeImage = nullptr;
    ui::Image* RewardImage = nullptr;
    ui::Button* ImageButton = nullptr;
    /// Stands where a paid chest was.
    ui::Image* DoneImage = nullptr;
    /// Lit (reached) or dim.
    void SetNodeSprite(bool reached);
};

/// The bar. `SetupMilestones` once with the content's milestones; the chest
/// index is the record's. `MilestoneClickedCallback` (index, isShow) tells a
/// tap: isShow true asks the owner to open that chest's balloon; false means
/// the bar has closed it.
class CNYTownProgressBar : public engine::Node {
public:
    CNYTownProgressBar(std::string name, const engine::Layout& layout);

    void SetupMilestones(const std::array<CNYMilestone, CNYTownSettings::MilestoneCount>& milestones);
    std::vector<BarMilestone>& Milestones() { return _milestones; }
    void OnMilestoneButtonClicked(int index);
    /// Fill = value / `FullProgressValue` (held to 0..1); nodes lit up to
    /// value; chests hidden where `claimFlags` holds true.
    void ImmediateValue(int value, const std::vector<bool>* claimFlags);
    /// Fills towards value with InSine over the part of `FullAnimDuration` it
    /// covers (at least 0.1 s), then shows it at once.
    engine::Tween AnimateValue(int value, std::vector<bool> claimFlags);
    void AnimateShowRewardBalloon(int index, const std::vector<GameItem>& rewards);
    void ImmediateHideRewardBalloon();
    ui::Image* GetMilestoneRewardImage(int index);
    float Fill() const { return _fill; }
    int BalloonIndex() const { return _milestoneBalloonIndex; }
    GameItemsBalloonView& Balloon() { return _balloonView; }

    float FullProgressValue = 9, FullAnimDuration = 2;
    engine::Signal<int, bool> MilestoneClickedCallback;

private:
    void SetFill(float fill);
    float MilestoneX(int milestone) const;

    ui::Image& _track;
    ui::Image& _barImage;
    ui::Label& _countText;
    GameItemsBalloonView& _balloonView;
    std::vector<BarMilestone> _milestones;
    float _fill = 0;
    int _milestoneBalloonIndex = -1;
    engine::Tween _barTween;
};

}  // namespace game
