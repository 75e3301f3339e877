/*
 * Shows six rows that can be toggled, drawn either as wires to cut on a bomb or as switches on a
 * power grid. Both looks share the same _states array, where true means cut or on. A tap flips one
 * state and Refresh redraws that row from it. The main button compares the whole set with the
 * digits of the answer.
 */
#include <string>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"
#include "play/escape/mechanism_rules.h"
#include "play/escape/mechanism_systems.h"

namespace play {

namespace {

// Six wire colours that differ in lightness as well as hue, and carry a number.
const engine::Color kWireColors[6] = {theme::Rgb(0xdc3d33), theme::Rgb(0x45a2ee), theme::Rgb(0x3fba55),
                                      theme::Rgb(0xffc93c), theme::Rgb(0x8a4fd0), theme::Rgb(0xf5f5f5)};

}  // namespace

SwitchBoardSystem::SwitchBoardSystem(board::MechanismType type)
    : BaseMechanismSystem(type == board::MechanismType::BombDisposalSystem ? "Bomb" : "PowerGrid", type) {
    const bool bomb = IsBomb();
    TitleL10N = bomb ? game::L10NString("UI/escape.bomb_title", "Defuse the Bomb")
                     : game::L10NString("UI/escape.grid_title", "Power Grid");
    DescL10N = bomb ? game::L10NString("UI/escape.bomb_desc", "Cut the right wires. Tap a cut wire to mend it.")
                    : game::L10NString("UI/escape.grid_desc", "Switch on the right circuits.");
    ButtonL10N =
        bomb ? game::L10NString("UI/escape.defuse", "Defuse") : game::L10NString("UI/escape.power_on", "Power On");
    auto& box =
        Add<ui::Image>("Box", ui::ShapeStyle{theme::Rgb(bomb ? 0x3a3f4c : 0x2c4683), 36, theme::Rgb(0x1b1f2a), 14},
                       engine::Center({820, 860}));
    box.SetRaycastTarget(false);
    if (bomb) {
        auto& clock =
            box.Add<ui::Image>("Charge", ui::ShapeStyle{theme::Rgb(0x1d2a1f), 16}, engine::Top(24, {360, 110}));
        clock.SetRaycastTarget(false);
        clock
            .Add<ui::Label>("Digits", engine::TextStyle{engine::FontFace::Bold, 72, theme::Rgb(0xff5a4a)},
                            engine::Fill())
            .SetText("00:10");
    }
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        // Rows are 96 high and 108 apart, which leaves gaps of 12. The bomb starts 70 lower to
        // make room for the panel at the top, so its last row is at 200 - 540 = -340.
        const float y = (bomb ? 200.f : 270.f) - 108.f * static_cast<float>(i);
        auto& row =
            box.Add<ui::Button>((bomb ? "Wire_" : "Switch_") + n, theme::Pill, engine::Center({0, y}, {760, 96}));
        // The index runs from 0 to 5, while the number shown on the row, and used in the answer,
        // is one higher.
        row.Clicked.Connect(*this, [this, i] { ToggleButton(i); });
        row.Add<ui::Label>("Number", theme::Number, engine::Left(20, {60, 80})).SetText(n);
        if (bomb) {
            ui::ShapeStyle wire{kWireColors[i], 12};
            _whole[static_cast<size_t>(i)] = &row.Add<ui::Image>("Whole", wire, engine::Center({30, 0}, {600, 26}));
            auto& cut = row.Add<engine::Node>("Cut", engine::Fill());
            // The left half spans -300 to -40 and the right half 100 to 360 before they are
            // tilted. The scissors at 30 sit in the middle of the gap.
            cut.Add<ui::Image>("Left", wire, engine::Center({-170, 0}, {260, 26})).SetRotation(-12);
            cut.Add<ui::Image>("Right", wire, engine::Center({230, 0}, {260, 26})).SetRotation(12);
            cut.Add<ui::Image>("Snip", engine::Sprite::Emoji("\u2702\ufe0f"), engine::Center({30, 0}, {70, 70}));
            _cutNodes[static_cast<size_t>(i)] = &cut;
        } else {
            // A lamp and a lever switch: off is a dark lamp and the lever down, on a lit lamp and the lever up.
            _whole[static_cast<size_t>(i)] = &row.Add<ui::Image>(
                "Off",
                ui::ShapeStyle{theme::Rgb(0x33415c), 0, {0, 0, 0, 0}, 0, theme::Rgb(0x111827), 4, {0, 0, 0, 0}, true},
                engine::Center({-120, 0}, {70, 70}));
            _cut[static_cast<size_t>(i)] = &row.Add<ui::Image>(
                "On",
                ui::ShapeStyle{theme::Rgb(0xffd95e), 0, {0, 0, 0, 0}, 0, theme::Rgb(0xe0901c), 4, {0, 0, 0, 0}, true},
                engine::Center({-120, 0}, {70, 70}));
            // The grid's on lamp fills the same slot as the bomb's group of cut parts, so Refresh
            // can switch either look without knowing which it is.
            _cutNodes[static_cast<size_t>(i)] = _cut[static_cast<size_t>(i)];
            auto& label = row.Add<ui::Label>("State", theme::Number, engine::Center({80, 0}, {140, 80}));
            _stateLabels[static_cast<size_t>(i)] = &label;
            // A slide switch: the knob sits left when off and right, on a lit track, when on.
            auto& track =
                row.Add<ui::Image>("Track", ui::ShapeStyle{theme::Disabled, 30}, engine::Center({260, 0}, {150, 64}));
            track.SetTouchable(false);
            auto& knob = track.Add<ui::Image>(
                "Knob", ui::ShapeStyle{theme::White, 0, {0, 0, 0, 0}, 0, theme::InkSoft, 3, {0, 0, 0, 0}, true},
                engine::Center({54, 54}));
            knob.SetTouchable(false);
            _tracks[static_cast<size_t>(i)] = &track;
            _knobs[static_cast<size_t>(i)] = &knob;
        }
        // The drawings lie on top of the row's button, so they must let touches through for a tap
        // to reach it.
        for (auto* n2 : {static_cast<engine::Node*>(_whole[static_cast<size_t>(i)]), _cutNodes[static_cast<size_t>(i)]})
            n2->SetTouchable(false);
        // Refresh uses the row's two drawings and, on the grid, its label, track and knob, so it
        // runs after they are stored.
        Refresh(i);
    }
}

