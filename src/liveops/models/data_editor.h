#pragma once
// The registry of the configuration models: lookup by id, the singletons that
// apply to the player, and the lists of every model of a kind in load order.
// Before the configuration is loaded singletons are none and lists are empty.
#include <type_traits>
#include <vector>

#include "liveops/models/qiv_models.h"
#include "sdk/liveops_backend.h"

namespace game::DataEditor {

/// Adds every generated model type to the back end's table of types.
void RegisterTypes(sdk::backend::ModelTypes& types);

template <class T>
const T* GetModelByUnnyId(const std::string& unnyId) {
    return sdk::backend::Resolve<T>(unnyId);
}

/// Every model of type T (or derived from it), in the back end's order.
template <class T>
std::vector<const T*> List() {
    if (!sdk::backend::Exists() || !sdk::backend::Get().AreModelsLoaded()) return {};
    return sdk::backend::Get().Models().All<T>();
}

/// The model of type T that applies now: for a conditional template the one
/// of highest priority whose condition holds, otherwise the first.
template <class T>
const T* Get() {
    const T* best = nullptr;
    for (const T* m : List<T>()) {
        if constexpr (std::is_base_of_v<sdk::backend::ConditionalTemplate, T>) {
            if (!sdk::backend::Get().AppliesToPlayer(m->Condition)) continue;
            if (!best || m->Priority > best->Priority) best = m;
        } else {
            return m;
        }
    }
    return best;
}

namespace QIV::Items {
/// The live-ops inventory's catalogue.
inline std::vector<const game::QIV::Items::MyItem*> MyItems() { return List<game::QIV::Items::MyItem>(); }
}  // namespace QIV::Items

namespace QIV::Utils {
/// The bundle table: each bundle item and the items it opens into.
inline std::vector<const game::QIV::Utils::MyItemBundle*> MyItemBundles() {
    return List<game::QIV::Utils::MyItemBundle>();
}
}  // namespace QIV::Utils

}  // namespace game::DataEditor
