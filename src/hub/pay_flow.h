#pragma once
// The one way a screen takes a payment: coins (or, short of them, the pop-up
// shop), a rewarded advert, or nothing for a free action; and what happened,
// reported back to the screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/object.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/pay_button.h"
#include "services/ads/coin_rv_pay_option.h"

namespace game {

enum class PayOutcome {
    Paid,           ///< the coins were taken, the advert was watched to the end, or it was free
    ShortOfCoins,   ///< nothing taken; the pop-up shop was asked for
    AdvertFailed,   ///< no advert could be shown
    AdvertSkipped,  ///< the advert was closed before its reward
};

/// One payment. Build it with `PayRequest::Of` from a pay option's side.
struct PayRequest {
    PaySide side = PaySide::Free;
    /// The coin price, read on the coin side.
    int64_t coins = 0;
    /// The advert placement, read on the advert side.
    std::string placement;
    /// What the advert is reported to give.
    std::vector<GameItem> rewards;
    /// The caller's analytics payload ("mission_data").
    engine::Json payload;

    static PayRequest Of(const CoinRVPayOption& option, PaySide side, std::string placement, engine::Json payload = {});
};

/// What the flow needs of the game; the hub hands in its own, a test a fake.
struct PayLinks {
    std::function<int64_t()> coins;
    std::function<void(int64_t)> spendCoins;
    std::function<void()> openPopupShop;
    /// Shows a rewarded advert. `rewarded` runs when it is earned; `closed`
    /// (true when it was shown at all) runs once, after `rewarded`. Returns
    /// false when none can show (then `closed` may already have run).
    std::function<bool(const PayRequest&, std::function<void()> rewarded, std::function<void(bool shown)> closed)>
        showAdvert;
};

/// Takes payments one at a time. `Pay` runs `grant` once the payment is made
/// (held by the flow, so an advert whose reward arrives after its screen has
/// gone is still granted) and then `report` with the outcome, unless
/// `reportOwner` is gone by then. While an advert payment is under way a
/// further `Pay` does nothing and returns false, so nothing is bought twice.
class PayFlow : public engine::Object {
public:
    explicit PayFlow(PayLinks links) : _links(std::move(links)) {}

    bool Pay(const PayRequest& request, std::function<void()> grant, const engine::Object& reportOwner,
             std::function<void(PayOutcome)> report);
    bool IsUnderWay() const { return _underWay; }

private:
    PayLinks _links;
    bool _underWay = false;
};

/// Shows `button` as `side` of `option`: shown when that side is offered,
/// with `what` and, on the coin side, the option's price.
void ShowPaySide(PayButton& button, const CoinRVPayOption& option, PaySide side, const std::string& what);

}  // namespace game
