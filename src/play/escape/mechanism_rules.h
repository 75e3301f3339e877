#pragma once
// The answer tests of the escape-room mechanisms, apart from their views, so
// that each can be checked without a screen. An answer text that cannot fit
// its mechanism (a letter in a code, a clock time that does not read) is
// logged once by the caller's check and never matches.
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "board/board_types.h"

namespace play::mechanism {

/// Whether a designer's answer text can be given at all by that mechanism.
/// A keypad code holds digits only and at most `maxDigits` of them; a switch
/// or wire answer holds digits 1 to 6; the picture number is a whole number
/// of 1 or more; the clock answer is "h:mm". The furnace ignores its answer.
bool IsAnswerWellFormed(board::MechanismType type, std::string_view answer);

/// The keypad's capacity: 4 digits for the door lock, 5 for the five-digit lock.
int KeypadCapacity(board::MechanismType type);
/// The entry equals the answer exactly.
bool KeypadMatches(std::string_view entry, std::string_view answer);

/// Six switches or wires, true = on (or cut). Right when the set that is on
/// equals the set of digits in the answer (a digit may repeat).
bool SwitchesMatch(const std::array<bool, 6>& on, std::string_view answer);

/// The clock answer as minutes on a 12-hour dial (0..719), none when it does not read.
std::optional<int> ClockAnswerMinutes(std::string_view answer);
/// The time a release snaps to: the nearest 5 minutes, an exact half to the even step.
float ClockSnap(float minutes);
/// Hour and minute hand angles (degrees clockwise from 12) for a time in minutes.
std::pair<float, float> ClockHandAngles(float minutes);
/// The dial shows the answer (3:00 and 15:00 are the same).
bool ClockMatches(float minutes, std::string_view answer);

/// The picture number of a puzzle answer, none when it is not a whole number of 1 or more.
std::optional<int> PuzzlePictureNumber(std::string_view answer);

/// Scout numbers named in a result text between "<u>" and "</u>" (any case,
/// shortest match, inner marks removed, spaces trimmed); words name nothing.
std::set<int> GetScoutNumbers(std::string_view text);

}  // namespace play::mechanism
