/*
 * Holds the timed level's views: a popup before the start that offers more time, a popup when time
 * has run out, and the countdown in the top bar with its freeze and warning marks. None of them
 * keeps time; the owner pushes in seconds, fractions and texts, and the popups answer with
 * signals. `GameplayTimerViews` creates both popups in `AdoptPopups`, which must run before
 * `WireFeedback`, and hands its bar to the time-up popup as the place its clock flies from and
 * back to.
 */
#include "play/views/timer_views.h"

#include <algorithm>

#include "engine/draw.h"

#include <fmt/format.h>

#include "engine/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/pay_flow.h"
#include "liveops/offers/offer_banner.h"
#include "play/views/banner_offer_slot.h"
#include "play/views/fly_home.h"

namespace play {

// Minutes are not split into hours, and seconds are padded to two digits: 125 gives "2:05", 3600
// gives "60:00" and a negative value gives "0:00".
std::string FormatCountdown(int seconds) {
    seconds = std::max(0, seconds);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

namespace {
std::string Multiplier(int pct) {
    // 50 % shows x1.5, 100 % x2, 25 % x1.25.
    const double m = pct / 100.0 + 1;
    // Two fixed decimals guarantee a point, which stops the trimming before it reaches the whole
    // part: 25 gives "1.25", 50 goes from "1.50" to "1.5", and 900 goes from "10.00" to "10." and
    // keeps its zero.
    std::string s = fmt::format("{:.2f}", m);
    while (s.back() == '0') s.pop_back();
    // Whole factors are left with a bare point, as in "2.", which goes too.
    if (s.back() == '.') s.pop_back();
    return "x" + s;
}
}  // namespace

// ---- offer ---------------------------------------------------------------------------

GameplayTimerOfferPopup::GameplayTimerOfferPopup()
    : Popup("TimerOfferPopup"),
      _frame(Add<game::DialogFrame>("Frame", engine::Center({0, 60}, {820, 900}), "HARD LEVEL", false)),
      _timer(_frame.Content().Add<ui::Label>("Timer", theme::Heading, engine::Top(40, {500, 150}))),
      _coin(_frame.Content().Add<game::PayButton>("ExtendCoin", game::PaySide::Coins, engine::Top(260, {620, 140}))),
      _ad(_frame.Content().Add<game::PayButton>("ExtendAd", game::PaySide::Advert, engine::Top(260, {620, 140}))),
      _start(_frame.Content().Add<ui::Button>("Start", theme::BlueButton, engine::Top(460, {620, 140}),
                                              game::L10NString("UI/general.start", "Start").LocalizedValue())) {
    SetContentPanel(_frame);
    _timer.SetColor(theme::Ink);
    _coin.Pressed.Connect(*this, [this] { ExtendCallback.Emit(game::GameItemType::Coin); });
    _ad.Pressed.Connect(*this, [this] { ExtendCallback.Emit(game::GameItemType::Ads); });
    // The buttons are locked before the hide begins, so a second tap cannot start it again.
    // `StartCallback` is raised when the hide has completed, so the owner starts the level with
    // the popup gone.
    _start.Clicked.Connect(*this, [this] {
        SetButtonInteractable(false);
        auto hide = AnimateHide();
        hide.OnComplete([this] { StartCallback.Emit(); });
    });
}

void GameplayTimerOfferPopup::SetTitleText(std::string text) { _frame.SetTitle(std::move(text)); }

void GameplayTimerOfferPopup::SetTimerText(int seconds) { _timer.SetText("\u23F1\uFE0F " + FormatCountdown(seconds)); }

// The rewards are percentages of extra time here, unlike in the time-up popup, where they are
// seconds. A reward of 50 fills the pattern with "x1.5". The advert's visibility is set last, so
// it has the final say over whatever `ShowPaySide` chose for that button.
void GameplayTimerOfferPopup::UpdatePayButtons(const game::CoinRVPayOption& option) {
    const std::string time = game::L10NString("UI/timer_offer.extend", "Time {0}").LocalizedValue();
    game::ShowPaySide(_coin, option, game::PaySide::Coins,
                      game::StringExtension::FormatArgs(time, Multiplier(option.CoinRewardQty())));
    game::ShowPaySide(_ad, option, game::PaySide::Advert,
                      game::StringExtension::FormatArgs(time, Multiplier(option.RVRewardQty())));
    // The two share one place: the advert stands in only where coins are not offered.
    _ad.SetActive(!option.IsCoinActive());
}

// The clock swells for 0.35 s and settles for 0.25 s, ending at scale 1 so that it can be played
// again.
engine::Tween GameplayTimerOfferPopup::AnimateHighlightTimer() {
    auto seq = engine::Sequence(*this);
    seq.AppendCallback(
        [] { game::AudioManagerExtension::PlayWithGlobalFallback(nullptr, game::AudioClipType::ViewHighlight); });
    seq.Append(engine::tween::Scale(_timer, 1.5f, 0.35f).Eased(engine::Ease::OutSine));
    seq.Append(engine::tween::Scale(_timer, 1, 0.25f).Eased(engine::Ease::InSine));
    return seq;
}

void GameplayTimerOfferPopup::SetButtonInteractable(bool value) {
    _coin.SetInteractable(value);
    _ad.SetInteractable(value);
    _start.SetInteractable(value);
}

// ---- time up -----------------------------------------------------------------------------

GameplayTimeUpPopup::GameplayTimeUpPopup()
    : Popup("TimeUpPopup"),
      _frame(Add<game::DialogFrame>("Frame", engine::Center({0, 60}, {820, 900}),
                                    game::L10NString("UI/time_up.title", "Time's up").LocalizedValue())),
      _timer(_frame.Content().Add<ui::Label>("Timer", theme::Heading, engine::Top(40, {500, 150}))),
      _coin(_frame.Content().Add<game::PayButton>("TimeCoin", game::PaySide::Coins, engine::Top(260, {620, 140}))),
      _ad(_frame.Content().Add<game::PayButton>("TimeAd", game::PaySide::Advert, engine::Top(440, {620, 140}))) {
    SetContentPanel(_frame);
    _timer.SetColor(theme::Ink);
    _coin.Pressed.Connect(*this, [this] { ActionCallback.Emit(game::GameItemType::Coin); });
    _ad.Pressed.Connect(*this, [this] { ActionCallback.Emit(game::GameItemType::Ads); });
    CancelButton().Clicked.Connect(*this, [this] { CancelCallback.Emit(); });
    // Fades in without growing: the clock's flight from the top bar leads.
    SetShowAnimType(AnimType::Fade);
    // Read before the first flight or pulse can move the clock; both the flight in and the flight
    // back use it.
    _timerHome = _timer.GetPosition();
    game::OfferBanners::PlaceUnder(_frame, BannerOffers, FailBannerPlacements);
}

ui::Button& GameplayTimeUpPopup::CancelButton() { return *_frame.GetCloseButton(); }

// The rewards are seconds here, so 90 shows as "+1:30".
void GameplayTimeUpPopup::UpdatePayButtons(const game::CoinRVPayOption& option) {
    game::ShowPaySide(_coin, option, game::PaySide::Coins, "+" + FormatCountdown(option.CoinRewardQty()));
    game::ShowPaySide(_ad, option, game::PaySide::Advert, "+" + FormatCountdown(option.RVRewardQty()));
}

void GameplayTimeUpPopup::SetTimerText(int seconds) { _timer.SetText("\u23F1\uFE0F " + FormatCountdown(seconds)); }

void GameplayTimeUpPopup::SetButtonInteractable(bool value) {
    _coin.SetInteractable(value);
    _ad.SetInteractable(value);
    CancelButton().SetInteractable(value);
}

// Buttons are locked and the decline button is shrunk to nothing before the sequence starts. The
// fade and the clock's flight run together, then the callback unlocks the buttons and starts the
// pulse. A second later the decline button grows in, so the pay buttons are the first answers on
// view.
engine::Tween GameplayTimeUpPopup::AnimateShow(std::function<void()> onHide) {
    _pulse.Kill();
    CancelButton().SetScale(0);
    SetButtonInteractable(false);
    game::AudioManagerExtension::PlayWithGlobalFallback(nullptr, game::AudioClipType::ViewShow);
    auto seq = engine::Sequence(*this);
    seq.Append(Popup::AnimateShow(std::move(onHide)));
    seq.Join(FlyHome::In(_timer, _gameTimerRef.Get(), _timerHome, 0.4f));
    // The offer takes money: no tap counts until the clock has landed.
    HoldTapsUntilEnd(seq);
    seq.AppendCallback([this] {
        SetButtonInteractable(true);
        // The clock throbs while the offer waits for an answer.
        _pulse = FlyHome::Pulse(_timer);
    });
    seq.AppendInterval(1);
    seq.Append(engine::tween::Scale(CancelButton(), 1.5f, 0.3f).Eased(engine::Ease::OutSine));
    seq.Append(engine::tween::Scale(CancelButton(), 1, 0.15f).Eased(engine::Ease::InSine));
    return seq;
}

// The count runs as a tween of its own, outside the returned sequence. Its 0.6 s match the 0.3 s
// swell plus the 0.3 s pause, so the clock shrinks back once the number has arrived. From 0 to 60,
// t = 0.5 shows "0:30"; fractions of a second are cut off.
engine::Tween GameplayTimeUpPopup::AnimateAddDuration(int from, int to) {
    engine::tween::Progress(*this, 0.6f,
                            [this, from, to](float t) { SetTimerText(static_cast<int>(from + (to - from) * t)); });
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this] {
        // The pulse scales the same label, so it has to end before the swell below takes over.
        _pulse.Kill();
        game::AudioManagerExtension::PlayWithGlobalFallback(nullptr, game::AudioClipType::ViewHighlight);
    });
    seq.Append(engine::tween::Scale(_timer, 1.3f, 0.3f));
    seq.AppendInterval(0.3f);
    seq.Append(engine::tween::Scale(_timer, 1, 0.2f));
    return seq;
}

