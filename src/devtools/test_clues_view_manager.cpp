/*
 * Builds the clue scene's panel, turns its controls into signals and writes level data into its
 * labels. Input flows outward: a press or a submitted number ends in one of the three callbacks,
 * and whoever listens decides which level to show. Results flow back through the setters, with
 * `_shownNumber` keeping the last number set so that a rejected entry can be undone. The controls
 * raise nothing until `Initialize` has connected them.
 */
#include "devtools/test_clues_view_manager.h"

#include <fmt/format.h>
#include <charconv>

#include "board/level_card.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/theme.h"
#include "play/views/focus_slot_view.h"

namespace VEKTest {

namespace {

engine::TextStyle InkText(float size) {
    engine::TextStyle style = theme::Sized(theme::Body, size);
    style.color = theme::Ink;
    return style;
}

// The fallback is looked up only when the level's own text localizes to an empty string, so a
// level can override the common wording for one toggle and keep it for the other.
std::string ToggleText(const board::L10NString& text, const char* key, const char* fallback) {
    std::string shown = text.LocalizedValue();
    return shown.empty() ? game::L10NString(key, fallback).LocalizedValue() : shown;
}

}  // namespace

// Members are initialised in the order the header declares them, so `_panel` must stay declared
// before the labels, field and buttons, which are added to its content.
TestCluesViewManager::TestCluesViewManager()
    : Node("TestCluesViewManager", engine::Fill()),
      FullLoadingView(Add<game::FadeFullLoadingView>("Loading")),
      FocusSlotView(Add<play::FocusSlotView>()),
      _panel(Add<game::DialogFrame>("CluePanel", engine::TopStrip(50, PanelHeight - 80, 24), "Clue Test", false)),
      _levelNameText(
          _panel.Content().Add<ui::Label>("LevelName", InkText(theme::TextButton), engine::TopStrip(135, 60, 30))),
      _levelInfoText(
          _panel.Content().Add<ui::Label>("LevelInfo", InkText(theme::TextSmall), engine::TopStrip(200, 120, 30))),
      _levelNumberInput(_panel.Content().Add<ui::TextField>("LevelNumberInput", engine::TopLeft({200, 10}, {220, 120}),
                                                            InkText(theme::TextButton), "1")),
      _prevButton(_panel.Content().Add<ui::Button>("PrevLevel", theme::IconButton,
                                                   engine::TopLeft({30, 10}, {150, 120}), "Prev")),
      _nextButton(_panel.Content().Add<ui::Button>("NextLevel", theme::IconButton,
                                                   engine::TopLeft({440, 10}, {150, 120}), "Next")),
      _menuButton(_panel.Content().Add<ui::Button>("MenuButton", theme::GoldButton,
                                                   engine::TopRight({30, 10}, {280, 120}), "Menu")) {
    // Six characters allow at most 999999, which fits an `int`.
    _levelNumberInput.SetMaxLength(6);
    // The loading cover lies over everything the scene shows.
    FullLoadingView.SetAsLastSibling();
}

void TestCluesViewManager::Initialize() {
    _prevButton.Clicked.Connect(*this, [this] { NavCallback.Emit(-1); });
    _nextButton.Clicked.Connect(*this, [this] { NavCallback.Emit(1); });
    _menuButton.Clicked.Connect(*this, [this] { MenuCallback.Emit(); });
    _levelNumberInput.Submitted.Connect(*this, [this](const std::string& text) { OnLevelNumberInputChanged(text); });
    FocusSlotView.SetActive(true);
    FocusSlotView.ImmediateHide();
    // Nothing here takes the cover down again; that is left to the code that starts the scene.
    FullLoadingView.SetActive(true);
}

void TestCluesViewManager::SetLevelNumberInput(int value, bool notify) {
    // Stored before the notification, since a failed parse restores the field from it.
    _shownNumber = value;
    _levelNumberInput.SetText(std::to_string(value));
    // Goes through the same parsing as typed text, so listeners run before this returns. A
    // listener that writes the number back should pass `notify` as false, or the two would call
    // each other without end.
    if (notify) OnLevelNumberInputChanged(_levelNumberInput.GetText());
}

void TestCluesViewManager::SetLevelNameText(std::string text) { _levelNameText.SetText(std::move(text)); }

void TestCluesViewManager::SetLevelInfoText(const board::Level& level) {
    std::string intro = level.IntroL10NString.LocalizedValue();
    if (intro.empty()) intro = "-";
    _levelInfoText.SetText(
        fmt::format("Intro: {}\nToggles: {}/{}", intro,
                    ToggleText(level.InnocentToggleL10N, "LevelInfo/Toggle/level_toggle.good", "Good"),
                    ToggleText(level.CriminalToggleL10N, "LevelInfo/Toggle/level_toggle.bad", "Bad")));
}

void TestCluesViewManager::OnLevelNumberInputChanged(const std::string& text) {
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number that fits: "12a" stops at the "a" and is refused, as are
    // an empty field and " 12".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        engine::log::Error("ERROR: level number input not recognized!");
        // The field goes back to the level that is still shown.
        _levelNumberInput.SetText(std::to_string(_shownNumber));
        return;
    }
    // Only the form was checked: 0 or -3 is emitted too, so the listener must handle the range.
    // `_shownNumber` stays as it was until `SetLevelNumberInput` is called.
    LevelNumberChangedCallback.Emit(number);
}

}  // namespace VEKTest
