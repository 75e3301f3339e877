#include "engine/app.h"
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

const char* store::OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Ask:
            return "ask";
        case Outcome::Ok:
            return "ok";
        case Outcome::Cancel:
            return "cancel";
        case Outcome::Fail:
            return "fail";
    }
    return "";
}

bool store::ParseOutcome(std::string_view text, Outcome& out) {
    for (auto o : {Outcome::Ask, Outcome::Ok, Outcome::Cancel, Outcome::Fail})
        if (text == OutcomeName(o)) {
            out = o;
            return true;
        }
    return false;
}

namespace {
void ResetSwitches() {
    g_online = true;
    g_outcome = store::Outcome::Ask;
}
const engine::app::ResetHook resetSwitches(&ResetSwitches);
}  // namespace

}  // namespace sdk
