#pragma once
// The energy service: may a main level start, spending on a failed level,
// refills, and the record "Energy.dat".
#include <string>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "hub/foundation/game_item.h"
#include "menu/energy/energy_data.h"
#include "services/ads/coin_rv_pay_option.h"
#include "services/cloud/cloud_save_client.h"

namespace game {

/// The hub's energy service and the cloud-save client "vek_energy". Every
/// change of energy or of the refill start is saved at once; `Recalc` alone
/// never saves. Granted items are none of its business. Main thread only.
class GameEnergyManager : public engine::Object, public ICloudSaveClient {
public:
    static constexpr const char* CloudKey = "vek_energy";

    CoinRVPayOption RefillPayOption;
    /// The live state; its cap and interval are editor data.
    EnergyData Data;

    /// Reads the cap, interval and refill pay option from "meta/energy"; false when missing.
    bool LoadEditorData();
    /// Start-up: the saved state, or full energy (saved at once) for a new player.
    void Initialize();
    bool IsSystemActive() const { return _isSystemActive; }
    bool SetIsSystemActive(bool value) { return _isSystemActive = value; }
    void ProcessGameItems(const std::vector<GameItem>&) {}

    /// (before, after).
    std::pair<int32_t, int32_t> AddCurrEnergy(int32_t amount);
    std::pair<int32_t, int32_t> SetCurrEnergy(int32_t value);
    void SaveCurrentValues();
    bool IsPlayEnergyEnough();
    bool IsFailWillUseEnergy() const { return _isSystemActive && !Data.IsEternal(); }
    /// (missing energy, coins for all of it).
    std::pair<int32_t, int32_t> GetCoinRefillCountAndCost();
    /// (used, remaining).
    std::pair<int32_t, int32_t> UseEnergy(int32_t usage);
    void AddEternalDuration(int32_t seconds);

    std::string CloudClientkey() const override { return CloudKey; }
    std::string GetCloudClientData() override;
    /// Reads the text into the record and also into the live state, which would
    /// otherwise write its old values over the import at the next save.
    void ParseCloudClientData(const std::string& data) override;

private:
    bool _isSystemActive = true;
};

}  // namespace game
