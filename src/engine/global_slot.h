#pragma once
// The one home of a module's run-wide object (an outside service, a records
// manager): a slot per type, made on first use, replaced or emptied only by
// the module that keeps it.
#include <memory>

namespace engine {

/// The slot of `T`, empty until the module fills it. Function-local, so it is
/// ready however early it is first used. One type, one slot: a module keys its
/// slot by a type of its own. The module empties it from its reset hook
/// (`app::ResetHook`, engine/app.h) so that every test starts afresh.
template <class T>
std::unique_ptr<T>& GlobalSlot() {
    static std::unique_ptr<T> slot;
    return slot;
}

/// The slot's object, made as a `Made` when the slot is empty.
template <class T, class Made = T>
T& GlobalInstance() {
    auto& slot = GlobalSlot<T>();
    if (!slot) slot = std::make_unique<Made>();
    return *slot;
}

}  // namespace engine
