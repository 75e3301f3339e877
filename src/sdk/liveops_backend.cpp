/*
 * Supplies the small checks of the live-ops models and the global slot for the back end in use,
 * which is filled with a local one on first need.
 */
#include "sdk/liveops_backend.h"

#include "engine/global_slot.h"

#include <algorithm>

#include "sdk/local_liveops_backend.h"

namespace sdk::backend {

// Price types other than soft currency and ads are never free.
bool StoreItem::IsFree() const {
    if (Price.Type == PriceType::Soft) return Price.Items.empty();
    if (Price.Type == PriceType::Ads) return Price.Ads <= 0;
    return false;
}

bool OfferGroupInfo::WasBought(const StoreItem& item) const {
    return std::find(Bought.begin(), Bought.end(), item.unnyId) != Bought.end();
}

void StoredProfile::Set(std::string_view path, const engine::Json& value) {
    // Storing an equal value leaves the changed flag alone, so it asks for no save.
    if (_data[path] == value) return;
    _data.Set(path, value);
    _changed = true;
}

namespace {
constexpr auto Current = engine::GlobalSlot<LiveOpsBackend>;
}  // namespace
LiveOpsBackend& Get() { return engine::GlobalInstance<LiveOpsBackend, LocalLiveOpsBackend>(); }
void Set(std::unique_ptr<LiveOpsBackend> backend) { Current() = std::move(backend); }
// Only looks at the slot, whereas Get would create a back end.
bool Exists() { return Current() != nullptr; }
void Reset() { Current().reset(); }

}  // namespace sdk::backend
