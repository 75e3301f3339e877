// The rows of the story list, the retry dialog and the story tutorial.
#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/pay_flow.h"
#include "services/ads/coin_rv_pay_option.h"
#include "town/stories/views/story_popup.h"
#include "town/stories/views/story_texts.h"

namespace game {

namespace {
// Adds an image that ignores touches, so a picture lying over a row or dialog doesn't take the
// taps meant for what is beneath it.
ui::Image& Decor(engine::Node& parent, std::string name, engine::Sprite sprite, const engine::Layout& layout) {
    auto& image = parent.Add<ui::Image>(std::move(name), std::move(sprite), layout);
    image.SetRaycastTarget(false);
    return image;
}
}  // namespace

// ---- row -----------------------------------------------------------------------

StoryItemView::StoryItemView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _icon(Decor(Add<ui::Image>("Panel", theme::Panel, engine::Fill()), "Icon", engine::Sprite::Emoji("\U0001F4D6"),
                  engine::Left(24, {150, 150}))),
      _title(Add<ui::Label>("Title", theme::Body, engine::Fill(200, 20, 330, 96))),
      _lockedGO(Add<engine::Node>("Locked", engine::Fill())),
      _lockedNeed(_lockedGO.Add<ui::Label>("Need", theme::Body, engine::Right(30, {180, 100}))),
      _unlockedGO(Add<engine::Node>("Unlocked", engine::Fill())),
      _unlockedButton(_unlockedGO.Add<ui::Button>("Play", theme::GoldButton, engine::Right(30, {280, 120}))),
      _completedGO(Add<engine::Node>("Completed", engine::Fill())),
      _completedButton(_completedGO.Add<PayButton>("Replay", PaySide::Advert, engine::Right(30, {280, 120}))),
      _score(Add<ui::Label>("Score", theme::Caption, engine::Fill(200, 124, 330, 16))),
      _coinReward(Add<ui::Label>("Reward", theme::Caption, engine::Fill(200, 124, 330, 16))) {
    GetChild(0).SetAsFirstSibling();
    _title.SetStyle([] {
        engine::TextStyle s = theme::Sized(theme::Body, 42);
        s.align = engine::HAlign::Left;
        return s;
    }());
    Decor(_completedGO, "Done", engine::Sprite::Emoji("\u2705"), engine::TopLeft({130, 14}, {70, 70}));
    Decor(_lockedGO, "Lock", engine::Sprite::Emoji("\U0001F512"), engine::Right(210, {90, 90}));
    // The reward and the score are given the same rectangle; aligning one right and the other left
    // lets them share a line without overlapping.
    _coinReward.SetStyle([] {
        engine::TextStyle s = theme::Caption;
        s.align = engine::HAlign::Right;
        return s;
    }());
    _score.SetStyle([] {
        engine::TextStyle s = theme::Caption;
        s.align = engine::HAlign::Left;
        return s;
    }());
    // Play and replay raise the same event with the row itself, so the listener must tell them
    // apart by the row's state.
    _unlockedButton.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(*this); });
    _completedButton.Pressed.Connect(*this, [this] { ButtonClickedCallback.Emit(*this); });
}

// Refills the whole row, so one view can be reused for another story. The star text is clamped: 14
// stars held for a need of 10 reads 10/10, and 3 reads 3/10. `starReq` must not be negative, as
// `std::clamp` needs its lower bound not to exceed the upper.
void StoryItemView::UpdateView(const StoryData& story, StoryItemState state, int score, int maxScore, int coinReward,
                               int attempts, int stars, int starReq) {
    // The row keeps its own copy, so a later click can read the story without a pointer into the
    // catalogue.
    Story = story;
    // Must come before `SetCoinRewardView`, which reads the stored state to decide whether the
    // reward is shown.
    SetItemState(state);
    SetUnlockedReplayText(state, attempts);
    _icon.SetSprite(engine::Sprite::Named(story_texts::Icon(story)));
    _title.SetText(story_texts::Title(story));
    // The stars held beside the stars needed: the line over the list counts
    // what is missing, and the two read together.
    _lockedNeed.SetText(fmt::format("\u2B50 {}/{}", std::clamp(stars, 0, starReq), starReq));
    // Other states pass 0 and have the label hidden on the next line, so whatever text results is
    // not seen.
    SetScoreView(state == StoryItemState::Completed ? score : 0, maxScore);
    _score.SetActive(state == StoryItemState::Completed);
    SetCoinRewardView(coinReward);
}

