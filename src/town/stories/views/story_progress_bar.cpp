/*
 * Turns star totals into a fraction and a caption, then draws the fraction as a gold fill on a
 * rounded track. SetProgress stores both, and Draw reads only the fraction.
 */
#include "town/stories/views/story_progress_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/draw.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"

namespace game {

StoryProgressBar::StoryProgressBar(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _progressText(Add<ui::Label>("ProgressText", theme::Number, engine::Fill(60, 0, 10, 0))) {
    _progressText.SetFontSize(34);
    // The star at the bar's head says what the numbers count.
    Add<ui::Label>("Star", theme::Number, engine::Left(0, {70, 70}), "\u2B50").SetFontSize(52);
}

// With base 5, from 8 and to 12 the text is "3 / 7" and the fill 0.43. The range is at least 1,
// which avoids dividing by zero when `to` equals `base`.
void StoryProgressBar::SetProgress(int base, int from, int to) {
    const int value = std::max(from - base, 0);
    const int range = std::max(to - base, 1);
    _fraction = std::clamp(static_cast<float>(value) / static_cast<float>(range), 0.f, 1.f);
    _progressText.SetText(fmt::format("{} / {}", value, range));
}

const std::string& StoryProgressBar::Text() const { return _progressText.GetText(); }

void StoryProgressBar::Draw(engine::DrawList& list) const {
    const engine::Rect r = GetLocalRect();
    list.FillRoundRect(r, r.h * 0.5f, theme::ProgressTrack);
    if (_fraction <= 0) return;
    const float inset = 6;
    const engine::Rect inner{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
    // The fill is never narrower than its height, so its round ends keep their shape at small
    // fractions.
    const float w = std::max(inner.h, inner.w * _fraction);
    list.FillRoundRectGradient({inner.x, inner.y, w, inner.h}, inner.h * 0.5f, theme::GoldTop, theme::GoldLip);
}

}  // namespace game
