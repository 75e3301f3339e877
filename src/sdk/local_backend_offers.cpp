// The running side of the local back end: which events run, which offers
// and groups are active, slot cycles, advert prices and purchase reports.
#include <fmt/format.h>

#include <chrono>
#include <climits>
#include <cstdio>

#include "engine/app.h"
#include "engine/log.h"
#include "sdk/local_liveops_backend.h"

namespace sdk::backend {

namespace {

/// "dd/MM/yyyy HH:mm:ss" as seconds since 1970 (UTC); false when it does not read.
bool ParseDateTime(const std::string& text, int64_t& out) {
    int d, mo, y, h = 0, mi = 0, s = 0;
    char tail = 0;
    const int n = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &d, &mo, &y, &h, &mi, &s, &tail);
    if (n != 3 && n != 6) return false;
    const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(mo), std::chrono::day(d)};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return false;
    out = std::chrono::sys_days(ymd).time_since_epoch().count() * 86400LL + h * 3600 + mi * 60 + s;
    return true;
}

constexpr int64_t NoEnd = INT32_MAX;

/// a + b, stopping at the ends of int64: a duration or delay from the remote
/// configuration may hold any number.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b < 0 ? INT64_MIN : INT64_MAX;
    return r;
}

}  // namespace

bool LocalLiveOpsBackend::IsEventRunning(const GameEvent& e, int64_t now, int64_t* end) const {
    if (end) *end = 0;
    if (!AppliesToPlayer(e.Condition)) return false;
    const Schedule& s = e.Schedule;
    if (s.Kind.empty() || s.Kind == "standing") return true;
    int64_t start = 0, stop = 0;
    if (s.Kind == "dated") {
        if (!ParseDateTime(s.Start, start) || !ParseDateTime(s.End, stop)) return false;
        if (end) *end = stop;
        return now >= start && now < stop;
    }
    if (s.Kind == "repeating") {
        if (!ParseDateTime(s.Start, start) || s.Period <= 0 || s.Duration <= 0 || now < start) return false;
        const int64_t into = (now - start) % s.Period;
        if (end) *end = SaturatingAdd(now - into, s.Duration);
        return into < s.Duration;
    }
    return false;
}

bool LocalLiveOpsBackend::ProfileFlag(const std::string& path) const {
    auto it = _profiles.find("Profile");
    return it != _profiles.end() && it->second->Get(path).AsBool();
}

bool LocalLiveOpsBackend::AppliesToPlayer(const Condition& c) const {
    if (c.MinLevel > 0 && _level < c.MinLevel) return false;
    if (c.MaxLevel > 0 && _level > c.MaxLevel) return false;
    if (!c.Segment.empty()) {
        auto* segment = Resolve<SegmentOption>(c.Segment);
        if (!segment || !IsInSegment(*segment)) return false;
    }
    if (!c.ProfileKey.empty()) {
        const auto dot = c.ProfileKey.find('.');
        if (dot == std::string::npos) return false;
        auto it = _profiles.find(c.ProfileKey.substr(0, dot));
        if (it == _profiles.end() || it->second->Get(c.ProfileKey.substr(dot + 1)).AsInt() < c.ProfileMin) return false;
    }
    return true;
}

bool LocalLiveOpsBackend::IsInSegment(const SegmentOption& option) const {
    if (option.Everyone) return true;
    for (auto& flag : option.ProfileFlags)
        if (ProfileFlag(flag)) return true;
    if (option.unnyIdPurchasedStoreItems)
        for (auto& id : *option.unnyIdPurchasedStoreItems)
            if (auto it = _purchases.find(id); it != _purchases.end() && it->second > 0) return true;
    return false;
}

std::vector<EventInfo> LocalLiveOpsBackend::ActiveEvents() const {
    std::vector<EventInfo> out;
    const int64_t now = ServerNow();
    for (auto* e : _models.All<GameEvent>()) {
        int64_t end = 0;
        if (IsEventRunning(*e, now, &end)) out.push_back({e->unnyId, end});
    }
    return out;
}

