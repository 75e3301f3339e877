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
#include "town/stories/story_data.h"

namespace game {

class GameXmasStoryManager;

/// The panel holds no rules: `PlayCallback` gives the focused story's id and
/// whether it is a replay. A story with no catalogue entry reads locked with
/// no title; an empty story list hides the panel.
class XmasStoryPanel : public engine::Node {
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
    int FocusIndex() const { return _focusIndex; }
    StoryItemState FocusState() const { return _state; }
    const std::string& TitleText() const;
    ui::Button& PlayButton() { return _playButton; }
    ui::Button& ReplayButton() { return _replayButton; }

    void OnPointer(engine::PointerEvent& event) override;

    engine::Signal<const std::string&, bool> PlayCallback;

private:
    /// Shows story `index` (clamped) without touching a running slide.
    void Show(int index);
    int Points() const;
    int StoryCount() const;

    std::string _calendarName;
    ui::Image& _picturePlate;
    ui::Image& _picture;
    ui::Image& _lockGO;
    ui::Image& _checkGO;
    ui::Label& _itemText;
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
