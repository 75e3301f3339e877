// The playtest driver's commands for the hub: `items` lists the inventory by
// kind name, `give KIND N` grants through the hub's item fan-out, `energy [N]`
// sets the energy held (energy is no item) and answers it.
#include "hub/hub_commands.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/playtest.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "menu/energy/game_energy_manager.h"

namespace game {

namespace {

// Kinds appear only if they are held, so one that has no definition and was never granted is
// absent rather than listed as 0.
engine::Json ItemsAnswer(GameInventoryManager& inventory) {
    engine::Json items = engine::Json::Object();
    for (const GameItem& item : inventory.GetClonedGameItems())
        items.Set(GameItemTypeToString(item.ItemType), item.IntValue);
    return engine::Json::Object().Set("items", items);
}

}  // namespace

void RegisterHubCommands() {
    namespace playtest = engine::playtest;
    playtest::RegisterCommand("items", [](const std::string&) {
        GameManager* hub = GameManager::Instance();
        // The hub is looked up on each call, so the command can be registered before a hub exists.
        // The null test must come first because IsStarted is called through the pointer.
        if (!hub || !hub->IsStarted()) return playtest::Fail("the hub is not running");
        return ItemsAnswer(hub->InventoryManager());
    });
    playtest::RegisterCommand("give", [](const std::string& args) {
        GameManager* hub = GameManager::Instance();
        if (!hub || !hub->IsStarted()) return playtest::Fail("the hub is not running");
        auto space = args.find(' ');
        // With no space, find returns npos: kind becomes the whole text and count stays empty,
        // which from_chars reports as an error, so "give Coin" is refused.
        std::string kind = args.substr(0, space);
        std::string count = space == std::string::npos ? "" : args.substr(space + 1);
        auto type = ParseGameItemType(kind);
        int n = 0;
        auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
        // The end test refuses trailing text: "10x" parses as 10 but stops before the x. A minus
        // sign is accepted, so "give Coin -5" passes -5 on, while a leading plus or a second space
        // fails.
        if (!type || ec != std::errc() || end != count.data() + count.size())
            return playtest::Fail("give takes an item kind and a whole number: give Coin 100");
        hub->ProcessGameItem(GameItem(*type, n));
        return ItemsAnswer(hub->InventoryManager());
    });
    playtest::RegisterCommand("energy", [](const std::string& args) {
        GameManager* hub = GameManager::Instance();
        if (!hub || !hub->IsStarted()) return playtest::Fail("the hub is not running");
        GameEnergyManager& energy = hub->EnergyManager();
        // Without an argument nothing is set or saved and the command only answers.
        if (!args.empty()) {
            int n = 0;
            auto [end, ec] = std::from_chars(args.data(), args.data() + args.size(), n);
            if (ec != std::errc() || end != args.data() + args.size())
                return playtest::Fail("energy takes a whole number: energy 0");
            energy.SetCurrEnergy(n);
            // A unit used now restarts the refill interval, as spending from full does.
            energy.Data.SetRefillStartEpoch(EnergyData::Now());
            energy.SaveCurrentValues();
        }
        energy.Data.RecalcThenApply();
        return engine::Json::Object()
            .Set("energy", energy.Data.CurrEnergy)
            .Set("max", energy.Data.MaxEnergy)
            .Set("refill_seconds", energy.Data.GetRefillSecondsRemaining());
    });
}

}  // namespace game