void LocalLiveOpsBackend::Refresh() {
    if (!_initialized) return;
    const int64_t now = ServerNow();
    std::map<std::string, int64_t> running;
    for (auto& e : ActiveEvents()) running[e.EventId] = e.EndTime;

    for (auto it = _runningEvents.begin(); it != _runningEvents.end();) {
        if (running.count(*it)) {
            ++it;
            continue;
        }
        EventInfo info{*it, 0};
        it = _runningEvents.erase(it);
        if (_listener) _listener->OnEventDeactivated(info);
    }
    for (auto& [id, end] : running)
        if (_runningEvents.insert(id).second && _listener) _listener->OnNewEventActivated({id, end});

    for (size_t i = _offers.size(); i-- > 0;) {
        const auto& o = _offers[i];
        const bool expired = o.EndTime > 0 && now >= o.EndTime;
        if (expired || !running.count(o.EventId) || !o.GetGameOffer()) EndOffer(i, false);
    }
    for (size_t i = _groups.size(); i-- > 0;) {
        const auto& g = _groups[i];
        const bool expired = g.EndTime > 0 && now >= g.EndTime;
        if (expired || !running.count(g.EventId) || !g.GetGameOfferGroup()) EndGroup(i, false);
    }

    auto mayStart = [&](const std::string& id, int64_t delay) {
        if (delay < 0 && _boughtOut.count(id)) return false;
        auto ended = _endedAt.find(id);
        return ended == _endedAt.end() || now >= SaturatingAdd(ended->second, std::max<int64_t>(delay, 0));
    };
    for (auto& [eventId, eventEnd] : running) {
        const GameEvent* e = Resolve<GameEvent>(eventId);
        if (!e) continue;
        for (auto* offer : e->Offers()) {
            if (!offer) continue;
            bool active = std::any_of(_offers.begin(), _offers.end(),
                                      [&](const OfferInfo& o) { return o.OfferId == offer->unnyId; });
            if (active || !mayStart(offer->unnyId, offer->ReactivationDelay)) continue;
            OfferInfo info{NextInstanceId(),
                           offer->unnyId,
                           eventId,
                           now,
                           offer->Duration > 0 ? SaturatingAdd(now, offer->Duration) : eventEnd,
                           0};
            if (eventEnd > 0 && info.EndTime > eventEnd) info.EndTime = eventEnd;
            _offers.push_back(info);
            if (_listener) _listener->OnNewOfferActivated(info);
        }
        for (auto* group : e->OfferGroups()) {
            if (!group) continue;
            bool active = std::any_of(_groups.begin(), _groups.end(),
                                      [&](const OfferGroupInfo& g) { return g.GroupId == group->unnyId; });
            if (active || !mayStart(group->unnyId, group->ReactivationDelay)) continue;
            OfferGroupInfo info{NextInstanceId(),
                                group->unnyId,
                                eventId,
                                now,
                                group->Duration > 0 ? SaturatingAdd(now, group->Duration) : eventEnd,
                                {}};
            if (eventEnd > 0 && info.EndTime > eventEnd) info.EndTime = eventEnd;
            _groups.push_back(info);
            if (_listener) _listener->OnNewOfferGroupActivated(info);
        }
    }
    // Slot cycles roll over; a page that changes is announced through the store.
    bool storeChanged = false;
    for (auto& [id, cycle] : _slotCycles) {
        auto* slot = Resolve<Slot>(id);
        if (slot && slot->CycleSeconds > 0 && now >= SaturatingAdd(cycle.Start, slot->CycleSeconds) &&
            cycle.Count > 0) {
            cycle = {now, 0};
            storeChanged = true;
        }
    }
    if (storeChanged)
        if (auto* store = DefaultStore()) StoreUpdated.Emit(*store);
}

void LocalLiveOpsBackend::EndOffer(size_t index, bool purchased) {
    OfferInfo info = _offers[index];
    _offers.erase(_offers.begin() + static_cast<long>(index));
    _endedAt[info.OfferId] = ServerNow();
    if (_listener) _listener->OnOfferDeactivated(info, purchased);
}

void LocalLiveOpsBackend::EndGroup(size_t index, bool purchased) {
    OfferGroupInfo info = _groups[index];
    _groups.erase(_groups.begin() + static_cast<long>(index));
    _endedAt[info.GroupId] = ServerNow();
    if (_listener) _listener->OnOfferGroupDeactivated(info, purchased);
}

