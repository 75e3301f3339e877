#pragma once
// The seven escape-room mechanisms, each drawn as the thing it is: a keypad
// lock (four or five digits), a switchboard or a bomb's wires, a picture cut
// into tiles, a furnace's pressure lever, and a clock with hold-to-turn buttons.
#include <array>
#include <vector>

#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "play/escape/base_mechanism_system.h"

namespace play {

/// Door lock (4 digits) and five-digit lock: a display over a 3 x 4 keypad of
/// buttons "Button_0".."Button_9", "Backspace" and "Clear".
class KeypadLockSystem : public BaseMechanismSystem {
public:
    explicit KeypadLockSystem(board::MechanismType type);
    void Init(ScoutMechanismManager* manager, std::string answer, std::string right, std::string wrong) override;
    void HandleButtonClicked() override;
    bool CheckAnswer() const override;
    void OnNumberButtonClick(const std::string& digit);
    void RemoveLastDigit();
    void ClearInput();
    const std::string& Entry() const { return _entry; }

private:
    void Refresh();
    ui::Label* _display = nullptr;
    std::string _entry;
};

/// Power grid (six switches, a lamp each) and bomb (six coloured wires that
/// a tap cuts or mends). Buttons "Switch_1".."Switch_6" or "Wire_1".."Wire_6".
class SwitchBoardSystem : public BaseMechanismSystem {
public:
    explicit SwitchBoardSystem(board::MechanismType type);
    void Init(ScoutMechanismManager* manager, std::string answer, std::string right, std::string wrong) override;
    void HandleButtonClicked() override;
    bool CheckAnswer() const override;
    void ToggleButton(int i);
    const std::array<bool, 6>& States() const { return _states; }

private:
    void Refresh(int i);
    bool IsBomb() const { return MechanismType == board::MechanismType::BombDisposalSystem; }
    std::array<bool, 6> _states{};
    std::array<ui::Image*, 6> _whole{}, _cut{};
    std::array<engine::Node*, 6> _cutNodes{};
    std::array<ui::Label*, 6> _stateLabels{};
    std::array<ui::Image*, 6> _tracks{}, _knobs{};
};

/// A picture in a 3 x 3 grid of tiles "Piece_1".."Piece_9" (by place); tap
/// two to swap them. The answer is the picture's number in content/escape/puzzles.
class PuzzleSystem : public BaseMechanismSystem {
public:
    PuzzleSystem();
    void Init(ScoutMechanismManager* manager, std::string answer, std::string right, std::string wrong) override;
    void HandleButtonClicked() override;
    bool CheckAnswer() const override { return CheckPuzzleComplete(); }
    void OnPuzzlePieceClicked(int piece);
    void SwapPieces(int a, int b);
    bool CheckPuzzleComplete() const;
    /// The piece at each place (piece i belongs at place i).
    const std::vector<int>& Places() const { return _places; }
    void SetPlaces(std::vector<int> places);

private:
    void Arrange();
    /// Each place in turn swaps with a random one; some pieces may stay home.
    void RandomIndex();
    struct Piece {
        ui::Button* button;
        engine::Node* clip;
        ui::Image* image;
    };
    std::vector<Piece> _pieces;
    std::vector<int> _places;  // place -> piece
    int _selected = -1;        // a place, or -1
};

/// A pressure gauge with a frame that the lever on its right moves; after a
/// countdown a cursor falls for five seconds and must stay inside the frame.
class FurnaceSystem : public BaseMechanismSystem {
public:
    FurnaceSystem();
    void Init(ScoutMechanismManager* manager, std::string answer, std::string right, std::string wrong) override;
    void HandleButtonClicked() override;
    /// The cursor ended inside the frame.
    bool CheckAnswer() const override { return IsCursorInside(); }
    void Update(float dt) override;
    /// Lever position, 0 (bottom) to 1 (top).
    void SetLever(float t);
    float Lever() const { return _lever; }
    bool IsGameStarted() const { return _isGameStarted; }
    bool IsCursorInside() const;
    float CursorY() const { return _cursorY; }
    float FrameY() const { return _frameY; }

private:
    class LeverHandle;
    /// Lever, frame and cursor back at the top of the gauge.
    void ResetPositions();
    void Place();
    /// The cursor falls down the gauge in one of four paces, picked at random.
    void StartCursorMovement();
    void EndCheckResult();
    ui::Image* _gauge = nullptr;
    ui::Image* _frame = nullptr;
    ui::Image* _cursor = nullptr;
    ui::Image* _handle = nullptr;
    ui::Label* _countdown = nullptr;
    float _lever = 1, _frameY = 1, _cursorY = 1;  // 0..1 along the gauge
    bool _isGameStarted = false, _isCounting = false;
    engine::Tween _run;
};

/// A clock face with two hands and "Backward" / "Forward" buttons that turn
/// the time while held; a release snaps to the nearest five minutes.
class ClockSystem : public BaseMechanismSystem {
public:
    ClockSystem();
    void Init(ScoutMechanismManager* manager, std::string answer, std::string right, std::string wrong) override;
    void HandleButtonClicked() override;
    bool CheckAnswer() const override;
    void Update(float dt) override;
    float TimeInMinutes() const { return _time; }
    void SetTime(float minutes);

    float timeChangeSpeed = 60;
    float snapDuration = 0.3f;

private:
    void UpdateClockHands();
    /// On release: the time turns to the nearest five minutes.
    void SnapToNearestTime();
    ui::Button* _forward = nullptr;
    ui::Button* _backward = nullptr;
    ui::Image* _hourHand = nullptr;
    ui::Image* _minuteHand = nullptr;
    float _time = 0;
    int _direction = 0;
    engine::Tween _snap;
};

}  // namespace play
