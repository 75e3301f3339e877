/*
 * Gives the analytics clients what they share: a delayed send for a back end that is still
 * starting, and text names for tutorial steps and game modes. WaitForInitializedThen hands its
 * action to the WaitThenRun routine, which polls IsInitialized. The naming functions keep no
 * state.
 */
#include "services/analytics/base_analytic_client.h"

#include "engine/enum_names.h"
#include "hub/foundation/game_modes.h"

namespace game {

namespace {
engine::Routine WaitThenRun(const BaseAnalyticClient& client, std::function<void()> action) {
    for (int waits = 0; waits < BaseAnalyticClient::WaitLimit && !client.IsInitialized(); ++waits)
        co_await engine::Seconds{BaseAnalyticClient::WaitSeconds};
    // Tested again because the loop also ends when the waits run out, after about 30 x 0.3 = 9
    // seconds.
    if (client.IsInitialized() && action) action();
}
}  // namespace

engine::RoutineHandle BaseAnalyticClient::WaitForInitializedThen(std::function<void()> action) {
    // Starting the routine on this client bounds its life, which keeps the client reference inside
    // it valid.
    return engine::Start(*this, WaitThenRun(*this, std::move(action)));
}

std::string BaseAnalyticClient::Concat(const std::string& string1, const std::string& string2) {
    return string1 + "_" + string2;
}

std::string BaseAnalyticClient::GetTownTutorialMissionName(int stepNumber) {
    switch (stepNumber) {
        case 1:
            return "enter_town";
        case 2:
            return "add_person";
        case 3:
            return "select_person";
        case 4:
            return "open_building";
        case 5:
            return "drag_person";
        case 6:
            return "build_building";
        case 7:
            return "select_building";
        case 8:
            return "story_popup";
        default:
            return "town_tutorial";
    }
}

namespace {
constexpr engine::EnumName<GameplayMode> kModes[] = {
    {GameplayMode::Undefined, "Undefined"},           {GameplayMode::Main, "Main"},
    {GameplayMode::DailyChallenge, "DailyChallenge"}, {GameplayMode::Story, "Story"},
    {GameplayMode::StoryXmas, "StoryXmas"},           {GameplayMode::EscapeRoom, "EscapeRoom"}};
}  // namespace

std::string AnalyticModeName(GameplayMode mode) {
    auto name = engine::NameOf(kModes, mode);
    // A mode without a row in kModes goes out as its number, so a new mode needs a row to be
    // reported by name.
    return name.empty() ? std::to_string(static_cast<int>(mode)) : std::string(name);
}

}  // namespace game
