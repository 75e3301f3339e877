#pragma once
// The unit words of every duration the player reads ("3d", "4h", "5m", "6s"),
// taken from the text catalogue so each language writes them its own way.
// The formats that join them (which units, how many) stay with their owners.
#include <cstdint>
#include <string>

namespace game::TimeWords {

enum class Unit { Day, Hour, Minute, Second };

/// `amount` with its unit word in the active language ("3d" in English).
std::string Amount(int64_t amount, Unit unit);
/// Two amounts joined by a space ("1d 2h").
std::string Pair(int64_t first, Unit firstUnit, int64_t second, Unit secondUnit);
/// `amount` with its unit written out in the active language ("1 Day",
/// "3 Days"; "1 día", "3 días"): the singular for exactly one, the plural
/// otherwise, as both languages of the game count.
std::string Spelled(int64_t amount, Unit unit);

}  // namespace game::TimeWords
