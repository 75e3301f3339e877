/*
 * Draws the spin dialog: a basic group with bar, texts and wheel, and a premium group with the
 * second wheel and its two buttons. It draws and grants no reward; presses go out as callbacks,
 * and the caller passes in the sector and the reward. The usual path is `UpdateViewByCurrentData`,
 * showing, `AnimateSpin`, `AnimateReward`, `AnimateShowPremium`, then a spin and a reward again
 * for the premium wheel. `OnPopupPreshow` undoes what that path leaves behind. `_sequence` keeps
 * the latest reward or offer animation so that the next opening can kill it.
 */
#include "menu/spin/spin_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/reward_collect.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "menu/spin/game_spin_manager.h"
#include "menu/spin/spin_wheel_view.h"

namespace game {

namespace {

// Each text has one {0} slot, filled with the wins left, the target and the reward in this order.
// A translation has to keep the slot for the value to appear.
const L10NString kDescWin("UI/spin.subtitle.win", "Win <color=#FFFF00>{0} levels</color> to spin the wheel!");
const L10NString kDescSpin("UI/spin.subtitle.spin", "You completed <color=#FFFF00>{0} levels</color>!");
const L10NString kDescWon("UI/spin.subtitle.won", "You won <color=#FFFF00>{0}</color>!");

/// A reward as the player reads it: its amount and its icon ("25 🪙").
std::string RewardWords(const GameItem& reward) {
    std::string words = std::to_string(reward.IntValue);
    const engine::Sprite icon = GameItemView::GetItemSprite(reward.ItemType);
    // A reward whose icon is no emoji is written as its amount alone.
    if (icon.IsEmoji()) words += " " + icon.GetName();
    return words;
}

// A generator of its own, so the confetti takes no numbers from other random draws; the fixed seed
// gives the same row of numbers in each run.
engine::Random& Cosmetic() {
    static engine::Random r(11);
    return r;
}

/// Paper scraps that burst from above the wheel and drift down.
class SpinConfetti : public engine::Node {
public:
    SpinConfetti() : Node("Confetti", engine::Fill()) { SetTouchable(false); }
    void Burst() {
        // Scraps still falling from an earlier burst go first, so bursts do not pile up.
        Clear();
        static const engine::Color colours[] = {theme::Gold, theme::Blue, theme::Red, theme::Green, theme::White};
        for (int i = 0; i < 40; ++i) {
            ui::ShapeStyle s;
            s.fill = colours[i % 5];
            s.radius = 4;
            auto& bit = Add<ui::Image>("Bit", s, engine::Center({}, {18, 28}));
            bit.SetRaycastTarget(false);
            const float x = Cosmetic().Range(-500.f, 500.f);
            bit.SetPosition({x, 700});
            bit.SetRotation(Cosmetic().Range(0.f, 360.f));
            const float d = Cosmetic().Range(1.6f, 2.6f);
            // Each scrap falls from 700 to -900 in 1.6 to 2.6 seconds, after a delay of up to half
            // a second, and destroys itself on landing. The rotation below has no delay, so it can
            // end before the fall does.
            engine::tween::LocalMove(bit, {x + Cosmetic().Range(-120.f, 120.f), -900}, d)
                .Delay(Cosmetic().Range(0.f, 0.5f))
                .Eased(engine::Ease::Linear)
                .OnComplete([&bit] { bit.Destroy(); });
            engine::tween::Rotate(bit, bit.GetRotation() + 540, d).Eased(engine::Ease::Linear);
        }
    }
    void Clear() {
        // Walks backwards, so removing a child does not shift those still to be visited.
        for (int i = ChildCount() - 1; i >= 0; --i) GetChild(i).Destroy();
    }
};

engine::TextStyle DescStyle() {
    engine::TextStyle s = theme::OnDark;
    s.size = theme::TextBody;
    return s;
}

// Above the dialog's ribbon, under the menu's top bar: where a reward lands.
engine::Layout LandingRow() { return engine::Top(160, {1000, 100}); }

}  // namespace

// The initialisers build the node tree. Three basic texts share one plate and two premium texts
// another, reached through `GetParent()`; `UpdateView` and `ShowWon` choose the line to show. The
// disabled and the live spin button lie in the same place, and `UpdateView` shows one of them.
SpinPopup::SpinPopup(GameSpinManager* spin, AudioManager* sounds)
    : Popup("SpinPopup"),
      _spin(spin),
      _audioManager(sounds),
      _counters(*this, 60, LandingRow()),
      _coinView(_counters.Coin()),
      _hammerView(_counters.Hammer()),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, -80}, {980, 1500}),
                              L10NString("UI/spin.title", "Lucky Wheel").LocalizedValue())),
      _basicGroup(_frame.Content().Add<engine::Node>("BasicGroup", engine::Fill())),
      _bar(_basicGroup.Add<ProgressPill>("Bar", engine::Top(0, {720, 76}))),
      _descWinText(
          _basicGroup.Add<ui::Image>("DescPlate", theme::Flat(theme::NightDeep, 28), engine::Top(96, {880, 110}))
              .Add<ui::Label>("DescWin", DescStyle(), engine::Fill(20, 6, 20, 6))),
      _descSpinText(_descWinText.GetParent()->Add<ui::Label>("DescSpin", DescStyle(), engine::Fill(20, 6, 20, 6))),
      _descWonText(_descWinText.GetParent()->Add<ui::Label>("DescWon", DescStyle(), engine::Fill(20, 6, 20, 6))),
      _basicWheel(_basicGroup.Add<SpinWheel>("BasicWheel", engine::Top(300, {780, 780}), false)),
      _disabledSpinButton(
          _basicGroup.Add<ui::Button>("DisabledSpinButton", theme::GoldButton, engine::Bottom(20, {560, 150}))),
      _spinButton(_basicGroup.Add<ui::Button>("SpinButton", theme::GoldButton, engine::Bottom(20, {560, 150}))),
      _premiumGroup(_frame.Content().Add<engine::Node>("PremiumGroup", engine::Fill())),
      _premiumWheelParent(_premiumGroup.Add<engine::Node>("PremiumWheelParent", engine::Top(300, {780, 780}))),
      _premiumWheel(_premiumWheelParent.Add<SpinWheel>("PremiumWheel", engine::Fill(), true)),
      _premiumSpinButton(
          _premiumGroup.Add<PayButton>("PremiumSpinButton", PaySide::Advert, engine::Bottom(20, {470, 150}))),
      _premiumRejectButton(
          _premiumGroup.Add<ui::Button>("PremiumRejectButton", theme::RedButton, engine::Bottom(20, {380, 150}))),
      _premiumDescText(
          _premiumGroup.Add<ui::Image>("PremiumPlate", theme::Flat(theme::NightDeep, 28), engine::Top(40, {880, 170}))
              .Add<ui::Label>("PremiumDesc", DescStyle(), engine::Fill(20, 6, 20, 6))),
      _premiumWonText(
          _premiumDescText.GetParent()->Add<ui::Label>("PremiumWon", DescStyle(), engine::Fill(20, 6, 20, 6))),
      _confetti(Add<SpinConfetti>()),
      _coinExploder(_counters.CoinExploder()),
      _hammerExploder(_counters.HammerExploder()) {
    SetContentPanel(_frame);
    if (engine::Node* plate = _descWinText.GetParent()) plate->SetTouchable(false);
    // The premium offer: a heading over its wheel, spin for an advert beside "no".
    if (engine::Node* heading = _premiumDescText.GetParent()) heading->SetTouchable(false);
    _premiumDescText.SetText(
        L10NString("UI/spin.premium.desc", "Spin the <color=#FFFF00>golden wheel</color> once more!").LocalizedValue());
    // Both buttons start at the bottom centre and only their x moves. With centred widths of 470
    // and 380, the spin button ends at -215 + 235 = 20 and the other begins at 240 - 190 = 50, a
    // gap of 30.
    _premiumSpinButton.SetPosition({-215, _premiumSpinButton.GetPosition().y});
    _premiumRejectButton.SetPosition({240, _premiumRejectButton.GetPosition().y});
    _premiumSpinButton.SetOffer(L10NString("UI/spin.button.spin", "Spin").LocalizedValue());
    _premiumRejectButton.SetText(L10NString("UI/spin.button.reject", "No, thanks").LocalizedValue());
    _spinButton.SetText(L10NString("UI/spin.button.spin", "Spin").LocalizedValue());
    _disabledSpinButton.SetText(L10NString("UI/spin.button.spin", "Spin").LocalizedValue());
    // `SetButtonsInteractable` leaves this button out, so switching the others back on does not
    // wake it.
    _disabledSpinButton.SetInteractable(false);
    // The counters stand side by side above the dialog while a reward lands.
    _counters.HideAll();
    // The icons fly over the dialog: their spawners come after it.
    _coinExploder.SetParent(this);
    _hammerExploder.SetParent(this);
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseClickedCallback);
    _spinButton.Clicked.Connect(*this, [this] { SpinClickedCallback.Emit(); });
    _premiumSpinButton.Pressed.Connect(*this, [this] { SpinPremiumClickedCallback.Emit(); });
    _premiumRejectButton.Clicked.Connect(*this, [this] { SpinPremiumRejectedCallback.Emit(); });
}

