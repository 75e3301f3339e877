/*
 * Keeps two process-wide switches, whether the network counts as online and how the store answers
 * purchases, and converts the latter to and from its name. The reset hook puts both back to their
 * starting values.
 */
#include "engine/app.h"
#include "engine/enum_names.h"
#include "sdk/network.h"
#include "sdk/store_switch.h"

namespace sdk {

namespace {
bool g_online = true;
store::Outcome g_outcome = store::Outcome::Ask;
}  // namespace

bool network::IsOnline() { return g_online; }
void network::SetOnline(bool online) { g_online = online; }

store::Outcome store::GetOutcome() { return g_outcome; }
void store::SetOutcome(Outcome outcome) { g_outcome = outcome; }

namespace {
constexpr engine::EnumName<store::Outcome> kOutcomes[] = {{store::Outcome::Ask, "ask"},
                                                          {store::Outcome::Ok, "ok"},
                                                          {store::Outcome::Cancel, "cancel"},
                                                          {store::Outcome::Fail, "fail"}};
}  // namespace

std::string_view store::OutcomeName(Outcome outcome) { return engine::NameOf(kOutcomes, outcome); }

bool store::ParseOutcome(std::string_view text, Outcome& out) {
    auto parsed = engine::ParseName(kOutcomes, text);
    // Written only on a match: an unknown word returns false and leaves the caller's value alone.
    if (parsed) out = *parsed;
    return parsed.has_value();
}

namespace {
void ResetSwitches() {
    g_online = true;
    // Keep these equal to the initialisers above, so that a reset state matches a fresh start.
    g_outcome = store::Outcome::Ask;
}
const engine::app::ResetHook resetSwitches(&ResetSwitches);
}  // namespace

}  // namespace sdk
