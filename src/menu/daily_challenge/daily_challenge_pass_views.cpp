/*
 * Builds the reminder and pass dialogs, a label updater and a play button that scales in and out,
 * and turns their presses into signals. The constructors create the child views and connect the
 * clicks; texts that depend on the date are filled in when a view is shown, enabled or updated.
 * What a press leads to is left to whoever connects to the callbacks. The reminder and the offer's
 * first text use the game clock, while the updater uses the back end's time.
 */
#include "menu/daily_challenge/daily_challenge_pass_views.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/countdown_label.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "menu/daily_challenge/daily_challenge_home_views.h"
#include "services/balancy_manager.h"

namespace game {

namespace DTE = DateTimeExtension;

// ---- reminder ----------------------------------------------------------------------

DailyChallengeReminderPopup::DailyChallengeReminderPopup()
    : Popup("DailyChallengeReminderPopup"),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 40}, {860, 1060}),
                              L10NString("UI/daily_challenge.title", "Daily Challenge").LocalizedValue())),
      _monthText(_frame.Content().Add<ui::Label>("Month", theme::Sized(theme::Body, theme::TextButton),
                                                 engine::Top(40, {600, 70}))),
      _dayText(_frame.Content().Add<ui::Label>("Day", theme::Sized(theme::Body, 150), engine::Top(120, {400, 180}))),
      _timeLeftText(_frame.Content().Add<CountdownLabel>("TimeLeft", theme::Sized(theme::Number, theme::TextSmall + 8),
                                                         engine::Top(350, {340, 90}))),
      _button(_frame.Content().Add<PayButton>("ReminderPlay", PaySide::Free, engine::Bottom(60, {660, 150}))),
      _buttonAd(_frame.Content().Add<PayButton>("ReminderPlayAd", PaySide::Advert, engine::Bottom(60, {660, 150}))),
      _buttonCoin(_frame.Content().Add<PayButton>("ReminderPlayCoin", PaySide::Coins, engine::Bottom(60, {660, 150}))) {
    SetContentPanel(_frame);
    // The time left reads in a dark pill, as on the home-screen card.
    auto& pill =
        _frame.Content().Add<ui::Image>("TimePill", theme::Flat(theme::NightDeep, 45), engine::Top(350, {340, 90}));
    // The pill is decoration, so it must not catch presses.
    pill.SetRaycastTarget(false);
    // The pill is added after the label and would cover it; taking the label's sibling index puts
    // it behind the text.
    pill.SetSiblingIndex(_timeLeftText.GetSiblingIndex());
    _frame.Content().Add<ui::Label>(
        "Hint", theme::Body, engine::Top(470, {740, 120}),
        L10NString("UI/daily_challenge.reminder.desc", "Today's case is waiting. Solve it before midnight!")
            .LocalizedValue());
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseClickedCallback);
    // The three buttons occupy the same spot and raise the same signal, so a listener is not told
    // which price was pressed. ShowPlayPrice decides which of them is visible.
    for (PayButton* b : {&_button, &_buttonAd, &_buttonCoin})
        b->Pressed.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
}

const std::string& DailyChallengeReminderPopup::MonthText() const { return _monthText.GetText(); }
const std::string& DailyChallengeReminderPopup::DayText() const { return _dayText.GetText(); }

// Date and price are applied here and not in the constructor, so a dialog reused on another day
// shows the new date. SetPlayReq has to be called before the show, since storing a price does not
// refresh buttons already on screen.
void DailyChallengeReminderPopup::OnPopupPreshow() {
    const DateTime today = DTE::GetGameNow();
    _monthText.SetText(DTE::GetLocalizedFullMonth(today));
    _dayText.SetText(std::to_string(today.Day()));
    ShowPlayPrice(_button, _buttonAd, _buttonCoin, _req,
                  L10NString("UI/daily_challenge.play", "Play").LocalizedValue());
    // The source reads the clock afresh whenever it is asked, so the label needs no stored
    // deadline. At 23:59:50 exactly, 9.999 seconds remain, which is truncated to 9 and shown as
    // "9s".
    _timeLeftText.SetSource(
        *this, [] { return SecondsToEndOfDay(DTE::GetGameNow()); }, [](int64_t s) { return ShortTimeLeft(s); });
}

void DailyChallengeReminderPopup::OnPopupPrehide() {
    // The countdown belongs to the shown dialog: a hidden one does no work.
    _timeLeftText.ClearSource();
}

// ---- pass offer --------------------------------------------------------------------

std::string PassOfferTitle(const DateTime& date) {
    // The month name goes in through the {0} placeholder, so a translation can put it where its
    // grammar needs it. With the month name March, the fallback text becomes "March Pass".
    return StringExtension::FormatArgs(L10NString("UI/daily_challenges.pass_offer.title", "{0} Pass").LocalizedValue(),
                                       DTE::GetLocalizedFullMonth(date));
}

// Takes the month name from the same helper as the title, so both texts spell it alike for the
// same date.
std::string PassOfferDesc(const DateTime& date) {
    return StringExtension::FormatArgs(L10NString("UI/daily_challenges.pass_offer.desc",
                                                  "Unlock all {0} daily challenges and play without entry cost!")
                                           .LocalizedValue(),
                                       DTE::GetLocalizedFullMonth(date));
}

