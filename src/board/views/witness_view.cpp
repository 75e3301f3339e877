/*
 * Shows the witness at the screen edge and drives it for the level. The view half builds a person
 * with price tags and one balloon, which holds either the offer or the clue, and its taps leave as
 * signals. The manager half takes a level's data, puts face, offer, clue and answer slots on the
 * view, and chains the view's tweens. Two flags, IsClueOpen and IsBalloonShow, change when an
 * animation is requested, not when it ends, so callers see the new state at once. The usual order
 * is portrait and offer, show, clue, open, then hide once the answers are worked out.
 */
#include "board/views/witness_view.h"

#include <fmt/format.h>

#include "board/level_card.h"
#include "engine/random.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace board {

namespace {

std::string Coins(int amount) { return "🪙 " + game::IntExtension::FormatNumber(amount); }

}  // namespace

// Members are initialised in the order the header declares them, and each child is added to a
// parent made earlier, so a parent such as _button or _balloon must stay declared before what
// hangs on it. The pivot works out as (75 - 16) / 150, about 0.39, which puts 59 units of the
// person left of the anchor point: at ShowX 75 the left edge stands at 16, and at HideX -150 the
// right edge lies at -59.
Witness::Witness()
    : engine::Node("Witness", engine::Layout{{0, 0.5f}, {0, 0.5f}, Pivot, {HideX, 0}, Size}),
      _button(Add<ui::Button>("WitnessButton", theme::IconButton, engine::Fill())),
      _portrait(_button.Add<PortraitView>("Portrait", engine::Fill(10, 8, 10, 56))),
      _cost(_button.Add<engine::Node>("Cost", engine::Fill())),
      _adGroup(_cost.Add<engine::Node>("AdCost", engine::BottomStrip(6, 48, 8))),
      _coinGroup(_cost.Add<engine::Node>("CoinCost", engine::BottomStrip(6, 48, 8))),
      _coinCostText(_coinGroup.Add<ui::Label>("CoinCostText", theme::Sized(theme::Number, 32), engine::Fill())),
      _bothGroup(_cost.Add<engine::Node>("BothCost", engine::BottomStrip(6, 48, 8))),
      // The balloon runs along the witness's band to the right, clear of the
      // board above and the toggle below; everything in it stays inside it.
      _balloon(Add<engine::Node>("Balloon",
                                 engine::Layout{{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {6, 0}, {BalloonWidth, Size.y}})),
      _offerGroup(_balloon.Add<engine::Node>("Offer", engine::Fill())),
      _offerText(_offerGroup.Add<ui::Label>("OfferText", theme::Body, engine::Fill(24, 12, 112, 108))),
      _offerAdsButton(
          _offerGroup.Add<game::PayButton>("OfferAds", game::PaySide::Advert, engine::BottomLeft({24, 12}, {250, 88}))),
      _offerCoinButton(_offerGroup.Add<game::PayButton>("OfferCoin", game::PaySide::Coins,
                                                        engine::BottomLeft({290, 12}, {250, 88}))),
      _offerCloseButton(
          _offerGroup.Add<ui::Button>("OfferClose", theme::RoundButton, engine::TopRight({10, 10}, {88, 88}))),
      _clueGroup(_balloon.Add<engine::Node>("Clue", engine::Fill())),
      _balloonText(_clueGroup.Add<ui::Label>("ClueText", theme::Sized(theme::Body, 36), engine::Fill(24, 16, 84, 16))),
      _clearedStamp(_clueGroup.Add<ui::Image>("ClearedStamp", engine::Sprite::Named("emoji:✅"),
                                              engine::BottomRight({12, 12}, {56, 56}))) {
    _balloon.AddTag("balloon");
    // The panel is added after the offer and clue groups, so it has to be moved to first sibling
    // to stay behind their contents.
    _balloon.Add<ui::Image>("BalloonPanel", theme::Panel, engine::Fill()).SetAsFirstSibling();
    _adGroup.Add<ui::Label>("AdIcon", theme::Sized(theme::Number, 32), engine::Fill(), "🎬");
    _bothGroup.Add<ui::Label>("BothIcon", theme::Sized(theme::Number, 32), engine::Fill(), "❔");
    _offerCloseButton.Add<game::CloseCross>();
    // The balloon and the stamp start at scale 0 rather than inactive, because their appearance is
    // a scale tween up to 1.
    _balloon.SetScale(0);
    _clearedStamp.SetScale(0);
    _clueGroup.SetActive(false);
    // One cost shows at a time; until the level sets it, the unknown one.
    _coinGroup.SetActive(false);
    _adGroup.SetActive(false);
    // Taps are only passed on as signals here; paying and opening the clue are left to whoever is
    // connected. The close button is the exception, as it folds the balloon itself before it
    // emits.
    _button.Clicked.Connect(*this, [this] { ClickedCallback.Emit(); });
    _offerAdsButton.SetOffer("");
    _offerAdsButton.Pressed.Connect(*this, [this] { OfferClickedCallback.Emit(game::GameItemType::Ads); });
    _offerCoinButton.Pressed.Connect(*this, [this] { OfferClickedCallback.Emit(game::GameItemType::Coin); });
    _offerCloseButton.Clicked.Connect(*this, [this] {
        AnimateToggleOffer();
        OfferCloseClickedCallback.Emit();
    });
}

// Replaces the whole list, so an empty vector clears the answers of the previous clue.
void Witness::SetAnswerSlots(const std::vector<Slot*>& slots) {
    _answerSlots.clear();
    for (Slot* s : slots) _answerSlots.emplace_back(s);
}

// A slot whose reference gives null is skipped, so the result can be shorter than the list that
// was set.
std::vector<Slot*> Witness::AnswerSlots() const {
    std::vector<Slot*> out;
    for (const auto& r : _answerSlots)
        if (Slot* s = r.Get()) out.push_back(s);
    return out;
}

// Slots that no longer exist drop out of the judgement, and with none left the answer is false, so
// a witness without targets never counts as completed. Otherwise a single slot that is neither
// Empty nor at 150 or above is enough to give false.
bool Witness::IsCompleted() const {
    const auto answers = AnswerSlots();
    if (answers.empty()) return false;
    for (Slot* s : answers)
        if (s->GetState() != SlotState::Empty && static_cast<int>(s->GetState()) < 150) return false;
    return true;
}

// Everything left over from the last witness is reset at once: flags, balloon, stamp, text colour
// and price tags. Only the slide is animated, 0.3 s to ShowX. Neither the offer nor the clue group
// is chosen here; AnimateToggleOffer and AnimateClueShow do that when the balloon opens.
engine::Tween Witness::AnimateShow() {
    IsClueOpen = IsBalloonShow = false;
    _offerCloseButton.Add<game::CloseCross>();
    _balloon.SetScale(0);
    _clearedStamp.SetScale(0);
    _balloonText.SetColor(theme::Ink);
    _button.SetActive(true);
    _cost.SetActive(true);
    return engine::tween::AnchorMoveX(*this, ShowX, 0.3f);
}

engine::Tween Witness::AnimateHide() {
    IsClueOpen = IsBalloonShow = false;
    return engine::tween::AnchorMoveX(*this, HideX, 0.3f);
}

// Jumps to the same x that AnimateHide slides to and keeps the current y.
void Witness::ImmediateHide() {
    IsClueOpen = IsBalloonShow = false;
    SetPosition({HideX, GetPosition().y});
}

// The flags and the swap from offer to clue take effect on the call, before the returned sequence
// has run. The sequence shakes the person for 0.5 s, then opens the balloon in 0.3 s.
engine::Tween Witness::AnimateClueShow() {
    IsClueOpen = IsBalloonShow = true;
    _offerGroup.SetActive(false);
    _clueGroup.SetActive(true);
    _cost.SetActive(false);
    return engine::Sequence(*this)
        .Append(engine::tween::ShakeRotation(*this, 0.5f, 30, 18))
        .AppendCallback([this] { SetRotation(0); })
        .Append(AnimateShowBalloon());
}

engine::Tween Witness::AnimateShowBalloon() {
    return engine::tween::Scale(_balloon, 1.f, 0.3f).Eased(engine::Ease::OutBack);
}
engine::Tween Witness::AnimateHideBalloon() { return engine::tween::Scale(_balloon, 0.f, 0.3f); }

// The stamp grows while the text fades to the softer ink, both in 0.35 s. AnimateShow undoes both
// for the next witness. IsBalloonShow is left alone, since the balloon itself does not fold here.
engine::Tween Witness::AnimateClueCleared() {
    IsClueOpen = false;
    return engine::Sequence(*this)
        .Append(engine::tween::Scale(_clearedStamp, 1.f, 0.35f).Eased(engine::Ease::OutBack))
        .Join(ui::tweens::Color(_balloonText, theme::InkSoft, 0.35f));
}

// Always selects the offer group, also when closing, so the balloon shrinks with the offer in it.
// The flag is flipped before the tween runs, so a second call during the animation turns it round.
engine::Tween Witness::AnimateToggleOffer() {
    _offerGroup.SetActive(true);
    _clueGroup.SetActive(false);
    const bool wasShown = IsBalloonShow;
    IsBalloonShow = !wasShown;
    return wasShown ? AnimateHideBalloon() : AnimateShowBalloon();
}

// The configured option picks the price tag, while the final one decides which pay buttons the
// offer has. For example, with coins and advert both configured but only coins active in the final
// option, the tag is the question mark and the balloon shows just the coin button.
void Witness::SetCostView(const game::CoinRVPayOption& configured, const game::CoinRVPayOption& final) {
    const bool coin = configured.IsCoinActive(), advert = configured.IsRVActive();
    _coinGroup.SetActive(coin && !advert);
    _adGroup.SetActive(!coin && advert);
    // Equality also covers the case where neither way of paying is configured: the question mark
    // shows then too.
    _bothGroup.SetActive(coin == advert);
    _coinCostText.SetText(Coins(configured.CoinCost()));
    if (coin == advert) {
        _offerCoinButton.SetOffer("", configured.CoinCost());
        _offerAdsButton.SetActive(final.IsRVActive());
        _offerCoinButton.SetActive(final.IsCoinActive());
    }
}

// The running pulse is killed first, so enabling twice does not leave two tweens working on the
// same scale. One pulse takes 0.8 s and loops endlessly; killing it can leave the button at any
// size between, hence the reset to 1 when disabling.
void Witness::SetHighlightEnabled(bool enabled) {
    _highlight.Kill();
    SetRotation(0);
    if (enabled)
        _highlight = engine::Sequence(*this)
                         .Append(engine::tween::Scale(_button, 1.08f, 0.4f).Eased(engine::Ease::InOutSine))
                         .Append(engine::tween::Scale(_button, 1.f, 0.4f).Eased(engine::Ease::InOutSine));
    if (enabled)
        _highlight.Loops(-1);
    else
        _button.SetScale(1);
}

// ---- manager -------------------------------------------------------------------------

void WitnessManager::ImmediateHideWitness() {
    if (auto* w = GetWitness()) w->ImmediateHide();
}

engine::Tween WitnessManager::AnimateShowWitness() {
    auto* w = GetWitness();
    return w ? w->AnimateShow() : engine::Tween();
}

void WitnessManager::SetHighlightWitness(bool on) {
    if (auto* w = GetWitness()) w->SetHighlightEnabled(on);
}

// IsBalloonShow has to be read before AnimateClueShow is called, because that call sets it to
// true. An open offer balloon is thus folded first and then grows again with the clue.
engine::Tween WitnessManager::AnimateClueOpen() {
    auto* w = GetWitness();
    if (!w) return {};
    auto seq = engine::Sequence(*w);
    if (w->IsBalloonShow) seq.Append(w->AnimateHideBalloon());
    return seq.Append(w->AnimateClueShow());
}

bool WitnessManager::IsWitnessClueOpen() const {
    auto* w = GetWitness();
    return w && w->IsClueOpen;
}

// Both conditions matter: answers are assigned before the clue is opened, and may be worked out
// without it.
bool WitnessManager::IsWitnessClueCompleted() const {
    auto* w = GetWitness();
    return w && w->IsClueOpen && w->IsCompleted();
}

// The sequence takes 0.35 + 0.2 + 0.3 = 0.85 s, but the clue already counts as closed from the
// call on.
engine::Tween WitnessManager::AnimateHideWitness() {
    auto* w = GetWitness();
    if (!w) return {};
    w->IsClueOpen = w->IsBalloonShow = false;
    return engine::Sequence(*w)
        .Append(w->AnimateClueCleared())
        .AppendInterval(0.2f)
        .Append(engine::tween::AnchorMoveX(*w, Witness::HideX, 0.3f));
}

void WitnessManager::UpdateWitnessPortraitAndOffer(Level& level) {
    auto* card = dynamic_cast<LevelCard*>(&level);
    auto* w = GetWitness();
    if (!card || !w) return;
    // A portrait kept on the level wins, so the witness has the same face each time this runs for
    // that level. A new one is drawn only when none is kept.
    if (card->WitnessPortrait) {
        w->ApplyPortraitModel(*card->WitnessPortrait);
    } else if (const auto* repo = card->Content().Portraits) {
        const auto onBoard = card->GetSlotSprites();
        std::vector<const PortraitConfig*> fresh;
        for (const auto* c : repo->GetOccupationConfigs(false))
            if (!c->IsPartsHasSprites(PortraitPartType::FullBody, onBoard)) fresh.push_back(c);
        engine::random::Get().Shuffle(fresh);
        // With every body already on the board, the witness keeps the face it had and nothing is
        // stored on the level.
        if (!fresh.empty()) {
            w->ApplyPortraitModel(fresh.front()->GetRandomPortraitModel());
            // GetRandomPortraitModel may differ from call to call, so the model actually shown is
            // stored, not the config it came from.
            card->WitnessPortrait = w->PortraitModelShown();
        }
    }
    if (const auto* templates = card->Content().Templates)
        w->SetOfferText(templates->GetWitnessOfferL10N().LocalizedValue());
}

namespace {
// Fills the slot placeholder, then hands text and answers to the view together so they cannot
// drift apart. Only the five characters "{SLOT" are replaced: with a first target "B2", "{SLOT}"
// becomes "{B2}", which FormatClueText then receives. Searching on from at + 1 steps past the
// brace just written, so an id that itself begins with SLOT cannot loop forever.
void ShowTip(LevelCard& level, Witness& w, const std::vector<Slot*>& targets, const L10NString& clue) {
    std::string text = clue.LocalizedValue();
    if (!targets.empty())
        for (size_t at = text.find("{SLOT"); at != std::string::npos; at = text.find("{SLOT", at + 1))
            text.replace(at, 5, "{" + targets.front()->SlotId());
    w.SetClueText(level.FormatClueText(text, "", ""));
    w.SetAnswerSlots(targets);
}
}  // namespace

std::optional<WitnessTipData> WitnessManager::UpdateWitnessClue(Level& level) {
    auto* card = dynamic_cast<LevelCard*>(&level);
    auto* w = GetWitness();
    if (!card || !w) return std::nullopt;
    auto [targets, clue] = card->GenerateWitnessData();
    ShowTip(*card, *w, targets, clue);
    // The view has been updated by now even without targets, which clears its old answers; there
    // is just no tip to keep.
    if (targets.empty()) return std::nullopt;
    WitnessTipData tip;
    tip.Portrait = w->PortraitModelShown();
    // The key is kept instead of the finished text, so a restored tip is localised and formatted
    // anew.
    tip.ClueKey = clue.Key;
    for (Slot* s : targets) tip.AnswerSlotIds.push_back(s->SlotId());
    return tip;
}

// All ids are checked before the witness is touched, which is what keeps it unchanged on false.
// One missing slot rejects the whole tip, whereas one unsettled slot among settled ones is enough
// to restore it.
bool WitnessManager::RestoreWitnessTip(Level& level, const WitnessTipData& tip) {
    auto* card = dynamic_cast<LevelCard*>(&level);
    auto* w = GetWitness();
    if (!card || !w) return false;
    std::vector<Slot*> targets;
    bool settled = true;
    for (const std::string& id : tip.AnswerSlotIds) {
        Slot* s = card->GetSlot(id);
        if (!s) return false;
        targets.push_back(s);
        // As `Witness::IsCompleted` judges it: empty, or marked or opened.
        settled = settled && (s->GetState() == SlotState::Empty || s->GetState() >= SlotState::ClosedMarked);
    }
    if (targets.empty() || settled) return false;
    const auto* templates = card->Content().Templates;
    const auto found = templates ? templates->GetL10NString(tip.ClueKey) : std::nullopt;
    // A clue whose template is gone from the texts tells the same side of the story in other words.
    const L10NString clue =
        found ? *found : (templates ? templates->GetWitnessClueL10N(targets.front()->IsCriminal()) : L10NString());
    // A tip without a portrait leaves the current face in place.
    if (tip.Portrait) w->ApplyPortraitModel(*tip.Portrait);
    ShowTip(*card, *w, targets, clue);
    return true;
}

std::vector<Slot*> WitnessManager::GetWitnessAnswers() const {
    auto* w = GetWitness();
    return w ? w->AnswerSlots() : std::vector<Slot*>{};
}

}  // namespace board
