/*
 * Decides whether a request for offer popups is accepted, then plays the chosen offers one at a
 * time. ShowOffers puts a placement through the availability, frequency and session checks, queues
 * the ordered offers and loads the first one's template. A popup that closes or cannot be built
 * moves the queue on, until FinishPopupSequence runs the request's callback. Interval times live
 * in preferences, while impression and session counts stay in memory. A template may arrive after
 * its sequence has ended, so each load carries a serial number that its reply must match.
 */
#include "liveops/offer_popup_service.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cmath>

#include "engine/clock.h"
#include "engine/enum_names.h"
#include "engine/prefs.h"
#include "liveops/balancy_service.h"
#include "liveops/models/data_editor.h"
#include "liveops/offer_service.h"

namespace game {

namespace {
constexpr engine::EnumName<Schema::FrequencyType> kFrequencies[] = {
    {Schema::FrequencyType::ALWAYS, "ALWAYS"},
    {Schema::FrequencyType::IMPRESSIONS_COUNT, "IMPRESSIONS_COUNT"},
    {Schema::FrequencyType::INTERVAL_SECONDS, "INTERVAL_SECONDS"}};

std::string_view FrequencyName(Schema::FrequencyType type) {
    auto name = engine::NameOf(kFrequencies, type);
    // The name becomes part of a stored preference key, so renaming a table entry makes times
    // saved under the old name unreachable.
    return name.empty() ? "UNKNOWN" : name;
}
}  // namespace

// --- frequency ---

OfferPlacementFrequencyTracker::OfferPlacementFrequencyTracker(BalancyService& balancy) : _balancy(balancy) {
    // Covers a service that was initialized before this object existed; the signal handles a later
    // or repeated initialization.
    if (balancy.IsInitialized()) InitPlacements();
    balancy.OnBalancyInitialized.Connect(*this, [this] { InitPlacements(); });
}

// ALWAYS placements are left out, so a name missing from the map means no frequency limit.
// Clearing drops the pointers into the previous settings, while _impressions keeps its counts.
// When two entries share a name, emplace keeps the first.
void OfferPlacementFrequencyTracker::InitPlacements() {
    _placements.clear();
    auto* settings = DataEditor::Get<QIV::Offers::OfferPopupSettings>();
    if (!settings) return;
    for (auto* p : settings->EventPlacements())
        if (p && p->Frequency != Schema::FrequencyType::ALWAYS) _placements.emplace(p->PlacementName, p);
}

// The empty name, under which OfferService files every popup offer, is never limited by frequency.
bool OfferPlacementFrequencyTracker::IsPlacementExist(const std::string& name) const {
    return !name.empty() && _placements.count(name);
}

int OfferPlacementFrequencyTracker::GetImpressionsCount(const std::string& name) const {
    auto it = _impressions.find(name);
    return it == _impressions.end() ? 0 : it->second;
}

void OfferPlacementFrequencyTracker::TrackPlacementImpression(const std::string& name) {
    if (!IsPlacementExist(name)) return;
    const QIV::PopupEventPlacement& p = *_placements.at(name);
    if (p.Frequency == Schema::FrequencyType::IMPRESSIONS_COUNT) IncreaseImpressionsCount(p);
}

void OfferPlacementFrequencyTracker::IncreaseImpressionsCount(const QIV::PopupEventPlacement& placement) {
    ++_impressions[placement.PlacementName];
}

double OfferPlacementFrequencyTracker::Now() const {
    // The back end's clock, with the fraction of the current second from the engine clock.
    const double fraction = static_cast<double>(engine::clock::Get().UtcMicros() % 1000000) / 1e6;
    return static_cast<double>(_balancy.Backend().ServerNow()) + fraction;
}

// A placement "start" of type INTERVAL_SECONDS gives "start_INTERVAL_SECONDS".
// TrackPlacementDisplay writes and IsInvervalValid reads under this key, so both must build it
// here.
std::string OfferPlacementFrequencyTracker::GetPrefsKey(const QIV::PopupEventPlacement& placement) {
    return fmt::format("{}_{}", placement.PlacementName, FrequencyName(placement.Frequency));
}

bool OfferPlacementFrequencyTracker::IsPlacementValid(const std::string& name) const {
    if (!IsPlacementExist(name)) return true;
    const QIV::PopupEventPlacement& p = *_placements.at(name);
    if (p.Frequency == Schema::FrequencyType::IMPRESSIONS_COUNT) return IsImpressionCountValid(p);
    if (p.Frequency == Schema::FrequencyType::INTERVAL_SECONDS) return IsInvervalValid(p);
    return true;
}

bool OfferPlacementFrequencyTracker::IsImpressionCountValid(const QIV::PopupEventPlacement& placement) const {
    // Zero would be a division by zero in the remainder below, so such a placement is refused.
    if (placement.Value == 0) return false;
    // Passes the first request and then one in every Value. With Value 3, counts 1, 4 and 7 become
    // 0, 3 and 6 and pass, while 2 and 3 leave remainders 1 and 2. The count must already include
    // the current request.
    return (GetImpressionsCount(placement.PlacementName) - 1) % placement.Value == 0;
}

bool OfferPlacementFrequencyTracker::IsInvervalValid(const QIV::PopupEventPlacement& placement) const {
    const std::string text = engine::prefs::GetString(GetPrefsKey(placement));
    long long stored = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // Missing text, or text that is not wholly a number such as "12x", counts as never shown, so a
    // damaged value cannot block the placement.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return true;
    // The comparison is strict: with 1000 stored and Value 60, a clock of 1060.0 is still refused
    // and 1060.5 passes.
    return Now() - static_cast<double>(stored) > placement.Value;
}

void OfferPlacementFrequencyTracker::TrackPlacementDisplay(const std::string& name) {
    if (!IsPlacementExist(name)) return;
    const QIV::PopupEventPlacement& p = *_placements.at(name);
    // Whole seconds of the back end's clock, as decimal text.
    if (p.Frequency == Schema::FrequencyType::INTERVAL_SECONDS)
        engine::prefs::SetString(GetPrefsKey(p), fmt::format("{}", _balancy.Backend().ServerNow()));
}

// Counts accepted requests, not single popups. With a limit of 2, two of them bring the count to
// 2, and 2 < 2 refuses the third. A limit of 0, or a placement absent from the settings, means no
// limit.
bool OfferPlacementSessionLimitTracker::IsPlacementValid(const std::string& name) const {
    auto count = ImpressionsPerSession.find(name);
    if (count == ImpressionsPerSession.end()) return true;
    auto placement = _service.PopupPlacements().find(name);
    if (placement == _service.PopupPlacements().end() || placement->second->SessionLimit == 0) return true;
    return count->second < placement->second->SessionLimit;
}

// --- the service ---

OfferPopupService::OfferPopupService(BalancyService& balancy, OfferService& offers)
    : _balancy(balancy), _offers(offers), _frequency(balancy), _sessionLimit(*this) {
    offers.OnOffersUpdated.Connect(*this, [this] { RefreshCurrentPopup(); });
    if (balancy.IsSmartObjectsReady()) Init();
    balancy.OnSmartObjectsInitialized.Connect(*this, [this] { Init(); });
}

// Unlike the frequency tracker, this map keeps ALWAYS placements too, because SessionLimit and
// MaxPopups apply to them as well.
void OfferPopupService::Init() {
    _placements.clear();
    auto* settings = DataEditor::Get<QIV::Offers::OfferPopupSettings>();
    if (!settings) return;
    for (auto* p : settings->EventPlacements())
        if (p) _placements.emplace(p->PlacementName, p);
}

void OfferPopupService::RefreshCurrentPopup() {
    if (_current) _current->Refresh();
}

bool OfferPopupService::IsOfferPopupAvailable() const {
    // A popup whose template is still loading counts as shown: a second request
    // then is refused instead of taking over the running sequence.
    return _balancy.IsInitialized() && _container && !_offers.PopupOffers().empty() && !IsBusy();
}

int OfferPopupService::GetMaxPopupsAmount(const std::string& placement) const {
    auto it = _placements.find(placement);
    // For a placement without settings, INT_MAX leaves the number of offers as the only bound.
    return it == _placements.end() ? INT_MAX : it->second->MaxPopups;
}

bool OfferPopupService::ShowOffers(const std::string& placement, std::function<void()> onPopupsClosed) {
    // Counted before the checks, so refused requests advance the cycle too. The order matters: a
    // first request must be seen as count 1, since count 0 with Value 3 would give -1 % 3, which
    // is not 0.
    _frequency.TrackPlacementImpression(placement);
    auto entry = _offers.PopupPlacements().find(placement);
    if (!IsOfferPopupAvailable() || !_frequency.IsPlacementValid(placement) ||
        !_sessionLimit.IsPlacementValid(placement) || entry == _offers.PopupPlacements().end() ||
        entry->second.empty()) {
        if (onPopupsClosed) onPopupsClosed();
        return false;
    }
    _onPopupsClosed = std::move(onPopupsClosed);
    // Both limits are charged on acceptance, before a template has loaded, so the interval runs
    // from the request and not from the popup's appearance.
    _frequency.TrackPlacementDisplay(placement);
    _sessionLimit.TrackImpression(placement);
    auto ordered = OfferDataExtension::RandomizeOrderByPriority(entry->second);
    SetupOffersSequence(ordered, GetMaxPopupsAmount(placement));
    ShowOfferPopup(ordered.front());
    return true;
}

bool OfferPopupService::ShowOffer(const OfferPtr& offer, std::function<void()> onPopupClosed) {
    if (!offer || !IsOfferPopupAvailable()) {
        if (onPopupClosed) onPopupClosed();
        return false;
    }
    _onPopupsClosed = std::move(onPopupClosed);
    _sequence.clear();
    ShowOfferPopup(offer);
    return true;
}

bool OfferPopupService::ShowOfferByUnnyId(const std::string& id, std::function<void()> onPopupClosed) {
    for (auto& offer : _offers.PopupOffers())
        if (offer->GetOfferUnnyId() == id) return ShowOffer(offer, std::move(onPopupClosed));
    if (onPopupClosed) onPopupClosed();
    return false;
}

bool OfferPopupService::ShowEventByUnnyId(const std::string& id, std::function<void()> onPopupClosed) {
    // Several offers can belong to one event; the first match in the popup list's order is shown.
    for (auto& offer : _offers.PopupOffers())
        if (offer->GetGameEvent() && offer->GetGameEvent()->unnyId == id)
            return ShowOffer(offer, std::move(onPopupClosed));
    if (onPopupClosed) onPopupClosed();
    return false;
}

// The caller shows the first offer itself, so the queue starts at index 1: five offers with a
// maximum of 3 queue indexes 1 and 2. Comparing as long long avoids narrowing the size first, and
// the result fits an int because it cannot exceed maxPopups.
void OfferPopupService::SetupOffersSequence(const std::vector<OfferPtr>& ordered, int maxPopups) {
    _sequence.clear();
    const int n = std::min<long long>(maxPopups, static_cast<long long>(ordered.size()));
    for (int i = 1; i < n; ++i) _sequence.push_back(ordered[i]);
}

void OfferPopupService::ShowOfferPopup(const OfferPtr& offer) {
    std::string assetName;
    if (auto* tlo = dynamic_cast<const TLOData*>(offer.get())) {
        if (auto* ui = tlo->OfferTLO().PopupUI()) assetName = ui->Asset.Name;
    } else if (auto* one = dynamic_cast<const ChooseOneOfferData*>(offer.get())) {
        if (auto* ui = one->ChooseOneOffer().PopupUI()) assetName = ui->Asset.Name;
    } else if (auto* co = dynamic_cast<const COData*>(offer.get())) {
        if (auto* ui = co->OfferCO().PopupUI()) assetName = ui->Asset.Name;
    }
    if (_container) _container->ShowBackground();
    if (assetName.empty() || !_container) return ShowNextInSequence();  // nothing to show: go on
    // Flag and serial are set before the call, so that a reply delivered during LoadAsset itself
    // would still be accepted.
    _loading = true;
    const int serial = ++_loadSerial;
    // The callback holds its own OfferPtr, which keeps the offer alive if the lists are rebuilt
    // during the load.
    _balancy.Backend().LoadAsset(assetName, *this, [this, serial, offer](const engine::Json* asset) {
        if (serial != _loadSerial || !_loading) return;  // superseded (the sequence was closed)
        _loading = false;
        IOfferPopup* popup = asset && _container ? _container->Instantiate(*asset, offer, *this) : nullptr;
        if (!popup) return ShowNextInSequence();
        _current.Reset(popup);
    });
}

void OfferPopupService::DestroyCurrentPopup() {
    IOfferPopup* popup = _current.Get();
    // Forgotten before its view goes, so code run by DestroyView no longer finds it as
    // CurrentPopup. Without a popup the call still moves the queue on.
    _current.Reset();
    if (popup) popup->DestroyView();
    ShowNextInSequence();
}

void OfferPopupService::ShowNextInSequence() {
    while (!_sequence.empty()) {
        OfferPtr next = _sequence.front();
        _sequence.erase(_sequence.begin());
        // A queued offer may end while earlier popups are open, so it is checked again when its
        // turn comes and skipped if it has ended.
        if (_offers.IsOfferActive(*next)) return ShowOfferPopup(next);
    }
    FinishPopupSequence();
}

void OfferPopupService::FinishPopupSequence() {
    if (_container) _container->HideBackground();
    // Taken out first, so that the callback may start a new request.
    auto done = std::move(_onPopupsClosed);
    _onPopupsClosed = nullptr;
    if (done) done();
}

void OfferPopupService::CloseAllOffers() {
    _sequence.clear();
    if (_loading) {
        _loading = false;
        // Clearing _loading is not enough, because the callback may start a new load that sets it
        // again. If load 5 is closed, the serial becomes 6 and a new load takes 7, so the late
        // reply for 5 is dropped.
        ++_loadSerial;
        return FinishPopupSequence();
    }
    DestroyCurrentPopup();
}

void OfferPopupService::ContainerDestroyed(IOfferPopupContainer* container) {
    // Another container may have registered before this one dies; its registration and sequence
    // must stay untouched.
    if (_container.Get() != container) return;
    _container.Reset();
    // Its popups die with it: the running sequence ends and its callback runs once.
    _current.Reset();
    // Must be read before the fields below are cleared, or a running sequence would look idle and
    // its callback would not run.
    const bool running = _loading || !_sequence.empty() || _onPopupsClosed;
    _loading = false;
    ++_loadSerial;
    _sequence.clear();
    if (running) FinishPopupSequence();
}

}  // namespace game
