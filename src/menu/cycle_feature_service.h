#pragma once
// What the spin wheel's and the piggy bank's hub services share: the switch
// and the lowest level of the feature, the saved cycle with its refresh, its
// value and their callbacks, and the cloud-save text of its record.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/object.h"
#include "engine/signal.h"
#include "hub/foundation/personal_data.h"
#include "menu/cycle_progress_data.h"
#include "menu/feature_links.h"
#include "services/cloud/cloud_save_client.h"
#include "services/cloud/cloud_save_utility.h"

namespace game {

class AnalyticManager;

/// The base of a fill-then-claim feature's service over the saved record
/// `Record` (a `CyclePersonalData`), whose cycle is loaded on first use. A new
/// cycle replaces the record's, so callers keep no copy across a refresh.
/// The service names its cloud key. Main thread only.
template <class Record>
class CycleFeatureService : public engine::Object, public ICloudSaveClient {
public:
    using Cycle = std::remove_reference_t<decltype(std::declval<Record&>().Progress)>;

    /// A cycle started, ended or changed its target.
    engine::Signal<const Cycle&> RefreshChangedCallback;
    /// The value changed (the cycle, the value before).
    engine::Signal<const Cycle&, int> ValueChangedCallback;

    void SetLinks(FeatureLinks links) { _links = std::move(links); }
    bool IsFeatureActive() const { return _isFeatureActive; }
    void SetFeatureActive(bool value) { _isFeatureActive = value; }
    /// The lowest main level at which cycles run.
    int MinLevelReq() const { return _minLevelReq; }
    void SetMinLevelReq(int value) { _minLevelReq = value; }

    std::string GetCloudClientData() override { return CloudSaveUtility::GetCloudClientPersonalData<Record>(); }
    void ParseCloudClientData(const std::string& data) override {
        CloudSaveUtility::ParseCloudClientPersonalData<Record>(data);
    }

protected:
    explicit CycleFeatureService(int minLevelReq) : _minLevelReq(minLevelReq) {}

    static Cycle& StoredCycle() { return PersonalDataManager::Instance().GetPersonalData<Record>().Progress; }
    static void SaveRecord() { PersonalDataManager::Instance().SavePersonalData<Record>(); }

    /// The cycle's refresh while the feature is on and the main level has
    /// reached the lowest one: the cycle takes `target(number)`, and a new
    /// one is reported to `started`. True when it saved a change.
    bool RefreshStoredCycle(const std::function<int32_t(int32_t number)>& target,
                            const std::function<void(AnalyticManager&, const Cycle&)>& started) {
        Cycle& cycle = StoredCycle();
        const bool active = _isFeatureActive && _links.GetMainLevelNumber() >= _minLevelReq;
        return cycle.RefreshCycle(active, target,
                                  {[] { SaveRecord(); }, [this, &cycle] { RefreshChangedCallback.Emit(cycle); },
                                   [this, &cycle, &started] {
                                       if (_links.Analytics) started(*_links.Analytics, cycle);
                                   }});
    }

    /// Stores `value` as it comes and saves; a value that grew is reported to
    /// `filled` (the cycle, the value before).
    void StoreValue(int value, const std::function<void(AnalyticManager&, const Cycle&, int old)>& filled) {
        Cycle& cycle = StoredCycle();
        const int old = cycle.CurrentValue;
        cycle.CurrentValue = value;
        SaveRecord();
        if (value > old && _links.Analytics) filled(*_links.Analytics, cycle, old);
        ValueChangedCallback.Emit(cycle, old);
    }

    FeatureLinks _links;

private:
    bool _isFeatureActive = true;
    int _minLevelReq;
};

}  // namespace game
