/*
 * Builds the live-ops services in dependency order, keeps them in one process-wide registry and
 * tears them down in reverse. Initialize passes earlier services into the constructors of later
 * ones, and Add records each type in an order list that Reset and the registry's destructor both
 * walk backwards. The remaining code picks the back end environment, reads the settings and turns
 * a number of seconds into text.
 */
#include "liveops/live_ops_system.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/json.h"
#include "hub/foundation/time_words.h"
#include "liveops/balancy_service.h"
#include "liveops/debug_service.h"
#include "liveops/event_service.h"
#include "liveops/inventory_service.h"
#include "liveops/no_ads_service.h"
#include "liveops/offer_popup_service.h"
#include "liveops/offer_service.h"
#include "liveops/purchase_service.h"
#include "liveops/remote_shop_service.h"

namespace game {

namespace {
// Tests start from an empty registry and a fresh back end.
const engine::app::ResetHook resetRegistry(&LiveOpsSystem::Reset);
}  // namespace

LiveOpsSystem::Registry& LiveOpsSystem::State() {
    // The back end's holder is made first so that it outlives the services at exit.
    [[maybe_unused]] static const bool backendFirst = (sdk::backend::Exists(), true);
    static Registry registry;
    return registry;
}

LiveOpsSystem::Registry::~Registry() {
    // Left to itself the map would destroy the services by type_index order, which says nothing
    // about who holds whom.
    for (auto it = order.rbegin(); it != order.rend(); ++it) services.erase(*it);
}

std::string LiveOpsSystem::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer that the caller must free, so the text is copied
    // into out first. On failure the mangled name is used, and free accepts the null.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

void LiveOpsSystem::Initialize() {
    if (IsInitialized()) return;
    auto& events = Add(std::make_unique<EventService>());
    auto& balancy = Add(std::make_unique<BalancyService>());
    auto& bundles = Add(std::make_unique<ItemsBundleService>(balancy));
    auto& inventory = Add(std::make_unique<InventoryService>(balancy));
    auto& noAds = Add(std::make_unique<NoAdsService>(balancy));
    auto& rewards = Add(std::make_unique<RewardService>(inventory, noAds, bundles));
    auto& offers = Add(std::make_unique<OfferService>(balancy, events));
    auto& purchases = Add(std::make_unique<PurchaseService>(balancy, inventory, rewards, events));
    // Offers are built before purchases, so this link cannot be a constructor argument.
    offers.FollowPurchases(purchases);
    Add(std::make_unique<RemoteShopService>(balancy));
    Add(std::make_unique<OfferPopupService>(balancy, offers));
    Add(std::make_unique<DebugService>(balancy, offers));
    // Set before the signal goes out, so that a listener asking IsInitialized gets true.
    State().initialized = true;
    State().onInitialized.Emit();
}

void LiveOpsSystem::Reset() {
    auto& s = State();
    // Services go in the reverse order of their making; each holds the earlier ones.
    for (auto it = s.order.rbegin(); it != s.order.rend(); ++it) s.services.erase(*it);
    s.order.clear();
    s.services.clear();
    s.initialized = false;
    sdk::backend::Reset();
}

sdk::backend::Environment LiveOpsSystemSettings::GetEnvironment() const {
    return engine::app::IsDebug() ? DebugBuild : ProductionBuild;
}

void LiveOpsSystemSettings::LoadFromContent() {
    engine::Json j;
    if (!engine::assets::ReadJson("settings", "liveops", j)) return;
    ApiGameID = j["ApiGameID"].AsString(ApiGameID);
    PublicKey = j["PublicKey"].AsString(PublicKey);
}

void LiveOpsSystemSettingsProvider::ApplySettings(std::shared_ptr<sdk::ITavoSettingsInfo> s) {
    // The cast gives null for a null pointer or another settings type, and the current Settings
    // then stay.
    if (auto settings = std::dynamic_pointer_cast<LiveOpsSystemSettings>(s)) Settings = settings;
}

std::string TimeUtils::FormatTime(int seconds) {
    // 90061 seconds splits into d=1, h=1, m=1, s=1; the first branch keeps day and hour, and the
    // rest is dropped, not rounded.
    const int d = seconds / 86400, h = (seconds % 86400) / 3600, m = (seconds % 3600) / 60, s = seconds % 60;
    using TimeWords::Unit;
    if (seconds >= 86400) return TimeWords::Pair(d, Unit::Day, h, Unit::Hour);
    if (seconds >= 3600) return TimeWords::Pair(h, Unit::Hour, m, Unit::Minute);
    if (seconds >= 60) return TimeWords::Pair(m, Unit::Minute, s, Unit::Second);
    return TimeWords::Amount(s, Unit::Second);
}

}  // namespace game