int64_t LocalLiveOpsBackend::SecondsLeft(const std::string& id) const {
    const int64_t now = ServerNow();
    auto left = [&](int64_t end) { return end <= 0 ? NoEnd : std::max<int64_t>(end - now, 0); };
    for (auto& o : _offers)
        if (o.InstanceId == id) return left(o.EndTime);
    for (auto& g : _groups)
        if (g.InstanceId == id) return left(g.EndTime);
    for (auto& e : ActiveEvents())
        if (e.EventId == id) return left(e.EndTime);
    return 0;
}

bool LocalLiveOpsBackend::CanPurchase(const OfferGroupInfo& info, const StoreItem& item) const {
    auto live = std::find_if(_groups.begin(), _groups.end(),
                             [&](const OfferGroupInfo& g) { return g.InstanceId == info.InstanceId; });
    if (live == _groups.end()) return false;
    const GameOfferGroup* group = live->GetGameOfferGroup();
    if (!group || live->WasBought(item)) return false;
    const int limit = group->Limit > 0 ? group->Limit : static_cast<int>(group->StoreItems().size());
    if (static_cast<int>(live->Bought.size()) >= limit) return false;
    for (auto* candidate : group->StoreItems()) {
        if (candidate == &item) return true;
        if (group->BuyInOrder && (!candidate || !live->WasBought(*candidate))) return false;
    }
    return false;
}

const GameStoreBase* LocalLiveOpsBackend::DefaultStore() const { return _models.First<GameStoreBase>(); }

int LocalLiveOpsBackend::SlotPurchasesInCycle(const Slot& slot) const {
    auto it = _slotCycles.find(slot.unnyId);
    if (it == _slotCycles.end()) return 0;
    if (slot.CycleSeconds > 0 && ServerNow() >= SaturatingAdd(it->second.Start, slot.CycleSeconds)) return 0;
    return it->second.Count;
}

bool LocalLiveOpsBackend::IsSlotAvailable(const Slot& slot) const {
    return slot.Limit <= 0 || SlotPurchasesInCycle(slot) < slot.Limit;
}

int64_t LocalLiveOpsBackend::SlotSecondsLeft(const Slot& slot) const {
    if (IsSlotAvailable(slot) || slot.CycleSeconds <= 0) return 0;
    auto it = _slotCycles.find(slot.unnyId);
    return it == _slotCycles.end()
               ? 0
               : std::max<int64_t>(SaturatingAdd(SaturatingAdd(it->second.Start, slot.CycleSeconds), -ServerNow()), 0);
}

void LocalLiveOpsBackend::RequestProducts(const engine::Object& owner,
                                          std::function<void(bool, int, std::vector<ProductInfo>)> done) {
    engine::app::Later(owner, [this, done = std::move(done)] {
        if (!_initialized)
            done(false, 0, {});
        else
            done(true, 0, _products);
    });
}

void LocalLiveOpsBackend::AdWatched(const StoreItem& item) { ++_watchedAds[item.unnyId]; }

int LocalLiveOpsBackend::WatchedAds(const StoreItem& item) const {
    auto it = _watchedAds.find(item.unnyId);
    return it == _watchedAds.end() ? 0 : it->second;
}

bool LocalLiveOpsBackend::IsAdPriceMet(const StoreItem& item) const { return WatchedAds(item) >= item.Price.Ads; }

int LocalLiveOpsBackend::TimesPurchased(const StoreItem& item) const {
    auto it = _purchases.find(item.unnyId);
    return it == _purchases.end() ? 0 : it->second;
}

