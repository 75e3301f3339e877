/*
 * Builds a month of day cells once and refills the same 42 cells for each month shown. Each cell
 * holds one button per look and switches between them by state, so a change of look creates no
 * nodes. Setup stores the month first, then writes the texts and derives each cell's day, state,
 * stars and today ring from the progress object and the game clock. Taps travel outwards only: a
 * look's button raises the cell's signal, an arrow raises the calendar's, and the selection
 * changes only through SelectDateItem or Setup.
 */
#include "menu/daily_challenge/daily_challenge_calendar_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/draw.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "menu/daily_challenge/daily_challenge_month_progress.h"

namespace game {

namespace DTE = DateTimeExtension;

namespace {
// The grid and the weekday row share these sizes: 7 cells and 6 gaps give 7 * 128 + 6 * 8 = 944
// across, and 6 rows with 5 gaps give 712 down.
constexpr float CellWidth = 128, CellHeight = 112, CellGap = 8, HeaderHeight = 120, WeekdayHeight = 56;
// The values index the cell's list of looks, so they must run from 0 without gaps in the order in
// which the constructor adds them.
enum Look { LockedLook = 0, OpenLook = 1, SelectedLook = 2, WonLook = 3 };

/// A white chevron drawn as two round-ended strokes: the arrow glyphs of the
/// type faces come out as coloured emoji.
class Chevron : public engine::Node {
public:
    // Not touchable, so that the arrow button under the glyph gets the tap.
    explicit Chevron(bool left) : Node("Chevron", engine::Fill(30)), _left(left) { SetTouchable(false); }
    void Draw(engine::DrawList& list) const override {
        const engine::Rect r = GetLocalRect();
        // The stroke scales with the node but never gets thinner than 4. In a rect 40 wide it is
        // 8.8, and the left chevron has its tip at 10 and its open ends at 28.
        const float w = std::max(4.f, r.w * 0.22f);
        const float tipX = _left ? r.x + r.w * 0.25f : r.x + r.w * 0.75f;
        const float backX = _left ? r.x + r.w * 0.7f : r.x + r.w * 0.3f;
        const engine::Vec2 a{backX, r.y + r.h * 0.1f}, b{tipX, r.y + r.h * 0.5f}, c{backX, r.y + r.h * 0.9f};
        list.Line(a, b, w, theme::White);
        list.Line(b, c, w, theme::White);
        // Circles as wide as the stroke round off both ends and fill the notch where the two lines
        // meet at the tip.
        for (engine::Vec2 p : {a, b, c}) list.FillCircle(p, w * 0.5f, theme::White, 12);
    }

private:
    bool _left;
};

ui::ShapeStyle CellShape(engine::Color fill, engine::Color top, engine::Color lip) {
    ui::ShapeStyle s;
    s.fill = fill;
    s.gradientTop = top;
    s.lip = lip;
    s.lipHeight = 6;
    s.radius = 22;
    return s;
}

ui::ButtonStyle CellStyle(int look) {
    // Starts from the gold button, so whatever is not replaced below, such as settings outside the
    // face, stays common to the looks. The face is replaced in each case; the text colour and size
    // follow.
    ui::ButtonStyle s = theme::GoldButton;
    switch (look) {
        case OpenLook:
            s.face = CellShape(theme::White, theme::White, theme::CreamShade);
            s.text.color = theme::Ink;
            break;
        case SelectedLook:
            s.face = CellShape(theme::Gold, theme::GoldTop, theme::GoldLip);
            s.face.stroke = theme::White;
            s.face.strokeWidth = 5;
            s.text.color = theme::Ink;
            break;
        case WonLook:
            s.face = CellShape(theme::Green, theme::GreenTop, theme::GreenLip);
            s.text.color = theme::White;
            break;
        // Takes the locked look and also a value outside the enum, so a cell cannot end up with
        // the gold button's own face.
        default:
            s.face = CellShape(theme::Disabled, theme::Disabled, theme::DisabledLip);
            s.text.color = theme::Ink;
            break;
    }
    s.text.size = theme::TextBody;
    return s;
}

// The day number sits high in the cell when stars show under it.
engine::TextStyle DayStyle(engine::Color color) {
    engine::TextStyle s = theme::Sized(theme::Number, theme::TextBody);
    s.color = color;
    s.wrap = false;
    return s;
}

engine::TextStyle StarStyle() {
    engine::TextStyle s = theme::Sized(theme::Number, theme::TextMin);
    s.wrap = false;
    return s;
}

// Red, the badge colour, reads on each look: white, gold, green and grey.
ui::ShapeStyle TodayRing() {
    ui::ShapeStyle s;
    s.fill = theme::Clear;
    // The ring's node reaches 4 beyond the cell on each side, so its radius is the cell's 22 plus
    // 4, which keeps the two corners parallel.
    s.radius = 26;
    s.stroke = theme::Badge;
    s.strokeWidth = 6;
    return s;
}

// Localisation key and fallback text for each column. Entry 0 is Sunday, which has to agree with
// the day-of-week number that Setup uses as the count of lead cells.
const char* const WeekdayKeys[7][2] = {{"UI/daily_challenge.weekday_sun", "S"}, {"UI/daily_challenge.weekday_mon", "M"},
                                       {"UI/daily_challenge.weekday_tue", "T"}, {"UI/daily_challenge.weekday_wed", "W"},
                                       {"UI/daily_challenge.weekday_thu", "T"}, {"UI/daily_challenge.weekday_fri", "F"},
                                       {"UI/daily_challenge.weekday_sat", "S"}};
}  // namespace

// ---- cell -----------------------------------------------------------------------

DailyChallengeCalItem::DailyChallengeCalItem(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout), _todayMark(Add<ui::Image>("TodayMark", TodayRing(), engine::Fill(-4))) {
    for (int look = LockedLook; look <= WonLook; ++look) {
        static const char* const names[] = {"Locked", "Open", "Selected", "Won"};
        AddLook(names[look], look);
    }
    // Over every look, and no touch target: the cell's buttons take the taps.
    _todayMark.SetAsLastSibling();
    _todayMark.SetTouchable(false);
    _todayMark.SetRaycastTarget(false);
    _todayMark.SetActive(false);
    // None matches no look, so a new cell shows nothing until Setup gives it a day.
    SetViewState(DailyChallengeCalItemState::None);
}

void DailyChallengeCalItem::SetToday(bool today) { _todayMark.SetActive(today); }
bool DailyChallengeCalItem::IsToday() const { return _todayMark.IsActiveSelf(); }

ui::Button& DailyChallengeCalItem::AddLook(const std::string& name, int look) {
    auto& button = Add<ui::Button>(name, CellStyle(look), engine::Fill());
    // The position in this list is the look's number, which SetViewState relies on.
    _looks.push_back(&button);
    // The 30 left free at the bottom is for the star row; SetUsingStars gives it back to the
    // number when stars are off.
    auto& text = button.GetFace().Add<ui::Label>("Date", DayStyle(look == WonLook ? theme::White : theme::Ink),
                                                 engine::Fill(4, 4, 4, 30));
    text.SetTouchable(false);
    _dateTexts.push_back(&text);
    if (look == LockedLook) {
        // A locked day is not a button: its taps fall through and do nothing.
        button.SetInteractable(false);
        button.SetTouchable(false);
    } else {
        _dateButtons.push_back(&button);
        // The three pressable looks raise the same signal. Only one look is active at a time, so
        // the listener learns the cell and reads its state from there.
        button.Clicked.Connect(*this, [this] { ClickedCallback.Emit(*this); });
        auto& row = button.GetFace().Add<engine::Node>("Stars", engine::Bottom(8, {110, 30}));
        std::vector<ui::Label*> stars;
        for (int i = 0; i < StarCount; ++i) {
            // Each star is anchored to a third of the row: star 1 spans 1/3 to 2/3, about 37 of
            // the 110 units.
            auto& star = row.Add<ui::Label>(
                fmt::format("Star{}", i), StarStyle(),
                engine::Layout{{i / 3.f, 0}, {(i + 1) / 3.f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "\u2B50");
            star.SetTouchable(false);
            stars.push_back(&star);
        }
        // The locked look adds no row, so this list has three entries and its index is not the
        // look's number.
        _stars.push_back(std::move(stars));
    }
    return button;
}

// Writes the number into every look, hidden ones included, so a later change of state needs no
// text update. Day 0 marks a cell without a day.
void DailyChallengeCalItem::SetDateTexts(int day) {
    _day = day;
    for (ui::Label* text : _dateTexts) text->SetText(std::to_string(day));
}

void DailyChallengeCalItem::SetViewState(DailyChallengeCalItemState state) {
    _state = state;
    const int look = state == DailyChallengeCalItemState::Locked     ? LockedLook
                     : state == DailyChallengeCalItemState::Unlocked ? OpenLook
                     : state == DailyChallengeCalItemState::Selected ? SelectedLook
                     : state == DailyChallengeCalItemState::Won      ? WonLook
                                                                     : -1;
    // Exactly one look is active for a real state and none for -1. The today ring is separate and
    // is not affected.
    for (int i = 0; i < static_cast<int>(_looks.size()); ++i) _looks[i]->SetActive(i == look);
}

// Shows the first stars of each row: 2 shows stars 0 and 1, 0 shows none, and more than 3 shows
// all three. The amount is kept as given, without clamping.
void DailyChallengeCalItem::SetStars(int starsAmount) {
    _shownStars = starsAmount;
    for (auto& row : _stars)
        for (int i = 0; i < static_cast<int>(row.size()); ++i) row[i]->SetActive(i < starsAmount);
}

void DailyChallengeCalItem::SetUsingStars(bool value) {
    _isUsingStars = value;
    // The stars' parent is the row node. Hiding that leaves each star's own flag alone, so the
    // count from SetStars survives a switch of mode.
    for (auto& row : _stars)
        if (!row.empty()) row.front()->GetParent()->SetActive(value);
    // Without stars the number takes the whole cell.
    for (ui::Label* text : _dateTexts) text->SetLayout(value ? engine::Fill(4, 4, 4, 30) : engine::Fill(4));
}

bool DailyChallengeCalItem::IsPressable() const {
    return _state == DailyChallengeCalItemState::Unlocked || _state == DailyChallengeCalItemState::Selected ||
           _state == DailyChallengeCalItemState::Won;
}

engine::Tween DailyChallengeCalItem::AnimateHighlight() {
    // Finishing the earlier run first keeps two sequences from driving the scale and the draw
    // order at once.
    _itemTween.Complete();
    auto seq = engine::Sequence(*this);
    // Drawn over its neighbours for the length of the highlight; the menu's
    // dialogs draw above every content, so a dialog over the calendar still
    // covers it and takes its taps.
    seq.AppendCallback([this] { SetDrawOrder(1); });
    // The steps run one after another: 0.3 s up to 1.5 times, 0.1 s held, 0.2 s back to 1, so 0.6
    // s in all.
    seq.Append(
        engine::tween::Scale(*this, _highlightScaleUpValue, _highlightScaleUpDuration).Eased(engine::Ease::OutSine));
    seq.AppendInterval(_highlightScaleUpIdleDuration);
    seq.Append(engine::tween::Scale(*this, 1, _highlightScaleNormalDuration).Eased(engine::Ease::InSine));
    seq.AppendCallback([this] { SetDrawOrder(0, false); });
    // A sequence killed midway does not reach its last callback, and the cell would stay drawn
    // above its neighbours without this.
    seq.OnKill([this] { SetDrawOrder(0, false); });
    _itemTween = seq;
    return seq;
}

// ---- calendar -------------------------------------------------------------------

DailyChallengeCalendar::DailyChallengeCalendar(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout),
      _monthText(Add<ui::Label>("MonthTitle", theme::Sized(theme::Body, theme::TextTitle),
                                engine::Top(20, {600, HeaderHeight - 30}))),
      _prevButton(Add<ui::Button>("PrevMonth", theme::RoundButton, engine::TopLeft({40, 20}, {100, 100}))),
      _nextButton(Add<ui::Button>("NextMonth", theme::RoundButton, engine::TopRight({40, 20}, {100, 100}))),
      _grid(Add<engine::Node>("Grid", engine::Top(HeaderHeight + WeekdayHeight + 10,
                                                  {7 * CellWidth + 6 * CellGap, 6 * CellHeight + 5 * CellGap}))),
      _textRewardDesc(Add<ui::Label>("RewardDesc", theme::Caption, engine::Bottom(16, {900, 60}))) {
    _prevButton.GetFace().Add<Chevron>(true);
    _nextButton.GetFace().Add<Chevron>(false);
    auto& weekdays =
        Add<engine::Node>("Weekdays", engine::Top(HeaderHeight + 4, {7 * CellWidth + 6 * CellGap, WeekdayHeight}));
    // Uses the same column pitch as the grid, 128 + 8 = 136, so initial 3 and the cells of column
    // 3 both start at 408.
    for (int i = 0; i < 7; ++i) {
        auto& label = weekdays.Add<ui::Label>(
            fmt::format("Weekday{}", i), theme::Sized(theme::Caption, theme::TextSmall),
            engine::TopLeft({static_cast<float>(i) * (CellWidth + CellGap), 0}, {CellWidth, WeekdayHeight}));
        _weekdays.push_back(&label);
    }
    // Cells are numbered row by row: cell 17 is column 3 of row 2, at x = 408 and y = 240. Setup
    // depends on this numbering to place the days.
    for (int i = 0; i < CellCount; ++i) {
        const float x = static_cast<float>(i % 7) * (CellWidth + CellGap);
        const float y = static_cast<float>(i / 7) * (CellHeight + CellGap);
        _items.push_back(&_grid.Add<DailyChallengeCalItem>(fmt::format("Blank{}", i),
                                                           engine::TopLeft({x, y}, {CellWidth, CellHeight})));
    }
}

void DailyChallengeCalendar::Initialize() {
    // An arrow tap is only passed on; the month shown stays until Setup is called with another.
    _prevButton.Clicked.Connect(*this, [this] { PrevClickedCallback.Emit(); });
    _nextButton.Clicked.Connect(*this, [this] { NextClickedCallback.Emit(); });
}

// Before the first Setup both fields are 0, and the clamp turns them into month 1 of year 1. Only
// the lower end is held, so a month above 12 goes through as it is.
DateTime DailyChallengeCalendar::CalDate() const { return DateTime::From(std::max(1, _year), std::max(1, _month), 1); }

// Rewrites texts only and leaves cells and selection alone. It reads the month, year and star
// flag, so those must be set before the call.
void DailyChallengeCalendar::UpdateMonthText() {
    _monthText.SetText(fmt::format("{0} {1}", DTE::GetLocalizedFullMonth(CalDate()), CalDate().Year()));
    for (int i = 0; i < 7; ++i)
        _weekdays[i]->SetText(L10NString(WeekdayKeys[i][0], WeekdayKeys[i][1]).LocalizedValue());
    _textRewardDesc.SetText(
        _isUsingStars ? L10NString("UI/daily_challenge.reward.stars.desc", "Play previous days to get more Stars")
                            .LocalizedValue()
                      : L10NString("UI/daily_challenge.reward.desc", "Buy Hints?").LocalizedValue());
}

void DailyChallengeCalendar::Setup(int month, int year, const DailyChallengeMonthProgress& progress, bool hasPass,
                                   bool isUsingStars) {
    _month = month;
    _year = year;
    _isUsingStars = isUsingStars;
    // The cells are reused, so a kept selection would point at a cell that now stands for another
    // day.
    _selected = {};
    UpdateMonthText();
    const DateTime first = CalDate();
    // The clock is read once, so that the locks and the today ring of all cells agree on the same
    // day.
    const DateTime today = DTE::GetGameNow();
    const DateTime endOfToday = DTE::NewMaxTime(today);
    const int days = first.DaysInMonth();
    // The weekday of the 1st is the number of blank cells before it. With 3, day 1 lands in cell 3
    // and day 30 in cell 32. The longest case, 6 blanks and 31 days, needs 37 of the 42 cells.
    const int lead = first.DayOfWeek();
    for (int i = 0; i < CellCount; ++i) {
        DailyChallengeCalItem& cell = *_items[i];
        cell.SetUsingStars(isUsingStars);
        // Clears a scale left over from a highlight in the month shown before.
        cell.SetScale(1);
        const int day = i - lead + 1;
        if (day < 1 || day > days) {
            // Lead cells keep the grid's weekday columns; cells past the month go.
            cell.SetActive(i < lead);
            cell.SetDateTexts(0);
            cell.SetName(fmt::format("Blank{}", i));
            cell.SetViewState(DailyChallengeCalItemState::None);
            cell.SetToday(false);
            continue;
        }
        cell.SetActive(true);
        cell.SetDateTexts(day);
        cell.SetName(fmt::format("Day{}", day));
        const DateTime date = DateTime::From(first.Year(), first.Month(), day);
        // A pass opens future days too. Without one, today still counts as open because the limit
        // is the end of the day, not the current time.
        if (hasPass || date <= endOfToday)
            cell.SetViewState(progress.IsWin(day, isUsingStars) ? DailyChallengeCalItemState::Won
                                                                : DailyChallengeCalItemState::Unlocked);
        else
            cell.SetViewState(DailyChallengeCalItemState::Locked);
        cell.SetStars(progress.GetStarsCount(day));
        // Compared by parts because today carries a time of day, which the cell's date does not.
        cell.SetToday(date.Year() == today.Year() && date.Month() == today.Month() && date.Day() == today.Day());
    }
}

// Gives null for a day outside the month shown. Blank cells hold day 0, so the test for a positive
// day keeps a request for 0 from returning one.
DailyChallengeCalItem* DailyChallengeCalendar::GetDateItem(int day) const {
    for (auto* item : _items)
        if (item->Day() == day && day > 0) return item;
    return nullptr;
}

void DailyChallengeCalendar::SelectDateItem(DailyChallengeCalItem* item) {
    // Only a cell still in the selected state goes back to open; one that has since been given
    // another state, such as won, keeps it. Null as the new item just clears the selection.
    if (auto* old = _selected.Get())
        if (old->State() == DailyChallengeCalItemState::Selected)
            old->SetViewState(DailyChallengeCalItemState::Unlocked);
    _selected = {};
    if (!item) return;
    item->SetViewState(DailyChallengeCalItemState::Selected);
    _selected = engine::Ref<DailyChallengeCalItem>(*item);
}

void DailyChallengeCalendar::SetPrevButtonActive(bool value) { _prevButton.SetActive(value); }
void DailyChallengeCalendar::SetNextButtonActive(bool value) { _nextButton.SetActive(value); }

}  // namespace game
