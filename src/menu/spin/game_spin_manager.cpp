/*
 * Keeps the tuning of the spin feature and hands the stored cycle to the `CycleFeatureService`
 * base. The minimum level, the wins per cycle and the two reward tables come from the "meta/spin"
 * JSON and can be replaced later through the setters. Refreshes and value changes run through base
 * calls that take small lambdas, so what is supplied here is the target lookup and the analytics
 * events.
 */
#include "menu/spin/game_spin_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets.h"
#include "engine/log.h"
#include "services/analytics/analytic_manager.h"

namespace game {

bool GameSpinManager::LoadEditorData() {
    engine::Json j;
    if (!engine::assets::ReadJson("meta", "spin", j)) return false;
    SetMinLevelReq(j["min_level"].AsInt(MinLevelReq()));
    // A list with no entries leaves the current targets in place, so `GetTargetValue` still has
    // something to read.
    if (j["targets"].Size() > 0) {
        _targetValues.clear();
        j["targets"].ForEach([&](const std::string&, const engine::Json& v) { _targetValues.push_back(v.AsInt()); });
    }
    _spinRewardData.Deserialize(j["basic"].Dump());
    _premiumRewardData.Deserialize(j["premium"].Dump());
    return true;
}

int GameSpinManager::GetTargetValue(int number) const {
    if (_targetValues.empty()) {
        engine::log::Error("Spin: the target list is empty; a cycle needs no wins");
        return 0;
    }
    // A damaged record can hold any number: the step down is made in 64 bits.
    const int64_t index = std::clamp<int64_t>(int64_t{number} - 1, 0, static_cast<int64_t>(_targetValues.size()) - 1);
    // With targets 5, 10, 15, 20, 25, cycle 1 reads index 0 and needs 5 wins; cycle 7 steps down
    // to 6, is clamped to 4 and needs 25. Numbers below 1 read the first entry.
    return _targetValues[static_cast<size_t>(index)];
}

bool GameSpinManager::RefreshSpinData() {
    return RefreshStoredCycle([this](int32_t number) { return GetTargetValue(number); },
                              [](AnalyticManager& analytics, const SpinProgressData& p) { analytics.NewSpin(p); });
}

void GameSpinManager::SetValue(int value) {
    StoreValue(value, [](AnalyticManager& analytics, const SpinProgressData& p, int old) {
        analytics.FillSpinProgress(p, old);
    });
}

void GameSpinManager::SetTargetValues(const std::vector<int>& values) {
    if (values.empty()) {
        engine::log::Error("Spin: the remote target list is empty; the current targets stay");
        return;
    }
    _targetValues = values;
}

void GameSpinManager::SetRewardData(const std::string& json) {
    if (!_spinRewardData.Deserialize(json))
        engine::log::Error("Spin: the basic reward table is empty; it stays as it was");
}

void GameSpinManager::SetPremiumRewardData(const std::string& json) {
    if (!_premiumRewardData.Deserialize(json))
        engine::log::Error("Spin: the premium reward table is empty; it stays as it was");
}

void GameSpinManager::LogSpinRewardDataContext() const {
    engine::log::Info("Basic Spin: " + _spinRewardData.Serialize());
    engine::log::Info("Premium Spin: " + _premiumRewardData.Serialize());
}

}  // namespace game