// Each group is shown for exactly one state, so at most one is active; with None all three are
// hidden and the row offers no button.
void StoryItemView::SetItemState(StoryItemState state) {
    _itemState = state;
    _lockedGO.SetActive(state == StoryItemState::Locked);
    _unlockedGO.SetActive(state == StoryItemState::Unlocked);
    _completedGO.SetActive(state == StoryItemState::Completed);
}

void StoryItemView::SetUnlockedReplayText(StoryItemState state, int attempts) {
    // An open story already tried reads Retry, while one with 0 attempts reads Play. The other
    // states also get Play, on a button whose group is hidden.
    const bool retry = state == StoryItemState::Unlocked && attempts > 0;
    const std::string text = retry ? L10NString("UI/general.retry", "Retry").LocalizedValue()
                                   : L10NString("UI/general.play", "Play").LocalizedValue();
    _unlockedButton.SetText(StringExtension::ToUpper(text));
}

// With a maximum of 3, a score of 2 draws two red hearts and one black, and 3 or more draws the
// crown. A maximum of 0 gives the crown too, since the comparison comes first.
void StoryItemView::SetScoreView(int current, int maximum) {
    // Every chance the best win kept is a heart; a flawless win earns the crown.
    if (current >= maximum) {
        _score.SetText("\U0001F451 " + L10NString("UI/story.perfect", "Perfect!").LocalizedValue());
        return;
    }
    std::string hearts;
    for (int i = 0; i < maximum; ++i) hearts += i < current ? "\u2764\uFE0F" : "\U0001F5A4";
    _score.SetText(hearts);
}

void StoryItemView::SetCoinRewardView(int value) {
    // A reward of 0 or a locked row hides the label; the text is still set, so it is current
    // whenever the label is shown.
    _coinReward.SetActive(value > 0 && _itemState != StoryItemState::Locked);
    _coinReward.SetText(fmt::format("\U0001FA99 +{}", IntExtension::FormatNumber(value)));
}

// Only stores the kind. The button changes at the next `SetReplayCoinCost`, so call this first and
// the cost after it.
void StoryItemView::SetReplayActiveGroup(GameItemType kind) { _replayKind = kind; }

void StoryItemView::SetReplayCoinCost(int value) {
    // The kind is tested before the price: anything but Coin gives the advert side whatever the
    // value. For Coin, a price of 50 gives the coin side and 0 gives the free one.
    const PaySide side = _replayKind != GameItemType::Coin ? PaySide::Advert
                         : value > 0                       ? PaySide::Coins
                                                           : PaySide::Free;
    _completedButton.SetSide(side);
    _completedButton.SetOffer("", value);
}

// ---- retry ---------------------------------------------------------------------

// ---- one story's dialogs --------------------------------------------------------

StoryDialog::StoryDialog(std::string name, float height, const std::string& title)
    : Popup(std::move(name)),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 40}, {820, height}), title)),
      _storyIcon(
          Decor(_frame.Content(), "StoryIcon", engine::Sprite::Emoji("\U0001F4D6"), engine::Top(20, {200, 200}))),
      _storyText(_frame.Content().Add<ui::Label>("StoryTitle", theme::Body, engine::Top(240, {700, 110}))) {
    SetContentPanel(_frame);
    _frame.GetCloseButton()->Clicked.Connect(*this, [this] {
        // Hiding starts before the event is raised, so a listener that opens something else does
        // so with this dialog already on its way out.
        AnimateHide();
        CloseClickedCallback.Emit();
    });
}

// For no story only the flag is cleared; the previous copy, picture and title stay, so check
// `_hasStory` before relying on `_story`.
void StoryDialog::UpdateContent(const StoryData* story) {
    _hasStory = story != nullptr;
    if (!story) return;
    // Copied because the dialog can stay open longer than the caller's pointer is valid.
    _story = *story;
    _storyIcon.SetSprite(engine::Sprite::Named(story_texts::Icon(*story)));
    _storyText.SetText(story_texts::Title(*story));
}

