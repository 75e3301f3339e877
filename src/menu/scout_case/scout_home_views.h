#pragma once
// The escape room on the home screen: a button sliding in from the left edge
// with the event's time left, and the chapter popup with the chapter's
// picture in pieces, one per level, the progress nodes and the play offer.
#include <string>
#include <vector>

#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/popup.h"
#include "menu/home/side_button.h"

namespace game {

class CountdownLabel;
class DialogFrame;
class GameScoutCaseManager;

/// The home button on the left rail: time left and a badge while a level is
/// left to play. It slides as every side button does (`SideButton`).
class ScoutHomeButton : public SideButton {
public:
    ScoutHomeButton();
    /// Refreshes the label every second; slides out once the end has passed.
    void ScheduleTick(DateTime end);
    void StopTick();
    void SetNotifGOActive(bool value);
    ui::Button& GetButton() { return _button; }
    engine::Signal<> ButtonClickedCallback;

private:
    void OnExpired();
    ui::Button& _button;
    ui::Image& _notif;
    CountdownLabel& _timer;
    DateTime _end = DateTime::MinValue();
};

/// One chapter at a time: picture pieces lit for the levels done, a bar of
/// nodes with ticks, paging, the time left, and the play button priced from
/// the level's pay option (free, coins or an advert). Closes itself when the
/// event ends. `PlayCallback` gives the chosen payment (None, Coin or Ads).
class ScoutHomePopup : public Popup {
public:
    explicit ScoutHomePopup(GameScoutCaseManager* cases);
    void InitializePopupByCurrentData();
    void NavigateChapter(int step);
    int FocusChapterNumber() const { return _focusChapterNumber; }

    engine::Signal<> CloseCallback;
    engine::Signal<int> NavCallback;
    engine::Signal<GameItemType> PlayCallback;
    /// Debug runs only: a developer's button under the dialog plays that level
    /// of the shown chapter (chapter, level), free.
    engine::Signal<int, int> DebugPlayCallback;

protected:
    void OnPopupPreshow() override { InitializePopupByCurrentData(); }
    void OnPopupPrehide() override;

private:
    void InitializeChapterView(int chapter);
    /// Levels before `current` are done; `finished` marks the whole chapter.
    void RefreshChapterView(int current, bool finished);
    void MarkFromProgress(int chapter);
    engine::Tween AnimateIntializeChapterView(int chapter, float angle);
    engine::Tween AnimateWinProgress();
    void RefreshTimerView();
    int LevelCount() const;

    GameScoutCaseManager* _cases;
    DialogFrame& _frame;
    CountdownLabel& _timerText;
    ui::Label& _chapterTitle;
    ui::Button& _prevButton;
    ui::Button& _nextButton;
    engine::Node& _picture;
    std::vector<ui::Image*> _fragments;
    ui::Image& _crack;
    ui::Image& _bar;
    ui::Image& _barFill;
    std::vector<ui::Image*> _nodeBacks, _nodeFronts, _ticks;
    engine::Node& _buttons;
    ui::Button& _buttonNone;
    PayButton& _buttonCoin;
    PayButton& _buttonAds;
    ui::Label& _completedText;
    ui::Image& _lockIcon;
    std::vector<ui::Button*> _debugPlayButtons;
    int _focusChapterNumber = 1;
    DateTime _end = DateTime::MinValue();
    engine::Tween _tick, _turn;
};

}  // namespace game
