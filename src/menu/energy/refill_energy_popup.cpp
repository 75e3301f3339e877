/*
 * Shows the lives held, the wait for the next one and the coin or advert offers to refill.
 * SetupView hands in a copy of the energy, and showing the popup draws it and starts a one-second
 * tick that recalculates the copy. A press on an offer only emits ActionCallback; the popup
 * neither spends nor saves anything. AnimateRefill then takes the new state, plays the lives in
 * and resumes the tick.
 */
#include "menu/energy/refill_energy_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "menu/shell/screen_host.h"

namespace game {

namespace {
constexpr float LifeSize = 120, LifeGap = 16;
// More lives than this would not fit the row; the cap is expected to be small.
constexpr int MaxLifeIcons = 6;
// An empty unit is a faint ink silhouette on the cream panel, not a hard black one.
const engine::Color Dark = theme::Ink.WithAlpha(0.3f);
}  // namespace

// Resets the scale too, which clears whatever an unfinished AnimateLifeActive left behind. The
// marker is hidden by scale 0 rather than deactivated, matching the way that animation shrinks it
// away.
void RefillEnergyPopup::LifeIcon::UpdateView(bool active, bool cooldown) {
    _lifeImage->SetColor(active ? engine::Color::White() : Dark);
    _lifeImage->SetScale(1);
    _cooldownGO->SetScale(cooldown ? 1.f : 0.f);
}

// An exact colour match, so a life still fading in does not count as active yet.
bool RefillEnergyPopup::LifeIcon::IsActiveLook() const { return _lifeImage->GetColor() == engine::Color::White(); }

engine::Tween RefillEnergyPopup::LifeIcon::AnimateLifeActive(float d) {
    // The colour callbacks capture the image rather than this LifeIcon, which sits in a vector
    // that BuildLifeIcons clears and refills.
    ui::Image* life = _lifeImage;
    life->SetScale(1.5f);
    return engine::Sequence(*life)
        .Append(engine::tween::Scale(*life, 1, d).Eased(engine::Ease::OutBack))
        .Join(engine::tween::Colour(
            *life, [life] { return life->GetColor(); }, [life](engine::Color c) { life->SetColor(c); },
            engine::Color::White(), d))
        .Join(engine::tween::Scale(*_cooldownGO, 0, d));
}

RefillEnergyPopup::RefillEnergyPopup(AudioManager* audio)
    : Popup("RefillEnergyPopup"),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 40}, {900, 900}),
                              L10NString("UI/energy.refill_title", "More Energy").LocalizedValue())),
      _lifeRow(_frame.Content().Add<engine::Node>("Lives", engine::Top(40, {880, LifeSize}))),
      _refillGroupGO(_frame.Content().Add<engine::Node>("RefillGroup", engine::Fill(0, 200, 0, 0))),
      _refillDurationText(_refillGroupGO.Add<ui::Label>("RefillDuration", theme::Body, engine::Top(10, {760, 120}))),
      _actionCoinButton(_refillGroupGO.Add<PayButton>("RefillCoin", PaySide::Coins, engine::Top(170, {640, 140}))),
      _actionAdButton(_refillGroupGO.Add<PayButton>("RefillAd", PaySide::Advert, engine::Top(350, {640, 140}))),
      _fullGroupGO(_frame.Content().Add<engine::Node>("FullGroup", engine::Fill(0, 200, 0, 0))),
      _audioManager(audio) {
    SetContentPanel(_frame);
    _fullGroupGO.Add<ui::Image>("FullIcon", engine::Sprite::Emoji("\U0001F50B"), engine::Top(40, {200, 200}))
        .SetRaycastTarget(false);
    _fullGroupGO.Add<ui::Label>("FullText", theme::Body, engine::Top(280, {760, 120}),
                                L10NString("UI/energy.full_desc", "Your energy is full!").LocalizedValue());
    // Uses the default cap so that the row has icons before SetupView brings the real one.
    BuildLifeIcons(EnergyData{}.MaxEnergy);
    _actionCoinButton.Pressed.Connect(*this, [this] { ActionCallback.Emit(GameItemType::Coin); });
    _actionAdButton.Pressed.Connect(*this, [this] { ActionCallback.Emit(GameItemType::Ads); });
    HideThenRaiseOnClick(&CloseButton(), CloseCallback);
    // Both groups stay hidden until UpdateView has data and shows one of them.
    _refillGroupGO.SetActive(false);
    _fullGroupGO.SetActive(false);
}

