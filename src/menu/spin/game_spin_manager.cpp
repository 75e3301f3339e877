#include "menu/spin/game_spin_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets.h"
#include "engine/log.h"
#include "services/analytics/analytic_manager.h"
#include "services/cloud/cloud_save_utility.h"

namespace game {

namespace {
SpinPersonalData& Record() { return PersonalDataManager::Instance().GetPersonalData<SpinPersonalData>(); }
}  // namespace

bool GameSpinManager::LoadEditorData() {
    engine::Json j;
    if (!engine::assets::ReadJson("meta", "spin", j)) return false;
    MinLevelReq = j["min_level"].AsInt(MinLevelReq);
    if (j["targets"].Size() > 0) {
        TargetValues.clear();
        j["targets"].ForEach([&](const std::string&, const engine::Json& v) { TargetValues.push_back(v.AsInt()); });
    }
    SpinRewardData.Deserialize(j["basic"].Dump());
    PremiumRewardData.Deserialize(j["premium"].Dump());
    return true;
}

SpinProgressData& GameSpinManager::GetProgressData() { return Record().Progress; }

int GameSpinManager::GetTargetValue(int number) const {
    if (TargetValues.empty()) {
        engine::log::Error("Spin: the target list is empty; a cycle needs no wins");
        return 0;
    }
    // A damaged record can hold any number: the step down is made in 64 bits.
    const int64_t index = std::clamp<int64_t>(int64_t{number} - 1, 0, static_cast<int64_t>(TargetValues.size()) - 1);
    return TargetValues[static_cast<size_t>(index)];
}

bool GameSpinManager::RefreshSpinData() {
    auto& p = GetProgressData();
    const bool active = IsFeatureActive && _links.GetMainLevelNumber() >= MinLevelReq;
    return p.RefreshCycle(active, [this](int32_t number) { return GetTargetValue(number); },
                          {[this] { SaveProgress(); }, [this, &p] { RefreshChangedCallback.Emit(p); },
                           [this, &p] {
                               if (_links.Analytics) _links.Analytics->NewSpin(p);
                           }});
}

void GameSpinManager::SetValue(int value) {
    auto& p = GetProgressData();
    int old = p.CurrentValue;
    p.CurrentValue = value;
    SaveProgress();
    if (value > old && _links.Analytics) _links.Analytics->FillSpinProgress(p, old);
    ValueChangedCallback.Emit(p, old);
}

void GameSpinManager::SaveProgress() { PersonalDataManager::Instance().SavePersonalData<SpinPersonalData>(); }

void GameSpinManager::SetTargetValues(const std::vector<int>& values) {
    if (values.empty()) {
        engine::log::Error("Spin: the remote target list is empty; the current targets stay");
        return;
    }
    TargetValues = values;
}

void GameSpinManager::SetRewardData(const std::string& json) {
    if (!SpinRewardData.Deserialize(json))
        engine::log::Error("Spin: the basic reward table is empty; it stays as it was");
}

void GameSpinManager::SetPremiumRewardData(const std::string& json) {
    if (!PremiumRewardData.Deserialize(json))
        engine::log::Error("Spin: the premium reward table is empty; it stays as it was");
}

void GameSpinManager::LogSpinRewardDataContext() const {
    engine::log::Info("Basic Spin: " + SpinRewardData.Serialize());
    engine::log::Info("Premium Spin: " + PremiumRewardData.Serialize());
}

std::string GameSpinManager::GetCloudClientData() {
    return CloudSaveUtility::GetCloudClientPersonalData<SpinPersonalData>();
}

void GameSpinManager::ParseCloudClientData(const std::string& data) {
    CloudSaveUtility::ParseCloudClientPersonalData<SpinPersonalData>(data);
}

}  // namespace game
