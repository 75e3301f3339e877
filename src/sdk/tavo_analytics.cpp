/*
 * Turns the game's analytics calls into JSON records and writes them to the publisher log, holding
 * them back until TavoCore reports itself initialised. The event methods build a record through
 * the local helpers and pass it to one shared scheduler, which queues it and either drains the
 * queue at once or waits for the core's signal. A/B cohorts take another path: they stay in a
 * table beside the queue and are read back through AbCohorts. Reset empties that shared state and
 * is also registered to run with the application's own reset.
 */
#include "sdk/tavo_analytics.h"

#include <deque>

#include "engine/app.h"
#include "engine/enum_names.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "sdk/event_log.h"
#include "sdk/tavo_core.h"

namespace sdk {

namespace {

// EconomyEvent looks up the text for "receipt_status" here, so the log carries names and not enum
// numbers. A value added to ReceiptStatus needs a row here too.
constexpr engine::EnumName<ReceiptStatus> kReceiptStatuses[] = {{ReceiptStatus::Success, "Success"},
                                                                {ReceiptStatus::Failure, "Failure"},
                                                                {ReceiptStatus::Unknown, "Unknown"},
                                                                {ReceiptStatus::NoValidation, "NoValidation"},
                                                                {ReceiptStatus::Error, "Error"}};

// The same kind of table for the "error_type" field of ErrorEvent; it has to keep pace with
// ErrorEventType.
constexpr engine::EnumName<ErrorEventType> kErrorTypes[] = {
    {ErrorEventType::Undefined, "Undefined"}, {ErrorEventType::Debug, "Debug"}, {ErrorEventType::Info, "Info"},
    {ErrorEventType::Warning, "Warning"},     {ErrorEventType::Error, "Error"}, {ErrorEventType::Critical, "Critical"}};

/// Events wait here, in arrival order, until the module is ready; then each
/// one is sent as it comes.
struct EventScheduler : engine::Object {
    // Filled at the back by Schedule and emptied from the front by Flush, which is what keeps
    // arrival order.
    std::deque<engine::Json> queue;
    // Maps experiment name to an array of the cohort and, when given, its additional data. Flush
    // never touches it, so cohorts remain after the queued events have gone out.
    engine::Json cohorts = engine::Json::Object();
    // The subscription to the core's initialised signal. It doubles as the mark that a
    // subscription exists, so a run of early events adds one handler and not one per event.
    engine::Connection readyHook;
    EventLog log{"publisher"};