ui::Button& RefillEnergyPopup::CloseButton() { return *_frame.GetCloseButton(); }

// Lays the lives out centred on the row. Five icons span 5 * 120 + 4 * 16 = 664, so their centres
// run from -272 to 272 in steps of 136. Six span 800 and fit the row's 880; seven would need 936.
void RefillEnergyPopup::BuildLifeIcons(int count) {
    count = std::clamp(count, 0, MaxLifeIcons);
    if (static_cast<int>(_lifeIcons.size()) == count) return;
    std::vector<engine::Node*> old;
    // The pointers are copied first because destroying children changes the list being walked.
    for (const auto& child : _lifeRow.Children()) old.push_back(child.get());
    for (auto* child : old) child->DestroyImmediate();
    // The entries point at the images just destroyed, so they must go before new ones are added.
    _lifeIcons.clear();
    const float width = count * LifeSize + std::max(0, count - 1) * LifeGap;
    for (int i = 0; i < count; ++i) {
        const float x = -width / 2 + LifeSize / 2 + i * (LifeSize + LifeGap);
        auto& life = _lifeRow.Add<ui::Image>(fmt::format("Life{}", i), engine::Sprite::Emoji("\u26A1"),
                                             engine::Center({x, 0}, {LifeSize, LifeSize}));
        life.SetRaycastTarget(false);
        // The hourglass sits on the life that refills next.
        auto& marker =
            life.Add<ui::Image>("Cooldown", engine::Sprite::Emoji("\u23F3"), engine::Center({34, 34}, {60, 60}));
        marker.SetRaycastTarget(false);
        _lifeIcons.emplace_back(life, marker);
    }
}

// Stores copies and redraws nothing but the icon row; texts and prices follow at the next
// UpdateView.
void RefillEnergyPopup::SetupView(const EnergyData& energyData, const CoinRVPayOption& payOption) {
    _energyData = energyData;
    _hasData = true;
    _payOption = payOption;
    _isDepleted = energyData.CurrEnergy <= 0;
    BuildLifeIcons(energyData.MaxEnergy);
}

void RefillEnergyPopup::SetTitleActive(bool depleted) {
    _frame.SetTitle(depleted ? L10NString("UI/energy.depleted_title", "Out of Energy").LocalizedValue()
                             : L10NString("UI/energy.refill_title", "More Energy").LocalizedValue());
}

void RefillEnergyPopup::UpdateView() {
    if (!_hasData) {
        SetTitleActive(_isDepleted);
        return;
    }
    // Advances the popup's own copy, so refills appear while it is open without touching the live
    // state.
    _energyData.RecalcThenApply();
    // The title says what the lives below it show: once a refill or the clock
    // has brought energy back, the popup no longer reads as out of energy.
    SetTitleActive(_energyData.CurrEnergy <= 0);
    UpdateLifeIcons(_energyData.CurrEnergy);
    if (_energyData.IsMax()) {
        _refillGroupGO.SetActive(false);
        _fullGroupGO.SetActive(true);
        return;
    }
    _refillGroupGO.SetActive(true);
    _fullGroupGO.SetActive(false);
    // At least 1 here, because the full case has returned above. With 2 of 5 held and a unit price
    // of 100, the coin button offers +3 for 300.
    const int32_t missing = _energyData.MaxEnergy - _energyData.CurrEnergy;
    _refillDurationText.SetText(StringExtension::FormatArgs(
        L10NString("UI/energy.next_in", "Next energy in {0}").LocalizedValue(),
        IntExtension::ToPrettyShortTimeString(TimeSpan::FromSeconds(_energyData.GetRefillSecondsRemaining()))));
    _actionCoinButton.SetOffer(StringExtension::FormatArgs("+{0} \u26A1", missing),
                               static_cast<int64_t>(std::max(0, _payOption.CoinCost())) * missing);
    _actionAdButton.SetOffer("+1 \u26A1");
}

