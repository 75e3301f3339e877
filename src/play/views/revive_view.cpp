/*
 * Runs the dialog that offers new chances once they are used up. Showing it first resets the strip
 * to all chances used, then flies it in from the level's own strip while the buttons stay locked.
 * Taps leave as signals and nothing here pays or changes the level. After a payment the owner
 * raises the level's life, and `AnimateHighlightLife` then reads it to bring hearts back;
 * `AnimateReturnLife` flies the strip back to the level's.
 */
#include "play/views/revive_view.h"

#include "board/level.h"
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
#include "play/views/hud_parts.h"

namespace play {

namespace {
// One chance has a string of its own because the plural pattern cannot fit it; with the English
// defaults 1 gives "+1 Chance" and 2 gives "+2 Chances".
std::string ChanceText(int n) {
    if (n == 1) return game::L10NString("UI/revive.button_chance_one", "+1 Chance").LocalizedValue();
    return game::StringExtension::FormatArgs(
        game::L10NString("UI/revive.button_chances", "+{0} Chances").LocalizedValue(), n);
}
}  // namespace

ReviveView::ReviveView()
    : Popup("ReviveView"),
      _frame(Add<game::DialogFrame>("Frame", engine::Center({0, 60}, {820, 1000}),
                                    game::L10NString("UI/revive.title", "Out of chances").LocalizedValue())),
      _chances(_frame.Content().Add<ChancesView>("Chances", engine::Top(20, {300, 96}))),
      _text(_frame.Content().Add<ui::Label>("Text", theme::Body, engine::Top(300, {700, 140}))),
      _coin(_frame.Content().Add<game::PayButton>("ReviveCoin", game::PaySide::Coins, engine::Top(470, {620, 140}))),
      _ad(_frame.Content().Add<game::PayButton>("ReviveAd", game::PaySide::Advert, engine::Top(650, {620, 140}))) {
    SetContentPanel(_frame);
    // The dialog fades in without growing, so the strip's flight from the
    // top bar is the movement the eye follows.
    SetShowAnimType(AnimType::Fade);
    // Taken here, before any flight or pulse moves the strip, because every later flight uses it
    // as the resting place.
    _chancesHome = _chances.GetPosition();
    _frame.Content()
        .Add<ui::Image>("Heart", engine::Sprite::Emoji("\U0001F494"), engine::Top(120, {170, 170}))
        .SetRaycastTarget(false);
    _coin.Pressed.Connect(*this, [this] { OnActionCoinButtonClicked(); });
    _ad.Pressed.Connect(*this, [this] { OnActionAdButtonClicked(); });
    CancelButton().Clicked.Connect(*this, [this] { OnCancelButtonClicked(); });
    SetCriminalsLeft(0);
    game::OfferBanners::PlaceUnder(_frame, BannerOffers, FailBannerPlacements);
}

ui::Button& ReviveView::CancelButton() { return *_frame.GetCloseButton(); }

// Zero or less leaves just the question, which is also the state the constructor sets. One has its
// own sentence, and larger counts fill the pattern, with the question on a second line.
void ReviveView::SetCriminalsLeft(int count) {
    std::string keepOpen = game::L10NString("UI/revive.keep_open", "Keep the case open?").LocalizedValue();
    if (count <= 0) {
        _text.SetText(std::move(keepOpen));
        return;
    }
    std::string left =
        count == 1
            ? game::L10NString("UI/revive.criminals_left_one", "Only 1 criminal is left.").LocalizedValue()
            : game::StringExtension::FormatArgs(
                  game::L10NString("UI/revive.criminals_left", "Only {0} criminals are left.").LocalizedValue(), count);
    _text.SetText(left + "\n" + keepOpen);
}

// The coin reward decides the wording of both buttons: above 3 both say refill, otherwise each
// names its own reward. With both sides active the advert sits at 650 and the dialog is 1000 high;
// with one, that button sits at 470 and the height is 1000 - 180 = 820.
void ReviveView::UpdatePayButtons(const game::CoinRVPayOption& option) {
    const bool full = option.CoinRewardQty() > 3;
    const std::string refill = game::L10NString("UI/revive.refill", "Refill").LocalizedValue() + " \u2764\uFE0F";
    game::ShowPaySide(_coin, option, game::PaySide::Coins, full ? refill : ChanceText(option.CoinRewardQty()));
    game::ShowPaySide(_ad, option, game::PaySide::Advert, full ? refill : ChanceText(option.RVRewardQty()));
    // The buttons stack under the text and the dialog ends under the last
    // one, so a single offer leaves no empty band.
    const int shown = (option.IsCoinActive() ? 1 : 0) + (option.IsRVActive() ? 1 : 0);
    _ad.SetLayout(engine::Top(option.IsCoinActive() ? 650.f : 470.f, {620, 140}));
    _frame.SetLayout(engine::Center({0, 60}, {820, 1000 - 180.f * static_cast<float>(2 - shown)}));
}

int ReviveView::MaxLife() const { return _level ? _level->MaxLife() : 3; }

// With a maximum of 3 and a life of 1 this gives 2. A life above the maximum counts as none used,
// and without a level all 3 of the default chances are used.
int ReviveView::UsedChances() const { return _level ? std::max(0, _level->MaxLife() - _level->Life()) : 3; }

// Shared start of both ways to show. The hearts are created before the value is set, since the
// value lights hearts that must already exist. The decline button starts at scale 0, so each
// caller has to bring it back to 1 and unlock the buttons.
void ReviveView::PreShow() {
    _pulse.Kill();
    FlyHome::Land(_chances, _chancesHome);
    _chances.SetImageCount(MaxLife());
    _chances.SetValue(MaxLife(), false);
    CancelButton().SetScale(0);
    SetButtonInteractable(false);
    game::AudioManagerExtension::PlayWithGlobalFallback(nullptr, game::AudioClipType::ViewShow);
}

engine::Tween ReviveView::AnimateShow(std::function<void()> onHide) {
    PreShow();
    auto seq = engine::Sequence(*this);
    seq.Append(Popup::AnimateShow(std::move(onHide)));
    seq.Join(FlyHome::In(_chances, _gameLifeRef.Get(), _chancesHome, 0.4f));
    // The offer takes money: no tap counts until the strip has landed.
    HoldTapsUntilEnd(seq);
    // Runs once the fade and the flight, joined side by side, are both over. The pulse waits until
    // then because it works on the same strip as the flight.
    seq.AppendCallback([this] {
        SetButtonInteractable(true);
        StartPulse();
    });
    // The pay buttons are already live during this second; the decline button then grows past its
    // size and settles at 1.
    seq.AppendInterval(1);
    seq.Append(engine::tween::Scale(CancelButton(), 1.5f, 0.3f).Eased(engine::Ease::OutSine));
    seq.Append(engine::tween::Scale(CancelButton(), 1, 0.15f).Eased(engine::Ease::InSine));
    return seq;
}

// Reaches the end state of `AnimateShow` without its flight or the wait for the decline button.
void ReviveView::ImmediateShow(std::function<void()> onHide) {
    PreShow();
    Popup::ImmediateShow(std::move(onHide));
    CancelButton().SetScale(1);
    SetButtonInteractable(true);
    StartPulse();
}

// Stopping first puts the scale back to 1, so a repeated call neither stacks two pulses nor starts
// from a half-grown strip.
void ReviveView::StartPulse() {
    StopPulse();
    _pulse = FlyHome::Pulse(_chances);
}

void ReviveView::StopPulse() {
    _pulse.Kill();
    _chances.SetScale(1);
}

// `UsedChances` is read while the sequence is being built, not when it plays, so the level must
// already hold its new life. With a maximum of 3 and life raised from 0 to 1, the value goes from
// 3 used to 2 and one heart returns.
engine::Tween ReviveView::AnimateHighlightLife() {
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this] {
        StopPulse();
        game::AudioManagerExtension::PlayWithGlobalFallback(nullptr, game::AudioClipType::ViewHighlight);
    });
    // Returned chances come back one by one.
    seq.Append(_chances.AnimateValue(UsedChances()));
    return seq;
}

engine::Tween ReviveView::AnimateReturnLife() {
    return FlyHome::Return(*this, _chances, _gameLifeRef.Get(), _chancesHome, 0.5f);
}

// Locks the buttons so that a tap during the hide cannot raise another pay or cancel signal.
void ReviveView::OnPopupPrehide() {
    _pulse.Kill();
    SetButtonInteractable(false);
}

void ReviveView::SetButtonInteractable(bool value) {
    _coin.SetInteractable(value);
    _ad.SetInteractable(value);
    CancelButton().SetInteractable(value);
}

}  // namespace play
