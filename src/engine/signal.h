#pragma once
// Owner-bound signals. Every listener names an owner and is dropped when the
// owner dies. Listeners may connect, disconnect, or destroy the signal's
// holder while it fires: new listeners wait for the next emit, removed ones
// are skipped, and a destroyed signal stops emitting at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object.h"

namespace engine {

/// Handle of one subscription; disconnecting a finished one is harmless.
class Connection {
public:
    Connection() = default;
    void Disconnect();
    bool IsConnected() const;

private:
    template <class...>
    friend class Signal;
    struct Slot {
        bool removed = false;
    };
    explicit Connection(std::weak_ptr<Slot> slot) : _slot(std::move(slot)) {}
    std::weak_ptr<Slot> _slot;
};

inline void Connection::Disconnect() {
    if (auto s = _slot.lock()) s->removed = true;
}
inline bool Connection::IsConnected() const {
    auto s = _slot.lock();
    return s && !s->removed;
}

/// A list of listeners run in subscription order. Emitting with no listener does nothing.
template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { *_alive = false; }

    /// Listens until `owner` dies or the connection is cut.
    Connection Connect(const Object& owner, Fn fn) {
        auto slot = std::make_shared<Connection::Slot>();
        _entries.push_back({owner.GetLife(), slot, std::move(fn)});
        return Connection(slot);
    }
    /// Listens for one emit only.
    Connection ConnectOnce(const Object& owner, Fn fn) {
        auto slot = std::make_shared<Connection::Slot>();
        std::weak_ptr<Connection::Slot> weak = slot;
        _entries.push_back({owner.GetLife(), slot, [weak, fn = std::move(fn)](Args... args) {
                                if (auto s = weak.lock()) s->removed = true;
                                fn(args...);
                            }});
        return Connection(slot);
    }
    /// Removes every listener whose owner is `owner`.
    void DisconnectOwner(const Object& owner) {
        for (auto& e : _entries)
            if (auto l = e.owner.lock(); l && l->object == &owner) e.slot->removed = true;
    }
    void Clear() {
        for (auto& e : _entries) e.slot->removed = true;
    }
    int Count() const {
        int n = 0;
        for (auto& e : _entries)
            if (IsLive(e)) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Emit(Args... args) {
        auto alive = _alive;
        const size_t n = _entries.size();
        ++_depth;
        for (size_t i = 0; i < n && *alive; ++i) {
            if (!IsLive(_entries[i])) continue;
            auto fn = _entries[i].fn;  // the entry may move if a listener connects
            fn(args...);
        }
        if (!*alive) return;
        if (--_depth == 0) Compact();
    }
    void operator()(Args... args) { Emit(args...); }

private:
    struct Entry {
        std::weak_ptr<Object::Life> owner;
        std::shared_ptr<Connection::Slot> slot;
        Fn fn;
    };
    static bool IsLive(const Entry& e) {
        if (e.slot->removed) return false;
        auto l = e.owner.lock();
        return l && l->object;
    }
    void Compact() {
        std::erase_if(_entries, [](const Entry& e) { return !IsLive(e); });
    }
    std::vector<Entry> _entries;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    int _depth = 0;
};

}  // namespace engine