engine::Tween GameplayTimeUpPopup::AnimateReturnTimer() {
    return FlyHome::Return(*this, _timer, _gameTimerRef.Get(), _timerHome, 0.5f);
}

// Ends the endless throb and locks the buttons, so a tap while the popup closes raises no signal.
void GameplayTimeUpPopup::OnPopupPrehide() {
    _pulse.Kill();
    SetButtonInteractable(false);
}

// ---- top bar ---------------------------------------------------------------------------------

namespace {
// The freeze's remaining time as an icy bar laid over the countdown's own.
class FreezeFill : public engine::Node {
public:
    // Not touchable, since it lies across the whole bar as decoration.
    FreezeFill() : Node("FreezeBar", engine::Fill()) { SetTouchable(false); }
    void SetFraction(float f) { _fraction = std::clamp(f, 0.f, 1.f); }
    void Draw(engine::DrawList& list) const override {
        const engine::Rect r = GetLocalRect();
        list.FillRoundRect(r, r.h * 0.5f, theme::Rgb(0x9fdcff, 0.35f));
        const float inset = 6;
        const engine::Rect inner{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
        // The width never drops below the height, so the rounded ends keep their shape. On a bar
        // of 420 by 68 the inner area is 408 by 56: half the time left draws 204, while a tenth
        // would be 40.8 and is drawn as 56.
        const float w = std::max(inner.h, inner.w * _fraction);
        list.FillRoundRectGradient({inner.x, inner.y, w, inner.h}, inner.h * 0.5f, theme::Rgb(0x8fd3ff),
                                   theme::Rgb(0x2f7fcf));
        // A glint along the ice.
        list.FillRoundRect({inner.x + 10, inner.y + inner.h * 0.6f, std::max(0.f, w - 20), inner.h * 0.18f},
                           inner.h * 0.09f, theme::Rgb(0xffffff, 0.45f));
    }

private:
    float _fraction = 1;
};
}  // namespace

GameplayTimerViews::GameplayTimerViews()
    : Node("TimerGroup", engine::Fill()),
      _group(Add<engine::Node>("Timer", engine::Top(160, {420, 68}))),
      _bar(_group.Add<game::ProgressPill>("TimerBar", engine::Fill())),
      _frost(_group.Add<ui::Image>("Frost", engine::Sprite::Emoji("\u2744\uFE0F"), engine::Left(-30, {70, 70}))),
      _warning(_group.Add<ui::Image>("Warning", engine::Sprite::Emoji("\u23F0"), engine::Right(-30, {70, 70}))),
      _freezeFill(_bar.Add<FreezeFill>()) {
    // Under the countdown's text, over its green.
    _freezeFill.SetAsFirstSibling();
    _freezeFill.SetActive(false);
    _frost.SetRaycastTarget(false);
    _warning.SetRaycastTarget(false);
    SetBarActive(false);
}

// Creates both popups under `parent` and keeps pointers to them, so the pointers are good for as
// long as the popups stay there. Both start hidden.
void GameplayTimerViews::AdoptPopups(engine::Node& parent) {
    _offer = &parent.Add<GameplayTimerOfferPopup>();
    _timeUp = &parent.Add<GameplayTimeUpPopup>();
    _timeUp->SetGameTimerRef(Bar());
    _offer->ImmediateHide();
    _timeUp->ImmediateHide();
}

// Uses both popup pointers unchecked, so `AdoptPopups` must come first. `owner` is what the
// connections are tied to, and each one holds its own copy of `fb`.
void GameplayTimerViews::WireFeedback(const engine::Object& owner, std::function<void()> fb) {
    _offer->ExtendCallback.Connect(owner, [fb](game::GameItemType) { fb(); });
    _offer->StartCallback.Connect(owner, fb);
    _timeUp->CancelCallback.Connect(owner, fb);
}

// Records whether the level has a countdown at all, besides showing or hiding it;
// `SetGroupVisible` relies on that record.
void GameplayTimerViews::SetBarActive(bool value) {
    _barActive = value;
    _group.SetActive(value);
}

engine::Node& GameplayTimerViews::Bar() { return _bar; }

// A passing show or hide that leaves `_barActive` alone. After `SetBarActive(false)` a call with
// true still shows nothing, so a level without a timer does not gain one when the display comes
// back.
void GameplayTimerViews::SetGroupVisible(bool visible) { _group.SetActive(visible && _barActive); }

void GameplayTimerViews::SetTimerText(const std::string& text) { _bar.SetText("\u23F1\uFE0F " + text); }

const std::string& GameplayTimerViews::TimerText() const {
    // The cast is there to reach `GetLabel` from a const method; the label is read and not
    // changed.
    return const_cast<game::ProgressPill&>(_bar).GetLabel().GetText();
}

void GameplayTimerViews::FillTimer(float fraction) { _bar.SetProgress(fraction); }

void GameplayTimerViews::SetFreeze(bool shown, float fraction) {
    _frost.SetActive(shown);
    _freezeFill.SetActive(shown);
    // The cast holds because the constructor puts a `FreezeFill` in this member. When hiding,
    // `fraction` is ignored and the last one stays.
    if (shown) static_cast<FreezeFill&>(_freezeFill).SetFraction(fraction);
}

void GameplayTimerViews::SetWarning(bool shown) {
    // Repeated calls with the same value stop here, so a caller may report the warning on every
    // tick without restarting the pulse from its beginning.
    if (shown == _warning.IsActiveSelf()) return;
    _warning.SetActive(shown);
    _warningPulse.Kill();
    // Loops without end, back and forth, until the next change kills it.
    if (shown) _warningPulse = engine::tween::Scale(_warning, 1.2f, 0.4f).Loops(-1, engine::LoopType::Yoyo);
}

}  // namespace play
