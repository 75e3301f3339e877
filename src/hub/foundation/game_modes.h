#pragma once
// Shared enumerations of the level play and the menu. Their numbers are
// stored in saves and reported to analytics: never renumber them.

namespace game {

/// Which kind of level the gameplay scene runs next.
enum class GameplayMode {
    Undefined = 0,
    Main = 100,
    DailyChallenge = 200,
    Story = 300,
    StoryXmas = 310,
    EscapeRoom = 400
};

/// The result of the level just played, carried by the hub to the menu.
enum class LevelCompleteStatus { None = 0, Win = 1, Fail = 2 };

enum class LevelDifficulty {
    None = 0,
    Easy = 10,
    EasyStory = 12,
    Normal = 20,
    SemiHard = 30,
    Hard = 100,
    DailyChallenge = 200,
    Story = 300
};

/// Whether a mode's levels run a timer: never, always, or on Hard levels only.
enum class GameplayTimerMode { None = 0, All = 50, HardOnly = 100 };

/// How witnesses are offered: a button in the interface, or cards on the board.
enum class WitnessViewType { UI = 100, Card = 200 };

struct WitnessViewTypeExtension {
    /// A view type from a number of the remote tuning: a defined value as it is, any other UI.
    static constexpr WitnessViewType ToWitnessViewType(int value) {
        return value == static_cast<int>(WitnessViewType::Card) ? WitnessViewType::Card : WitnessViewType::UI;
    }
};

}  // namespace game
