/*
 * Turns a progress value into a fill width, a text and the look of the chests along a track. Each
 * milestone owns one segment, as a range of values and a range of widths. The constructor fixes
 * the widths, and Initialize has to set the values before a width or text is asked for. Lookups
 * then pick the milestone that holds the value, or the last one once its threshold is reached. The
 * entrance and the later fill share one tween handle, so starting either stops the other.
 */
#include "menu/daily_challenge/daily_challenge_bar_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"

namespace game {

namespace {
// The track starts right of the icon; the three chests sit at a third, two
// thirds and the end of it.
constexpr float IconSize = 120, TrackLeft = 150, TrackHeight = 44, TrackLength = 790, NodeSize = 120;

engine::TextStyle Small(engine::Color color) {
    engine::TextStyle s = theme::Sized(theme::Number, theme::TextSmall);
    s.color = color;
    // A number stays on one line in its small pill.
    s.wrap = false;
    return s;
}

ui::ButtonStyle NodeStyle() {
    return theme::Ringed(theme::RoundButton, theme::Cream, theme::Cream, theme::CreamShade, theme::GoldLip);
}
}  // namespace

// ---- milestone -----------------------------------------------------------------

DailyChallengeBarMilestone::DailyChallengeBarMilestone(std::string name, const engine::Layout& layout, float startWidth,
                                                       float endWidth)
    : engine::Node(std::move(name), layout),
      _nodeButton(Add<ui::Button>("ChestButton", NodeStyle(), engine::Fill())),
      _nodeImage(_nodeButton.GetFace()),
      _chestImage(_nodeButton.GetFace().Add<ui::Image>("Chest", engine::Sprite::Emoji("\U0001F381"), engine::Fill(16))),
      _nodeText(Add<ui::Image>("ThresholdPill", theme::Flat(theme::NightDeep, 22),
                               engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -4}, {96, 44}})
                    .Add<ui::Label>("Threshold", Small(theme::White), engine::Fill(4))),
      _checkMark(Add<ui::Image>("Check", engine::Sprite::Emoji("\u2705"),
                                engine::Layout{{1, 0}, {1, 0}, {0.5f, 0.5f}, {-14, 14}, {52, 52}})),
      _sparkleParticle(Add<ui::Label>("Sparkle", Small(theme::Gold),
                                      engine::Layout{{1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {48, 48}}, "\u2728")),
      _startWidth(startWidth),
      _endWidth(endWidth) {
    // The chest and check pictures lie over the button and would otherwise take presses meant for
    // it; the same goes for the threshold pill below.
    for (ui::Image* deco : {&_chestImage, &_checkMark}) deco->SetRaycastTarget(false);
    // The cast holds because the constructor adds the label directly to the pill's image.
    static_cast<ui::Image*>(_nodeText.GetParent())->SetRaycastTarget(false);
    _chestImage.SetPreserveAspect(true);
    _nodeButton.Clicked.Connect(*this, [this] { ClickedCallback.Emit(*this); });
    // Gives the parts a consistent unclaimed look from the start, with the check hidden, before
    // the bar passes in real claims.
    SetChestClaimed(false);
}

// Sets the values this segment covers; only the upper one, which earns the chest, is shown.
void DailyChallengeBarMilestone::SetupValue(int start, int end) {
    _startValue = start;
    _endValue = end;
    _nodeText.SetText(std::to_string(end));
}

// Maps a value linearly from the segment's values to its widths. With values 11 to 20 and widths
// 263.3 to 526.7, a value of 14 is 3 steps of 9 along, which gives about 351.1.
float DailyChallengeBarMilestone::GetWidth(int value) const {
    const int span = _endValue - _startValue;
    // Equal or falling thresholds leave the segment no length to divide.
    if (span <= 0) return value >= _endValue ? _endWidth : _startWidth;
    // Values outside the segment are held at its ends, so the fill cannot leave the segment's
    // widths.
    const int along = std::min(std::max(value - _startValue, 0), span);
    return _startWidth + (_endWidth - _startWidth) / static_cast<float>(span) * static_cast<float>(along);
}

// Sets each affected part in both directions, so a claimed chest can be turned back to unclaimed.
// A claimed chest takes no more clicks and swaps its threshold and sparkle for the check.
void DailyChallengeBarMilestone::SetChestClaimed(bool value) {
    _claimed = value;
    _checkMark.SetActive(value);
    _nodeButton.SetInteractable(!value);
    _nodeText.GetParent()->SetActive(!value);
    _chestImage.SetColor(value ? theme::ChestClaimed : theme::White);
    _sparkleParticle.SetActive(!value);
}

engine::Tween DailyChallengeBarMilestone::AnimateEntrance() {
    _tween.Kill();
    // Starts from nothing; OutBack grows a little past full size before settling at 1.
    SetScale(0);
    _tween = engine::tween::Scale(*this, 1, _entranceDuration).Eased(engine::Ease::OutBack);
    return _tween;
}

// ---- bar -------------------------------------------------------------------------

DailyChallengeBar::DailyChallengeBar(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout),
      _track(
          Add<ui::Image>("Track", theme::ProgressBar,
                         engine::Layout{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {TrackLeft, 0}, {TrackLength, TrackHeight}})),
      _barRectTransform(_track.Add<ui::Image>("Fill", theme::Flat(theme::ProgressFill, TrackHeight / 2),
                                              engine::Layout{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}})),
      _crownRectTransform(
          Add<ui::Image>("Crown", engine::Sprite::Emoji("\U0001F451"), engine::Left(10, {IconSize, IconSize}))),
      _starIcon(Add<ui::Image>("Star", engine::Sprite::Emoji("\u2B50"), engine::Left(10, {IconSize, IconSize}))),
      // The "value/threshold" text sits on a cream plate, where its green value reads.
      _starProgressText(Add<ui::Image>("StarProgressPlate", theme::Flat(theme::Cream, 28),
                                       engine::Layout{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {70, -66}, {150, 56}})
                            .Add<ui::Label>("StarProgress", Small(theme::Ink), engine::Fill(4))) {
    for (ui::Image* deco : {&_crownRectTransform, &_starIcon}) deco->SetRaycastTarget(false);
    for (int i = 0; i < MilestoneCount; ++i) {
        // Widths are measured from the track's left edge: 0 to 263.3, 263.3 to 526.7 and 526.7 to
        // 790. They go to the milestone unchanged, while x is only where the chest is drawn. The
        // last chest is centred at 150 + 790 - 60 = 880, yet its segment still ends at 790.
        const float start = TrackLength * static_cast<float>(i) / MilestoneCount;
        const float end = TrackLength * static_cast<float>(i + 1) / MilestoneCount;
        // The last chest sits just inside the track's end, so it stays on screen.
        const float x = TrackLeft + end - (i + 1 == MilestoneCount ? NodeSize / 2 : 0);
        auto& node = Add<DailyChallengeBarMilestone>(
            fmt::format("Chest{}", i),
            engine::Layout{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 16}, {NodeSize, NodeSize}}, start, end);
        // The position in this list is the chest's index, used for thresholds, claims and the
        // click callback alike.
        _milestones.push_back(&node);
    }
}

