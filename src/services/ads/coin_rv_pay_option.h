#pragma once
// How the player may pay for a paid action: with coins, by watching a
// rewarded video, or either.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/object.h"

namespace game {

/// The pay option of one paid action (revive, booster, witness, timer offers,
/// retries, energy refill, town picks, escape-room levels). The feature managers
/// own one each, updated in place from the remote tuning; a screen takes a
/// `NewClone`, adjusts the clone with `CoinRVPayOptionExtension::OverrideNewEconomy`
/// and shows its buttons from the clone, so the owned record never changes per
/// use. The quantities are in the action's own unit. A new record offers
/// nothing and holds zeros. A coin cost below zero (damaged tuning) reads as
/// free: paying it never hands coins out.
class CoinRVPayOption {
public:
    CoinRVPayOption() = default;
    CoinRVPayOption(bool isCoinActive, int32_t coinRewardQty, int32_t coinCost, bool isRVActive, int32_t rvRewardQty)
        : _isCoinActive(isCoinActive),
          _coinRewardQty(coinRewardQty),
          _coinCost(coinCost),
          _isRVActive(isRVActive),
          _rvRewardQty(rvRewardQty) {}

    bool IsCoinActive() const { return _isCoinActive; }
    int32_t CoinRewardQty() const { return _coinRewardQty; }
    int32_t CoinCost() const { return _coinCost < 0 ? 0 : _coinCost; }
    bool IsRVActive() const { return _isRVActive; }
    int32_t RVRewardQty() const { return _rvRewardQty; }

    void SetIsCoinActive(bool value) { _isCoinActive = value; }
    void SetCoinRewardQty(int32_t value) { _coinRewardQty = value; }
    void SetCoinCost(int32_t value) { _coinCost = value; }
    void SetIsRVActive(bool value) { _isRVActive = value; }
    void SetRVRewardQty(int32_t value) { _rvRewardQty = value; }

    /// Copies the five values from the back end's pay-option model, in place
    /// (every holder of this record sees them). The model is any record with
    /// public `IsCoinActive`, `CoinRewardQty`, `CoinCost`, `IsRVActive` and
    /// `RVRewardQty`. A missing model keeps the current values.
    template <class Model>
    void UpdateData(const Model* model) {
        if (!model) return;
        _isCoinActive = model->IsCoinActive;
        _coinRewardQty = model->CoinRewardQty;
        _coinCost = model->CoinCost;
        _isRVActive = model->IsRVActive;
        _rvRewardQty = model->RVRewardQty;
    }
    template <class Model>
    void UpdateData(const Model& model) {
        UpdateData(&model);
    }

    /// A new, independent record with the same five values.
    CoinRVPayOption NewClone() const { return *this; }

    bool operator==(const CoinRVPayOption&) const = default;

private:
    bool _isCoinActive = false;
    int32_t _coinRewardQty = 0;
    int32_t _coinCost = 0;
    bool _isRVActive = false;
    int32_t _rvRewardQty = 0;
};

namespace CoinRVPayOptionExtension {

/// What the override needs of the hub: whether the player is in the new-economy
/// segment, the player's coins, and whether a rewarded placement's watch cap is
/// reached. The hub installs it when it starts (`SetEconomy`); without it, as
/// without a hub, the override changes nothing.
struct Economy {
    std::function<bool()> isEconomyV1;
    std::function<int32_t()> coins;
    std::function<bool(std::string_view placement)> isCapReached;
};
/// Installs the hub's economy until `owner` dies.
void SetEconomy(const engine::Object& owner, Economy economy);
void ClearEconomy();

/// For a record that offers both coins and a video, in the new-economy segment:
/// a player who can afford the coin price is offered coins only; otherwise the
/// video stays offered unless `rvPlacement`'s watch cap is reached. Never turns
/// the video on and never touches the coin option. Changes `payOption` in place
/// and returns it.
CoinRVPayOption& OverrideNewEconomy(CoinRVPayOption& payOption, std::string_view rvPlacement);

}  // namespace CoinRVPayOptionExtension

}  // namespace game