LocalLiveOpsBackend::Bought LocalLiveOpsBackend::Record(const PurchaseTarget& target) {
    Bought bought;
    bought.Item = target.Item;
    if (target.Item) {
        ++_purchases[target.Item->unnyId];
        _watchedAds.erase(target.Item->unnyId);  // an advert price starts again after a purchase
    }
    if (!target.SlotId.empty()) {
        auto& cycle = _slotCycles[target.SlotId];
        auto* slot = Resolve<Slot>(target.SlotId);
        if (cycle.Count == 0 ||
            (slot && slot->CycleSeconds > 0 && ServerNow() >= SaturatingAdd(cycle.Start, slot->CycleSeconds)))
            cycle = {ServerNow(), 0};
        ++cycle.Count;
    }
    for (size_t i = 0; i < _offers.size(); ++i) {
        if (_offers[i].InstanceId != target.OfferInstanceId || target.OfferInstanceId.empty()) continue;
        ++_offers[i].Purchases;
        bought.Offer = _offers[i];
        if (_listener) _listener->OnOfferPurchased(_offers[i]);
        const GameOffer* offer = _offers[i].GetGameOffer();
        if (offer && offer->Limit > 0 && _offers[i].Purchases >= offer->Limit) {
            _boughtOut.insert(offer->unnyId);
            EndOffer(i, true);
        }
        break;
    }
    for (size_t i = 0; i < _groups.size(); ++i) {
        if (_groups[i].InstanceId != target.GroupInstanceId || target.GroupInstanceId.empty()) continue;
        if (target.Item) _groups[i].Bought.push_back(target.Item->unnyId);
        bought.Group = _groups[i];
        if (_listener && target.Item) _listener->OnOfferGroupPurchased(_groups[i], *target.Item);
        const GameOfferGroup* group = _groups[i].GetGameOfferGroup();
        const int limit = !group ? 0 : group->Limit > 0 ? group->Limit : static_cast<int>(group->StoreItems().size());
        if (group && static_cast<int>(_groups[i].Bought.size()) >= limit) {
            _boughtOut.insert(group->unnyId);
            EndGroup(i, true);
        }
        break;
    }
    Save();
    return bought;
}

// The soft path records with the listener away; it hears of the purchase a frame later.
void LocalLiveOpsBackend::NotifyPurchased(const Bought& bought) {
    if (!_listener) return;
    if (bought.Offer) _listener->OnOfferPurchased(*bought.Offer);
    if (bought.Group && bought.Item) _listener->OnOfferGroupPurchased(*bought.Group, *bought.Item);
}

void LocalLiveOpsBackend::ReportSoftPurchase(const PurchaseTarget& target) {
    // The state changes now; what the listener hears of it comes on a later frame.
    auto* listener = _listener;
    _listener = nullptr;
    std::vector<OfferInfo> offersBefore = _offers;
    std::vector<OfferGroupInfo> groupsBefore = _groups;
    const Bought bought = Record(target);
    _listener = listener;
    engine::app::Later(*this, [this, offersBefore, groupsBefore, bought] {
        if (!_listener) return;
        NotifyPurchased(bought);
        for (auto& o : offersBefore)
            if (std::none_of(_offers.begin(), _offers.end(), [&](auto& x) { return x.InstanceId == o.InstanceId; }))
                _listener->OnOfferDeactivated(o, true);
        for (auto& g : groupsBefore)
            if (std::none_of(_groups.begin(), _groups.end(), [&](auto& x) { return x.InstanceId == g.InstanceId; }))
                _listener->OnOfferGroupDeactivated(g, true);
    });
}

void LocalLiveOpsBackend::ReportPaidPurchase(const PurchaseTarget& target, const PaymentInfo& payment, int platform,
                                             const engine::Object& owner, std::function<void(bool)> done) {
    engine::Ref<const engine::Object> caller(owner);
    const bool valid = !payment.ProductId.empty() && !payment.OrderId.empty();
    engine::app::Later(*this, [this, target, valid, caller, done = std::move(done)] {
        // The offer ends (and its listeners hear of it) before the report returns.
        if (valid) {
            Record(target);
        } else {
            const std::string error = "a paid purchase without product or order id was refused";
            engine::log::Error("Live-ops: " + error);
            if (_listener) {
                auto offer = std::find_if(_offers.begin(), _offers.end(), [&](auto& x) {
                    return !target.OfferInstanceId.empty() && x.InstanceId == target.OfferInstanceId;
                });
                if (offer != _offers.end())
                    _listener->OnOfferFailedToPurchase(*offer, error);
                else if (target.Item)
                    _listener->OnStoreItemFailedToPurchase(*target.Item, error);
            }
        }
        if (caller && done) done(valid);
    });
}

}  // namespace sdk::backend
