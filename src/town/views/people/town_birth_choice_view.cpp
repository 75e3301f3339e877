/*
 * Holds the views around a new townsperson: a choice among three candidates, the animation of the
 * chosen card and a popup for missing currency. In the choice view, SetupView fills the items,
 * UpdatePayButtons picks the payment buttons of an item and AnimateShow brings everything in. A
 * press goes out as a signal with the item and the kind of payment; nothing is charged or saved
 * here. The animator works on weak references to nodes it does not own, and the popup reports its
 * clicks the same way as the choice view.
 */
#include "town/views/people/town_birth_choice_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub/pay_flow.h"
#include "town/views/people/town_person.h"

namespace game {

// ---- item -------------------------------------------------------------------------

TownBirthChoiceItem::TownBirthChoiceItem(int index, const engine::Layout& layout)
    : Node("BirthChoice_" + std::to_string(index), layout),
      _titleText(Add<ui::Label>("Title", theme::Sized(theme::Caption, theme::TextSmall), engine::TopStrip(0, 56))),
      _townPerson(Add<TownPerson>("Candidate_" + std::to_string(index),
                                  engine::Top(64, {TownPerson::Width * 1.3f, TownPerson::Height * 1.3f}))),
      _pickNormalButton(
          Add<PayButton>("PickFree_" + std::to_string(index), PaySide::Free, engine::Bottom(0, {300, 120}))),
      _pickCoinButton(
          Add<PayButton>("PickCoin_" + std::to_string(index), PaySide::Coins, engine::Bottom(0, {300, 120}))),
      _pickAdButton(Add<PayButton>("PickAd_" + std::to_string(index), PaySide::Advert, engine::Bottom(0, {300, 120}))) {
    // The candidate is only a picture here: it cannot be dragged.
    _townPerson.SetCanvasGroupClickable(false);
    _townPerson.RemoveTag("Person");
    // Each button names what it buys, beside its price: a price alone reads as
    // a second person rather than a second way to pay for this one.
    _pickNormalButton.SetOffer(PickWord());
    // The three buttons share one signal and differ in the payment type; None stands for the free
    // pick.
    _pickNormalButton.Pressed.Connect(*this, [this] { PickCallback.Emit(*this, GameItemType::None); });
    _pickCoinButton.Pressed.Connect(*this, [this] { PickCallback.Emit(*this, GameItemType::Coin); });
    _pickAdButton.Pressed.Connect(*this, [this] { PickCallback.Emit(*this, GameItemType::Ads); });
    // Until UpdatePayButtons runs, the free button is the one on offer.
    _pickCoinButton.SetActive(false);
    _pickAdButton.SetActive(false);
}

// Keeps a copy of the record, so the item passed along by PickCallback carries the person it
// displays.
void TownBirthChoiceItem::SetupView(const TownPersonData& record) {
    PersonData = record;
    _titleText.SetText(record.BirthLabel());
    _townPerson.SetFromData(record);
}

// The free button appears when neither paid side is active. With both active the advert button
// stays at 0 and the coin button moves to 132, which leaves a gap of 12 above the 120-unit button;
// alone, the coin button drops back to 0.
void TownBirthChoiceItem::UpdatePayButtons(const CoinRVPayOption& option) {
    ShowPaySide(_pickCoinButton, option, PaySide::Coins, PickWord());
    ShowPaySide(_pickAdButton, option, PaySide::Advert, PickWord());
    const bool coin = option.IsCoinActive(), ad = option.IsRVActive();
    // Both sides on: the coin button above the advert one.
    _pickCoinButton.SetLayout(engine::Bottom(ad ? 132.f : 0.f, {300, 120}));
    _pickNormalButton.SetActive(!coin && !ad);
}

void TownBirthChoiceItem::SetCoinPriceText(int price) { _pickCoinButton.SetOffer(PickWord(), price); }

std::string TownBirthChoiceItem::PickWord() { return L10NString("UI/town.birth_pick", "Pick").LocalizedValue(); }

// ---- view -------------------------------------------------------------------------

TownBirthChoiceView::TownBirthChoiceView()
    : Node("TownBirthChoiceView", engine::Fill()),
      _shade(Add<ui::Image>("Shade", theme::Flat(theme::Shade), engine::Fill(-200))),
      _barRectTransform(Add<ui::Image>("ChoiceBar", theme::Panel, engine::Center({0, 40}, {1040, 860}))),
      _title(_barRectTransform.Add<ui::Image>("Ribbon", theme::RibbonNeutral, engine::Top(-50, {640, 120}))
                 .Add<ui::Label>("ChoiceTitle", theme::Title, engine::Fill(20, 0, 20, 10))),
      _reshuffleButton(
          _barRectTransform.Add<ui::Button>("Reshuffle", theme::GoldButton, engine::Bottom(-150, {420, 120}))),
      _reshuffleCostText(_reshuffleButton.GetFace().Add<ui::Label>(
          "ReshuffleCost", theme::Sized(theme::Body, theme::TextButton), engine::Fill(110, 0, 20, 0))),
      _closeButton(Add<DockEdgeButton>("BirthChoiceClose", engine::BottomRight({0, 60}, {190, 150}),
                                       engine::Sprite::Emoji("\u2716\uFE0F"))),
      _blink(_barRectTransform.Add<ui::Image>("Sparkle", engine::Sprite::Emoji("\u2728"),
                                              engine::TopLeft({30, 70}, {110, 110}))) {
    _shade.SetRaycastTarget(true);
    // The bar and the sparkle are held as plain Node references but created as ui::Image, which is
    // what makes these static casts valid. Creating them as another type means changing the casts
    // too.
    static_cast<ui::Image&>(_barRectTransform).SetRaycastTarget(true);
    static_cast<ui::Image&>(_blink).SetRaycastTarget(false);
    _title.SetText(L10NString("UI/town.birth_choice_title", "A new townsperson").LocalizedValue());
    _reshuffleButton.GetFace()
        .Add<ui::Image>("Dice", engine::Sprite::Emoji("\U0001F3B2"), engine::Left(18, {84, 84}))
        .SetRaycastTarget(false);
    for (int i = 0; i < 3; ++i) {
        // The items stand at x = -335, 0 and 335, so index 2 is the rightmost.
        auto& item = _barRectTransform.Add<TownBirthChoiceItem>(
            i, engine::Center({(static_cast<float>(i) - 1) * 335, -10}, {320, 640}));
        _items.push_back(&item);
    }
    _closeButton.HideX = 220;
    // CloseCallback waits for the fade to finish. The view may be destroyed in the meantime, so
    // the completion holds a Ref and checks it instead of capturing this.
    _closeButton.ButtonClickedCallback.Connect(*this, [this] {
        engine::Ref<TownBirthChoiceView> self(*this);
        AnimateHide().OnComplete([self] {
            if (auto* me = self.Get()) me->CloseCallback.Emit();
        });
    });
    _reshuffleButton.Clicked.Connect(*this, [this] { ReshuffleCallback.Emit(); });
    ImmediateHide();
}

// The show sequence has callbacks that capture this, so it must not outlive the view.
TownBirthChoiceView::~TownBirthChoiceView() { _showSequence.Kill(); }

// Stops at the shorter of the two lists; with fewer than three candidates the remaining items keep
// what they showed before.
void TownBirthChoiceView::SetupView(const std::vector<TownPersonData>& candidates) {
    for (size_t k = 0; k < _items.size() && k < candidates.size(); ++k) _items[k]->SetupView(candidates[k]);
}

void TownBirthChoiceView::SetReshuffleCostText(int price) {
    _reshuffleCostText.SetText(IntExtension::FormatNumber(price));
}

// Resets every animated part to its starting state, then builds one sequence. Both old tweens are
// killed first, since a leftover fade would compete with the new one for the opacity. Without
// canReshuffle or canClose the matching button simply stays in the hidden state set here.
engine::Tween TownBirthChoiceView::AnimateShow(bool canClose, bool canReshuffle) {
    _showSequence.Kill();
    _fade.Kill();
    _shown = true;
    // Width is full and height zero, so the bar unfolds vertically.
    _barRectTransform.SetScale({1, 0});
    _blink.SetActive(false);
    SetOpacity(0);
    SetInteractable(true);
    SetBlocksTouches(true);
    _closeButton.ImmediateHide();
    _reshuffleButton.SetScale(0);
    for (TownBirthChoiceItem* item : _items) item->SetScale(0);
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this] { ShowStartCallback.Emit(); });
    seq.Append(engine::tween::Fade(*this, 1, ShowDuration));
    // Insert uses an absolute time: the bar starts opening halfway through the fade, not after it.
    seq.Insert(ShowDuration * 0.5f,
               engine::tween::Scale(_barRectTransform, {1, 1}, BarScaleDuration).Eased(engine::Ease::OutBack));
    // The items pop from the right, the exclusive one last.
    const float start = ShowDuration * 0.5f + BarScaleDuration;
    for (int k = 2; k >= 0; --k) {
        // Item 2 starts at start, item 1 one ItemScaleInterval later and item 0 two later. The
        // sparkle is switched on together with item 2.
        const float at = start + static_cast<float>(2 - k) * ItemScaleInterval;
        seq.Insert(at, engine::tween::Scale(*_items[k], 1, ItemScaleDuration).Eased(engine::Ease::OutBack));
        if (k == 2) seq.InsertCallback(at, [this] { _blink.SetActive(true); });
    }
    // Append places the reshuffle button after the last item has popped, and the close button
    // after that.
    if (canReshuffle) seq.Append(engine::tween::Scale(_reshuffleButton, 1, 0.4f).Eased(engine::Ease::OutBack, 1.5f));
    if (canClose) seq.Append(_closeButton.AnimateEntrance());
    _showSequence = seq;
    return seq;
}