ui::Button* SpinPopup::CloseButton() { return _frame.GetCloseButton(); }

void SpinPopup::OnPopupPreshow() {
    // A reward or offer sequence left from the last showing would go on changing the groups that
    // are reset below.
    _sequence.Kill();
    _coinView.SetActive(false);
    _hammerView.SetActive(false);
    static_cast<SpinConfetti&>(_confetti).Clear();
    _basicGroup.SetActive(true);
    _basicWheel.SetAsIdle();
    // `AnimateShowPremium` shrinks this wheel to 0; without the reset it would be invisible at the
    // next opening.
    _basicWheel.SetScale(1);
    _premiumGroup.SetActive(false);
    _premiumWheel.SetAsIdle();
    _premiumWheel.SetTurning(true);
    _premiumWheelParent.SetScale(1);
    ShowWon(false, nullptr);
    ShowWon(true, nullptr);
    SetButtonsInteractable(true);
}

// A reward replaces the wheel's line with "You won"; null hides that line again. Null also brings
// back the premium heading, but not a basic line, because `UpdateView` chooses between those two
// by the progress.
void SpinPopup::ShowWon(bool premium, const GameItem* reward) {
    ui::Label& won = premium ? _premiumWonText : _descWonText;
    if (reward) won.SetText(StringExtension::Format(kDescWon.LocalizedValue(), {RewardWords(*reward)}));
    won.SetActive(reward != nullptr);
    // Once a wheel has turned, its line says what it gave for as long as the
    // reward takes to land and the next offer takes to come.
    if (premium)
        _premiumDescText.SetActive(reward == nullptr);
    else if (reward)
        _descSpinText.SetActive(false);
}