// The frame starts with an empty title, and the label and button start without text. UpdateContent
// at the end of the body fills the title and description; the buy button's text has to come from
// SetButtonText.
DailyChallengePassOffer::DailyChallengePassOffer()
    : Popup("DailyChallengePassOffer"),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 40}, {860, 900}), std::string())),
      _descText(_frame.Content().Add<ui::Label>("Desc", theme::Body, engine::Top(300, {740, 200}))),
      _button(_frame.Content().Add<ui::Button>("PassBuy", theme::GoldButton, engine::Bottom(60, {620, 150}))) {
    SetContentPanel(_frame);
    _frame.SetTone(DialogFrame::Tone::Good);
    _frame.Content()
        .Add<ui::Image>("PassIcon", engine::Sprite::Emoji("\U0001F39F\uFE0F"), engine::Top(40, {230, 230}))
        .SetRaycastTarget(false);
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseClickedCallback);
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
    // The current month is the starting content. An offer for another month needs its own
    // UpdateContent call, because showing the dialog does not refresh the texts here.
    UpdateContent(DTE::GetGameNow());
}

ui::Label& DailyChallengePassOffer::TitleText() { return _frame.GetTitle(); }

// Both texts are set from one date so that the title and the description name the same month.
void DailyChallengePassOffer::UpdateContent(const DateTime& date) {
    _frame.SetTitle(PassOfferTitle(date));
    _descText.SetText(PassOfferDesc(date));
}

void DailyChallengePassOffer::SetButtonText(std::string text) { _button.SetText(std::move(text)); }

// A null label leaves its reference empty, and OnEnable skips it. That lets an offer with just a
// title or just a description use the same node.
QIVPassOfferContentUpdater::QIVPassOfferContentUpdater(ui::Label* titleText, ui::Label* descText)
    : Node("PassOfferContentUpdater", engine::Fill()) {
    if (titleText) _titleText = engine::Ref<ui::Label>(*titleText);
    if (descText) _descText = engine::Ref<ui::Label>(*descText);
    // The node fills its parent but has nothing to press, so it must not take touches meant for
    // the views around it.
    SetTouchable(false);
}

void QIVPassOfferContentUpdater::OnEnable() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // The pass on sale is the back end's month, which may differ from the
    // device's around a month's turn.
    const DateTime now = hub->GetBalancyManager().GetAdminTime();
    // Both labels use the time read once above, so they cannot name different months when a month
    // turns between the two calls.
    if (ui::Label* title = _titleText.Get()) title->SetText(PassOfferTitle(now));
    if (ui::Label* desc = _descText.Get()) desc->SetText(PassOfferDesc(now));
}

// ---- play button -------------------------------------------------------------------

DailyChallengePlayButton::DailyChallengePlayButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _button(Add<ui::Button>("Play", theme::GoldButton, engine::Fill(),
                              L10NString("UI/daily_challenge.play", "Play").LocalizedValue())),
      _adsGO(_button.Add<ui::Image>("AdBadge", engine::Sprite::Emoji("\U0001F3AC"), engine::Left(24, {80, 80}))) {
    // The badge lies on the button, and as a raycast target it would catch presses aimed at the
    // button beneath it.
    _adsGO.SetRaycastTarget(false);
    // The badge stays off until SetAdsGOActive turns it on; showing or hiding the whole button
    // does not change that choice.
    _adsGO.SetActive(false);
    _button.Clicked.Connect(*this, [this] { ClickedCallback.Emit(); });
}

void DailyChallengePlayButton::SetAdsGOActive(bool value) { _adsGO.SetActive(value); }
bool DailyChallengePlayButton::IsAdsGOActive() const { return _adsGO.IsActiveSelf(); }
void DailyChallengePlayButton::SetButtonText(std::string text) { _button.SetText(std::move(text)); }

// The node is activated first because the hide methods leave it inactive. The previous tween is
// killed before the new one starts, so a hide still under way does not pull the scale down while
// this one raises it.
engine::Tween DailyChallengePlayButton::AnimateShow() {
    SetActive(true);
    _button.SetInteractable(true);
    _buttonTween.Kill();
    _buttonTween = engine::tween::Scale(_button, 1, ShowDuration);
    return _buttonTween;
}

// Puts the button straight into the state AnimateShow ends in. The scale is set after the kill, so
// a running tween cannot overwrite it.
void DailyChallengePlayButton::ImmediateShow() {
    SetActive(true);
    _button.SetInteractable(true);
    _buttonTween.Kill();
    _button.SetScale(1);
}

// Presses are refused before the shrinking starts, so a late tap cannot start a level. The node is
// switched off on completion, since doing it earlier would cut the animation short.
engine::Tween DailyChallengePlayButton::AnimateHide() {
    _button.SetInteractable(false);
    _buttonTween.Kill();
    _buttonTween = engine::tween::Scale(_button, 0, HideDuration).Eased(engine::Ease::Linear).OnComplete([this] {
        SetActive(false);
    });
    return _buttonTween;
}

// Ends in the same state as a finished AnimateHide: not interactable, scale 0 and inactive. A
// following AnimateShow therefore grows from nothing.
void DailyChallengePlayButton::ImmediateHide() {
    _button.SetInteractable(false);
    _buttonTween.Kill();
    _button.SetScale(0);
    SetActive(false);
}

}  // namespace game
