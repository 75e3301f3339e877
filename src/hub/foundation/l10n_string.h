#pragma once
// A localisation key with the text to show when the key has no translation.
#include <string>

namespace game {

/// Key and default text. Every read of `LocalizedValue` asks the active
/// localisation manager again, so a language change shows on the next read.
/// An empty key, no manager, or a key without a translation gives `Value`.
struct L10NString {
    std::string Key;
    std::string Value;

    L10NString() = default;
    L10NString(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    std::string LocalizedValue() const;
    bool IsEmpty() const { return Key.empty() && Value.empty(); }
};

}  // namespace game