    // Writes the waiting records oldest first until none is left; with an empty queue it does
    // nothing. A record leaves the queue before it is appended, so a call that came back into
    // Flush during the append would go on with the next record and not write the same one twice.
    void Flush() {
        while (!queue.empty()) {
            engine::Json record = queue.front();
            queue.pop_front();
            log.Append(record);
        }
    }
    // Three events scheduled before the core starts make one connection and a queue of 3; the
    // signal then runs Flush, which writes them as 1, 2, 3. A fourth event arriving later is
    // queued and flushed within its own call.
    void Schedule(engine::Json record) {
        if (!readyHook.IsConnected() && !TavoCore::IsInitialized())
            readyHook = TavoCore::OnInitialized().Connect(*this, [this] { Flush(); });
        // The record joins the queue even when the core is ready, so it cannot overtake older
        // ones. TavoCore sets its initialised flag before it emits, so another listener may
        // schedule an event before this handler has run; that event then goes out behind those
        // already waiting.
        queue.push_back(std::move(record));
        if (TavoCore::IsInitialized()) Flush();
    }
};

// Built on first use, so it does not depend on the order in which static objects of different
// source files are initialised. The object lasts for the whole process; Reset clears its contents
// and does not replace it.
EventScheduler& M() {
    static EventScheduler module;
    return module;
}

/// A new record that owns copies of everything it was given.
engine::Json Event(const char* name, const engine::Json& additionalData) {
    auto r = engine::Json::Object().Set("event", name);
    if (!additionalData.IsNull()) r.Set("additional_data", additionalData.Clone());
    return r;
}

// Keeps "not given" apart from zero: no value becomes a JSON null, while 0 stays the number 0.
engine::Json Optional(std::optional<int> v) { return v ? engine::Json(*v) : engine::Json(); }

// Builds the fields that the five mission events share, so their names stay the same across
// started, completed, failed, step and abandoned. The callers add score, reward or reason to the
// returned record before they schedule it.
engine::Json MissionRecord(const char* name, bool isTutorial, const std::string& missionType,
                           const std::string& missionName, const std::string& missionID,
                           std::optional<int> missionAttempt, const engine::Json& additionalData) {
    auto r = Event(name, additionalData);
    r.Set("is_tutorial", isTutorial)
        .Set("mission_type", missionType)
        .Set("mission_name", missionName)
        .Set("mission_id", missionID)
        .Set("mission_attempt", Optional(missionAttempt));
    return r;
}

}  // namespace

// An item made as Item("Hint", 2) becomes {"name": "Hint", "type": "", "amount": 2}. An empty
// product still gives both lists, each empty, and the real currency is not part of the output.
engine::Json ToJson(const Product& product) {
    auto items = engine::Json::Array();
    for (auto& i : product.items)
        items.Push(engine::Json::Object().Set("name", i.itemName).Set("type", i.itemType).Set("amount", i.itemAmount));
    auto currencies = engine::Json::Array();
    for (auto& c : product.virtualCurrencies)
        currencies.Push(engine::Json::Object()
                            .Set("name", c.virtualCurrencyName)
                            .Set("type", c.virtualCurrencyType)
                            .Set("amount", c.virtualCurrencyAmount));
    return engine::Json::Object().Set("items", items).Set("virtual_currencies", currencies);
}

// Nests the product form under "products", so a reward without a name or contents is still an
// object and not null.
engine::Json ToJson(const analytics::Reward& reward) {
    return engine::Json::Object().Set("name", reward.rewardName).Set("products", ToJson(reward.rewardProducts));
}

void TavoAnalytics::DebugEvent(const std::string& message, const Data& additionalData) {
    M().Schedule(Event("debug", additionalData).Set("message", message));
}

// Nothing is queued here, so the call works the same before and after the core starts. A first
// call with cohort "B" and no data stores ["B"]; with data, the array gets a clone of it as second
// element.
void TavoAnalytics::AbCohort(const std::string& experimentName, const std::string& experimentCohort,
                             const Data& additionalData) {
    auto& table = M().cohorts;
    // A repeated name leaves the stored entry whole: the later call's additional data is dropped
    // along with its cohort.
    if (table.Has(experimentName)) return;
    auto entry = engine::Json::Array().Push(experimentCohort);
    if (!additionalData.IsNull()) entry.Push(additionalData.Clone());
    table.Set(experimentName, entry);
}

// The level may be unknown to the caller; it is then passed on as null and not as level 0.
void TavoAnalytics::RewardVideoCollect(const std::string& placement, const analytics::Reward& reward,
                                       std::optional<int> level, const Data& additionalData) {
    M().Schedule(Event("reward_video_collect", additionalData)
                     .Set("placement", placement)
                     .Set("reward", ToJson(reward))
                     .Set("level", Optional(level)));
}

void TavoAnalytics::ErrorEvent(ErrorEventType errorType, const std::string& message, const Data& additionalData) {
    M().Schedule(Event("error", additionalData)
                     .Set("error_type", engine::NameOf(kErrorTypes, errorType))
                     .Set("message", message));
}

void TavoAnalytics::EconomyEvent(const std::string& purchaseName, const Product& spentProducts,
                                 const Product& receivedProducts, const std::string& purchaseLocation,
                                 const std::string& productID, const std::string& transactionID,
                                 const Data& additionalData, ReceiptStatus receiptStatus) {
    M().Schedule(Event("economy", additionalData)
                     .Set("purchase_name", purchaseName)
                     .Set("spent", ToJson(spentProducts))
                     .Set("received", ToJson(receivedProducts))
                     .Set("location", purchaseLocation)
                     .Set("product_id", productID)
                     .Set("transaction_id", transactionID)
                     .Set("receipt_status", engine::NameOf(kReceiptStatuses, receiptStatus)));
}

void TavoAnalytics::ShopEntered(const std::string& shopName, const std::string& shopID, const std::string& shopType,
                                const Data& additionalData) {
    M().Schedule(Event("shop_entered", additionalData)
                     .Set("shop_name", shopName)
                     .Set("shop_id", shopID)
                     .Set("shop_type", shopType));
}

void TavoAnalytics::UiInteraction(const std::string& uiAction, const std::string& uiName, const std::string& uiLocation,
                                  const std::string& uiType, const Data& additionalData) {
    M().Schedule(Event("ui_interaction", additionalData)
                     .Set("ui_action", uiAction)
                     .Set("ui_name", uiName)
                     .Set("ui_location", uiLocation)
                     .Set("ui_type", uiType));
}

// Goes through the overload above, so both forms produce the same record. Members of the argument
// struct that were never set arrive as empty strings.
void TavoAnalytics::UiInteraction(const UiInteractionEventArgs& args, const Data& additionalData) {
    UiInteraction(args.UiAction, args.UiName, args.UiLocation, args.UiType, additionalData);
}

// Does not use MissionRecord: the attempt is required here, and the record carries no tutorial
// flag.
void TavoAnalytics::PowerUpUsed(const std::string& missionID, const std::string& missionType, int missionAttempt,
                                const std::string& powerUpName, const std::string& missionName,
                                const Data& additionalData) {
    M().Schedule(Event("power_up_used", additionalData)
                     .Set("mission_id", missionID)
                     .Set("mission_type", missionType)
                     .Set("mission_attempt", missionAttempt)
                     .Set("power_up_name", powerUpName)
                     .Set("mission_name", missionName));
}

void TavoAnalytics::FeatureUnlocked(const std::string& featureName, const std::string& featureType,
                                    const Data& additionalData) {
    M().Schedule(
        Event("feature_unlocked", additionalData).Set("feature_name", featureName).Set("feature_type", featureType));
}

void TavoAnalytics::MissionStarted(bool isTutorial, const std::string& missionType, const std::string& missionName,
                                   const std::string& missionID, std::optional<int> missionAttempt,
                                   const Data& additionalData) {
    M().Schedule(MissionRecord("mission_started", isTutorial, missionType, missionName, missionID, missionAttempt,
                               additionalData));
}

void TavoAnalytics::MissionCompleted(bool isTutorial, const std::string& missionType, const std::string& missionName,
                                     const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                                     const Data& additionalData, std::optional<analytics::Reward> reward) {
    auto r = MissionRecord("mission_completed", isTutorial, missionType, missionName, missionID, missionAttempt,
                           additionalData);
    // No reward gives null, whereas a reward that is present but empty gives an object with an
    // empty name and empty lists.
    r.Set("user_score", userScore).Set("reward", reward ? ToJson(*reward) : engine::Json());
    M().Schedule(r);
}

void TavoAnalytics::MissionFailed(bool isTutorial, const std::string& missionType, const std::string& missionName,
                                  const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                                  const Data& additionalData, std::optional<std::string> failReason) {
    auto r = MissionRecord("mission_failed", isTutorial, missionType, missionName, missionID, missionAttempt,
                           additionalData);
    // A missing reason becomes null, which keeps it distinct from a reason given as empty text.
    r.Set("user_score", userScore).Set("fail_reason", failReason ? engine::Json(*failReason) : engine::Json());
    M().Schedule(r);
}

void TavoAnalytics::MissionStep(bool isTutorial, const std::string& missionType, const std::string& missionName,
                                const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                                const Data& additionalData, std::optional<analytics::Reward> reward,
                                std::optional<std::string> stepName) {
    auto r =
        MissionRecord("mission_step", isTutorial, missionType, missionName, missionID, missionAttempt, additionalData);
    // Reward and step name are independent of each other; either may be null in the same record.
    r.Set("user_score", userScore)
        .Set("reward", reward ? ToJson(*reward) : engine::Json())
        .Set("step_name", stepName ? engine::Json(*stepName) : engine::Json());
    M().Schedule(r);
}

void TavoAnalytics::MissionAbandoned(bool isTutorial, const std::string& missionType, const std::string& missionName,
                                     const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                                     const Data& additionalData) {
    auto r = MissionRecord("mission_abandoned", isTutorial, missionType, missionName, missionID, missionAttempt,
                           additionalData);
    r.Set("user_score", userScore);
    M().Schedule(r);
}

// The "event" field is the fixed text "ad_event"; the caller's own event name goes into "name". A
// filter on "event" therefore finds all advert reports together.
void TavoAnalytics::AdEvent(const std::string& eventName, const std::string& placement, const std::string& network,
                            const Data& additionalData) {
    M().Schedule(
        Event("ad_event", additionalData).Set("name", eventName).Set("placement", placement).Set("network", network));
}

// Returns a clone, so a caller that edits the result leaves the recorded cohorts as they were.
engine::Json TavoAnalytics::AbCohorts() { return M().cohorts.Clone(); }

// Counts events only, not cohorts. Once the core's signal has been handled, Schedule drains the
// queue before it returns, so the count is back at 0 between calls.
int TavoAnalytics::QueuedCount() { return static_cast<int>(M().queue.size()); }

// Queued events are discarded, not written.
void TavoAnalytics::Reset() {
    auto& m = M();
    m.queue.clear();
    m.cohorts = engine::Json::Object();
    // Schedule connects only when this hook is free, so dropping it lets the next early event
    // subscribe to the core again.
    m.readyHook.Disconnect();
}

namespace {
// Constructed during static initialisation, which registers Reset without any start-up code having
// to call it.
const engine::app::ResetHook resetAnalytics(&TavoAnalytics::Reset);
}  // namespace

}  // namespace sdk
