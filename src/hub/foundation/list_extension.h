#pragma once
// List helpers: clamped lookups that never fail and a shuffle into a new list.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace game::ListExtension {

/// The element at `index` clamped into 0 .. count - 1; a default value when
/// the list is empty (the same object every time; do not keep a reference
/// expecting it to change).
template <class T>
const T& SafeGetByIndex(const std::vector<T>& list, long long index) {
    static const T empty{};
    if (list.empty()) return empty;
    const long long last = static_cast<long long>(list.size()) - 1;
    return list[static_cast<size_t>(std::clamp(index, 0LL, last))];
}
/// The element at the one-based `number` (clamped): level 1 takes the first
/// entry and every level past the end takes the last.
template <class T>
const T& SafeGetByNumber(const std::vector<T>& list, long long number) {
    return SafeGetByIndex(list, number <= 0 ? 0 : number - 1);
}
/// A new list with the same elements in random order (engine generator); the
/// given list is not changed. Each element gets a fresh 128-bit key and the
/// elements are sorted by it.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
    auto& rng = engine::random::Get();
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, size_t>> keyed;
    keyed.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const uint64_t hi = rng.Next();
        keyed.push_back({{hi, rng.Next()}, i});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<T> out;
    out.reserve(list.size());
    for (auto& k : keyed) out.push_back(list[k.second]);
    return out;
}
/// Each element's text followed by a line break.
template <class T, class ToText>
std::string ToStringLines(const std::vector<T>& list, ToText toText) {
    std::string out;
    for (const auto& e : list) out += toText(e) + "\n";
    return out;
}
/// The value for `key`, default-made and stored when missing.
template <class K, class V, class C, class A>
V& GetOrAdd(std::map<K, V, C, A>& map, const K& key) {
    return map.try_emplace(key).first->second;
}

}  // namespace game::ListExtension
