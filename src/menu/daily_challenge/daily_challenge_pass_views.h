#pragma once
// Daily-challenge views the menu can place where it likes: the reminder
// dialog (today's date, the time left and the play button at today's price),
// the month pass offer, and a stand-alone play button that grows in and out.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/popup.h"

namespace game {

class CountdownLabel;
class DialogFrame;
class PayButton;

/// Reminds the player of today's challenge. `SetPlayReq` gives today's price
/// (`GetPlayReq` of today); each show reads the date and starts the countdown
/// to midnight, which stops as the dialog starts to hide. The close button
/// hides it and then raises `CloseClickedCallback`; each play button raises
/// `ButtonClickedCallback` and leaves the dialog open.
class DailyChallengeReminderPopup : public Popup {
public:
    DailyChallengeReminderPopup();
    void SetPlayReq(const GameItem& req) { _req = req; }
    const std::string& MonthText() const;
    const std::string& DayText() const;
    CountdownLabel& TimeLeftText() { return _timeLeftText; }
    PayButton& FreeButton() { return _button; }
    PayButton& AdButton() { return _buttonAd; }
    PayButton& CoinButton() { return _buttonCoin; }

    engine::Signal<> CloseClickedCallback, ButtonClickedCallback;

protected:
    void OnPopupPreshow() override;
    void OnPopupPrehide() override;

private:
    DialogFrame& _frame;
    ui::Label& _monthText;
    ui::Label& _dayText;
    CountdownLabel& _timeLeftText;
    PayButton& _button;
    PayButton& _buttonAd;
    PayButton& _buttonCoin;
    GameItem _req;
};

/// Offers the pass of a month: every daily challenge of it without an entry
/// price. `UpdateContent` names the month in the title and the description.
/// The close button hides it and then raises `CloseClickedCallback`; the
/// buy button raises `ButtonClickedCallback` and leaves the dialog open.
class DailyChallengePassOffer : public Popup {
public:
    DailyChallengePassOffer();
    void UpdateContent(const DateTime& date);
    void SetButtonText(std::string text);
    ui::Label& TitleText();
    ui::Label& DescText() { return _descText; }
    ui::Button& BuyButton() { return _button; }

    engine::Signal<> CloseClickedCallback, ButtonClickedCallback;

private:
    DialogFrame& _frame;
    ui::Label& _descText;
    ui::Button& _button;
};

/// The pass offer's title ("{0} Pass") and description for the month of `date`.
std::string PassOfferTitle(const DateTime& date);
std::string PassOfferDesc(const DateTime& date);

/// Fills a live-ops pass offer's title and description with the month of the
/// back end's time each time it is enabled; either label may be missing, and
/// nothing changes while there is no hub.
class QIVPassOfferContentUpdater : public engine::Node {
public:
    QIVPassOfferContentUpdater(ui::Label* titleText, ui::Label* descText);
    void OnEnable() override;

private:
    engine::Ref<ui::Label> _titleText;
    engine::Ref<ui::Label> _descText;
};

/// A gold play button with an optional advert badge. It grows in over
/// `ShowDuration` and shrinks away over `HideDuration`, taking no press while
/// it hides; `ClickedCallback` reports a press.
class DailyChallengePlayButton : public engine::Node {
public:
    DailyChallengePlayButton(std::string name, const engine::Layout& layout);
    void SetAdsGOActive(bool value);
    void SetButtonText(std::string text);
    engine::Tween AnimateShow();
    void ImmediateShow();
    engine::Tween AnimateHide();
    void ImmediateHide();
    ui::Button& GetButton() { return _button; }
    bool IsAdsGOActive() const;

    float ShowDuration = 0.35f;
    float HideDuration = 0.2f;
    engine::Signal<> ClickedCallback;

private:
    ui::Button& _button;
    ui::Image& _adsGO;
    engine::Tween _buttonTween;
};

}  // namespace game
