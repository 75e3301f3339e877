#pragma once
// The daily challenge's views outside its own screen: the dialog that
// announces the feature once it unlocks, and the home-screen card that stands
// in for the level path while today's challenge is open, with its price and a
// countdown to midnight.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/popup.h"

namespace game {

class CountdownLabel;
class DialogFrame;
class PayButton;

/// Shows the one of three pay buttons that matches `req` (None: free, Ads:
/// advert, Coin: coins with the quantity), each reading `what` and its price.
void ShowPlayPrice(PayButton& free, PayButton& advert, PayButton& coin, const GameItem& req, const std::string& what);

/// The "play Mar 2" label of a day.
std::string PlayDayText(const DateTime& date);

/// The seconds from `now` to the end of its day (23:59:59.999), truncated.
int64_t SecondsToEndOfDay(const DateTime& now);
/// "-" at zero or less, else the short duration ("5h 12m", "4m 3s", "9s").
std::string ShortTimeLeft(int64_t seconds);

/// Announces the daily challenge once. Its close button hides it and then
/// raises `CloseClickedCallback`; its play button raises `ButtonClickedCallback`
/// and leaves the dialog open (the menu leaves for the level meanwhile).
class DailyChallengeUnlockedPopup : public Popup {
public:
    DailyChallengeUnlockedPopup();
    ui::Button& PlayButton() { return _button; }

    engine::Signal<> CloseClickedCallback, ButtonClickedCallback;

private:
    DialogFrame& _frame;
    ui::Label& _text;
    ui::Button& _button;
};

/// The home-screen card of today's challenge. `Initialize` reads today's
/// price and date; the countdown runs while the card is shown.
class DailyChallengeShortcutView : public engine::Node {
public:
    DailyChallengeShortcutView(std::string name, const engine::Layout& layout);
    /// `req` is today's price (`GetPlayReq` of today).
    void Initialize(const GameItem& req);
    const GameItem& ShownReq() const { return _req; }
    PayButton& FreeButton() { return _button; }
    PayButton& AdButton() { return _buttonAd; }
    PayButton& CoinButton() { return _buttonCoin; }
    CountdownLabel& TimeLeftText() { return _timeLeftText; }

    engine::Signal<> ButtonClickedCallback;

private:
    ui::Label& _title;
    ui::Label& _dateText;
    CountdownLabel& _timeLeftText;
    PayButton& _button;
    PayButton& _buttonAd;
    PayButton& _buttonCoin;
    GameItem _req;
};

}  // namespace game
