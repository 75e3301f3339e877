#pragma once
// The month calendar of the daily-challenge screen: a month title between two
// arrows, a row of weekday initials and a grid of day cells in weeks that
// start on Sunday, each cell locked, open, selected or won, with its stars in
// star mode. The screen decides which month shows and what a tap does.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/date_time.h"

namespace game {

class DailyChallengeMonthProgress;

enum class DailyChallengeCalItemState { None = 0, Locked = 1, Unlocked = 2, Selected = 3, Won = 4 };

/// One cell. Named "Day<n>" while it shows day n, "Blank<i>" otherwise, so
/// that a tap can name the day. Only the open, selected and won looks can be
/// pressed: a locked day does nothing when tapped.
class DailyChallengeCalItem : public engine::Node {
public:
    static constexpr int StarCount = 3;
    DailyChallengeCalItem(std::string name, const engine::Layout& layout);

    void SetDateTexts(int day);
    void SetViewState(DailyChallengeCalItemState state);
    void SetStars(int starsAmount);
    void SetUsingStars(bool value);
    /// A red ring that marks today's cell whichever day is selected.
    void SetToday(bool today);
    bool IsToday() const;
    /// Grows the cell over its neighbours and back; a running one completes first.
    engine::Tween AnimateHighlight();
    int Day() const { return _day; }
    DailyChallengeCalItemState State() const { return _state; }
    int ShownStars() const { return _shownStars; }
    /// Whether a tap on the cell reaches a button.
    bool IsPressable() const;

    engine::Signal<DailyChallengeCalItem&> ClickedCallback;

private:
    ui::Button& AddLook(const std::string& name, int look);

    std::vector<ui::Button*> _dateButtons;
    std::vector<ui::Label*> _dateTexts;
    std::vector<engine::Node*> _looks;            // locked, open, selected, won
    std::vector<std::vector<ui::Label*>> _stars;  // per look that shows stars
    ui::Image& _todayMark;
    DailyChallengeCalItemState _state = DailyChallengeCalItemState::None;
    int _day = 0;
    int _shownStars = 0;
    bool _isUsingStars = false;
    float _highlightScaleUpValue = 1.5f, _highlightScaleUpDuration = 0.3f, _highlightScaleUpIdleDuration = 0.1f,
          _highlightScaleNormalDuration = 0.2f;
    engine::Tween _itemTween;
};

/// The calendar. It keeps only the month shown, the star flag and the selected cell.
class DailyChallengeCalendar : public engine::Node {
public:
    static constexpr int CellCount = 42;  // six weeks
    DailyChallengeCalendar(std::string name, const engine::Layout& layout);

    /// The arrows raise `PrevClickedCallback` and `NextClickedCallback`.
    void Initialize();
    /// Lays out a month of `progress`; days after today are locked unless the
    /// month has a pass.
    void Setup(int month, int year, const DailyChallengeMonthProgress& progress, bool hasPass, bool isUsingStars);
    void UpdateMonthText();
    DailyChallengeCalItem* GetDateItem(int day) const;
    void SelectDateItem(DailyChallengeCalItem* item);
    DailyChallengeCalItem* SelectedDateItem() const { return _selected.Get(); }
    void SetPrevButtonActive(bool value);
    void SetNextButtonActive(bool value);
    /// The first day of the month shown (month and year at least 1).
    DateTime CalDate() const;
    bool IsSetUp() const { return _month > 0; }
    const std::vector<DailyChallengeCalItem*>& DateItems() const { return _items; }
    ui::Button& PrevButton() { return _prevButton; }
    ui::Button& NextButton() { return _nextButton; }

    engine::Signal<> PrevClickedCallback, NextClickedCallback;

private:
    ui::Label& _monthText;
    ui::Button& _prevButton;
    ui::Button& _nextButton;
    engine::Node& _grid;
    ui::Label& _textRewardDesc;
    std::vector<ui::Label*> _weekdays;
    std::vector<DailyChallengeCalItem*> _items;
    engine::Ref<DailyChallengeCalItem> _selected;
    int _month = 0, _year = 0;
    bool _isUsingStars = false;
};

}  // namespace game
