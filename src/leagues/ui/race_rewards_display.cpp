/*
 * Builds the gift of one place and the bubble of reward lines it opens, both filled from the race
 * configuration. Init is the way in: it empties the bubble, keeps the configuration, connects the
 * tap and hands over to AssignRewardProperties, which makes one line per reward. A tap runs
 * RewardsPopUpDisplay, which flips the bubble and restarts the `_hide` timer. The timer and the
 * disabling of the node both end in HideRewardPopUp.
 */
#include "leagues/ui/race_rewards_display.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"
#include "leagues/ui/reward_displays.h"

namespace game::leagues {

namespace {
// A gift with no picture of its own is still a gift, never an empty square.
constexpr const char* DefaultGift = "\U0001F381";
// How long an opened gift shows its content.
constexpr float PopUpSeconds = 1;
constexpr float LineSize = 84, LineGap = 8;

// Both faces are clear, so the button is just a tap area laid over the gift picture.
ui::ButtonStyle GiftStyle() {
    ui::ButtonStyle s;
    s.face = s.disabledFace = theme::Flat(theme::Clear);
    s.pressScale = 0.9f;
    return s;
}

}  // namespace

// ---- one reward line --------------------------------------------------------------

SubRewardDisplay::SubRewardDisplay(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _rewardImg(Add<ui::Image>("Icon", engine::Sprite(), engine::Fill(4, 4, 4, 20))),
      _amountTxt(Add<ui::Label>("Amount", RewardAmountStyle(theme::TextMin), engine::BottomStrip(-4, 34))) {
    _rewardImg.SetRaycastTarget(false);
}

void SubRewardDisplay::SetProperties(const engine::Sprite& sprite, int amount) {
    _rewardImg.SetSprite(sprite);
    _amountTxt.SetText(std::to_string(amount));
}

// ---- the gift of a place ----------------------------------------------------------

RewardsDisplayButton::RewardsDisplayButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _giftBoxImg(Add<ui::Image>("Gift", engine::Sprite::Emoji(DefaultGift), engine::Fill())),
      _revealBtn(Add<ui::Button>("Reveal", GiftStyle(), engine::Fill())),
      // The bubble opens to the gift's left, inside the row, so it covers no other row.
      _popUp(Add<ui::Image>("PopUp", theme::Flat(theme::White, 22), engine::Right(100, {300, 100}))),
      _popUpParent(_popUp.Add<engine::Node>("Lines", engine::Fill(8))) {
    _giftBoxImg.SetRaycastTarget(false);
    _popUp.SetActive(false);
}

// `rankIndex` counts from 0, so 2 is third place and 3 hides the gift. Only the address of
// `config` is kept, so it must outlive this node. The old lines are destroyed and `_rewards`
// cleared together, or its pointers would dangle.
void RewardsDisplayButton::Init(const RaceConfig& config, RaceManager& manager, int rankIndex) {
    TransformUtils::DestroyChildrenImmediate(_popUpParent);
    _rewards.clear();
    _raceConfiguration = &config;
    _raceManager = &manager;
    if (rankIndex > 2) {
        SetActive(false);
        return;
    }
    SetActive(true);
    // Init may run again on the same node; with two handlers one tap would open the bubble and
    // close it again.
    _revealBtn.Clicked.DisconnectOwner(*this);
    _revealBtn.Clicked.Connect(*this, [this] { RewardsPopUpDisplay(); });
    const bool known = rankIndex >= 0 && rankIndex < static_cast<int>(config.AllRewards.size());
    const std::string box = known ? config.AllRewards[rankIndex].boxSprite : std::string();
    _giftBoxImg.SetSprite(box.empty() ? engine::Sprite::Emoji(DefaultGift) : engine::Sprite::Named(box));
    AssignRewardProperties(rankIndex);
}

void RewardsDisplayButton::AssignRewardProperties(int index) {
    if (!_raceConfiguration) return;
    const auto& all = _raceConfiguration->AllRewards;
    RewardList rewards;
    if (index >= 0 && index < static_cast<int>(all.size()))
        for (const auto& r : all[index].Rewards())
            if (r) rewards.push_back(r);
    // Lines that already exist are refilled in place, none added or removed; a new number of lines
    // needs Init, which clears them first.
    if (!_rewards.empty()) {
        for (size_t i = 0; i < _rewards.size() && i < rewards.size(); ++i)
            _rewards[i]->SetProperties(RewardSprite(*rewards[i]), rewards[i]->amount);
        return;
    }
    // Centres the lines as a row. Two lines give 2 * 92 - 8 = 176, with centres at -46 and 46. No
    // rewards give -8, which the max below turns into one line's width.
    const float width = static_cast<float>(rewards.size()) * (LineSize + LineGap) - LineGap;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const float x = -width / 2 + LineSize / 2 + static_cast<float>(i) * (LineSize + LineGap);
        auto& line = _popUpParent.Add<SubRewardDisplay>("RewardLine", engine::Center({x, 0}, {LineSize, LineSize}));
        line.SetProperties(RewardSprite(*rewards[i]), rewards[i]->amount);
        _rewards.push_back(&line);
    }
    // The bubble fits its lines, at least as wide as one.
    _popUp.SetSizeDelta({std::max(width, LineSize) + 24, 100});
}

void RewardsDisplayButton::RewardsPopUpDisplay() {
    _popUp.SetActive(!_popUp.IsActiveSelf());
    // Stops the timer of an earlier tap, which would otherwise close a reopened bubble too soon.
    _hide.Kill();
    _hide = engine::DelayedCall(*this, PopUpSeconds, [this] { HideRewardPopUp(); });
}

void RewardsDisplayButton::HideRewardPopUp() {
    _popUp.SetActive(false);
    _hide.Kill();
}

void RewardsDisplayButton::OnDisable() { HideRewardPopUp(); }

}  // namespace game::leagues
