/*
 * Draws progress towards a row of reward chests, with a fill, a count and one balloon that shows a
 * chest's rewards. FullProgressValue scales both the chest positions and the fill, so it has to be
 * set before the milestones are built. Values then arrive either at once or through a tween, which
 * ends in the same immediate update, so nodes, ticks and count are settled in one place. A tap on
 * a chest only emits a signal; the listener supplies the rewards and asks for the balloon.
 */
#include "town/new_year/views/cny_town_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {
// The track runs across the node; chests stand above their place on it.
constexpr float TrackLeft = 40, TrackHeight = 44, ChestSize = 120, NodeSize = 44;

ui::ShapeStyle NodeStyle(engine::Color fill) {
    ui::ShapeStyle s = theme::Flat(fill);
    s.circle = true;
    s.stroke = theme::NewYearRedLip;
    s.strokeWidth = 5;
    return s;
}

ui::ShapeStyle TrackStyle() {
    // A radius of half the height, 22, gives the track fully round ends.
    ui::ShapeStyle s = theme::Flat(theme::NewYearNight, TrackHeight / 2);
    s.stroke = theme::NewYearGold;
    s.strokeWidth = 4;
    return s;
}

ui::ButtonStyle ChestButtonStyle() {
    return theme::Ringed(theme::RoundButton, theme::NewYearRed, theme::NewYearRedTop, theme::NewYearRedLip,
                         theme::NewYearGold);
}
}  // namespace

void BarMilestone::SetNodeSprite(bool reached) {
    if (NodeImage) NodeImage->SetShape(NodeStyle(reached ? theme::NewYearGold : theme::NewYearNodeDim));
}

// The fill and the count are children of the track, so they move with it. The track is the node's
// width less 40 on each side, and the fill sits 6 inside it.
CNYTownProgressBar::CNYTownProgressBar(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _track(Add<ui::Image>("Track", TrackStyle(),
                            engine::Layout{{0, 0}, {1, 0}, {0, 0.5f}, {TrackLeft, 40}, {-2 * TrackLeft, TrackHeight}})),
      _barImage(_track.Add<ui::Image>("Fill", theme::Flat(theme::NewYearGold, TrackHeight / 2 - 6),
                                      engine::Layout{{0, 0}, {0, 1}, {0, 0.5f}, {6, 0}, {0, -12}})),
      _countText(_track.Add<ui::Label>("Count", theme::BarNumber, engine::Fill())),
      _balloonView(
          Add<GameItemsBalloonView>("RewardBalloon", engine::Layout{{0, 0}, {0, 0}, {0.5f, 1}, {0, -20}, {420, 170}})) {
    _track.SetRaycastTarget(false);
    _barImage.SetRaycastTarget(false);
    _countText.SetFontSize(theme::TextSmall);
    _balloonView.ImmediateHide();
    SetFill(0);
}

// On a node 1080 wide the length is 1000, so a milestone at half of FullProgressValue lands at
// 540. One at the full value is held at 950 along the track, x = 990, and its chest ends at 1050.
// With FullProgressValue at 0, every chest falls on the track's start.
float CNYTownProgressBar::MilestoneX(int milestone) const {
    const float length = GetSize().x - 2 * TrackLeft;
    const float share = FullProgressValue > 0 ? std::clamp(milestone / FullProgressValue, 0.f, 1.f) : 0.f;
    // The last chest keeps inside the track's end so it stays on screen.
    return TrackLeft + std::min(length * share, length - ChestSize / 2 + 10);
}

void CNYTownProgressBar::SetupMilestones(const std::array<CNYMilestone, CNYTownSettings::MilestoneCount>& milestones) {
    // The button's parent is the holder, so destroying it takes the node, chest, tick and number
    // along. That makes repeated setup possible.
    for (BarMilestone& m : _milestones) m.ImageButton->GetParent()->Destroy();
    _milestones.clear();
    for (int i = 0; i < CNYTownSettings::MilestoneCount; ++i) {
        const float x = MilestoneX(milestones[i].Milestone);
        auto& holder = Add<engine::Node>("Milestone" + std::to_string(i),
                                         engine::Layout{{0, 0}, {0, 0}, {0.5f, 0}, {x, 0}, {ChestSize, 200}});
        BarMilestone m;
        m.Milestone = milestones[i].Milestone;
        m.NodeImage =
            &holder.Add<ui::Image>("Node", NodeStyle(theme::NewYearNodeDim),
                                   engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 62}, {NodeSize, NodeSize}});
        m.NodeImage->SetRaycastTarget(false);
        m.ImageButton = &holder.Add<ui::Button>("Chest" + std::to_string(i), ChestButtonStyle(),
                                                engine::Top(0, {ChestSize, ChestSize}));
        // Gifts along the bar; the dragon at its end is the grand prize.
        const char* glyph = i + 1 == CNYTownSettings::MilestoneCount ? "\U0001F409" : "\U0001F381";
        m.RewardImage =
            &m.ImageButton->GetFace().Add<ui::Image>("Reward", engine::Sprite::Emoji(glyph), engine::Fill(14));
        m.RewardImage->SetRaycastTarget(false);
        m.DoneImage = &holder.Add<ui::Image>("Done", engine::Sprite::Emoji("\u2705"),
                                             engine::Top(ChestSize * 0.2f, {ChestSize * 0.6f, ChestSize * 0.6f}));
        m.DoneImage->SetRaycastTarget(false);
        m.DoneImage->SetActive(false);
        // Same layout as the node and added after it, so the number stands on the node.
        auto& threshold =
            holder.Add<ui::Label>("Threshold", theme::BarNumber,
                                  engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 62}, {NodeSize, NodeSize}},
                                  std::to_string(m.Milestone));
        threshold.SetFontSize(theme::TextMin);
        // The captured index is also the entry's place in _milestones, which the balloon and image
        // lookups rely on.
        m.ImageButton->Clicked.Connect(*this, [this, i] { OnMilestoneButtonClicked(i); });
        _milestones.push_back(m);
    }
    // The balloon was made in the constructor, before these holders, and would otherwise lie
    // beneath them.
    _balloonView.SetAsLastSibling();
}

