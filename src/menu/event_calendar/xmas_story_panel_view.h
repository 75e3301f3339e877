#pragma once
// The Christmas stories on the Christmas calendar's dialog: one story at a
// time with its picture, title, lock and points, swiped or paged between,
// played free once unlocked and replayed for an advert once completed.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "services/analytics/addi_provider.h"
#include "town/stories/story_data.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class GameXmasStoryManager;
class Popup;

namespace EventCalendar {
class CalendarButton;
}  // namespace EventCalendar

/// Lights a calendar button's dot while a Christmas story waits to be played
/// (unlocked by the days claimed on that button's calendar). Added to the
/// button when first enabled, taken out again when it goes.
class XmasCalButtonNotifFunc : public engine::Node {
public:
    explicit XmasCalButtonNotifFunc(EventCalendar::CalendarButton& calendarButton);
    static bool CheckXmasStoryLevel(const EventCalendar::CalendarButton& button);

protected:
    void OnFirstEnable() override;
    void OnDestroyed() override;

private:
    engine::Ref<EventCalendar::CalendarButton> _calendarButton;
    bool _added = false;
};

/// One story's picture on the panel, tinted while the story is locked.
class XmasStoryItemBackground : public engine::Node {
public:
    XmasStoryItemBackground(std::string name, const engine::Layout& layout);
    void SetSprite(const engine::Sprite& sprite);
    void SetLockedState(bool locked);
    bool IsLocked() const { return _locked; }

private:
    ui::Image& _image;
    engine::Color _lockedColor, _unlockedColor;
    bool _locked = false;
};

/// The panel holds no rules: `PlayCallback` gives the focused story's id and
/// whether it is a replay. A story with no catalogue entry reads locked with
/// no title; an empty story list hides the panel.
class XmasStoryPanel : public engine::Node, public ITAAddiProvider {
public:
    static constexpr float SwipeThreshold = 50;
    static constexpr float SlideDuration = 0.35f;

    XmasStoryPanel(std::string name, const engine::Layout& layout, std::string calendarName);
    /// Focuses the first story not yet completed and shows it.
    void RefocusToCurrent();
    void ImmediateFocusTo(int index);
    engine::Tween AnimateFocusTo(int index);
    void Slide(int step);
    void SetPlayButtonsInteractable(bool value);
    /// Each story's picture: the icon of its level, when the level has one.
    void RefreshBackgroundSprites();
    /// Each story's picture tinted locked exactly while the story is locked.
    void RefreshBackgroundLockStates();
    /// The calendar dialog's show-state report: each showing starts on the
    /// first story not yet completed, with play and replay usable.
    void OnCalendarShowStateChanged(Popup& calendar, bool wasShown, bool isShown);
    /// A claim on this panel's calendar: a story it unlocks shows its play
    /// button at once, even when the claim lands during a slide.
    void OnCalendarClaimed(const std::string& calendarName, int before, int after);
    int FocusIndex() const { return _focusIndex; }
    XmasStoryItemBackground* GetItemBackground(int index);
    StoryItemState FocusState() const { return _state; }
    const std::string& TitleText() const;
    /// The points over the need, "7/12", shown while the story is locked.
    const std::string& ProgressText() const;
    bool IsProgressShown() const;
    ui::Button& PlayButton() { return _playButton; }
    ui::Button& ReplayButton() { return _replayButton; }
    /// The focused story's picture, which a slide shrinks and fades.
    const ui::Image& Picture() const { return _picturePlate; }

    void OnPointer(engine::PointerEvent& event) override;
    /// "mission_data" of the focused story, as its replay advert reports it:
    /// the story mode's snake-case name, "{name}_{n}", n and the attempts,
    /// with n the story's place in its catalogue group from 1.
    void FillAddiMissionData(AddiData& addiData, const engine::Json& extraData) override;

    engine::Signal<const std::string&, bool> PlayCallback;

private:
    /// Shows story `index` (clamped) without touching a running slide.
    void Show(int index);
    int Points() const;
    int StoryCount() const;
    /// One background per story, made as the story list grows.
    void EnsureItemBackgrounds(int count);

    std::string _calendarName;
    ui::Image& _picturePlate;
    std::vector<XmasStoryItemBackground*> _itemBackgrounds;
    ui::Image& _lockGO;
    ui::Image& _checkGO;
    ui::Label& _itemText;
    engine::Node& _progressGO;
    ui::Label& _progressText;
    ui::Button& _playDisabledButton;
    ui::Button& _playButton;
    ui::Button& _replayButton;
    ui::Button& _prevButton;
    ui::Button& _nextButton;
    engine::Node& _bullets;
    std::vector<ui::Image*> _bulletImages;
    int _focusIndex = 0;
    StoryItemState _state = StoryItemState::Locked;
    engine::Vec2 _startDragPosition{};
    engine::Tween _focusTween;
};

}  // namespace game
