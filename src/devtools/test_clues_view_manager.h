#pragma once
// The interface of the clue test scene: a panel over the board with the level
// number field between previous and next, the way back to the menu, the
// level's name and its intro and toggle texts; the zoomed card view and the
// loading cover of the level play.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"

namespace board {
class Level;
}
namespace game {
class DialogFrame;
class FadeFullLoadingView;
}  // namespace game
namespace play {
class FocusSlotView;
}

namespace VEKTest {

/// The scene's canvas content. It decides nothing: previous and next raise
/// `NavCallback` (-1, +1), a number typed and submitted raises
/// `LevelNumberChangedCallback`, the menu button `MenuCallback`.
class TestCluesViewManager : public engine::Node {
public:
    /// The canvas height the panel takes from the top, which the board leaves free.
    static constexpr float PanelHeight = 590;

    TestCluesViewManager();
    /// Connects the controls; the zoomed card view starts hidden.
    void Initialize();
    /// Writes the number into the field; `notify` also raises the field's change.
    void SetLevelNumberInput(int value, bool notify);
    void SetLevelNameText(std::string text);
    /// "Intro: " the level's intro (or "-"), then "Toggles: " its innocent and criminal toggle texts.
    void SetLevelInfoText(const board::Level& level);
    void OnLevelNumberInputChanged(const std::string& text);

    engine::Signal<int> NavCallback;
    engine::Signal<int> LevelNumberChangedCallback;
    engine::Signal<> MenuCallback;

    game::FadeFullLoadingView& FullLoadingView;
    play::FocusSlotView& FocusSlotView;

private:
    game::DialogFrame& _panel;
    ui::Label& _levelNameText;
    ui::Label& _levelInfoText;
    ui::TextField& _levelNumberInput;
    ui::Button& _prevButton;
    ui::Button& _nextButton;
    ui::Button& _menuButton;
    int _shownNumber = 1;
};

}  // namespace VEKTest
