/*
 * Keeps the single registered source in a function-local static pointer, not owned here, and
 * installs a reset hook that clears it.
 */
#include "hub/foundation/item_source.h"

#include "engine/app.h"

namespace game {

namespace {
IItemSource*& SourceSlot() {
    static IItemSource* source = nullptr;
    return source;
}
void ResetSource() { SourceSlot() = nullptr; }
const engine::app::ResetHook resetSource(&ResetSource);
}  // namespace

IItemSource* IItemSource::Get() { return SourceSlot(); }
void IItemSource::Set(IItemSource* source) { SourceSlot() = source; }

}  // namespace game