// Gives the chests their value ranges and chooses the crown or star look. Thresholds 10, 20 and 30
// become the ranges 0 to 10, 11 to 20 and 21 to 30.
void DailyChallengeBar::Initialize(const std::vector<int>& chestMilestones, bool isUsingStars) {
    for (int i = 0; i < MilestoneCount; ++i) {
        DailyChallengeBarMilestone& node = *_milestones[i];
        // The index is captured by value, because the loop variable is gone when a click comes.
        // Without a game manager the feedback is skipped, but the click is still passed on.
        node.ClickedCallback.Connect(*this, [this, i](DailyChallengeBarMilestone& m) {
            if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
            MilestoneClickedCallback.Emit(m, i);
        });
        // A damaged remote file may set a threshold at the top of the range:
        // the next chest then starts there rather than past it.
        const int start = i == 0 ? 0
                                 : static_cast<int>(std::min<int64_t>(int64_t{_milestones[i - 1]->EndValue()} + 1,
                                                                      std::numeric_limits<int>::max()));
        // A chest without a threshold gets an empty range: with only 10 given, the next two are 11
        // to 11 and 12 to 12. The loop must run upwards, since each start reads the end just set
        // on the chest before.
        const int end = i < static_cast<int>(chestMilestones.size()) ? chestMilestones[i] : start;
        node.SetupValue(start, end);
    }
    _isUsingStars = isUsingStars;
    // Crown and star share the same place, so exactly one is shown; the progress plate goes with
    // the star.
    _crownRectTransform.SetActive(!isUsingStars);
    _starIcon.SetActive(isUsingStars);
    _starProgressText.GetParent()->SetActive(isUsingStars);
    static_cast<ui::Image*>(_starProgressText.GetParent())->SetRaycastTarget(false);
}

float DailyChallengeBar::GetBarWidth(int value) const {
    const DailyChallengeBarMilestone* last = _milestones.back();
    const DailyChallengeBarMilestone* node = nullptr;
    // Tested first so that values beyond the last threshold fill the whole track: with a last
    // threshold of 30, a value of 35 gives 790.
    if (value >= last->EndValue()) {
        node = last;
    } else {
        for (auto* m : _milestones)
            if (m->IsInRange(value)) {
                node = m;
                break;
            }
    }
    // A value that no segment holds draws as an empty bar, since the first segment starts at width
    // 0.
    if (!node) return _milestones.front()->StartWidth();
    return node->GetWidth(value);
}

