/*
 * Keeps the live energy state and its saved record in step. Changes go to Data first, then
 * SaveCurrentValues copies Data into the record and saves it; start-up with a saved record and a
 * cloud import go the other way. LoadEditorData belongs before Initialize, because the cap sets a
 * new player's stock and limits a loaded one.
 */
#include "menu/energy/game_energy_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "hub/foundation/saturating.h"
#include "services/cloud/cloud_save_utility.h"

namespace game {

namespace {
EnergyPersonalData& Record() { return PersonalDataManager::Instance().GetPersonalData<EnergyPersonalData>(); }
}  // namespace

bool GameEnergyManager::LoadEditorData() {
    engine::Json j;
    if (!engine::assets::ReadJson("meta", "energy", j)) return false;
    // A store that holds no energy, or one that never refills, would leave
    // the player no level to play: such a value keeps the default.
    auto positive = [&j](const char* key, int& value) {
        const int read = j[key].AsInt(value);
        if (read >= 1) {
            value = read;
            return;
        }
        engine::log::Warning(
            fmt::format("Load meta/energy.json error: {} is {}, below 1; {} is used", key, read, value));
    };
    positive("max_energy", Data.MaxEnergy);
    positive("refill_interval", Data.RefillInterval);
    if (auto o = j["refill_pay_option"]; o.IsObject())
        RefillPayOption = CoinRVPayOption(o["IsCoinActive"].AsBool(), o["CoinRewardQty"].AsInt(), o["CoinCost"].AsInt(),
                                          o["IsRVActive"].AsBool(), o["RVRewardQty"].AsInt());
    return true;
}

void GameEnergyManager::Initialize() {
    auto& manager = PersonalDataManager::Instance();
    auto& record = Record();
    if (manager.IsPersonalDataSaved<EnergyPersonalData>()) {
        Data.SetFromPersonalData(record);
        return;
    }
    // The refill start is left alone: at the cap Recalc ignores it, and UseEnergy sets it when the
    // stock first drops.
    Data.CurrEnergy = std::max(Data.MaxEnergy, 0);
    record.SetFromData(Data);
    manager.SavePersonalData(record);
}

std::pair<int32_t, int32_t> GameEnergyManager::SetCurrEnergy(int32_t value) {
    int32_t before = Data.CurrEnergy;
    Data.SetCurrEnergy(value);
    SaveCurrentValues();
    return {before, Data.CurrEnergy};
}

std::pair<int32_t, int32_t> GameEnergyManager::AddCurrEnergy(int32_t amount) {
    // Refills already due are counted first, so the clamp and the returned pair start from the
    // real stock: 4 of 5 plus 3 gives {4, 5}.
    Data.RecalcThenApply();
    return SetCurrEnergy(Data.CurrEnergy + amount);
}

void GameEnergyManager::SaveCurrentValues() {
    auto& record = Record();
    record.SetFromData(Data);
    PersonalDataManager::Instance().SavePersonalData(record);
}

bool GameEnergyManager::IsPlayEnergyEnough() {
    if (!_isSystemActive || Data.IsEternal()) return true;
    // Applied in memory without a save; the record's older count and start can yield the same
    // units again.
    Data.RecalcThenApply();
    return Data.CurrEnergy > 0;
}

std::pair<int32_t, int32_t> GameEnergyManager::GetCoinRefillCountAndCost() {
    Data.RecalcThenApply();
    int32_t count = std::max(Data.MaxEnergy - Data.CurrEnergy, 0);
    // Multiplied in 64 bits and capped on return, so a huge price cannot wrap. With 2 of 5 held at
    // 100 coins each, the result is {3, 300}.
    int64_t cost = static_cast<int64_t>(count) * std::max(RefillPayOption.CoinCost(), 0);
    return {count, static_cast<int32_t>(std::min<int64_t>(cost, INT32_MAX))};
}

std::pair<int32_t, int32_t> GameEnergyManager::UseEnergy(int32_t usage) {
    Data.RecalcThenApply();
    if (!_isSystemActive || Data.IsEternal()) return {0, Data.CurrEnergy};
    int32_t before = Data.CurrEnergy;
    int32_t used = std::min(before, usage);
    if (used >= 1) {
        // This call saves before the refill start changes below, hence the second save.
        AddCurrEnergy(-used);
        // The first refill interval starts when energy first drops below the cap.
        if (before == Data.MaxEnergy) Data.RefillStartEpoch = EnergyData::Now();
        SaveCurrentValues();
    }
    return {std::max(used, 0), Data.CurrEnergy};
}

void GameEnergyManager::AddEternalDuration(int32_t seconds) {
    if (Data.IsEternal()) {
        // A saved duration may hold any number.
        Data.EternalDuration = SaturatingAdd32(Data.EternalDuration, seconds);
    } else {
        Data.EternalStartEpoch = EnergyData::Now();
        Data.EternalDuration = seconds;
    }
    // Moves the refill start along by the same span, so eternal time earns no units. With start
    // 1000, now 1600 and 3600 added, the start becomes 4600; when the period ends at 5200, the
    // same 600 seconds have been waited.
    Data.RefillStartEpoch = SaturatingAdd32(Data.RefillStartEpoch, seconds);
    SaveCurrentValues();
}

std::string GameEnergyManager::GetCloudClientData() {
    return CloudSaveUtility::GetCloudClientPersonalData<EnergyPersonalData>();
}

void GameEnergyManager::ParseCloudClientData(const std::string& data) {
    if (data.empty()) return;
    CloudSaveUtility::ParseCloudClientPersonalData<EnergyPersonalData>(data);
    Data.SetFromPersonalData(Record());
}

}  // namespace game