// Input is cut off immediately while the picture fades. The returned tween lets a caller act once
// the view is gone from sight, as the close button does.
engine::Tween TownBirthChoiceView::AnimateHide() {
    _shown = false;
    SetInteractable(false);
    SetBlocksTouches(false);
    _blink.SetActive(false);
    _fade.Kill();
    _fade = engine::tween::Fade(*this, 0, HideDuration);
    return _fade;
}

// Both tweens are killed before the opacity is set, because either could still write to it
// afterwards.
void TownBirthChoiceView::ImmediateHide() {
    _showSequence.Kill();
    _fade.Kill();
    _shown = false;
    SetInteractable(false);
    SetBlocksTouches(false);
    _blink.SetActive(false);
    SetOpacity(0);
}

// ---- birth animator ---------------------------------------------------------------

TownBirthAnimator::TownBirthAnimator(engine::Node& parent, engine::Node& shine) : _parent(parent), _shine(shine) {}

// Leaves the shine active but transparent. AnimateBirth changes just its position and opacity, so
// a shine that starts out inactive needs this call first.
void TownBirthAnimator::Initialize() {
    if (engine::Node* shine = _shine.Get()) {
        shine->SetActive(true);
        shine->SetOpacity(0);
    }
}

// Puts a copy of person over refPerson and animates the copy, while person itself is made
// transparent and marked as in flight. Neither change is undone here, and the copy is not removed:
// the caller receives it with the sequence and has to finish the flight. If the parent is gone,
// the result is an empty tween and null, and nothing has been touched.
std::pair<engine::Tween, TownPerson*> TownBirthAnimator::AnimateBirth(TownPerson& refPerson, TownPerson& person,
                                                                      bool isHighlight) {
    engine::Node* parent = _parent.Get();
    if (!parent) return {{}, nullptr};
    TownPerson& flying = CreatePersonCard(*parent, person.ToData(), "BirthPerson");
    flying.SetCanvasGroupClickable(false);
    flying.SetWorldPosition(refPerson.GetWorldPosition());
    // Matches the copy to the reference card's apparent size: a card 1.3 times TownPerson::Width
    // wide at scale 1 gives a scale of 1.3.
    const engine::Vec2 scale = refPerson.GetScale() * (refPerson.GetSize().x / TownPerson::Width);
    flying.SetScale(scale);
    person.SetCanvasGroupAlpha(0);
    person.SetInFlight(true);
    engine::Node* shine = _shine.Get();
    if (shine) {
        shine->SetWorldPosition(refPerson.GetWorldPosition());
        shine->SetOpacity(0);
    }
    auto seq = engine::Sequence(*this);
    if (isHighlight) {
        AudioManagerExtension::PlayWithGlobalFallback(nullptr, AudioClipType::AddPersonExclusive);
        if (shine) seq.Append(engine::tween::Fade(*shine, 1, ShineFadeInDuration));
        // Join runs the growth alongside the shine's fade-in. The shrink appended next carries a
        // delay, which holds the enlarged card for PersonIdleDuration.
        seq.Join(
            engine::tween::Scale(flying, scale * PersonUpscale, PersonUpscaleDuration).Eased(engine::Ease::OutSine));
        seq.Append(engine::tween::Scale(flying, scale, PersonDownscaleDuration)
                       .Eased(engine::Ease::InSine)
                       .Delay(PersonIdleDuration));
        // The reference and the duration are copied into the callback, so it does not depend on
        // the animator still existing. The fade-out is a tween of its own and goes on after the
        // returned sequence has ended.
        engine::Ref<engine::Node> shineRef = _shine;
        float fadeOut = ShineFadeOutDuration;
        seq.OnComplete([shineRef, fadeOut] {
            if (engine::Node* s = shineRef.Get()) engine::tween::Fade(*s, 0, fadeOut).Delay(0.3f);
        });
    } else {
        AudioManagerExtension::PlayWithGlobalFallback(nullptr, AudioClipType::AddPersonNormal);
        // An ordinary birth has no scaling; the interval just holds the card in place for 0.2 s.
        seq.AppendInterval(0.2f);
    }
    return {seq, &flying};
}

