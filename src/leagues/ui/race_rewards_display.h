#pragma once
// What the race's rows and panels show of a place's prize: a gift on each
// of the first three places that reveals its reward lines for a moment, and
// the reward line itself.
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "leagues/race/race_manager.h"

namespace game::leagues {

/// One reward line: the item's icon and the amount.
class SubRewardDisplay : public engine::Node {
public:
    SubRewardDisplay(std::string name, const engine::Layout& layout);
    void SetProperties(const engine::Sprite& sprite, int amount);
    ui::Label& AmountTxt() { return _amountTxt; }

private:
    ui::Image& _rewardImg;
    ui::Label& _amountTxt;
};

/// The gift of a place on the podium. A tap opens a bubble beside it with
/// the place's reward lines and closes it again after a second (a second tap
/// closes it at once); places below the third show no gift.
class RewardsDisplayButton : public engine::Node {
public:
    RewardsDisplayButton(std::string name, const engine::Layout& layout);
    void Init(const RaceConfig& config, RaceManager& manager, int rankIndex);
    void AssignRewardProperties(int index);
    /// Opens the bubble when it is closed, closes it when open; either way it
    /// closes by itself a second later.
    void RewardsPopUpDisplay();
    void HideRewardPopUp();
    void OnDisable() override;
    engine::Node& PopUp() { return _popUp; }
    ui::Button& RevealBtn() { return _revealBtn; }
    const std::vector<SubRewardDisplay*>& Lines() const { return _rewards; }

private:
    ui::Image& _giftBoxImg;
    ui::Button& _revealBtn;
    engine::Node& _popUp;
    engine::Node& _popUpParent;
    const RaceConfig* _raceConfiguration = nullptr;
    engine::Ref<RaceManager> _raceManager;
    std::vector<SubRewardDisplay*> _rewards;
    engine::Tween _hide;
};

}  // namespace game::leagues
