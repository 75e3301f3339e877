/*
 * Builds a calendar page from nested images and two labels and keeps its text in step with the
 * game's date. Showing the node writes the date at once and starts a one-second repeating tween
 * that runs the same refresh; hiding it kills that tween, and the next show starts a new one.
 */
#include "hub/foundation/calendar_page_icon.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {
// In the icon's own box of `Side` x `Side`.
constexpr float Inset = 12, HeaderHeight = 40;

engine::TextStyle MonthStyle() {
    engine::TextStyle s = theme::Sized(theme::OnDark, theme::TextMin + 2);
    s.wrap = false;
    s.autoSize = true;
    s.minSize = theme::TextMin;
    return s;
}
engine::TextStyle DayStyle() {
    engine::TextStyle s = theme::Sized(theme::Heading, 60);
    s.color = theme::Ink;
    return s;
}
}  // namespace

// The nodes are built in the order the header declares them, and the later ones are added to
// earlier ones, so `_page` must stay declared before `_header`, and `_header` before `_month`.
CalendarPageIcon::CalendarPageIcon(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout),
      _page(Add<ui::Image>("Page", theme::Flat(theme::White, 16), engine::Fill(Inset, Inset, Inset, Inset))),
      _header(_page.Add<ui::Image>("Header", theme::Flat(theme::RedLip, 16), engine::TopStrip(0, HeaderHeight))),
      _month(_header.Add<ui::Label>("Month", MonthStyle(), engine::Fill(6, 0, 6, 0))),
      _day(_page.Add<ui::Label>("Day", DayStyle(), engine::Fill(4, HeaderHeight, 4, 2))) {
    _page.SetRaycastTarget(false);
    _header.SetRaycastTarget(false);
}

void CalendarPageIcon::Refresh() {
    const DateTime today = DateTimeExtension::GetGameNow();
    const std::string month = DateTimeExtension::GetLocalizedShortMonth(today);
    const std::string day = std::to_string(today.Day());
    // A label is written only when its text differs, so a tick within the same day and language
    // leaves both untouched.
    if (_month.GetText() != month) _month.SetText(month);
    if (_day.GetText() != day) _day.SetText(day);
}

void CalendarPageIcon::OnEnable() {
    Node::OnEnable();
    Refresh();
    // Unscaled, as every clock of the menu: a paused game still turns the page.
    _tick = engine::Sequence(*this).AppendInterval(1).AppendCallback([this] { Refresh(); });
    _tick.Loops(-1).IgnoreTimeScale();
}

void CalendarPageIcon::OnDisable() {
    _tick.Kill();
    Node::OnDisable();
}

}  // namespace game
