#pragma once
// An event calendar's dialog: one box per day, the time to the next gift,
// claims (today free, a missed day for an advert, every remaining day for a
// store purchase) shown in the reward dialog, which offers to double them.
#include <string>
#include <vector>

#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/popup.h"

namespace game {

class CountdownLabel;
class XmasStoryPanel;
class DialogFrame;
class RewardPopup;

namespace EventCalendar {

class ItemView;

/// The dialog of one calendar. Its boxes are bound to the calendar's days on
/// its first showing, one box per day. `_iapProductId` empty: the calendar
/// sells no unlock-all. Purchases and adverts answer it weakly: what was
/// paid for is granted even when the dialog has gone.
class CalendarView : public Popup {
public:
    /// `boxHeight` and `height` leave room for what a calendar adds below its days.
    CalendarView(std::string name, std::string calendarName, std::string title, std::string iapProductId,
                 float boxHeight = 188, float height = 1560);
    const std::string& CalendarName() const { return _calendarName; }
    virtual void RefreshView();
    /// Every box takes its day's state.
    void RefreshItems();
    void RefreshCooldownView();
    void UpdateUnlockAllPriceText();
    void CheckToClaim(ItemView& box);
    void OnUnlockAllButtonClicked();
    std::vector<ItemView*> GetUnclaimedItemViews();
    int ItemCount() const { return static_cast<int>(_items.size()); }
    ItemView* GetItem(int index);
    ui::Button& UnlockAllButton() { return _unlockAllButton; }
    bool IsAllOpenedShown() const;
    /// Whether the next gift's timer shows: only while a later day waits.
    bool IsCooldownShown() const;
    /// The focused Christmas story's state; None for a calendar without stories.
    virtual int StoryState() const { return 0; }

    engine::Signal<> CloseCallback;

    static constexpr const char* ClaimAdRVPlacement = "claim_prev_calendar";
    static constexpr const char* DoubleRewardRVPlacement = "double_calendar_reward";

protected:
    void SetFitToDays(bool fit) { _fitToDays = fit; }
    void OnPopupPreshow() override;
    void OnPopupPrehide() override;
    engine::Node& Content();

private:
    void BindItems();
    /// Claims `dates` (paid by `cost`) and shows them; `iconOf` is the box
    /// whose gift the reward dialog starts from, null once the dialog is gone.
    void ClaimReward(const std::vector<std::string>& dates, const GameItem& cost);
    void HandleDoubleClaimReward(const std::vector<std::string>& dates);

    std::string _calendarName, _iapProductId;
    DialogFrame& _frame;
    engine::Node& _cooldownGO;
    CountdownLabel& _cooldownText;
    engine::Node& _grid;
    std::vector<ItemView*> _items;
    engine::Node& _allOpenedGO;
    engine::Node& _notAllOpenedGO;
    ui::Button& _unlockAllButton;
    float _boxHeight;
    /// Whether the frame takes the height of its rows of days, which a
    /// calendar with nothing under its days does, so no blank stands below them.
    bool _fitToDays = false;
    bool _isItemsInitialized = false;
};

/// The Christmas calendar's dialog, with its stories under the days.
/// `StoryPlayCallback` gives the story to start and whether it is a replay.
class XmasCalendarView : public CalendarView {
public:
    XmasCalendarView();
    XmasStoryPanel& StoryPanel() { return _storyPanel; }
    int StoryState() const override;
    engine::Signal<const std::string&, bool> StoryPlayCallback;

private:
    XmasStoryPanel& _storyPanel;
};

/// The New-Year calendar's dialog.
class NewYearCalendarView : public CalendarView {
public:
    NewYearCalendarView();
};

}  // namespace EventCalendar
}  // namespace game