// Built for the tallest case, with both buttons stacked 180 apart; `UpdatePayButtons` closes the
// gap when one side isn't offered.
RetryStoryPopup::RetryStoryPopup()
    : StoryDialog("RetryStoryPopup", 880, L10NString("UI/story.retry_title", "Try again?").LocalizedValue()),
      _adButton(_frame.Content().Add<PayButton>("RetryAd", PaySide::Advert, engine::Top(380, {620, 140}))),
      _coinButton(_frame.Content().Add<PayButton>("RetryCoin", PaySide::Coins, engine::Top(560, {620, 140}))) {
    // Neither button pays or hides the dialog here: each only reports which kind of payment was
    // chosen.
    _adButton.Pressed.Connect(*this, [this] { ButtonClickedCallback.Emit(GameItemType::Ads); });
    _coinButton.Pressed.Connect(*this, [this] { ButtonClickedCallback.Emit(GameItemType::Coin); });
}

// Reads the button's own switch, not whether the dialog is on screen, which is why
// `MenuStoryManager` combines it with the shown flag.
bool RetryStoryPopup::AsksCoins() const { return _coinButton.IsActiveSelf(); }

// Fits buttons and frame to the sides on offer. With both, the coin button sits at 560 and the
// frame is 880 high; with coins alone it moves up to 380 and the frame shrinks to 700; with the
// advert alone the frame is also 700; with neither it is 520.
void RetryStoryPopup::UpdatePayButtons(const CoinRVPayOption& option) {
    const std::string what = L10NString("UI/general.retry", "Retry").LocalizedValue();
    ShowPaySide(_adButton, option, PaySide::Advert, what);
    ShowPaySide(_coinButton, option, PaySide::Coins, what);
    // The buttons stack under the title and the dialog ends under the last one.
    const int shown = (option.IsRVActive() ? 1 : 0) + (option.IsCoinActive() ? 1 : 0);
    // The layout is set on every call, so a coin button moved up earlier returns to its lower
    // place once the advert is offered again.
    _coinButton.SetLayout(engine::Top(option.IsRVActive() ? 560.f : 380.f, {620, 140}));
    _frame.SetLayout(engine::Center({0, 40}, {820, 880 - 180.f * static_cast<float>(2 - shown)}));
}

// ---- unlocked ------------------------------------------------------------------

StoryUnlockedPopup::StoryUnlockedPopup()
    : StoryDialog("StoryUnlockedPopup", 820, L10NString("UI/story.unlocked_title", "New story!").LocalizedValue()),
      _button(_frame.Content().Add<ui::Button>("PlayUnlockedStory", theme::GoldButton, engine::Top(400, {620, 140}),
                                               L10NString("UI/general.play", "Play").LocalizedValue())) {
    // The click is only passed on; this handler leaves the dialog open, so whoever listens has to
    // close it.
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
}

// ---- tutorial ------------------------------------------------------------------

StoryTutorial::StoryTutorial()
    : Popup("StoryTutorial"),
      _button(Add<ui::Button>("StoryTutorialOk", theme::GoldButton, engine::Center({0, -380}, {520, 140}),
                              L10NString("UI/story.tutorial_ok", "Got it").LocalizedValue())) {
    auto& frame = Add<DialogFrame>("Frame", engine::Center({0, 60}, {860, 1060}),
                                   L10NString("UI/story.tutorial_title", "Stories").LocalizedValue(), false);
    // The button was created in the initialiser list, before the frame that it overlaps, so it has
    // to be moved to the end to lie on top and stay tappable.
    _button.SetAsLastSibling();
    SetContentPanel(frame);
    Decor(frame.Content(), "Picture", engine::Sprite::Emoji("\U0001F3D8\uFE0F"), engine::Top(30, {220, 220}));
    frame.Content().Add<ui::Label>(
        "Text", theme::Body, engine::Fill(50, 280, 50, 220),
        L10NString("UI/story.tutorial_text",
                   "Build in your town to earn stars.\nEvery story opens once you have its stars: a special case "
                   "with its own reward.")
            .LocalizedValue());
    _button.Clicked.Connect(*this, [this] {
        // Hidden at once, without the animation, so listeners run with the tutorial already gone.
        ImmediateHide();
        ButtonClickedCallback.Emit();
    });
}

}  // namespace game
