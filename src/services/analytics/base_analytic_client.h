#pragma once
// The base of the analytics clients: one back end each, translating the
// game's events into that back end's vocabulary.
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "services/analytics/analytic_events.h"

namespace game {

/// One analytics back end. Every event operation does nothing by default; a
/// client overrides the ones its back end records. `Initialize` may be called
/// more than once and must tolerate it. Deferred sends run as routines owned by
/// the client and end with it. Main thread only.
class BaseAnalyticClient : public engine::Object {
public:
    ~BaseAnalyticClient() override = default;

    virtual void Initialize() {}
    virtual bool IsInitialized() const { return true; }

#define CASEBOOK_DECLARE_EVENT(name, params, args) \
    virtual void name params {}
    CASEBOOK_ANALYTIC_EVENTS(CASEBOOK_DECLARE_EVENT)
#undef CASEBOOK_DECLARE_EVENT

    /// Runs `action` once the client is initialised: at once when it already
    /// is, else after one of up to 30 waits of 0.3 s; dropped silently when the
    /// client is still not ready after the last wait. The action must own what
    /// it uses: it may run seconds after the event.
    engine::RoutineHandle WaitForInitializedThen(std::function<void()> action);

    /// string1 + "_" + string2.
    static std::string Concat(const std::string& string1, const std::string& string2);
    /// "enter_town", "add_person", ... for steps 1 to 8; "town_tutorial" otherwise.
    static std::string GetTownTutorialMissionName(int stepNumber);

    static constexpr int WaitLimit = 30;
    static constexpr float WaitSeconds = 0.3f;
};

}  // namespace game
