#pragma once
// A small map that keeps its entries in insertion order and never moves them:
// records that the game walks in order (and writes in that order) and that
// callers hold while other entries are added.
#include <algorithm>
#include <list>
#include <utility>

namespace game {

/// Insertion-ordered map with stable addresses. Lookups are linear: meant for
/// the handful of entries a feature record keeps. Replacing a value keeps the
/// entry's position; erasing an entry leaves every other entry where it was.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    V* Find(const K& key) {
        auto it = Iter(key);
        return it == _entries.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const {
        auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    /// The value of `key`, appended with `fallback` when absent.
    V& GetOrAdd(const K& key, V fallback = V()) {
        if (V* v = Find(key)) return *v;
        return _entries.emplace_back(key, std::move(fallback)).second;
    }
    /// Sets the value in place, or appends a new entry.
    V& Set(const K& key, V value) {
        if (V* v = Find(key)) return *v = std::move(value);
        return _entries.emplace_back(key, std::move(value)).second;
    }
    bool Erase(const K& key) {
        auto it = Iter(key);
        if (it == _entries.end()) return false;
        _entries.erase(it);
        return true;
    }
    template <class Pred>
    void EraseIf(Pred pred) {
        _entries.remove_if(pred);
    }
    void Clear() { _entries.clear(); }
    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    typename std::list<Entry>::iterator Iter(const K& key) {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    }
    std::list<Entry> _entries;
};

}  // namespace game