// ---- hammer popup -----------------------------------------------------------------

NotEnoughHammerPopup::NotEnoughHammerPopup()
    : Popup("NotEnoughHammerPopup"),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 40}, {860, 820}),
                              L10NString("UI/town.hammer_title", "Not enough hammers").LocalizedValue())),
      _button(_frame.Content().Add<ui::Button>("HammerPlay", theme::GoldButton, engine::Bottom(60, {560, 150}))),
      _buttonText(_button.GetFace().Add<ui::Label>("PlayText", theme::Sized(theme::Body, theme::TextButton),
                                                   engine::Fill(20, 0, 20, 0))) {
    SetContentPanel(_frame);
    _frame.Content()
        .Add<ui::Image>("Hammer", engine::Sprite::Emoji("\U0001F528"), engine::Top(40, {200, 200}))
        .SetRaycastTarget(false);
    _frame.Content().Add<ui::Label>(
        "HammerText", theme::Body, engine::Top(270, {720, 170}),
        L10NString("UI/town.hammer_text", "Win levels to earn hammers for new townspeople.").LocalizedValue());
    // The frame may come without a close button, in which case there is nothing to connect.
    if (ui::Button* close = _frame.GetCloseButton()) close->Clicked.Connect(*this, [this] { OnCloseButtonClicekd(); });
    _button.Clicked.Connect(*this, [this] { OnButtonClicked(); });
}

