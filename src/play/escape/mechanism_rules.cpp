/*
 * Decides whether a player's input fits a mechanism's answer text, using functions that keep no
 * state. ReadWhole is the shared number reader behind the clock, the picture number and the scout
 * numbers. Text that can't be read comes back as an empty optional, which the match functions
 * treat as no match.
 */
#include "play/escape/mechanism_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "hub/foundation/string_extension.h"

namespace play::mechanism {

namespace {

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> ReadWhole(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // Six digits at most keep std::stoi within int, and also the hours times 60 in
    // ClockAnswerMinutes. " 07 " reads as 7, while "-1", "1 2" and an empty text give nothing.
    if (!AllDigits(s) || s.size() > 6) return std::nullopt;
    return std::stoi(std::string(s));
}

}  // namespace

int KeypadCapacity(board::MechanismType type) { return type == board::MechanismType::FiveDigitLockSystem ? 5 : 4; }

bool IsAnswerWellFormed(board::MechanismType type, std::string_view answer) {
    using board::MechanismType;
    switch (type) {
        case MechanismType::DoorLockSystem:
        case MechanismType::FiveDigitLockSystem:
            return AllDigits(answer) && static_cast<int>(answer.size()) <= KeypadCapacity(type);
        case MechanismType::PowerGridSystem:
        case MechanismType::BombDisposalSystem:
            // all_of holds for an empty text, so an empty answer is well formed here. In
            // SwitchesMatch it means that all six must be off.
            return std::all_of(answer.begin(), answer.end(), [](char c) { return c >= '1' && c <= '6'; });
        case MechanismType::PuzzleSystem:
            return PuzzlePictureNumber(answer).has_value();
        case MechanismType::ClockSystem:
            return ClockAnswerMinutes(answer).has_value();
        default:
            return true;
    }
}

bool KeypadMatches(std::string_view entry, std::string_view answer) { return entry == answer; }

bool SwitchesMatch(const std::array<bool, 6>& on, std::string_view answer) {
    for (char c : answer) {
        // '1' becomes index 0 and '6' index 5. Another character, such as '0' with -1, fails the
        // match instead of reading outside the array.
        const int i = c - '1';
        if (i < 0 || i >= static_cast<int>(on.size()) || !on[static_cast<size_t>(i)]) return false;
    }
    // The first loop proved that the wanted switches are on; this one rejects extra ones. With 1,
    // 3 and 5 on, "135" and "5313" match, but "13" fails because of 5.
    for (size_t i = 0; i < on.size(); ++i)
        if (on[i] && answer.find(static_cast<char>('1' + i)) == std::string_view::npos) return false;
    return true;
}

std::optional<int> ClockAnswerMinutes(std::string_view answer) {
    const size_t colon = answer.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto h = ReadWhole(answer.substr(0, colon));
    const auto m = ReadWhole(answer.substr(colon + 1));
    if (!h || !m || *m >= 60) return std::nullopt;
    // "15:30" gives 930 % 720 = 210, the same as "3:30", and "12:00" gives 0.
    return (*h * 60 + *m) % 720;
}

float ClockSnap(float minutes) {
    const float hour = std::floor(minutes / 60);
    const float m = std::fmod(minutes, 60.f);
    const float steps = std::nearbyint(m / 5);  // the default rounding sends a half to the even step
    // Rounding up to twelve steps carries into the next hour: 58 minutes give 11.6, rounded to 12,
    // so the time becomes 60. An exact half such as 62.5 goes down to 60, while 67.5 goes up to
    // 70.
    if (steps >= 12) return (hour + 1) * 60;
    return hour * 60 + steps * 5;
}

std::pair<float, float> ClockHandAngles(float minutes) {
    const float m = std::fmod(minutes, 60.f);
    const float hours = std::fmod(std::floor(minutes / 60), 12.f);
    // The hour hand creeps on by half a degree a minute. At 90 minutes, half past one, it stands
    // at 15 + 30 = 45 degrees and the minute hand at 180.
    return {m / 60 * 30 + hours * 30, 6 * m};
}

bool ClockMatches(float minutes, std::string_view answer) {
    const auto want = ClockAnswerMinutes(answer);
    if (!want) return false;
    float shown = std::fmod(minutes, 720.f);
    // fmod keeps the sign, so a dial turned back past 12 is brought into 0 to 720: -30 becomes
    // 690, which is 11:30.
    if (shown < 0) shown += 720;
    return std::fabs(shown - static_cast<float>(*want)) <= 1e-6f * std::max(1.f, shown);
}

std::optional<int> PuzzlePictureNumber(std::string_view answer) {
    auto n = ReadWhole(answer);
    if (!n || *n < 1) return std::nullopt;
    return n;
}

std::set<int> GetScoutNumbers(std::string_view text) {
    std::set<int> out;
    const std::string lower = game::StringExtension::ToLowerAscii(text);
    size_t pos = 0;
    while ((pos = lower.find("<u>", pos)) != std::string::npos) {
        const size_t end = lower.find("</u>", pos + 3);
        // A mark that is never closed ends the search, and numbers found before it are kept.
        if (end == std::string::npos) break;
        std::string inner = lower.substr(pos + 3, end - pos - 3);
        // A doubled opening mark ends up inside the text: "<u><u>4</u>" leaves "<u>4", which reads
        // as a number once the mark is erased.
        for (const char* mark : {"<u>", "</u>"})
            for (size_t m; (m = inner.find(mark)) != std::string::npos;) inner.erase(m, std::string_view(mark).size());
        if (auto n = ReadWhole(inner)) out.insert(*n);
        pos = end + 4;
    }
    return out;
}

}  // namespace play::mechanism
