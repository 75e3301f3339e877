#pragma once
// The one table that names an enumeration's members, read both ways.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

/// One member of an enumeration and the text that names it in files and logs.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

/// The name of `value` in `table`; empty for a number that is no member.
template <class E, std::size_t N>
constexpr std::string_view NameOf(const EnumName<E> (&table)[N], E value) {
    for (const auto& row : table)
        if (row.value == value) return row.name;
    return {};
}

/// The member `name` names in `table` (exactly, case and all); nothing otherwise.
template <class E, std::size_t N>
constexpr std::optional<E> ParseName(const EnumName<E> (&table)[N], std::string_view name) {
    for (const auto& row : table)
        if (row.name == name) return row.value;
    return std::nullopt;
}

}  // namespace engine
