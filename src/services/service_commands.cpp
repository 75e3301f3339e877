/*
 * Registers three playtest commands, each of which turns its text argument into one setting of an
 * outside service. Each handler checks the argument before it touches the service, so a refused
 * command leaves the earlier setting in force. An accepted one answers with an object that echoes
 * the value just set.
 */
#include "services/service_commands.h"

#include "engine/playtest.h"
#include "sdk/ad_mediation.h"
#include "sdk/network.h"
#include "sdk/store_switch.h"

namespace game {

void RegisterServiceCommands() {
    using engine::Json;
    namespace playtest = engine::playtest;

    playtest::RegisterCommand("advert", [](const std::string& args) {
        sdk::AdBehaviour behaviour;
        if (!sdk::ParseAdBehaviour(args, behaviour)) return playtest::Fail("advert takes reward, skip, fail or none");
        sdk::AdMediation::Get().SetBehaviour(behaviour);
        return Json::Object().Set("advert", sdk::AdBehaviourName(behaviour));
    });
    playtest::RegisterCommand("store", [](const std::string& args) {
        sdk::store::Outcome outcome;
        // The order matters: `outcome` starts uninitialised and is compared with Ask only once
        // parsing has succeeded. Ask is refused here, so this command cannot set it.
        if (!sdk::store::ParseOutcome(args, outcome) || outcome == sdk::store::Outcome::Ask)
            return playtest::Fail("store takes ok, cancel or fail");
        sdk::store::SetOutcome(outcome);
        return Json::Object().Set("store", sdk::store::OutcomeName(outcome));
    });
    playtest::RegisterCommand("network", [](const std::string& args) {
        if (args != "on" && args != "off") return playtest::Fail("network takes on or off");
        sdk::network::SetOnline(args == "on");
        return Json::Object().Set("network", args);
    });
}

}  // namespace game