// The icon at index `energy` is the next to refill and carries the marker: with 2 of 5, icons 0
// and 1 are lit, 2 is marked, 3 and 4 are plain dark. When energy reaches the icon count, none is
// marked.
void RefillEnergyPopup::UpdateLifeIcons(int energy) {
    for (int i = 0; i < static_cast<int>(_lifeIcons.size()); ++i) _lifeIcons[i].UpdateView(i < energy, i == energy);
}

void RefillEnergyPopup::SetButtonInteractable(bool value) {
    _actionCoinButton.SetInteractable(value);
    _actionAdButton.SetInteractable(value);
    CloseButton().SetInteractable(value);
}

// The old loop is killed first so that repeated calls never leave two running. Ignoring the time
// scale keeps the countdown moving while game time is slowed or stopped.
void RefillEnergyPopup::StartTick() {
    _tickTween.Kill();
    _tickTween = engine::Sequence(*this).AppendInterval(1).AppendCallback([this] { UpdateView(); });
    _tickTween.Loops(-1).IgnoreTimeScale();
}

engine::Tween RefillEnergyPopup::AnimateShow(std::function<void()> onHide) {
    HandlePreShow();
    return Popup::AnimateShow(std::move(onHide));
}

void RefillEnergyPopup::ImmediateShow(std::function<void()> onHide) {
    HandlePreShow();
    Popup::ImmediateShow(std::move(onHide));
}

engine::Tween RefillEnergyPopup::AnimateHide() {
    HandlePreHide();
    return Popup::AnimateHide();
}

void RefillEnergyPopup::ImmediateHide() {
    HandlePreHide();
    Popup::ImmediateHide();
}

// Runs before the base class shows the popup, so its first frame already has current numbers.
// Button visibility is decided only here: a pay option set while the popup is open changes the
// price at the next tick, but which buttons appear only at the next show.
void RefillEnergyPopup::HandlePreShow() {
    _tickTween.Kill();
    SetButtonInteractable(true);
    UpdateView();
    StartTick();
    _actionCoinButton.SetActive(_payOption.IsCoinActive());
    _actionAdButton.SetActive(_payOption.IsRVActive());
}

// Buttons are disabled before the hide begins, so a press during the animation cannot raise
// another action; HandlePreShow enables them again.
void RefillEnergyPopup::HandlePreHide() {
    _tickTween.Kill();
    SetButtonInteractable(false);
}

// The tick stops first, as its UpdateView would reset colours and scales in the middle of the
// animation. Going from 2 to 5, life 2 plays at once, life 3 after 0.6 s and life 4 after 0.8 s.
// Lives beyond the icon row are not animated.
engine::Tween RefillEnergyPopup::AnimateRefill(const EnergyData& after) {
    _tickTween.Kill();
    int from = 0;
    if (_hasData) {
        _energyData.RecalcThenApply();
        from = _energyData.CurrEnergy;
    }
    const int to = after.CurrEnergy, icons = static_cast<int>(_lifeIcons.size());
    auto seq = engine::Sequence(*this);
    seq.AppendCallback(
        [this] { AudioManagerExtension::PlayWithGlobalFallback(_audioManager, AudioClipType::ViewHighlight); });
    if (from < icons) {
        seq.Append(_lifeIcons[from].AnimateLifeActive(0.5f));
        // Delays count from the row's first icon, so later lives follow 0.2 s apart.
        for (int i = from + 1; i < to && i < icons; ++i)
            seq.Join(_lifeIcons[i].AnimateLifeActive(0.5f).Delay(i * 0.2f));
    }
    // `after` is captured by value because the caller's object may be gone when the sequence ends.
    // Until then the popup keeps the old state, and the final UpdateView settles the icons, texts
    // and offers together.
    seq.AppendCallback([this, after] {
        _energyData = after;
        _hasData = true;
        UpdateView();
        StartTick();
    });
    return seq;
}

void RegisterRefillEnergyScreens() {
    // The flag makes repeated calls harmless: only the first one registers the factory.
    static bool done = false;
    if (done) return;
    done = true;
    ScreenHost::Register<RefillEnergyPopup>([] { return std::make_unique<RefillEnergyPopup>(); });
}

}  // namespace game
