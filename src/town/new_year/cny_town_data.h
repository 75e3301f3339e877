#pragma once
// The New-Year event town as the designers made it ("meta/new_year_town"):
// its one town, the ingot price of each birth, the milestone chests with
// their rewards and the reclaim of broken ingots; and the event's rules over
// them, apart from any screen.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hub/foundation/game_item.h"
#include "town/objects/town_template.h"

namespace board {
class PortraitRepo;
}

namespace game {

class Building;
class CNYTownPersonalData;

/// A chest on the event town's bar: claimable once `Milestone` buildings stand.
struct CNYMilestone {
    int Milestone = 0;
    std::vector<GameItem> Rewards;
};

/// The event town's editor data. Code defaults apply where the file is silent.
struct CNYTownSettings {
    static constexpr const char* CalendarName = "cny25_calendar";
    static constexpr int MilestoneCount = 3;
    /// The analytics number of the event town (the main towns count from 1).
    static constexpr int TownAnalyticNumber = 1001;

    TownTemplate Town;
    /// The ingots of the birth with index n (n = births so far).
    std::vector<int> BirthCost{1};
    std::array<CNYMilestone, MilestoneCount> Milestones{};
    bool CanReclaimIngot = true;
    int MaxReclaimIngotQty = 3;
    int ReclaimIngotCooldown = 3600;

    /// The rewards of a chest; any index off the bar pays the first chest's.
    const std::vector<GameItem>& MilestoneRewards(int index) const;
};

/// Reads "meta/new_year_town"; a missing or broken file is logged and gives
/// the defaults with no town.
CNYTownSettings LoadCNYTownSettings();
CNYTownSettings ParseCNYTownSettings(const engine::Json& json);
/// What is wrong with the event town as content, one line each: no town or
/// not nine buildings, a building with no model rated above 0, a requirement
/// no portrait can meet or more than a balloon holds, an empty birth cost
/// list, milestones that do not rise or lie past the town's size, a chest
/// without rewards.
std::vector<std::string> CheckCNYTownSettings(const CNYTownSettings& settings, const board::PortraitRepo& portraits);

namespace cny_rules {

/// The price of the next birth: the list's entry at `birthCount`, the last
/// one past its end (and for a negative count, the first).
int BirthCost(const std::vector<int>& costs, int birthCount);
/// The lowest chest reached by `builtCount` and not yet claimed; -1 when none.
int GetClaimableChestIndex(const std::array<CNYMilestone, CNYTownSettings::MilestoneCount>& milestones, int builtCount,
                           const CNYTownPersonalData& record);
/// Whether chest `index` may be paid now: on the bar, reached and unclaimed.
/// Asked again at the moment of paying, so a chest is paid once however many
/// builds asked for it.
bool CanClaimChest(const std::array<CNYMilestone, CNYTownSettings::MilestoneCount>& milestones, int index,
                   int builtCount, const CNYTownPersonalData& record);
/// Seconds until the next reclaim, never below 0. The sum is made in 64 bits:
/// a stored time near the top of its 32-bit range cannot wrap into a cooldown
/// that never ends or one that is always over.
int64_t ReclaimCooldown(int32_t lastReclaimEpoch, int cooldownSeconds, int64_t nowEpoch);
/// How many broken ingots a reclaim turns back: at most `maxQty`, never below 0.
int ReclaimCount(int brokenIngots, int maxQty);
/// The model a filled lot is built with: the first, in list order, rated
/// above the building's rating now; null when none is.
const BuildingModelData* FirstBuildableModel(const Building& building);

}  // namespace cny_rules

}  // namespace game