void SpinPopup::OnPopupPrehide() {
    // A hidden dialog stays in the tree: its wheels stop, so the menu goes still.
    _basicWheel.SetTurning(false);
    _premiumWheel.SetTurning(false);
}

void SpinPopup::UpdateViewByCurrentData() {
    if (!_spin) return;
    UpdateView(_spin->GetProgressData());
}

void SpinPopup::UpdateView(const CycleProgressData& p) {
    const int target = p.TargetValue;
    // A cycle that needs no wins is full: the bar never divides by nothing.
    SetBarPct(target > 0 ? static_cast<float>(p.CurrentValue) / static_cast<float>(target) : 1.f);
    // With 7 wins of 5 the text reads 5/5. The inner max keeps the upper bound at 0 or more, as
    // `std::clamp` needs bounds in order.
    SetBarText(std::clamp(p.CurrentValue, 0, std::max(0, target)), target);
    // A target of 10 with 4 wins asks for 6 more; the max keeps a surplus from giving a negative
    // count.
    _descWinText.SetText(
        StringExtension::Format(kDescWin.LocalizedValue(), {std::to_string(std::max(0, target - p.CurrentValue))}));
    _descSpinText.SetText(StringExtension::Format(kDescSpin.LocalizedValue(), {std::to_string(target)}));
    const bool full = p.IsFull();
    // From here the full state picks one text and one spin button, and hides the other of each
    // pair.
    _descWinText.SetActive(!full);
    _disabledSpinButton.SetActive(!full);
    _descSpinText.SetActive(full);
    _spinButton.SetActive(full);
    _premiumSpinButton.SetActive(true);
    _premiumRejectButton.SetActive(true);
    // Sectors are filled again at each update, so a reward table replaced while the game runs
    // appears the next time.
    if (_spin) {
        _basicWheel.UpdateWheelItemViews(_spin->SpinRewardData());
        _premiumWheel.UpdateWheelItemViews(_spin->PremiumRewardData());
    }
    _basicWheel.SetTurning(full);
    // A claimable spin takes the close button away, so the player goes on through the spin. The
    // caller brings it back with `ShowCloseButton` when a draw has nothing to land on.
    ShowCloseButton(!p.IsClaimable());
}

