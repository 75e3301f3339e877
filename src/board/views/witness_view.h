#pragma once
// The paid witness as a person sliding in at the screen edge, with a speech
// balloon that first offers the deal and then tells the clue; and its owner
// in the gameplay scene.
#include <optional>
#include <vector>

#include "board/level_card.h"
#include "board/views/portrait_view.h"
#include "engine/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/pay_button.h"
#include "services/ads/coin_rv_pay_option.h"

namespace board {

class Level;
class Slot;

/// The witness on the interface canvas. `ClickedCallback` fires on a tap of
/// the person, `OfferClickedCallback` with Ads or Coin on a tap of a pay
/// button, `OfferCloseClickedCallback` after the offer closed.
class Witness : public engine::Node {
public:
    static constexpr float HideX = -150, ShowX = 75;
    /// The person's size; the balloon beside it is as tall and `BalloonWidth`
    /// wide, leaving the right edge to the folding booster panel.
    static constexpr engine::Vec2 Size{150, 196};
    static constexpr float BalloonWidth = 720;
    /// How far from the screen edge the shown witness stands: in line with the board.
    static constexpr float ShowMargin = 16;
    /// The point that `HideX` and `ShowX` place, so that the shown witness
    /// stands `ShowMargin` in from the edge and the hidden one lies wholly
    /// beyond it.
    static constexpr engine::Vec2 Pivot{(ShowX - ShowMargin) / Size.x, 0.5f};
    static_assert(HideX + (1 - Pivot.x) * Size.x <= 0, "a hidden witness shows no part of itself");
    Witness();

    void ApplyPortraitModel(const PortraitModel& model) { _portrait.ApplyModel(model); }
    PortraitModel PortraitModelShown() const { return _portrait.ToPortraitModel(); }
    void SetClueText(const std::string& text) { _balloonText.SetText(text); }
    void SetAnswerSlots(const std::vector<Slot*>& slots);
    std::vector<Slot*> AnswerSlots() const;
    void SetOfferText(const std::string& text) { _offerText.SetText(text); }
    /// Some answer cards and every one Empty or at least ClosedMarked.
    bool IsCompleted() const;
    engine::Tween AnimateShow();
    engine::Tween AnimateHide();
    void ImmediateHide();
    engine::Tween AnimateClueShow();
    engine::Tween AnimateShowBalloon();
    engine::Tween AnimateHideBalloon();
    engine::Tween AnimateClueCleared();
    engine::Tween AnimateToggleOffer();
    /// The look by pay option: coins only, advert only, or both offered in the balloon.
    void SetCostView(const game::CoinRVPayOption& configured, const game::CoinRVPayOption& final);
    void SetHighlightEnabled(bool enabled);
    const std::string& ClueText() const { return _balloonText.GetText(); }
    const std::string& OfferText() const { return _offerText.GetText(); }

    bool IsClueOpen = false;
    bool IsBalloonShow = false;
    engine::Signal<game::GameItemType> OfferClickedCallback;
    engine::Signal<> OfferCloseClickedCallback;
    engine::Signal<> ClickedCallback;

private:
    ui::Button& _button;
    PortraitView& _portrait;
    /// The price tags: hidden while a clue shows, when a tap only points at its cards.
    engine::Node& _cost;
    engine::Node& _adGroup;
    engine::Node& _coinGroup;
    ui::Label& _coinCostText;
    engine::Node& _bothGroup;
    engine::Node& _balloon;
    engine::Node& _offerGroup;
    ui::Label& _offerText;
    game::PayButton& _offerAdsButton;
    game::PayButton& _offerCoinButton;
    ui::Button& _offerCloseButton;
    engine::Node& _clueGroup;
    ui::Label& _balloonText;
    ui::Image& _clearedStamp;
    std::vector<engine::Ref<Slot>> _answerSlots;
    engine::Tween _highlight;
};

/// The witness of the gameplay scene: its clue from the level's witness data
/// and a fresh face for each new witness.
class WitnessManager : public engine::Object {
public:
    explicit WitnessManager(Witness& witness) : _witness(&witness) {}
    Witness* GetWitness() const { return _witness.Get(); }
    void ImmediateHideWitness();
    engine::Tween AnimateShowWitness();
    void SetHighlightWitness(bool on);
    engine::Tween AnimateClueOpen();
    bool IsWitnessClueOpen() const;
    bool IsWitnessClueCompleted() const;
    engine::Tween AnimateHideWitness();
    /// Card levels only: a face no board card shows, and an offer line.
    void UpdateWitnessPortraitAndOffer(Level& level);
    /// Card levels only: the clue about the level's witness target; gives
    /// the tip as the level keeps it once bought (nothing without a target).
    std::optional<WitnessTipData> UpdateWitnessClue(Level& level);
    /// Card levels only: puts a tip bought earlier back on the witness (its
    /// face, clue and cards) without opening it; false when its cards are
    /// gone or already worked out, and the witness then stays as it was.
    bool RestoreWitnessTip(Level& level, const WitnessTipData& tip);
    std::vector<Slot*> GetWitnessAnswers() const;

private:
    engine::Ref<Witness> _witness;
};

}  // namespace board
