/*
 * Runs a swap puzzle of nine tiles that together show one picture. The answer text picks the
 * picture by number, and the goal is to bring the tiles back into order. _places maps a place on
 * the board to the piece lying there, and the buttons are positioned from it. Init sets the
 * picture and shuffles, taps swap entries of _places, and the main button reports whether the
 * puzzle is solved.
 */
#include <algorithm>
#include <string>

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/foundation/theme.h"
#include "play/escape/mechanism_rules.h"
#include "play/escape/mechanism_systems.h"

namespace play {

namespace {

// The frame and picture sizes in the constructor write out this 3 as a number, so they have to
// change together with it.
constexpr int kSide = 3;
constexpr float kTile = 250, kGap = 8;

/// The picture store: content/escape/puzzles.json, {"pictures": ["emoji:...", ...]}.
std::vector<std::string> Pictures() {
    std::vector<std::string> out;
    engine::Json json;
    // A store that can't be read gives an empty list. Init then finds every picture number out of
    // range and logs an error.
    if (!engine::assets::ReadJson("escape", "puzzles", json)) return out;
    for (size_t i = 0; i < json["pictures"].Size(); ++i) out.push_back(json["pictures"][i].AsString());
    return out;
}

engine::Vec2 PlacePosition(int place) {
    const float step = kTile + kGap;
    // Places count row by row from the top left, with the origin in the middle tile and y pointing
    // up. Place 0 is at (-258, 258) and place 5, column 2 of row 1, at (258, 0).
    return {step * static_cast<float>(place % kSide - 1), -step * static_cast<float>(place / kSide - 1)};
}

}  // namespace

PuzzleSystem::PuzzleSystem() : BaseMechanismSystem("Puzzle", board::MechanismType::PuzzleSystem) {
    TitleL10N = game::L10NString("UI/escape.puzzle_title", "Torn Picture");
    DescL10N = game::L10NString("UI/escape.puzzle_desc", "Tap two pieces to swap them until the picture is whole.");
    ButtonL10N = game::L10NString("UI/escape.done", "Done");
    auto& board = Add<ui::Image>("Frame", ui::ShapeStyle{theme::Rgb(0x7a5230), 24, theme::Rgb(0x4e321b), 12},
                                 engine::Center({3 * kTile + 4 * kGap + 40, 3 * kTile + 4 * kGap + 40}));
    board.SetRaycastTarget(false);
    for (int i = 0; i < kSide * kSide; ++i) {
        auto& b = board.Add<ui::Button>(
            "Piece_" + std::to_string(i + 1),
            ui::ButtonStyle{
                ui::ShapeStyle{theme::CardClue, 8}, ui::ShapeStyle{theme::CardClue, 8}, theme::Body, 0.97f, {}},
            engine::At(PlacePosition(i), {kTile, kTile}));
        auto& clip = b.Add<engine::Node>("Clip", engine::Fill(6));
        clip.SetClipChildren(true);
        clip.SetTouchable(false);
        // The whole picture, shifted so that this tile shows its own part of it.
        const engine::Vec2 offset = PlacePosition(i) * -1.f;
        auto& image = clip.Add<ui::Image>("Image", engine::Sprite(), engine::At(offset, {3 * kTile, 3 * kTile}));
        image.SetRaycastTarget(false);
        // The captured number is the piece, which stays with its button for good. The place
        // changes with swaps and is looked up at the click.
        b.Clicked.Connect(*this, [this, i] { OnPuzzlePieceClicked(i); });
        _pieces.push_back({&b, &clip, &image});
    }
    _places.resize(_pieces.size());
    for (size_t i = 0; i < _places.size(); ++i) _places[i] = static_cast<int>(i);
    Arrange();
}

void PuzzleSystem::Init(ScoutMechanismManager* manager, std::string answer, std::string right, std::string wrong) {
    BaseMechanismSystem::Init(manager, std::move(answer), std::move(right), std::move(wrong));
    const auto pictures = Pictures();
    const auto number = mechanism::PuzzlePictureNumber(correctPassword);
    engine::Sprite sprite;
    // Picture numbers start at 1, so "3" takes pictures[2]. If the number is missing or too high,
    // the tiles get an empty sprite and are shuffled all the same.
    if (!number || *number > static_cast<int>(pictures.size()))
        engine::log::Error("Invalid level index");
    else
        sprite = engine::Sprite::Named(pictures[static_cast<size_t>(*number - 1)]);
    for (auto& p : _pieces) p.image->SetSprite(sprite);
    _selected = -1;
    RandomIndex();
}

void PuzzleSystem::RandomIndex() {
    std::vector<int> places(_pieces.size());
    for (size_t i = 0; i < places.size(); ++i) places[i] = static_cast<int>(i);
    auto& rng = engine::random::Get();
    // Swapping keeps each piece in the list exactly once, and the search in OnPuzzlePieceClicked
    // relies on that.
    for (size_t i = 0; i < places.size(); ++i)
        std::swap(places[i], places[static_cast<size_t>(rng.Range(0, static_cast<int>(places.size())))]);
    SetPlaces(std::move(places));
}

void PuzzleSystem::SetPlaces(std::vector<int> places) {
    // Just the length is checked. The caller must pass each piece number from 0 to 8 once, because
    // Arrange uses the values as indices.
    if (places.size() != _pieces.size()) return;
    _places = std::move(places);
    Arrange();
}

void PuzzleSystem::Arrange() {
    for (size_t place = 0; place < _places.size(); ++place) {
        ui::Button& b = *_pieces[static_cast<size_t>(_places[place])].button;
        b.SetPosition(PlacePosition(static_cast<int>(place)));
        // Undoes the enlargement of a piece that was selected when the board was laid out anew.
        b.SetScale(1);
    }
}

void PuzzleSystem::OnPuzzlePieceClicked(int piece) {
    const int place = static_cast<int>(std::find(_places.begin(), _places.end(), piece) - _places.begin());
    ui::Button& b = *_pieces[static_cast<size_t>(piece)].button;
    if (_selected < 0) {
        // _selected holds a place, not a piece, and -1 means that nothing is selected.
        _selected = place;
        engine::tween::Scale(b, 1.05f, 0.2f).Eased(engine::Ease::OutQuad);
        b.SetSiblingIndex(-1);
        engine::log::Info("First piece selected at index " + std::to_string(place));
        return;
    }
    if (_selected == place) engine::log::Info("Deselected piece at index " + std::to_string(place));
    // The button is looked up before the swap, since afterwards this place holds the other piece.
    // A second tap on the same piece also comes through here: it shrinks back and nothing is
    // swapped.
    ui::Button& selected = *_pieces[static_cast<size_t>(_places[static_cast<size_t>(_selected)])].button;
    engine::tween::Scale(selected, 1, 0.2f).Eased(engine::Ease::OutQuad);
    if (_selected != place) SwapPieces(_selected, place);
    _selected = -1;
}

void PuzzleSystem::SwapPieces(int a, int b) {
    if (a < 0 || b < 0 || a >= static_cast<int>(_places.size()) || b >= static_cast<int>(_places.size())) return;
    // If place 0 holds piece 4 and place 7 holds piece 2, swapping 0 and 7 puts piece 2 at place 0
    // and piece 4 at place 7. Just these two buttons need moving.
    std::swap(_places[static_cast<size_t>(a)], _places[static_cast<size_t>(b)]);
    for (int place : {a, b}) {
        ui::Button& btn = *_pieces[static_cast<size_t>(_places[static_cast<size_t>(place)])].button;
        btn.SetPosition(PlacePosition(place));
    }
}

bool PuzzleSystem::CheckPuzzleComplete() const {
    for (size_t i = 0; i < _places.size(); ++i)
        if (_places[i] != static_cast<int>(i)) return false;
    return true;
}

void PuzzleSystem::HandleButtonClicked() {
    const bool complete = CheckAnswer();
    if (!complete) engine::log::Info("Puzzle is not complete.");
    Finish(complete);
}

}  // namespace play
