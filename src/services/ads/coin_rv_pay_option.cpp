/*
 * Decides whether an offer payable by coins or by rewarded video keeps its video option, using
 * economy callbacks from a single slot that counts only while its owner lives.
 */
#include "services/ads/coin_rv_pay_option.h"

namespace game::CoinRVPayOptionExtension {

namespace {
struct Installed {
    std::weak_ptr<engine::Object::Life> owner;
    Economy economy;
};
Installed& Slot() {
    static Installed slot;
    return slot;
}
const Economy* Current() {
    auto& slot = Slot();
    auto life = slot.owner.lock();
    return life && life->object ? &slot.economy : nullptr;
}
}  // namespace

void SetEconomy(const engine::Object& owner, Economy economy) { Slot() = {owner.GetLife(), std::move(economy)}; }

void ClearEconomy() { Slot() = {}; }

CoinRVPayOption& OverrideNewEconomy(CoinRVPayOption& payOption, std::string_view rvPlacement) {
    if (!payOption.IsCoinActive() || !payOption.IsRVActive()) return payOption;
    const Economy* economy = Current();
    if (!economy || !economy->isEconomyV1 || !economy->isEconomyV1()) return payOption;
    int32_t coins = economy->coins ? economy->coins() : 0;
    // At a cost of 100, a player with 100 coins loses the video option; with 99 it stays unless
    // the placement's cap is reached. A missing cap callback counts as not reached.
    if (coins >= payOption.CoinCost())
        payOption.SetIsRVActive(false);
    else
        payOption.SetIsRVActive(!(economy->isCapReached && economy->isCapReached(rvPlacement)));
    return payOption;
}

}  // namespace game::CoinRVPayOptionExtension