std::string DailyChallengeBar::ProgressText(int value) const {
    const DailyChallengeBarMilestone* last = _milestones.back();
    // Stays -1 when no segment holds the value, and the result is then an empty text.
    int threshold = -1;
    if (value >= last->EndValue()) {
        threshold = last->EndValue();
    } else {
        for (auto* m : _milestones)
            if (m->IsInRange(value)) {
                threshold = m->EndValue();
                break;
            }
    }
    if (threshold < 0) return {};
    // The stars won so far in the reached colour, then the next chest's threshold.
    const L10NString format("UI/daily_challenge.star_progress",
                            fmt::format("<color={0}>{{0}}</color>/{{1}}", theme::CountReachedTag));
    // The doubled braces above leave fmt::format as {0} and {1}, which are filled only here, after
    // the translation is chosen. A value of 14 on the way to 20 reads 14/20 in the built-in form.
    return StringExtension::FormatArgs(format.LocalizedValue(), value, threshold);
}

float DailyChallengeBar::FillWidth() const { return _barRectTransform.GetSizeDelta().x; }

// The fill is anchored to the track's full height, so a second size of 0 means no extra height
// rather than none at all.
void DailyChallengeBar::SetFillWidth(float width) { _barRectTransform.SetSizeDelta({width, 0}); }

void DailyChallengeBar::UpdateViewImmediate(int value, const std::vector<bool>& isChestsClaimed) {
    // A fill still running would overwrite the width set next.
    _barTween.Kill();
    SetFillWidth(GetBarWidth(value));
    _starProgressText.SetText(ProgressText(value));
    // Chests beyond the end of a short claim list count as unclaimed.
    for (int i = 0; i < MilestoneCount; ++i)
        _milestones[i]->SetChestClaimed(i < static_cast<int>(isChestsClaimed.size()) && isChestsClaimed[i]);
}

// Sets the final text and claims first, then takes only the fill back to the width for 0, so
// during the entrance the text already shows the end value.
engine::Tween DailyChallengeBar::AnimateBarEntrance(int value, const std::vector<bool>& isChestsClaimed) {
    UpdateViewImmediate(value, isChestsClaimed);
    SetFillWidth(GetBarWidth(0));
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Float(
        *this, [this] { return FillWidth(); }, [this](float w) { SetFillWidth(w); }, GetBarWidth(value),
        _entranceBarDuration));
    for (int i = 0; i < MilestoneCount; ++i) {
        DailyChallengeBarMilestone* node = _milestones[i];
        // Each chest pops in on its own delay inside the sequence, so the
        // last one is still part of it when the fill has long ended.
        node->SetScale(0);
        // The starts are 0, 0.2 and 0.4 seconds, so with 0.3 seconds each the third chest is done
        // at 0.7.
        seq.Insert(0.2f * static_cast<float>(i), engine::tween::Scale(*node, 1, 0.3f).Eased(engine::Ease::OutBack));
    }
    // Kept in the fill's handle so that a later update or fill can stop the whole entrance.
    _barTween = seq;
    return seq;
}

// Runs from the width now shown, so a fill interrupted halfway goes on from there without a jump.
// The text is left alone; UpdateStarProgressText changes it separately.
engine::Tween DailyChallengeBar::AnimateBarTo(int value) {
    _barTween.Kill();
    _barTween = engine::tween::Float(
                    *this, [this] { return FillWidth(); }, [this](float w) { SetFillWidth(w); }, GetBarWidth(value),
                    _barAnimDuration)
                    .Eased(engine::Ease::Linear);
    return _barTween;
}

void DailyChallengeBar::UpdateStarProgressText(int value) {
    std::string text = ProgressText(value);
    // Keeps the text already shown when the value has no threshold, unlike UpdateViewImmediate,
    // which then blanks it.
    if (!text.empty()) _starProgressText.SetText(std::move(text));
}

engine::Tween DailyChallengeBar::AnimateCrownHighlight() {
    // Ends a highlight still running, so two sequences do not pull at the crown's scale together.
    _crownTween.Kill(true);
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Scale(_crownRectTransform, 1.25f, 0.2f).Eased(engine::Ease::OutSine));
    seq.Append(engine::tween::Scale(_crownRectTransform, 1, 0.1f).Eased(engine::Ease::InSine));
    _crownTween = seq;
    return seq;
}

// Null for an index outside the bar, so callers have to check the result.
DailyChallengeBarMilestone* DailyChallengeBar::GetBarMilestone(int index) {
    if (index < 0 || index >= static_cast<int>(_milestones.size())) return nullptr;
    return _milestones[index];
}

void DailyChallengeStarReceiver::OnSpawnFlyReachedTarget() {
    engine::Node& target = SpawnFlyTargetTransform();
    _punch.Kill(true);
    // Arrivals can come faster than the 0.3 second punch. Resetting the scale makes each punch
    // start from full size instead of from wherever the last one was cut off.
    target.SetScale(1);
    _punch = engine::tween::PunchScale(target, {0.1f, 0.1f}, 0.3f, 10, 1).OnComplete([&target] { target.SetScale(1); });
}

}  // namespace game
