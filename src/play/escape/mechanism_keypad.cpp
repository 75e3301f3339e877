/*
 * Builds a keypad lock that serves as either a four-digit door lock or a five-digit safe, chosen
 * by the mechanism type given to the constructor. Key presses edit the string _entry, and Refresh
 * redraws the display from it after a change. The main button compares the entry with the stored
 * answer and passes the result to Finish.
 */
#include <algorithm>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "play/escape/mechanism_rules.h"
#include "play/escape/mechanism_systems.h"

namespace play {

namespace {

const ui::ShapeStyle kLockBody{theme::Rgb(0x5b6274), 40, theme::Rgb(0x3a3f4c), 14};
const ui::ShapeStyle kDisplay{theme::Rgb(0x1d2a1f), 18, {0, 0, 0, 0}, 0, theme::Rgb(0x0c120d), 6};

engine::TextStyle DisplayText() {
    engine::TextStyle s = theme::Number;
    s.size = 88;
    s.color = theme::Rgb(0x7dff8f);
    return s;
}

// The five-digit lock answers every press with the hub's button feedback; the door lock stays quiet.
void Feedback(board::MechanismType type) {
    if (type != board::MechanismType::FiveDigitLockSystem) return;
    // Without a hub instance the press still counts and just gives no feedback.
    if (game::GameManager* hub = game::GameManager::Instance()) hub->TriggerButtonFeedback();
}

}  // namespace

KeypadLockSystem::KeypadLockSystem(board::MechanismType type)
    : BaseMechanismSystem(type == board::MechanismType::FiveDigitLockSystem ? "FiveDigitLock" : "DoorLock", type) {
    const bool five = type == board::MechanismType::FiveDigitLockSystem;
    TitleL10N = five ? game::L10NString("UI/escape.five_lock_title", "Safe Lock")
                     : game::L10NString("UI/escape.door_lock_title", "Door Lock");
    DescL10N = five ? game::L10NString("UI/escape.five_lock_desc", "Enter the five-digit code.")
                    : game::L10NString("UI/escape.door_lock_desc", "Enter the four-digit code.");
    ButtonL10N = game::L10NString("UI/escape.unlock", "Unlock");
    auto& body = Add<ui::Image>("LockBody", kLockBody, engine::Center({640, 900}));
    body.SetRaycastTarget(false);
    _display = &body.Add<ui::Image>("Display", kDisplay, engine::Top(30, {560, 130}))
                    .Add<ui::Label>("Entry", DisplayText(), engine::Fill(10));
    // 1 2 3 / 4 5 6 / 7 8 9 / clear 0 backspace, as on a phone.
    const char* keys[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "<"};
    for (int i = 0; i < 12; ++i) {
        // The index runs row by row through three columns. Key 11, the backspace, has column 2 and
        // row 3, so x = 180 and y = 110 - 450 = -340, lowered by another 40 when placed.
        const float x = -180.f + 180.f * static_cast<float>(i % 3);
        const float y = 110.f - 150.f * static_cast<float>(i / 3);
        const std::string key = keys[i];
        std::string name = key == "C" ? "Clear" : key == "<" ? "Backspace" : "Button_" + key;
        const ui::ButtonStyle& style = key == "C"   ? theme::RedButton
                                       : key == "<" ? theme::GoldButton
                                                    : theme::IconButton;
        auto& b = body.Add<ui::Button>(name, style, engine::Center({x, y - 40}, {150, 130}),
                                       key == "<" ? "\u2B05\uFE0F" : key);
        if (key == "C")
            b.Clicked.Connect(*this, [this] {
                ClearInput();
                // ClearInput itself stays silent because Init calls it too, where no key was
                // pressed. The feedback for this key is therefore added here.
                Feedback(MechanismType);
            });
        else if (key == "<")
            b.Clicked.Connect(*this, [this] { RemoveLastDigit(); });
        else
            b.Clicked.Connect(*this, [this, key] { OnNumberButtonClick(key); });
    }
    // Draws the row of dashes before anything has been typed.
    Refresh();
}

void KeypadLockSystem::Init(ScoutMechanismManager* manager, std::string answer, std::string right, std::string wrong) {
    BaseMechanismSystem::Init(manager, std::move(answer), std::move(right), std::move(wrong));
    ClearInput();
}

void KeypadLockSystem::OnNumberButtonClick(const std::string& digit) {
    if (MechanismType == board::MechanismType::DoorLockSystem) engine::log::Info("OnNumberButtonClick: " + digit);
    // Digits beyond the capacity are dropped, so a full entry keeps its first digits. The display
    // and feedback still run, and the press is answered all the same.
    if (static_cast<int>(_entry.size()) < mechanism::KeypadCapacity(MechanismType)) _entry += digit;
    Refresh();
    Feedback(MechanismType);
}

void KeypadLockSystem::RemoveLastDigit() {
    // pop_back on an empty string is undefined, so backspace on an empty entry leaves it alone.
    if (!_entry.empty()) _entry.pop_back();
    Refresh();
    Feedback(MechanismType);
}

void KeypadLockSystem::ClearInput() {
    _entry.clear();
    Refresh();
}

void KeypadLockSystem::Refresh() {
    // Unfilled places show as dashes so the length of the code can be read.
    std::string shown = _entry;
    const int capacity = mechanism::KeypadCapacity(MechanismType);
    // With capacity 4 and the entry "12", the text becomes "12--" and is then spaced out to "1 2 -
    // -". The dashes go into the local copy and never into _entry, which would spoil the
    // comparison.
    for (int i = static_cast<int>(_entry.size()); i < capacity; ++i) shown += "-";
    std::string spaced;
    for (char c : shown) spaced += std::string(1, c) + " ";
    if (!spaced.empty()) spaced.pop_back();
    if (_display) _display->SetText(spaced);
}

void KeypadLockSystem::HandleButtonClicked() { Finish(CheckAnswer()); }

// The comparison is between texts, not numbers, so leading zeros count: "0123" does not open a
// lock whose answer is "123". An entry that is still short fails unless the answer is just as
// short.
bool KeypadLockSystem::CheckAnswer() const { return mechanism::KeypadMatches(_entry, correctPassword); }

}  // namespace play
