/*
 * Stores claim times and the claim number as JSON, and derives each gift's state from them. A
 * strategy's CreateData compares the stored epochs with the game clock and builds a fresh row from
 * left to right, where a chained gift depends on the state of the gift before it. A row resets
 * without any write: old claims simply stop counting once midnight or the cooldown has passed.
 * IsClaimIncrementNumber must therefore see the claims as they stood before the new epoch is
 * stored.
 */
#include "menu/daily_reward/daily_reward_data.h"

#include <algorithm>

#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/string_extension.h"

namespace game {

namespace DTE = DateTimeExtension;

namespace {
int64_t NowEpoch() { return DTE::ToEpoch(DTE::GetGameNow()); }
DateTime EpochToDateTime(int64_t seconds) { return DTE::OriginDateTime().AddSeconds(seconds); }
}  // namespace

// An index outside the list reads as 0, the same as never claimed, so a saved list shorter than
// the gift row still works.
int32_t DailyRewardClaimData::GetClaimEpoch(int index) const {
    return index >= 0 && index < static_cast<int>(ClaimEpochs.size()) ? ClaimEpochs[index] : 0;
}

void DailyRewardClaimData::PrepareClaimEpochs(int index) {
    if (index >= 0 && static_cast<int>(ClaimEpochs.size()) < index + 1) ClaimEpochs.resize(index + 1, 0);
}

void DailyRewardClaimData::SetClaimEpochs(int index, int32_t epoch) {
    // PrepareClaimEpochs ignores a negative index, so without this return the write below would
    // land outside the vector.
    if (index < 0) return;
    PrepareClaimEpochs(index);
    ClaimEpochs[index] = epoch;
}

engine::Json DailyRewardClaimData::ToJSON() const {
    auto array = engine::Json::Array();
    for (int32_t e : ClaimEpochs) array.Push(e);
    return array;
}

void DailyRewardClaimData::FromJSON(const engine::Json& array) {
    if (array.Size() == 0) return;
    ClaimEpochs.clear();
    array.ForEach([&](const std::string&, const engine::Json& v) { ClaimEpochs.push_back(v.AsInt()); });
}

void DailyRewardClaimData::Deserialize(const std::string& text) { FromJSON(StringExtension::ToJSONArray(text)); }

std::string DailyRewardPersonalData::Serialize() const {
    auto j = engine::Json::Object();
    j.Set(KeyNumber, ClaimNumber);
    j.Set(KeyClaimData, ClaimData.ToJSON());
    return j.Dump();
}

void DailyRewardPersonalData::Deserialize(const std::string& text) {
    auto j = engine::Json::Parse(text);
    j.Get(KeyNumber, ClaimNumber);
    // Anything but an array leaves the epochs already held in place.
    if (j[KeyClaimData].IsArray()) ClaimData.FromJSON(j[KeyClaimData]);
}

bool DailyRewardData::AnyClaimable() const {
    return std::find(ItemStates.begin(), ItemStates.end(), DailyRewardItemState::Claimable) != ItemStates.end();
}

bool AllDailyRewardStrategy::IsClaimIncrementNumber(int index, const DailyRewardClaimData& before) const {
    // The very first claim of gift 0 keeps the current number; a later one finds a non-zero epoch
    // and starts a new number.
    return index == 0 && before.GetClaimEpoch(0) != 0;
}

DailyRewardData AllDailyRewardStrategy::CreateData(const std::vector<GameItem>& gifts, int number,
                                                   const DailyRewardClaimData& claims) const {
    auto today = DTE::NewMinTime(DTE::GetGameNow());
    int64_t midnight = DTE::ToEpoch(today);
    DailyRewardData data;
    data.Number = number;
    data.StrategyType = DailyRewardType::AllDaily;
    data.IsItem1TierIncluded = true;
    data.NextResetTime = today.AddDays(1);
    std::vector<DailyRewardItemState> states;
    for (size_t i = 0; i < gifts.size(); ++i) {
        auto state = claims.GetClaimEpoch(static_cast<int>(i)) > midnight ? DailyRewardItemState::Claimed
                                                                          : DailyRewardItemState::Claimable;
        // A gift opens only behind a claimed one. With three gifts and just the first claimed
        // since midnight, the row is Claimed, Claimable, Locked.
        if (i > 0 && states[i - 1] != DailyRewardItemState::Claimed) state = DailyRewardItemState::Locked;
        states.push_back(state);
    }
    data.SetItemStates(states);
    return data;
}

bool HexaDailyRewardStrategy::IsClaimIncrementNumber(int index, const DailyRewardClaimData& before) const {
    return index == 1 && before.GetClaimEpoch(1) != 0;
}

DailyRewardData HexaDailyRewardStrategy::CreateData(const std::vector<GameItem>& gifts, int number,
                                                    const DailyRewardClaimData& claims) const {
    int64_t now = NowEpoch();
    int64_t e0 = claims.GetClaimEpoch(0), e1 = claims.GetClaimEpoch(1);
    DailyRewardData data;
    data.Number = number;
    data.StrategyType = DailyRewardType::Hexa;
    data.IsItem1TierIncluded = false;
    std::vector<DailyRewardItemState> states;
    // A gift never claimed has epoch 0, so the difference is huge and it is claimable. The
    // comparison is strict: with e0 = 1000 and the default cooldown, the gift is still cooling at
    // 4600.
    if (now - e0 > Item1Cooldown) {
        states.push_back(DailyRewardItemState::Claimable);
    } else {
        states.push_back(DailyRewardItemState::Cooldown);
        data.NextItem1ReadyTime = EpochToDateTime(e0 + Item1Cooldown);
    }
    // The row gets at least two states, so it can be longer than the gift list.
    size_t count = std::max<size_t>(gifts.size(), 2);
    // The chain has expired or never begun: gift 1 can open it, the others wait, and NextResetTime
    // stays empty.
    if (now - e1 > TierCooldown) {
        states.push_back(DailyRewardItemState::Claimable);
        for (size_t i = 2; i < count; ++i) states.push_back(DailyRewardItemState::Locked);
        data.SetItemStates(states);
        return data;
    }
    states.push_back(DailyRewardItemState::Claimed);
    for (size_t i = 2; i < count; ++i) {
        auto prev = states[i - 1];
        if (prev != DailyRewardItemState::Claimed) {
            states.push_back(DailyRewardItemState::Locked);
            continue;
        }
        // A claim counts only if it is later than that of the gift before it, which discards
        // epochs left from an earlier chain. With epochs 100, 150 and 90 for gifts 1 to 3, gift 2
        // is Claimed, gift 3 Claimable and gift 4 Locked.
        bool newer = claims.GetClaimEpoch(static_cast<int>(i)) > claims.GetClaimEpoch(static_cast<int>(i) - 1);
        states.push_back(newer ? DailyRewardItemState::Claimed : DailyRewardItemState::Claimable);
    }
    data.SetItemStates(states);
    data.NextResetTime = EpochToDateTime(e1 + TierCooldown);
    return data;
}

}  // namespace game
