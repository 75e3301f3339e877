#pragma once
// The board's view of the localisation layer: a key with its default text.
// Until the game's own localisation layer is wired, texts read through the
// translator set here (none: the default text).
#include <functional>
#include <string>
#include <string_view>

namespace board {

/// A localisation key and its default text. `LocalizedValue` looks the key up
/// on every read, so a language change shows on the next read.
struct L10NString {
    std::string Key;
    std::string Value;

    L10NString() = default;
    L10NString(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    std::string LocalizedValue() const;
    bool IsEmpty() const { return Key.empty() && Value.empty(); }
    bool operator==(const L10NString&) const = default;
};

/// Gives the translation of a key, or nothing (empty) to fall back to the default.
using Translator = std::function<std::string(const std::string& key)>;
/// Sets the translator (the hub's localisation manager); an empty one restores defaults.
void SetTranslator(Translator translator);
/// Whether clue texts need manual line breaks in the active language.
bool IsClueNeedFormat();
void SetClueNeedFormat(bool value);

}  // namespace board

namespace board {
/// "Levels/" + snake case of the level name + "." + snake case of the card id.
std::string ClueKey(std::string_view levelName, std::string_view cardId);
}  // namespace board