void SwitchBoardSystem::Init(ScoutMechanismManager* manager, std::string answer, std::string right, std::string wrong) {
    BaseMechanismSystem::Init(manager, std::move(answer), std::move(right), std::move(wrong));
    // The states are cleared first and the rows redrawn from them, so no cut wire or lit lamp is
    // carried over from an earlier use.
    _states.fill(false);
    for (int i = 0; i < 6; ++i) Refresh(i);
}

void SwitchBoardSystem::ToggleButton(int i) {
    if (i < 0 || i >= 6) return;
    if (!IsBomb())
        engine::log::Info("ToggleButton: " + std::to_string(i) + " " +
                          (_states[static_cast<size_t>(i)] ? "True" : "False"));
    _states[static_cast<size_t>(i)] = !_states[static_cast<size_t>(i)];
    Refresh(i);
}

void SwitchBoardSystem::Refresh(int i) {
    // The index is not checked here. ToggleButton rejects values outside 0 to 5, and the other
    // callers loop over that range.
    const bool on = _states[static_cast<size_t>(i)];
    // Exactly one of the two drawings is active at a time, which is why they can share the same
    // spot in the row.
    _whole[static_cast<size_t>(i)]->SetActive(!on);
    _cutNodes[static_cast<size_t>(i)]->SetActive(on);
    // The bomb's rows never get a label, track or knob, so this part is for the grid alone.
    if (!IsBomb() && _stateLabels[static_cast<size_t>(i)]) {
        _stateLabels[static_cast<size_t>(i)]->SetText(on ? game::L10NString("UI/general.on", "ON").LocalizedValue()
                                                         : game::L10NString("UI/general.off", "OFF").LocalizedValue());
        _tracks[static_cast<size_t>(i)]->SetShape(ui::ShapeStyle{on ? theme::Green : theme::Disabled, 30});
        // The knob is 54 wide, so with its centre at 40 it reaches 67 and stays 8 inside the end
        // of the 150 wide track.
        _knobs[static_cast<size_t>(i)]->SetPosition({on ? 40.f : -40.f, 0});
    }
}

void SwitchBoardSystem::HandleButtonClicked() { Finish(CheckAnswer()); }

// The full set has to agree: for the answer "25", having 2, 5 and 6 on is as wrong as having 2
// alone.
bool SwitchBoardSystem::CheckAnswer() const { return mechanism::SwitchesMatch(_states, correctPassword); }

}  // namespace play