// Tapping chest 2 twice emits (2, true), then (2, false). Going from 2 straight to 3 emits only
// (3, true), so the listener should treat an opening as replacing the last one.
void CNYTownProgressBar::OnMilestoneButtonClicked(int index) {
    if (index == _milestoneBalloonIndex) {
        _balloonView.AnimateHide();
        _milestoneBalloonIndex = -1;
        MilestoneClickedCallback.Emit(index, false);
        return;
    }
    _milestoneBalloonIndex = index;
    MilestoneClickedCallback.Emit(index, true);
}

void CNYTownProgressBar::SetFill(float fill) {
    _fill = std::clamp(fill, 0.f, 1.f);
    // The extra 12 is the fill's inset at both ends. On a node 1080 wide, a fill of 0.5 is 494 of
    // 988.
    const float inner = std::max(0.f, GetSize().x - 2 * TrackLeft - 12);
    _barImage.SetSizeDelta({inner * _fill, _barImage.GetSizeDelta().y});
    _barImage.SetActive(_fill > 0);
}

void CNYTownProgressBar::ImmediateValue(int value, const std::vector<bool>* claimFlags) {
    // A running tween would overwrite the value set here on its next step.
    _barTween.Kill();
    // The bar stops at full, but the count is not capped: 130 of 100 fills the track and reads
    // "130/100".
    SetFill(FullProgressValue > 0 ? static_cast<float>(value) / FullProgressValue : 1.f);
    _countText.SetText(
        StringExtension::FormatArgs("{0}/{1}", std::max(0, value), static_cast<int>(std::lround(FullProgressValue))));
    for (size_t i = 0; i < _milestones.size(); ++i) {
        BarMilestone& m = _milestones[i];
        m.SetNodeSprite(value >= m.Milestone);
        // Without flags, or with fewer flags than chests, the remaining chests count as unclaimed.
        const bool claimed = claimFlags && i < claimFlags->size() && (*claimFlags)[i];
        m.RewardImage->SetActive(!claimed);
        // A paid chest leaves a tick on the bar and nothing left to tap.
        m.ImageButton->SetActive(!claimed);
        m.DoneImage->SetActive(claimed);
    }
}

engine::Tween CNYTownProgressBar::AnimateValue(int value, std::vector<bool> claimFlags) {
    _barTween.Kill();
    const float end = std::clamp(FullProgressValue > 0 ? static_cast<float>(value) / FullProgressValue : 1.f, 0.f, 1.f);
    // Starts from the fill now on screen, so a new value during an animation carries on without a
    // jump.
    const float from = _fill;
    // Time is proportional to the distance: from 0.2 to 0.7 takes half of FullAnimDuration. The
    // floor of 0.1 also covers a falling value, where the difference is negative.
    const float duration = std::max(0.1f, (end - from) * FullAnimDuration);
    // Only the fill moves during the tween. Count, nodes and chests change at the end, from the
    // flags the callback owns.
    _barTween =
        engine::tween::Progress(*this, duration, [this, from, end](float t) { SetFill(from + (end - from) * t); })
            .Eased(engine::Ease::InSine)
            .OnComplete([this, value, flags = std::move(claimFlags)] { ImmediateValue(value, &flags); });
    return _barTween;
}

void CNYTownProgressBar::AnimateShowRewardBalloon(int index, const std::vector<GameItem>& rewards) {
    _balloonView.ImmediateHide();
    _balloonView.UpdateItemViews(rewards);
    // With an index outside the list, the balloon still opens, at its previous position.
    if (index >= 0 && index < static_cast<int>(_milestones.size())) {
        const engine::Vec2 at = _milestones[index].ImageButton->GetParent()->GetPosition();
        // Held inside the bar so the balloon over the last chest stays on screen.
        const float half = _balloonView.GetSizeDelta().x / 2;
        // With a bar 1080 wide and a balloon 420 wide, x stays within 210 to 870, so the last
        // chest's 990 becomes 870. The inner max keeps the bounds in order when the bar is
        // narrower than the balloon.
        const float x = std::clamp(at.x, half, std::max(half, GetSize().x - half));
        _balloonView.SetPosition({x, _balloonView.GetPosition().y});
    }
    _balloonView.AnimateShow();
}

void CNYTownProgressBar::ImmediateHideRewardBalloon() {
    _balloonView.ImmediateHide();
    // Forgetting the open chest makes the next tap on it open the balloon again instead of
    // counting as a close.
    _milestoneBalloonIndex = -1;
}

ui::Image* CNYTownProgressBar::GetMilestoneRewardImage(int index) {
    if (index < 0 || index >= static_cast<int>(_milestones.size())) return nullptr;
    return _milestones[index].RewardImage;
}

}  // namespace game
