#pragma once
// Small shared types of the board: card states, why a card opens, the
// mechanism kinds of escape-room cards and grid cells. Their numbers are
// stored in saves and reported to analytics: never renumber them.
#include <optional>
#include <string_view>

namespace board {

/// A card's state. "Closed" is 100..199 and "opened" is 200 or more; nothing
/// in the game sets ClosedMarked.
enum class SlotState { None = 0, Empty = 50, Closed = 100, ClosedMarked = 150, Opened = 200, Cleared = 300 };

constexpr bool IsClosedState(SlotState s) { return static_cast<int>(s) >= 100 && static_cast<int>(s) < 200; }
constexpr bool IsOpenedState(SlotState s) { return static_cast<int>(s) >= 200; }

/// Why a card is being opened; given to level add-ons and quests.
enum class SlotOpenType { LevelIntro = 50, Manual = 100, LoadProgress = 200, Debug = 999 };

/// The puzzle behind an escape-room card.
enum class MechanismType {
    None = 0,
    DoorLockSystem = 1,
    PowerGridSystem = 2,
    BombDisposalSystem = 3,
    PuzzleSystem = 4,
    FurnaceSystem = 5,
    FiveDigitLockSystem = 6,
    ClockSystem = 7
};

/// The member name, or empty for a number that is no member.
std::string_view MechanismTypeName(MechanismType type);
/// Reads a member name exactly (letter case included); nothing otherwise.
std::optional<MechanismType> ParseMechanismType(std::string_view name);

/// A grid cell: row and column, both from 0.
struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

}  // namespace board