// CloseClickedCallback fires as soon as the hide animation has been started; it does not wait for
// the end as the choice view's close does.
void NotEnoughHammerPopup::OnCloseButtonClicekd() {
    AnimateHide();
    CloseClickedCallback.Emit();
}

// The menu starts the level; the dialog stays until the scene changes.
void NotEnoughHammerPopup::OnButtonClicked() { ButtonClickedCallback.Emit(); }

// Adapts the popup to another currency by finding the picture and the text under the names given
// in the constructor. If either is renamed there, the cast yields null and that part silently
// keeps its hammer content. The button text is left alone.
void NotEnoughHammerPopup::SetCurrency(const std::string& title, const std::string& text, const engine::Sprite& icon) {
    _frame.SetTitle(title);
    if (auto* image = dynamic_cast<ui::Image*>(_frame.Content().Find("Hammer"))) image->SetSprite(icon);
    if (auto* label = dynamic_cast<ui::Label*>(_frame.Content().Find("HammerText"))) label->SetText(text);
}

// Writes the current level number into the button, replacing text set earlier through
// SetButtonText. Without a GameManager the level falls back to 1.
void NotEnoughHammerPopup::OnPopupPreshow() {
    auto* hub = GameManager::Instance();
    SetButtonText(hub ? hub->MainLevelManager().LevelNumber() : 1);
}

void NotEnoughHammerPopup::SetButtonText(int level) {
    SetButtonText(StringExtension::FormatArgs(ButtonTextFormatL10N.LocalizedValue(), level));
}

void NotEnoughHammerPopup::SetButtonText(const std::string& text) { _buttonText.SetText(text); }

const std::string& NotEnoughHammerPopup::ButtonText() const { return _buttonText.GetText(); }

}  // namespace game
