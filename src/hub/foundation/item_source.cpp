#include "hub/foundation/item_source.h"

namespace game {

namespace {
IItemSource*& SourceSlot() {
    static IItemSource* source = nullptr;
    return source;
}
}  // namespace

IItemSource* IItemSource::Get() { return SourceSlot(); }
void IItemSource::Set(IItemSource* source) { SourceSlot() = source; }

}  // namespace game