void SpinPopup::ShowCloseButton(bool value) {
    if (ui::Button* close = _frame.GetCloseButton()) close->SetActive(value);
}

void SpinPopup::SetBarPct(float fraction) {
    // NaN would pass through `std::clamp` unchanged, since its comparisons are false; it is tested
    // first and shown as a full bar.
    _bar.SetProgress(std::isnan(fraction) ? 1.f : std::clamp(fraction, 0.f, 1.f));
}

void SpinPopup::SetBarText(int value, int target) {
    _bar.SetText(StringExtension::Format(BarValueFormat, {std::to_string(value), std::to_string(target)}));
}

// Changes whether the buttons take a press, not whether they are visible; `UpdateView`,
// `AnimateSpin` and `ShowCloseButton` settle that.
void SpinPopup::SetButtonsInteractable(bool value) {
    if (ui::Button* close = _frame.GetCloseButton()) close->SetInteractable(value);
    _spinButton.SetInteractable(value);
    _premiumSpinButton.SetInteractable(value);
    _premiumRejectButton.SetInteractable(value);
}

// Returns the wheel's own tween, so the caller can hang its next step on the moment the wheel
// stops.
engine::Tween SpinPopup::AnimateSpin(bool premium, int sector) {
    static_cast<SpinConfetti&>(_confetti).Clear();
    SpinWheel& wheel = premium ? _premiumWheel : _basicWheel;
    wheel.SetTurning(true);
    engine::Tween spin = wheel.AnimateSpin(sector);
    AudioManagerExtension::PlayWithGlobalFallback(_audioManager, AudioClipType::ViewHighlight);
    if (premium) {
        // Hidden rather than disabled while the wheel turns; the next `UpdateView` shows both
        // again.
        _premiumSpinButton.SetActive(false);
        _premiumRejectButton.SetActive(false);
    } else {
        _disabledSpinButton.SetActive(false);
        _spinButton.SetActive(false);
    }
    return spin;
}

bool SpinPopup::AnyCounterShown() const { return _coinView.IsActiveSelf() || _hammerView.IsActiveSelf(); }

// Coins send one icon for every three, held between 3 and 15: 25 coins give 8, 6 give 3 and 100
// give 15. Hammers send one each, held between 2 and 10, so a single hammer still sends 2. This is
// for show: the counter's final amount is passed separately.
int SpinPopup::FlyingIconCount(const GameItem& reward) {
    if (reward.ItemType == GameItemType::Coin) return std::clamp(reward.IntValue / 3, 3, 15);
    if (reward.ItemType == GameItemType::Hammer) return std::clamp(reward.IntValue, 2, 10);
    return 0;
}

