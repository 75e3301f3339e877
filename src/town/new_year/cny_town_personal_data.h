#pragma once
// The New-Year event town's saved state: the town record with its milestone
// chests and the time broken ingots were last reclaimed.
#include <string>
#include <vector>

#include "hub/foundation/date_time.h"
#include "services/cloud/cloud_save_client.h"
#include "town/objects/town_personal_data.h"

namespace game {

/// "CNYTownPersonalData.dat": the town record's keys, then
/// "is_chests_claimed" and "claim_broken_ingot_epoch". Absent keys keep
/// their values. Nothing here saves: the event town's content does.
class CNYTownPersonalData : public TownPersonalData {
public:
    static constexpr const char* KeyIsChestsClaimed = "is_chests_claimed";
    static constexpr const char* KeyClaimBrokenIngotEpoch = "claim_broken_ingot_epoch";

    std::string FileName() const override { return "CNYTownPersonalData.dat"; }
    std::string Serialize() const override;
    void Deserialize(const std::string& text) override;

    std::vector<bool>& IsChestsClaimed() { return _isChestsClaimed; }
    bool IsChestClaimed(int chestIndex) const;
    /// Pads with false up to chestIndex + 1 flags; a negative index is ignored.
    void SetIsChestClaimed(int chestIndex, bool value);
    int32_t ClaimBrokenIngotEpoch() const { return _claimBrokenIngotEpoch; }
    DateTime ClaimBrokenIngotDateTime() const;
    void SetClaimBrokenIngot(const DateTime& dateTime);
    void SetClaimBrokenIngot(int32_t epoch) { _claimBrokenIngotEpoch = epoch; }

private:
    std::vector<bool> _isChestsClaimed;
    int32_t _claimBrokenIngotEpoch = 0;
};

/// The cloud-save client "vek_cny_town" of the event town's record.
class CNYTownCloudHandler : public ICloudSaveClient {
public:
    std::string CloudClientkey() const override { return "vek_cny_town"; }
    std::string GetCloudClientData() override;
    void ParseCloudClientData(const std::string& data) override;
};

}  // namespace game
