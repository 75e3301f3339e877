#pragma once
// The level timer's display in the top bar and its two dialogs: the offer
// of more time before a timed level starts, and the offer of extra seconds
// when the time runs out.
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/popup.h"
#include "services/ads/coin_rv_pay_option.h"

namespace game {
class DialogFrame;
class ProgressPill;
}  // namespace game

namespace play {

/// "Hard level": the level's time, with a coin or advert button that adds a
/// percentage, and a start button. Every button path hides it.
class GameplayTimerOfferPopup : public game::Popup {
public:
    GameplayTimerOfferPopup();
    void SetTitleText(std::string text);
    void SetTimerText(int seconds);
    void UpdatePayButtons(const game::CoinRVPayOption& option);
    engine::Tween AnimateHighlightTimer();
    void SetButtonInteractable(bool value);
    ui::Button& StartButton() { return _start; }
    engine::Signal<game::GameItemType> ExtendCallback;
    engine::Signal<> StartCallback;

private:
    game::DialogFrame& _frame;
    ui::Label& _timer;
    game::PayButton& _coin;
    game::PayButton& _ad;
    ui::Button& _start;
};

/// "Time's up": buy seconds for coins or an advert, or give up.
class GameplayTimeUpPopup : public game::Popup {
public:
    GameplayTimeUpPopup();
    void UpdatePayButtons(const game::CoinRVPayOption& option);
    void SetTimerText(int seconds);
    void SetButtonInteractable(bool value);
    engine::Tween AnimateShow(std::function<void()> onHide = {}) override;
    engine::Tween AnimateAddDuration(int from, int to);
    engine::Tween AnimateReturnTimer();
    ui::Button& CancelButton();
    /// The top bar's countdown, where the clock flies from and back to.
    void SetGameTimerRef(engine::Node& ref) { _gameTimerRef = engine::Ref<engine::Node>(ref); }
    engine::Signal<game::GameItemType> ActionCallback;
    engine::Signal<> CancelCallback;
    /// The offer banner under the dialog; the controller picks the mode's placement.
    game::BannerOfferActivator BannerOffers;

protected:
    void OnPopupPrehide() override;

private:
    game::DialogFrame& _frame;
    ui::Label& _timer;
    game::PayButton& _coin;
    game::PayButton& _ad;
    engine::Ref<engine::Node> _gameTimerRef;
    engine::Vec2 _timerHome;
    engine::Tween _pulse;
};

/// The countdown pill in the top bar (in place of the progress bar while a
/// level is timed), its frost bar and the warning under 30 s; it also makes
/// the two dialogs, which `AdoptPopups` places over the whole interface.
class GameplayTimerViews : public engine::Node {
public:
    GameplayTimerViews();
    void AdoptPopups(engine::Node& parent);
    void WireFeedback(const engine::Object& owner, std::function<void()> feedback);
    void SetBarActive(bool value);
    void SetTimerText(const std::string& text);
    void FillTimer(float fraction);
    void SetFreeze(bool shown, float fraction);
    void SetWarning(bool shown);
    void SetGroupVisible(bool visible);
    /// The whole countdown, hidden while the time-up dialog shows.
    engine::Node& TimerGroupGO() { return _group; }
    /// The alarm clock that pulses at 30 s or less.
    const engine::Node& TimerWarningEffect() const { return _warning; }
    /// The remaining-time bar: where the freeze missile lands.
    engine::Node& Bar();
    const std::string& TimerText() const;
    GameplayTimerOfferPopup& Offer() { return *_offer; }
    GameplayTimeUpPopup& TimeUp() { return *_timeUp; }

private:
    engine::Node& _group;
    game::ProgressPill& _bar;
    ui::Image& _frost;
    ui::Image& _warning;
    engine::Node& _freezeFill;
    GameplayTimerOfferPopup* _offer = nullptr;
    GameplayTimeUpPopup* _timeUp = nullptr;
    bool _barActive = false;
    engine::Tween _warningPulse;
};

/// "m:ss" of whole seconds; negative values show 0:00.
std::string FormatCountdown(int seconds);

}  // namespace play
