/*
 * Builds payment requests and settles them through the callbacks in `_links`. Free and coin
 * payments finish inside `Pay`, while an advert payment may finish later, when the advert layer
 * calls back. Those callbacks share one heap-held state and lead to a single `finish`, which frees
 * the flow and then reports. On each paid route `grant` runs before the report.
 */
#include "hub/pay_flow.h"

namespace game {

PayRequest PayRequest::Of(const CoinRVPayOption& option, PaySide side, std::string placement, engine::Json payload) {
    PayRequest request;
    request.side = side;
    request.coins = option.CoinCost();
    request.placement = std::move(placement);
    request.payload = std::move(payload);
    return request;
}

bool PayFlow::Pay(const PayRequest& request, std::function<void()> grant, const engine::Object& reportOwner,
                  std::function<void(PayOutcome)> report) {
    // While an advert is pending, free and coin payments are refused too; false means that neither
    // `grant` nor `report` will run for this call.
    if (_underWay) return false;
    // The weak pointer does not keep the screen alive; it only lets `tell` find out whether the
    // screen still exists. `grant` is not tied to this check.
    auto owner = std::weak_ptr<Object::Life>(reportOwner.GetLife());
    auto tell = [owner, report](PayOutcome outcome) {
        auto life = owner.lock();
        if (report && life && life->object) report(outcome);
    };
    switch (request.side) {
        case PaySide::Free:
            if (grant) grant();
            tell(PayOutcome::Paid);
            return true;
        case PaySide::Coins: {
            // A negative price counts as 0, so -5 coins needs no balance and skips `spendCoins`.
            const int64_t price = request.coins < 0 ? 0 : request.coins;
            if (!_links.coins || _links.coins() < price) {
                if (_links.openPopupShop) _links.openPopupShop();
                tell(PayOutcome::ShortOfCoins);
                // True means the request was dealt with, not that it was paid; the outcome goes
                // through `report`.
                return true;
            }
            if (price > 0 && _links.spendCoins) _links.spendCoins(price);
            if (grant) grant();
            tell(PayOutcome::Paid);
            return true;
        }
        case PaySide::Advert:
            break;
    }
    if (!_links.showAdvert) {
        tell(PayOutcome::AdvertFailed);
        return true;
    }
    // The state outlives this call and, if need be, the flow: the advert
    // layer holds the callbacks until the advert ends.
    struct State {
        bool rewarded = false, closed = false, inCall = true, shown = false;
    };
    auto state = std::make_shared<State>();
    engine::Ref<PayFlow> self(*this);
    // Set before `showAdvert`, because its callbacks may run inside that call and a nested `Pay`
    // must already be refused.
    _underWay = true;
    auto finish = [self, state, tell] {
        // Cleared before the report, so the screen may start another payment from its `report`
        // callback.
        if (auto* flow = self.Get()) flow->_underWay = false;
        tell(state->rewarded ? PayOutcome::Paid : state->shown ? PayOutcome::AdvertSkipped : PayOutcome::AdvertFailed);
    };
    const bool started = _links.showAdvert(
        request,
        [state, grant] {
            // A second reward, or one that comes after the close, is ignored, so `grant` runs at
            // most once.
            if (state->rewarded || state->closed) return;
            state->rewarded = true;
            if (grant) grant();
        },
        [state, finish](bool shown) {
            if (state->closed) return;
            state->closed = true;
            state->shown = shown;
            // Inside the call the answer waits for its return value.
            if (!state->inCall) finish();
        });
    state->inCall = false;
    if (!started) {
        // Marking the state closed makes any later callback do nothing, so `finish` cannot run
        // twice.
        state->closed = true;
        state->shown = false;
        finish();
    } else if (state->closed) {
        finish();
    }
    return true;
}

void ShowPaySide(PayButton& button, const CoinRVPayOption& option, PaySide side, const std::string& what) {
    button.SetSide(side);
    // The free look is active only when the option offers neither coins nor an advert.
    button.SetActive(side == PaySide::Coins    ? option.IsCoinActive()
                     : side == PaySide::Advert ? option.IsRVActive()
                                               : !option.IsCoinActive() && !option.IsRVActive());
    button.SetOffer(what, option.CoinCost());
}

}  // namespace game
