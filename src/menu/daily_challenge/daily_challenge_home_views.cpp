/*
 * Shows the daily challenge outside its own screen, as an unlock dialog and a home card, and holds
 * the price, date and time texts they draw on. The card takes a play price and turns it into one
 * visible pay button out of three stacked in the same place. Its countdown reads the game clock
 * through a source function, while its date and price change only when Initialize runs again. Play
 * presses in both views are raised as signals and start nothing here.
 */
#include "menu/daily_challenge/daily_challenge_home_views.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/calendar_page_icon.h"
#include "hub/foundation/countdown_label.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"

namespace game {

namespace DTE = DateTimeExtension;

// Shows exactly one of the three buttons. Free is the fallback for each item type other than coins
// and adverts, so a new type would appear as free. The offer text goes to all three, and the coin
// amount is 0 unless the price is in coins.
void ShowPlayPrice(PayButton& free, PayButton& advert, PayButton& coin, const GameItem& req, const std::string& what) {
    free.SetActive(req.ItemType != GameItemType::Coin && req.ItemType != GameItemType::Ads);
    advert.SetActive(req.ItemType == GameItemType::Ads);
    coin.SetActive(req.ItemType == GameItemType::Coin);
    free.SetOffer(what);
    advert.SetOffer(what);
    coin.SetOffer(what, req.ItemType == GameItemType::Coin ? req.IntValue : 0);
}

std::string PlayDayText(const DateTime& date) {
    const std::string day = fmt::format("{0} {1}", DTE::GetLocalizedShortMonth(date), date.Day());
    // The date goes in through the placeholder, so a translation can put it anywhere in the
    // phrase: "PLAY {0}" with "May 5" gives "PLAY May 5".
    return StringExtension::FormatArgs(L10NString("UI/general.play_name", "PLAY {0}").LocalizedValue(), day);
}

// Counted from the moment passed in to the end of that same day. Whole seconds only, so a
// remainder of less than a second is 0.
int64_t SecondsToEndOfDay(const DateTime& now) { return (DTE::NewMaxTime(now) - now).WholeSeconds(); }

std::string ShortTimeLeft(int64_t seconds) {
    // Zero and negative times show a dash, so the label never displays a negative duration.
    if (seconds <= 0) return "-";
    return IntExtension::ToPrettyShortTimeString(TimeSpan::FromSeconds(seconds));
}

// ---- unlock popup ------------------------------------------------------------------

DailyChallengeUnlockedPopup::DailyChallengeUnlockedPopup()
    : Popup("DailyChallengeUnlockPopup"),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 40}, {860, 900}),
                              L10NString("UI/daily_challenge.unlock.title", "Daily Challenge").LocalizedValue())),
      _text(_frame.Content().Add<ui::Label>(
          "Text", theme::Body, engine::Top(300, {740, 220}),
          L10NString("UI/daily_challenge.unlock.desc",
                     "A new case every day. Win days for stars and open the month's chests!")
              .LocalizedValue())),
      _button(_frame.Content().Add<ui::Button>(
          "UnlockPlay", theme::GoldButton, engine::Bottom(60, {620, 150}),
          L10NString("UI/daily_challenge.unlock.play", "Play today").LocalizedValue())) {
    // The text and the button were built inside the frame's content. Members are initialised in
    // the order of their declaration, so the class must declare the frame before both.
    SetContentPanel(_frame);
    // Today's page, where the emoji's picture always read the same date.
    _frame.Content()
        .Add<CalendarPageIcon>("Calendar", engine::Top(40, {CalendarPageIcon::Side, CalendarPageIcon::Side}))
        .SetScale(220 / CalendarPageIcon::Side);
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseClickedCallback);
    // Unlike the close button, this one does not hide the dialog; it only raises the signal and
    // leaves the rest to the listener.
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
}

// ---- shortcut ----------------------------------------------------------------------

namespace {
// Turns a style into a single left-aligned line that is sized to its box, since the title and date
// have fixed widths and their translations vary in length.
engine::TextStyle Left(engine::TextStyle style) {
    style.align = engine::HAlign::Left;
    style.wrap = false;
    style.autoSize = true;
    return style;
}
}  // namespace

DailyChallengeShortcutView::DailyChallengeShortcutView(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout),
      _title(Add<ui::Label>("ShortcutTitle", Left(theme::Sized(theme::Body, theme::TextButton)),
                            engine::TopLeft({190, 26}, {420, 64}))),
      _dateText(Add<ui::Label>("ShortcutDate", Left(theme::Caption), engine::TopLeft({190, 96}, {400, 48}))),
      _timeLeftText(Add<CountdownLabel>("ShortcutTimeLeft", theme::Sized(theme::Number, theme::TextSmall),
                                        engine::TopRight({30, 40}, {260, 80}))),
      _button(Add<PayButton>("ShortcutPlay", PaySide::Free, engine::Bottom(28, {700, 130}))),
      _buttonAd(Add<PayButton>("ShortcutPlayAd", PaySide::Advert, engine::Bottom(28, {700, 130}))),
      _buttonCoin(Add<PayButton>("ShortcutPlayCoin", PaySide::Coins, engine::Bottom(28, {700, 130}))) {
    // The card is a cream panel like the dialogs, so it reads over the town;
    // the look walk keeps the side buttons off it.
    AddTag("panel");
    auto& panel = Add<ui::Image>("Panel", theme::Panel, engine::Fill());
    // The panel is added after the labels and buttons made in the initialiser list, so it has to
    // be moved to the back or it would cover them.
    panel.SetAsFirstSibling();
    panel.SetRaycastTarget(true);
    auto& pill = Add<ui::Image>("TimePill", theme::Flat(theme::NightDeep, 40), engine::TopRight({30, 40}, {260, 80}));
    pill.SetRaycastTarget(false);
    // Index 1 puts the pill just above the panel and below the countdown, which has the same
    // rectangle. The panel must already be at index 0, or moving it there later would push the
    // pill above the title.
    pill.SetSiblingIndex(1);
    Add<CalendarPageIcon>("ShortcutIcon", engine::TopLeft({40, 20}, {CalendarPageIcon::Side, CalendarPageIcon::Side}));
    // The three buttons share one signal, so a listener does not need to know which price was
    // showing.
    for (PayButton* b : {&_button, &_buttonAd, &_buttonCoin})
        b->Pressed.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
    // The time left is worked out afresh from the game clock on each reading rather than counted
    // down from a stored value, so it cannot drift.
    _timeLeftText.SetSource(
        *this, [] { return SecondsToEndOfDay(DTE::GetGameNow()); }, [](int64_t s) { return ShortTimeLeft(s); });
}

// May be called repeatedly: the home entry calls it again when the home screen becomes active,
// because the price may differ by then. Texts are looked up on each call as well.
void DailyChallengeShortcutView::Initialize(const GameItem& req) {
    _req = req;
    const DateTime today = DTE::GetGameNow();
    _title.SetText(L10NString("UI/daily_challenge.title", "Daily Challenge").LocalizedValue());
    _dateText.SetText(fmt::format("{0} {1}", DTE::GetLocalizedFullMonth(today), today.Day()));
    ShowPlayPrice(_button, _buttonAd, _buttonCoin, req, L10NString("UI/daily_challenge.play", "Play").LocalizedValue());
    // Brings the countdown into step with the date and price just written.
    _timeLeftText.Refresh();
}

}  // namespace game
