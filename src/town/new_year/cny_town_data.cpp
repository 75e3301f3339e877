/*
 * Turns the event town's JSON into settings, checks them against the portraits, and answers the
 * questions the event's rules ask of them. Loading parses first and checks second; the findings
 * are logged but do not hold the settings back. The functions in `cny_rules` keep no state: costs,
 * milestones, the player's record and the time are all passed in, so callers must hand over
 * current values.
 */
#include "town/new_year/cny_town_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "board/portrait_data.h"
#include "engine/assets.h"
#include "engine/content_memo.h"
#include "engine/json.h"
#include "engine/log.h"
#include "town/new_year/cny_town_personal_data.h"
#include "town/objects/town.h"

namespace game {

// The fallback to chest 0 keeps the array read in range for any index. The reference points into
// these settings, so it lasts no longer than they do.
const std::vector<GameItem>& CNYTownSettings::MilestoneRewards(int index) const {
    if (index < 0 || index >= MilestoneCount) index = 0;
    return Milestones[index].Rewards;
}

CNYTownSettings ParseCNYTownSettings(const engine::Json& json) {
    CNYTownSettings s;
    // The town is read as the main towns are, so it can stand on their classes.
    auto wrapped = engine::Json::Object();
    // ParseTownTemplates reads a list under "towns", so the single town is wrapped in a list of
    // one and the first result is taken back out. When nothing comes back, `Town` keeps its
    // default.
    wrapped.Set("towns", engine::Json::Array().Push(json["town"]));
    std::vector<TownTemplate> towns = ParseTownTemplates(wrapped);
    if (!towns.empty()) s.Town = std::move(towns.front());
    if (json.Has("birth_cost")) {
        // The default list already holds a price of 1, so it has to go before the file's prices
        // are added: without this, 5 and 8 would become 1, 5, 8 and each price would apply one
        // birth late. A list that is present but empty leaves no price at all, which the check
        // reports.
        s.BirthCost.clear();
        json["birth_cost"].ForEach(
            [&](const std::string&, const engine::Json& c) { s.BirthCost.push_back(c.AsInt()); });
    }
    int i = 0;
    json["milestones"].ForEach([&](const std::string&, const engine::Json& m) {
        // The array has a fixed size of three, so a fourth chest in the file is dropped. A chest
        // the file leaves out keeps a threshold of 0 and no rewards, and the check reports both.
        if (i >= CNYTownSettings::MilestoneCount) return;
        CNYMilestone& milestone = s.Milestones[i++];
        milestone.Milestone = m["built"].AsInt();
        m["rewards"].ForEach([&](const std::string&, const engine::Json& r) { milestone.Rewards.emplace_back(r); });
    });
    const engine::Json reclaim = json["reclaim"];
    // The present value is handed in as the fallback, so an absent key keeps the code default, for
    // instance a cooldown of 3600.
    s.CanReclaimIngot = reclaim["enabled"].AsBool(s.CanReclaimIngot);
    s.MaxReclaimIngotQty = reclaim["max_ingots"].AsInt(s.MaxReclaimIngotQty);
    s.ReclaimIngotCooldown = reclaim["cooldown_seconds"].AsInt(s.ReclaimIngotCooldown);
    return s;
}

CNYTownSettings LoadCNYTownSettings() {
    // Read at every return to the menu: parsed and checked once while the
    // town and the portraits it is checked against stay the same.
    static engine::assets::ContentMemo<CNYTownSettings> memo;
    return memo.Get({{"meta", "new_year_town"}, {"portraits", "portraits"}}, [] {
        engine::Json json;
        if (!engine::assets::ReadJson("meta", "new_year_town", json)) {
            engine::log::Error("New-Year town: meta/new_year_town is missing");
            return CNYTownSettings{};
        }
        CNYTownSettings s = ParseCNYTownSettings(json);
        for (const std::string& problem : CheckCNYTownSettings(s, board::PortraitRepo::LoadFromContent()))
            engine::log::Error("New-Year town: " + problem);
        return s;
    });
}

namespace {

// A requirement with Gender::None accepts a portrait of any gender, while the occupation must
// always be equal. Portraits excluded from generation do not count, even when they would fit.
bool PortraitMeets(const board::PortraitRepo& portraits, const BuildingPersonReq& req) {
    return std::any_of(portraits.Configs().begin(), portraits.Configs().end(), [&](const board::PortraitConfig& c) {
        if (c.IsExcludeFromGen()) return false;
        if (req.Gender != board::Gender::None && c.GetGender() != req.Gender) return false;
        return c.GetOccupation() == req.Occupation;
    });
}

}  // namespace

std::vector<std::string> CheckCNYTownSettings(const CNYTownSettings& s, const board::PortraitRepo& portraits) {
    std::vector<std::string> problems;
    const TownTemplate& t = s.Town;
    if (t.TownId.empty()) problems.push_back("no town");
    if (t.Buildings.size() != 9) problems.push_back(fmt::format("{} buildings, not nine", t.Buildings.size()));
    std::set<std::string> ids;
    for (const BuildingTemplate& b : t.Buildings) {
        const std::string where = t.TownId + "/" + b.BuildingId;
        if (!ids.insert(b.BuildingId).second) problems.push_back(where + ": the id is used twice");
        if (std::none_of(b.Models.begin(), b.Models.end(), [](const BuildingModelData& m) { return m.TownRating > 0; }))
            problems.push_back(where + ": no model rated above 0");
        if (b.PersonReqs.empty()) problems.push_back(where + ": no requirement");
        if (b.PersonReqs.size() > static_cast<size_t>(BuildingTemplate::MaxPersonReqs))
            problems.push_back(
                fmt::format("{}: more requirements than a balloon holds ({})", where, BuildingTemplate::MaxPersonReqs));
        for (const BuildingPersonReq& req : b.PersonReqs)
            if (!PortraitMeets(portraits, req)) problems.push_back(where + ": no portrait for " + req.ToString());
    }
    if (s.BirthCost.empty()) problems.push_back("no birth cost");
    for (int cost : s.BirthCost)
        if (cost <= 0) problems.push_back(fmt::format("a birth cost of {}", cost));
    // Starting from 0 forces the first threshold to be at least 1. `previous` moves on even after
    // a failure, so each chest is compared with its direct neighbour: thresholds 5, 3, 4 report
    // only milestone 2, because 4 does rise above 3.
    int previous = 0;
    for (int i = 0; i < CNYTownSettings::MilestoneCount; ++i) {
        const CNYMilestone& m = s.Milestones[i];
        if (m.Milestone <= previous) problems.push_back(fmt::format("milestone {} does not rise", i + 1));
        if (m.Milestone > static_cast<int>(t.Buildings.size()))
            problems.push_back(fmt::format("milestone {} lies past the town's buildings", i + 1));
        if (m.Rewards.empty()) problems.push_back(fmt::format("milestone {} has no rewards", i + 1));
        previous = m.Milestone;
    }
    return problems;
}

namespace cny_rules {

int BirthCost(const std::vector<int>& costs, int birthCount) {
    if (costs.empty()) return 0;
    // With costs 1, 2, 4 a count of 1 pays 2, and a count of 7 is clamped to index 2 and pays 4.
    // The empty list has to be handled before this, since the upper bound would then be -1, below
    // the lower one, which std::clamp does not allow.
    const int index = std::clamp(birthCount, 0, static_cast<int>(costs.size()) - 1);
    return costs[index];
}

bool CanClaimChest(const std::array<CNYMilestone, CNYTownSettings::MilestoneCount>& milestones, int index,
                   int builtCount, const CNYTownPersonalData& record) {
    // Comes first because it guards the array read below. Unlike MilestoneRewards, an index off
    // the bar is refused here and not turned into chest 0.
    if (index < 0 || index >= CNYTownSettings::MilestoneCount) return false;
    return builtCount >= milestones[index].Milestone && !record.IsChestClaimed(index);
}

int GetClaimableChestIndex(const std::array<CNYMilestone, CNYTownSettings::MilestoneCount>& milestones, int builtCount,
                           const CNYTownPersonalData& record) {
    // Walks upwards, so the lowest open chest wins when several are reached. With thresholds 3, 6,
    // 9, seven buildings and chest 0 already claimed, the answer is 1.
    for (int i = 0; i < CNYTownSettings::MilestoneCount; ++i)
        if (CanClaimChest(milestones, i, builtCount, record)) return i;
    return -1;
}

int64_t ReclaimCooldown(int32_t lastReclaimEpoch, int cooldownSeconds, int64_t nowEpoch) {
    // Both terms are widened before they are added. A reclaim at 1000 with a cooldown of 3600
    // leaves 2600 seconds at time 2000; at time 5000 the result is -400, which the next line
    // raises to 0.
    const int64_t left = static_cast<int64_t>(lastReclaimEpoch) + static_cast<int64_t>(cooldownSeconds) - nowEpoch;
    return std::max<int64_t>(0, left);
}

// With 5 broken ingots and a limit of 3 this gives 3; a negative count or limit gives 0.
int ReclaimCount(int brokenIngots, int maxQty) { return std::max(0, std::min(brokenIngots, maxQty)); }

const BuildingModelData* FirstBuildableModel(const Building& building) {
    const std::vector<const BuildingModelData*> models = building.GetBuildableModels();
    return models.empty() ? nullptr : models.front();
}

}  // namespace cny_rules

}  // namespace game