// Shows a reward landing after it was granted; `inventories` is what the player held before.
// Confetti and text come at once, the sound after 0.1 seconds together with the pop of the
// sector's icon, then the icons fly to their counter.
engine::Tween SpinPopup::AnimateReward(const std::vector<GameItem>& inventories, const GameItem& reward, bool premium,
                                       int sector) {
    const int coinsBefore = GameItemExtension::GetQuantity(inventories, GameItemType::Coin);
    const int hammersBefore = GameItemExtension::GetQuantity(inventories, GameItemType::Hammer);
    const int c = reward.ItemType == GameItemType::Coin ? reward.IntValue : 0;
    const int h = reward.ItemType == GameItemType::Hammer ? reward.IntValue : 0;
    // The counters start from the old amounts, and a counter is shown only if the reward adds to
    // it.
    _coinView.ImmediateValue(coinsBefore);
    _coinView.SetActive(c > 0);
    _hammerView.ImmediateValue(hammersBefore);
    _hammerView.SetActive(h > 0);
    SpinWheel& wheel = premium ? _premiumWheel : _basicWheel;
    GameItemView* view = wheel.GetWheelItemView(sector);
    auto seq = engine::Sequence(*this);
    // `reward` is copied into the callback, which runs after this call has returned and the
    // caller's object may be gone.
    seq.AppendCallback([this, premium, reward] {
        static_cast<SpinConfetti&>(_confetti).Burst();
        ShowWon(premium, &reward);
    });
    seq.AppendInterval(0.1f);
    seq.AppendCallback(
        [this] { AudioManagerExtension::PlayWithGlobalFallback(_audioManager, AudioClipType::OpenReward); });
    if (!view) return seq;
    // Read before the pop is inserted, so the pop, the flight and the shake are all timed from the
    // same moment.
    const float popAt = seq.Duration();
    auto pop = engine::Sequence(*this);
    pop.Append(engine::tween::Scale(*view, 1.7f, 0.35f).Eased(engine::Ease::OutSine));
    pop.Append(engine::tween::Scale(*view, 1, 0.2f).Eased(engine::Ease::InSine));
    seq.Insert(popAt, pop);
    int flight = 0;
    // The flight starts later than this line, so the icon is held through a reference that is
    // tested then; if it is gone, no icons fly.
    engine::Ref<engine::Node> start(view->IconImage());
    if (c > 0) {
        // Each flight would start 0.6 seconds after the one before it. A reward has one type, so
        // at most one is scheduled, half a second after the pop begins.
        seq.InsertCallback(popAt + static_cast<float>(flight++) * 0.6f + 0.5f, [this, start, reward, coinsBefore, c] {
            if (engine::Node* from = start.Get())
                SpawnTweener::AnimateSpawnFly(_coinExploder, FlyingIconCount(reward), *from, _coinView, coinsBefore + c,
                                              _audioManager, AudioClipType::CoinSpawn, AudioClipType::CoinCollect);
        });
    }
    if (h > 0) {
        seq.InsertCallback(popAt + static_cast<float>(flight++) * 0.6f + 0.5f, [this, start, reward, hammersBefore, h] {
            if (engine::Node* from = start.Get())
                SpawnTweener::AnimateSpawnFly(_hammerExploder, FlyingIconCount(reward), *from, _hammerView,
                                              hammersBefore + h, _audioManager, AudioClipType::HammerSpawn,
                                              AudioClipType::HammerCollect);
        });
    }
    if (flight == 0) {
        // Anything but coins or hammers: the icon shakes instead of flying.
        ui::Image& icon = view->IconImage();
        // The rotation is set to 0 at the end so that the shake leaves no tilt.
        seq.Insert(popAt,
                   engine::tween::ShakeRotation(icon, 0.75f, 28, 12).OnComplete([&icon] { icon.SetRotation(0); }));
    }
    // The flights take their time: the sequence holds until the counters have counted.
    seq.AppendInterval(flight > 0 ? 1.6f : 0.2f);
    _sequence = seq;
    return seq;
}

// Takes about 0.9 seconds: the basic wheel shrinks for 0.4, the groups are swapped, and the
// premium wheel grows for 0.5.
engine::Tween SpinPopup::AnimateShowPremium() {
    // Set to zero before the premium group becomes active, so its wheel does not flash at full
    // size at the swap.
    _premiumWheelParent.SetScale(0);
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Scale(_basicWheel, 0, 0.4f));
    seq.AppendCallback([this] {
        // The basic reward has landed: its counter goes with its wheel, so only
        // the top bar counts coins under the offer.
        _coinView.SetActive(false);
        _hammerView.SetActive(false);
        _basicGroup.SetActive(false);
        _premiumGroup.SetActive(true);
        _premiumWheel.SetAsIdle();
        _premiumWheel.SetTurning(true);
    });
    seq.Append(engine::tween::Scale(_premiumWheelParent, 1, 0.5f).Eased(engine::Ease::OutBack));
    _sequence = seq;
    return seq;
}

}  // namespace game
