#pragma once
// The offer to go on after the last chance is lost: new chances for coins or
// a rewarded advert, or give up.
#include <functional>
#include <string>

#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/popup.h"
#include "services/ads/coin_rv_pay_option.h"

namespace board {
class Level;
}
namespace game {
class DialogFrame;
}

namespace play {

class ChancesView;

/// "Out of chances": a strip of hearts, a coin button, an advert button and
/// a decline (close) button that comes last. The controller sets the level
/// before showing and locks the buttons before it pays.
class ReviveView : public game::Popup {
public:
    ReviveView();
    void SetLevelRef(board::Level* level) { _level = level; }
    /// The level screen's chances strip, where this one flies from and back to.
    void SetGameLifeRef(engine::Node& ref) { _gameLifeRef = engine::Ref<engine::Node>(ref); }
    void UpdatePayButtons(const game::CoinRVPayOption& option);
    void SetCriminalsLeft(int count);
    engine::Tween AnimateShow(std::function<void()> onHide = {}) override;
    void ImmediateShow(std::function<void()> onHide = {}) override;
    engine::Tween AnimateHighlightLife();
    engine::Tween AnimateReturnLife();
    void SetButtonInteractable(bool value);
    game::PayButton& CoinButton() { return _coin; }
    game::PayButton& AdButton() { return _ad; }
    ui::Button& CancelButton();

    engine::Signal<game::GameItemType> ActionCallback;
    engine::Signal<> CancelCallback;
    /// The offer banner under the dialog; the controller picks the mode's placement.
    game::BannerOfferActivator BannerOffers;

protected:
    void OnPopupPrehide() override;

private:
    void OnActionAdButtonClicked() { ActionCallback.Emit(game::GameItemType::Ads); }
    void OnActionCoinButtonClicked() { ActionCallback.Emit(game::GameItemType::Coin); }
    void OnCancelButtonClicked() { CancelCallback.Emit(); }
    void PreShow();
    // The strip's slow throb while the offer waits for an answer.
    void StartPulse();
    void StopPulse();
    int MaxLife() const;
    int UsedChances() const;
    game::DialogFrame& _frame;
    ChancesView& _chances;
    ui::Label& _text;
    game::PayButton& _coin;
    game::PayButton& _ad;
    board::Level* _level = nullptr;
    engine::Ref<engine::Node> _gameLifeRef;
    engine::Vec2 _chancesHome;
    engine::Tween _pulse;
};

}  // namespace play
