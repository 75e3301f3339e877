#include "play/gameplay_view_manager.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "board/slot.h"
#include "board/views/quest_effects.h"
#include "board/views/tutorial_overlays.h"
#include "board/views/witness_view.h"
#include "engine/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/back_key.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/spawn_effects.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/theme.h"
#include "hub/foundation/tip_popup.h"
#include "hub/game_manager.h"
#include "liveops/offers/offer_button.h"
#include "liveops/remote_shop_service.h"
#include "menu/shell/screen_host.h"
#include "play/views/booster_buy_popup.h"
#include "play/views/booster_panel.h"
#include "play/views/booster_unlocked_view.h"
#include "play/views/combo_views.h"
#include "play/views/energy_use_prompt.h"
#include "play/views/focus_slot_view.h"
#include "play/views/freeze_effects.h"
#include "play/views/gameplay_background.h"
#include "play/views/gameplay_setting_popup.h"
#include "play/views/hud_parts.h"
#include "play/views/input_toggle_view.h"
#include "play/views/level_shop_view.h"
#include "play/views/revive_view.h"
#include "play/views/timer_views.h"
#include "play/views/win_hurry.h"
#include "play/views/win_result_view.h"

namespace play {

using engine::Vec2;

namespace {
// How far the groups slide out of view.
constexpr float TopHideY = 420, BotHideY = -420;
}  // namespace

// The layout follows the look standard: the top bar in two rows, the board
// between, the toggle and the boosters along the bottom.
GameplayViewManager::GameplayViewManager()
    : Node("GameplayView", engine::Fill()),
      TopGroupView(Add<engine::Node>("TopGroup", engine::Fill())),
      BotGroupView(Add<engine::Node>("BotGroup", engine::Fill())),
      TopBackground(TopGroupView.Add<GameplayTopBackground>(engine::TopStrip(0, 270))),
      CoinView(TopGroupView.Add<game::CurrencyView>("Coins", engine::TopLeft({30, 30}, {250, 88}),
                                                    engine::Sprite::Emoji("\U0001FA99"))),
      // The title keeps a clear margin from the coins on its left and from the
      // offer pill on its right; a long story title shrinks to fit.
      LevelText(TopGroupView.Add<ui::Label>("LevelText", theme::Heading, engine::Top(30, {420, 96}))),
      SettingButton(TopGroupView.Add<game::IconButton>("Settings", engine::TopRight({30, 24}, {100, 100}),
                                                       engine::Sprite::Emoji("\u2699\uFE0F"))),
      ChancesViewRef(TopGroupView.Add<ChancesView>("Chances", engine::TopLeft({30, 150}, {250, 88}))),
      LevelBarView(TopGroupView.Add<game::ProgressPill>("LevelBar", engine::Top(160, {420, 68}))),
      CriminalBar(TopGroupView.Add<CriminalBarView>("CriminalBar", engine::TopRight({30, 150}, {250, 88}))),
      Timer(TopGroupView.Add<GameplayTimerViews>()),
      ToggleView(BotGroupView.Add<InputToggleView>("Toggle", engine::Bottom(60, {760, 140}))),
      WitnessView(BotGroupView.Add<board::Witness>()),
      IntroBar(Add<IntroBarView>("IntroBar", engine::Top(40, {900, 240}), false)),
      HardIntroBarView(Add<IntroBarView>("HardIntroBar", engine::Top(60, {760, 160}), true)),
      EffectParentTransform(Add<engine::Node>("Effects", engine::Fill())),
      _tutorialLayer(Add<engine::Node>("TutorialLayer", engine::Fill())),
      IrisBlocker(Add<board::GameplayIrisBlocker>()),
      SpotlightLayer(Add<engine::Node>("Spotlights", engine::Fill())),
      CardCoinExploder(
          Add<game::SpawnExplodeSpawner>("CardCoins", engine::Sprite::Emoji("\U0001FA99"), &EffectParentTransform)),
      ComboCounter(TopGroupView.Add<ComboCounterFloatingBar>(engine::Top(30, {240, 86}), &LevelText)),
      FocusView(Add<FocusSlotView>()),
      WinResult(Add<WinResultView>()),
      Revive(Add<ReviveView>()),
      EnergyPrompt(Add<EnergyUsePrompt>()),
      SettingPopup(Add<GameplaySettingPopup>()),
      BoosterBuy(Add<BoosterBuyPopup>()),
      HintUnlockedView(Add<BoosterUnlockedView>(
          "HintUnlocked", "\U0001F4A1",
          game::L10NString("UI/booster_unlock.hint_title", "Hint unlocked!").LocalizedValue(),
          game::L10NString(
              "UI/booster_unlock.hint_desc",
              "Tap \U0001F4A1 at the bottom right, then tap a card: the hint opens it, and it is always right.")
              .LocalizedValue())),
      FreezeUnlockedView(Add<BoosterUnlockedView>(
          "FreezeUnlocked", "\u2744\uFE0F",
          game::L10NString("UI/booster_unlock.freeze_title", "Time Freeze unlocked!").LocalizedValue(),
          game::L10NString("UI/booster_unlock.freeze_desc", "Stop the clock for a while when time runs short.")
              .LocalizedValue())),
      PanelButton(BotGroupView.Add<BoosterPanelButton>()),
      Panel(BotGroupView.Add<BoosterPanel>()),
      FreezeEffectGO(Add<FrostOverlay>()),
      LevelShop(Add<LevelShopView>()),
      // Offers open over the level's dialogs (and its shop) and under the loading cover.
      OfferHost(Add<game::ScreenHost>("OfferHost")),
      FullLoadingView(Add<game::FadeFullLoadingView>("Loading")),
      BoardDim(Add<ui::Image>("BoardDim", ui::ShapeStyle{theme::BoardDim}, engine::Fill())),
      WinHurryView(Add<WinHurry>()),
      HintArmedNote(BotGroupView.Add<ui::Image>("HintArmedNote", theme::Flat(theme::NightDeep, theme::ButtonRadius),
                                                engine::BottomLeft({40, 60}, {800, 140}))),
      BoardDimCaption(BoardDim.Add<ui::Image>("BoardDimCaption", theme::Flat(theme::NightDeep, theme::ButtonRadius),
                                              engine::Center({0, 0}, {560, 120}))) {
    BoardDimCaption.Add<ui::Label>("Text", theme::Fitting(theme::OnDark), engine::Fill(24, 10, 24, 10),
                                   game::L10NString("UI/gameplay.get_ready", "Get ready\u2026").LocalizedValue());
    BoardDimCaption.SetRaycastTarget(false);
    BoardDimCaption.SetActive(false);
    HintArmedNote.Add<ui::Label>(
        "Text", theme::Fitting(theme::OnDark, true), engine::Fill(30, 12, 30, 12),
        game::L10NString("UI/gameplay.hint_armed", "Now tap a closed card: the hint opens it for you.")
            .LocalizedValue());
    HintArmedNote.SetRaycastTarget(false);
    HintArmedNote.SetActive(false);
    OfferHost.AttachOffers();
    // The level's offer button is a pill in the top bar, between the level's
    // name and the settings; it opens its offer over the level.
    auto& offerSlot =
        TopGroupView.Add<game::OfferButtonContainer>("OfferButtonSlot", engine::TopRight({142, 30}, {160, 88}));
    offerSlot.SetCompact(true);
    TopGroupView.Add<game::OfferButtonHolder>("OfferButtons", "gameplay").AddContainer(offerSlot);
    OutPanelBoosterButtons.push_back(&BotGroupView.Add<BoosterButton>("Hint", engine::BottomLeft({30, 40}, {150, 150}),
                                                                      game::GameItemType::Hint, "\U0001F4A1"));
    OutPanelBoosterButtons.push_back(&BotGroupView.Add<BoosterButton>(
        "TimeFreeze", engine::BottomRight({30, 40}, {150, 150}), game::GameItemType::TimeFreeze, "\u2744\uFE0F"));
    // Spotlights sit where their elements stand once the bars have slid in,
    // above the tutorial's shade. The element a spotlight names is lit with
    // it; only the toggle still takes touches then, as its step asks for it.
    auto spot = [this](std::string name, const engine::Layout& layout) -> board::GameplayIrisMask& {
        auto& light = SpotlightLayer.Add<board::GameplayIrisMask>(name + "Spotlight", layout);
        light.ImmediateHide();
        _spotlights.emplace_back(std::move(name), &light);
        return light;
    };
    spot("toggle", ToggleView.GetLayout()).SetTarget(ToggleView, true);
    spot("criminalCount", CriminalBar.GetLayout()).SetTarget(CriminalBar, false);
    spot("lives", ChancesViewRef.GetLayout()).SetTarget(ChancesViewRef, false);
    spot("timer", LevelBarView.GetLayout()).SetTarget(LevelBarView, false);
    spot("hint", OutPanelBoosterButtons[0]->GetLayout()).SetTarget(*OutPanelBoosterButtons[0], false);
    spot("timeFreeze", OutPanelBoosterButtons[1]->GetLayout()).SetTarget(*OutPanelBoosterButtons[1], false);
    spot("witness", engine::BottomLeft({0, BoardBottomGap}, {board::Witness::Size.x + 20, WitnessBandHeight}));
    // The witness's note reads beside it, in the witness's band over the bottom bar.
    if (auto* note = WitnessIrisMask()->Find("Note"))
        note->SetLayout(engine::Layout{{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {40, 0}, {680, 200}});
    spot("board", engine::Fill(BoardSideGap, BoardTopGap, BoardSideGap, BoardBottomGap));
    IrisBlocker.ImmediateHide();
    CorrectSpawnPrefab = [] {
        return std::make_unique<game::ScaleFadeSpawnEffect>(engine::Center({}, {120, 120}),
                                                            engine::Sprite::Emoji("\u2705"));
    };
    HintSpawnPrefab = [] {
        return std::make_unique<game::ScaleFadeSpawnEffect>(engine::Center({}, {120, 120}),
                                                            engine::Sprite::Emoji("\U0001F4A1"));
    };
    WrongSpawnPrefab = [] { return std::make_unique<game::WrongSpawnEffect>(engine::Center({}, {140, 140})); };
    CriminalSpawnPrefab = [] { return std::make_unique<game::CriminalSpawnEffect>(engine::Center({}, {110, 110})); };
    QuestStartPrefab = [] { return std::make_unique<board::QuestStartEffect>(); };
    QuestCompletePrefab = [] { return std::make_unique<board::QuestCompleteEffect>(); };
    // The frost lies over the scene but under every bar and button, and so
    // does the board's dim.
    FreezeEffectGO.SetAsFirstSibling();
    BoardDim.SetAsFirstSibling();
    BoardDim.SetRaycastTarget(false);
    BoardDim.SetActive(false);
    // The witness peeks in from the left edge in its band above the boosters,
    // below the board; its pivot keeps it on screen when shown and wholly out
    // of view when hidden.
    WitnessView.SetAnchors({0, 0}, {0, 0});
    WitnessView.SetPivot(board::Witness::Pivot);
    WitnessView.SetPosition({board::Witness::HideX, BoardBottomGap + WitnessBandHeight / 2});
    // Timer popups sit over the groups, under the loading cover.
    Timer.AdoptPopups(*this);
    Revive.SetGameLifeRef(ChancesViewRef);
    // The energy question comes over the dialogs that lead to it.
    EnergyPrompt.SetAsLastSibling();
    FullLoadingView.SetAsLastSibling();
    LevelBarView.SetText("0 / 0");
}

GameplayViewManager::~GameplayViewManager() = default;

void GameplayViewManager::SetHintArmedNoteShown(bool shown) {
    _hintNoteTween.Kill();
    if (!shown) {
        HintArmedNote.SetActive(false);
        return;
    }
    HintArmedNote.SetActive(true);
    HintArmedNote.SetScale(0);
    _hintNoteTween = engine::tween::Scale(HintArmedNote, 1.f, 0.3f).Eased(engine::Ease::OutBack);
}

void GameplayViewManager::SetCaptionShown(bool shown) {
    BoardDimCaption.SetActive(shown);
    // While it says the level is about to start, the dim is what a touch
    // meets: the board under it is not in play yet.
    BoardDim.SetRaycastTarget(shown);
}

void GameplayViewManager::ShowBoardDimCaption(float duration) {
    if (!BoardDim.IsActiveSelf()) return;
    _captionTween.Kill();
    SetCaptionShown(true);
    // The caption lies over cards and their names: it grows in whole rather
    // than fading, so its words are never on a see-through plate.
    BoardDimCaption.SetOpacity(1.f);
    BoardDimCaption.SetScale(duration > 0 ? 0.6f : 1.f);
    if (duration > 0) _captionTween = engine::tween::Scale(BoardDimCaption, 1.f, duration).Eased(engine::Ease::OutBack);
}

void GameplayViewManager::SetBoardLit(bool lit, float duration) {
    _boardDimTween.Kill();
    _captionTween.Kill();
    // The caption bridges the intro only: once the intro ends the board takes
    // taps, and whatever keeps it dimmed then has words of its own to come.
    SetCaptionShown(false);
    if (!lit || duration <= 0) {
        BoardDim.SetActive(!lit);
        BoardDim.SetOpacity(1);
        return;
    }
    if (!BoardDim.IsActiveSelf()) return;
    _boardDimTween = engine::tween::Fade(BoardDim, 0, duration).OnComplete([this] { BoardDim.SetActive(false); });
}

void GameplayViewManager::Initialize(std::function<void()> feedback) {
    if (_isInitialized) return;
    _isInitialized = true;
    auto fb = [feedback] {
        if (feedback) feedback();
    };
    CoinView.ButtonClickedCallback.Connect(*this, [this, fb] {
        fb();
        ShowShop(false);
    });
    SettingButton.GetButton().Clicked.Connect(*this, [this, fb] {
        fb();
        SettingPopup.AnimateShow();
    });
    SettingPopup.CloseClickedCallback.Connect(*this, fb);
    SettingPopup.QuitLevelCallback.Connect(*this, fb);
    SettingPopup.QuitAskedCallback.Connect(*this, fb);
    SettingPopup.QuitConfirm().CloseClickedCallback.Connect(*this, fb);
    WinResult.ContinueButtonCallback.Connect(*this, fb);
    WinResult.DoubleButtonCallback.Connect(*this, fb);
    Revive.CancelCallback.Connect(*this, fb);
    Timer.WireFeedback(*this, fb);
    BoosterBuy.CloseClickedCallback.Connect(*this, fb);
    EnergyPrompt.ActionCallback.Connect(*this, fb);
    EnergyPrompt.CloseCallback.Connect(*this, fb);
    EnergyPrompt.ImmediateHide();
    BoosterBuy.BuyClickedCallback.Connect(*this, [fb](game::GameItemType, game::GameItemType) { fb(); });
    PanelButton.ButtonClickedCallback.Connect(*this, [this, fb] {
        fb();
        ShowBoosterPanel();
    });
    Panel.ButtonClickedCallback.Connect(*this, [this, fb] {
        fb();
        ShowBoosterPanelButton();
    });
    Panel.AutoHideCallback.Connect(*this, [this] { ShowBoosterPanelButton(); });
    for (int i = 0; i < 5; ++i) _comboTextPool.push_back(&EffectParentTransform.Add<ComboFloatingText>());
    // A phone's back button (Escape here) in a level with no dialog open
    // pauses it as the settings button would, while that button is in reach:
    // not behind a lesson's shade, not while the bars are away.
    game::BackKey::SetScreenBack(*this, [this] {
        ui::Button& button = SettingButton.GetButton();
        if (!SettingButton.IsActiveInTree() || !button.IsInteractable() || IrisBlocker.IsShow() ||
            std::abs(TopGroupView.GetPosition().y) > 1)
            return false;
        button.Click();
        return true;
    });
    SettingPopup.ImmediateHide();
    BoosterBuy.ImmediateHide();
    Revive.ImmediateHide();
}

engine::Tween GameplayViewManager::AnimateShowGroups(float duration) {
    _groupsTween.Kill();
    auto seq = engine::Sequence(*this);
    TopGroupView.SetActive(true);
    BotGroupView.SetActive(true);
    seq.Join(engine::tween::AnchorMoveY(TopGroupView, 0, duration).Eased(engine::Ease::OutBack, 1.2f));
    seq.Join(engine::tween::AnchorMoveY(BotGroupView, 0, duration).Eased(engine::Ease::OutBack, 1.2f));
    _groupsTween = seq;
    return seq;
}

engine::Tween GameplayViewManager::AnimateHideGroups(float duration) {
    _groupsTween.Kill();
    auto seq = engine::Sequence(*this);
    seq.Join(engine::tween::AnchorMoveY(TopGroupView, TopHideY, duration).Eased(engine::Ease::InBack));
    seq.Join(engine::tween::AnchorMoveY(BotGroupView, BotHideY, duration).Eased(engine::Ease::InBack));
    _groupsTween = seq;
    return seq;
}

void GameplayViewManager::ImmediateHideGroups() {
    _groupsTween.Kill();
    TopGroupView.SetPosition({0, TopHideY});
    BotGroupView.SetPosition({0, BotHideY});
}

const std::vector<BoosterButton*>& GameplayViewManager::BoosterButtons() const {
    return IsUseBoosterPanel ? Panel.BoosterButtons() : OutPanelBoosterButtons;
}

std::vector<BoosterButton*> GameplayViewManager::AllBoosterButtons() const {
    std::vector<BoosterButton*> all = OutPanelBoosterButtons;
    all.insert(all.end(), Panel.BoosterButtons().begin(), Panel.BoosterButtons().end());
    return all;
}

BoosterButton* GameplayViewManager::GetBoosterButton(game::GameItemType type) const {
    for (BoosterButton* b : BoosterButtons())
        if (b->ItemType() == type) return b;
    return nullptr;
}

bool GameplayViewManager::AnyBoosterButtonWithState(BoosterButtonState state) const {
    for (BoosterButton* b : BoosterButtons())
        if (b->State() == state) return true;
    return false;
}

void GameplayViewManager::DeactivateBoosterButtons(BoosterButton* except) {
    for (BoosterButton* b : BoosterButtons())
        if (b != except && b->State() == BoosterButtonState::Active) b->SetState(BoosterButtonState::Idle);
}

void GameplayViewManager::SetBoosterViewActive(bool value) {
    _boosterViewActive = value;
    ApplyBoosterVisibility();
}

void GameplayViewManager::ApplyBoosterVisibility() {
    // Only one set shows at a time, so showing the area again never brings both back.
    for (BoosterButton* b : OutPanelBoosterButtons) b->SetActive(_boosterViewActive && !IsUseBoosterPanel);
    PanelButton.SetActive(_boosterViewActive && IsUseBoosterPanel);
    Panel.SetActive(_boosterViewActive && IsUseBoosterPanel);
}

void GameplayViewManager::HandleBoosterOnStart(bool isUsePanel) {
    IsUseBoosterPanel = isUsePanel;
    ApplyBoosterVisibility();
    if (isUsePanel) PanelButton.ImmediateShow();
    Panel.ImmediateHide();
}

engine::Tween GameplayViewManager::ShowBoosterPanel() {
    PanelButton.AnimateHide();
    engine::Tween show = Panel.AnimateShow();
    return show.Delay(0.1f);
}

engine::Tween GameplayViewManager::ShowBoosterPanelButton() {
    Panel.AnimateHide();
    DeactivateBoosterButtons(nullptr);
    engine::Tween show = PanelButton.AnimateShow();
    return show.Delay(0.1f);
}

engine::Tween GameplayViewManager::FlyTo(engine::Node& node, engine::Node* target, float duration) {
    auto start = std::make_shared<Vec2>();
    engine::Ref<engine::Node> self(node);
    engine::Ref<engine::Node> goal = target ? engine::Ref<engine::Node>(*target) : engine::Ref<engine::Node>();
    return engine::detail::MakeValueTween(node, duration, [self, goal, start](float e, bool begin) {
        engine::Node* n = self.Get();
        if (!n) return;
        if (begin) {
            *start = n->GetWorldPosition();
            return;
        }
        const Vec2 to = goal.Get() ? goal.Get()->GetWorldPosition() : Vec2{};
        n->SetWorldPosition(*start + (to - *start) * e);
    });
}

engine::Tween GameplayViewManager::AnimateFreezeMissileExplode() {
    BoosterButton* button = GetBoosterButton(game::GameItemType::TimeFreeze);
    const Vec2 origin = button ? button->GetWorldPosition() : Vec2{};
    const Vec2 target = Timer.Bar().GetWorldPosition();
    auto& missile = EffectParentTransform.Add<FreezeMissile>();
    missile.SetWorldPosition(origin);
    engine::Ref<FreezeMissile> missileRef(missile);
    auto seq = engine::Sequence(*this);
    seq.AppendInterval(0.1f);
    seq.Append(engine::tween::Move(missile, target, 0.45f));
    seq.AppendCallback([this, missileRef, target] {
        if (auto* m = missileRef.Get()) m->Destroy();
        auto& burst = EffectParentTransform.Add<FreezeBurst>();
        burst.SetWorldPosition(target);
        engine::Ref<FreezeBurst> burstRef(burst);
        engine::DelayedCall(*this, 3.f, [burstRef] {
            if (auto* b = burstRef.Get()) b->Destroy();
        });
    });
    seq.AppendInterval(0.3f);
    return seq;
}

void GameplayViewManager::UpdateLevelBarText(int current, int maximum) {
    LevelBarView.SetText(fmt::format(fmt::runtime(LevelBarFormat), current, maximum));
}

engine::Tween GameplayViewManager::AnimateLevelBarFill(float fraction) {
    _levelBarTween.Kill();
    const float from = LevelBarView.GetProgress();
    _levelBarTween = engine::tween::Progress(LevelBarView, 0.35f, [this, from, fraction](float t) {
        LevelBarView.SetProgress(from + (fraction - from) * t);
    });
    return _levelBarTween;
}

void GameplayViewManager::UpdateTopBarView(bool isUseTime, bool isAutoflip) {
    LevelBarView.SetActive(!isUseTime && !isAutoflip);
    Timer.SetBarActive(isUseTime);
}

void GameplayViewManager::SetHudVisible(board::HudPart part, bool visible) {
    switch (part) {
        case board::HudPart::Chances:
            ChancesViewRef.SetActive(visible);
            break;
        case board::HudPart::Coin:
            CoinView.SetActive(visible);
            break;
        case board::HudPart::SettingButton:
            SettingButton.SetActive(visible);
            break;
        case board::HudPart::Toggle:
            ToggleView.SetActive(visible);
            break;
        case board::HudPart::Boosters:
            SetBoosterViewActive(visible);
            break;
    }
}

engine::Node* GameplayViewManager::GetToggleView() { return &ToggleView; }

engine::Node* GameplayViewManager::GetToggleSide(bool isOpenMode) {
    return isOpenMode ? static_cast<engine::Node*>(&ToggleView.OpenButton()) : &ToggleView.CaptureButton();
}

bool GameplayViewManager::IsUseTallCard() const {
    const game::GameManager* hub = game::GameManager::Instance();
    return hub && hub->IsUseTallCard();
}

board::GameplayIrisMask* GameplayViewManager::GetSpotlight(std::string_view target) {
    for (auto& [name, light] : _spotlights)
        if (name == target) return light;
    return CardSpotlight(target);
}

board::GameplayIrisMask* GameplayViewManager::CardSpotlight(std::string_view id) {
    // A lesson may light one card of the board by its id: its ring is laid
    // where the card stands on screen as the lesson asks for it (the camera
    // keeps still while a lesson shows), once for each level.
    engine::Node* card = CardById ? CardById(id) : nullptr;
    if (!card) return nullptr;
    const std::string name = "Card_" + std::string(id);
    board::GameplayIrisMask* light = nullptr;
    if (engine::Node* made = SpotlightLayer.Find(name)) light = dynamic_cast<board::GameplayIrisMask*>(made);
    if (!light) {
        light = &SpotlightLayer.Add<board::GameplayIrisMask>(name, engine::Center({100, 100}));
        light->ImmediateHide();
        // A card is narrow: its note reads across most of the screen instead.
        if (engine::Node* note = light->Find("Note"))
            note->SetLayout(engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -24}, {900, 170}});
    }
    const engine::Rect world = card->GetWorldRect();
    const engine::Vec2 a = SpotlightLayer.WorldToLocal({world.x, world.y}),
                       b = SpotlightLayer.WorldToLocal({world.x + world.w, world.y + world.h});
    const engine::Rect bounds = SpotlightLayer.GetLocalRect();
    engine::Layout layout{{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    layout.position = {(a.x + b.x) / 2 - bounds.x, (a.y + b.y) / 2 - bounds.y};
    light->SetLayout(layout);
    // The card itself stands bright over the lesson's shade, as the ring
    // says; touches on it still reach the lesson, which decides what they do.
    light->SetTarget(*card, false);
    return light;
}

void GameplayViewManager::ShowShop(bool isBottomScroll) { LevelShop.Open(isBottomScroll); }

void GameplayViewManager::ShowComboFloatingText(board::Slot& card, int count, bool instantly) {
    // Every text rises in the same band beside the board, and the counter
    // under the top bar already reads the new count: an older text still
    // showing would print over this one and tell a count that has passed.
    ComboFloatingText* text = nullptr;
    for (auto* t : _comboTextPool)
        if (t->IsActiveSelf())
            t->GiveWay();
        else if (!text)
            text = t;
    // The pool only grows: a text still fading out keeps its place.
    if (!text) _comboTextPool.push_back(text = &EffectParentTransform.Add<ComboFloatingText>());
    // The text rises beside the board rather than from the card, so that it
    // covers none of the names, clues and counters the player is reading.
    const ComboFloatPlace place =
        PlaceComboFloat(ComboFloatRoomFor(card), EffectParentTransform.WorldToLocal(card.GetWorldPosition()).x,
                        text->GetSize(), text->AnimationDistanceY, ComboFloatMinScale);
    text->SetScale(place.scale);
    text->Show(EffectParentTransform.LocalToWorld(place.centre - text->ShowPositionOffset), count, instantly);
}

ComboFloatRoom GameplayViewManager::ComboFloatRoomFor(const board::Slot& card) const {
    // Rectangles in the effect layer's own space.
    auto local = [this](const engine::Node& n) {
        const engine::Rect w = n.GetWorldRect();
        const engine::Vec2 a = EffectParentTransform.WorldToLocal(w.Min()),
                           b = EffectParentTransform.WorldToLocal(w.Max());
        return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    ComboFloatRoom room;
    room.screen = EffectParentTransform.GetLocalRect();
    room.board = local(card);
    if (const engine::Node* level = card.GetParent())
        for (int i = 0; i < level->ChildCount(); ++i)
            if (const auto* slot = dynamic_cast<const board::Slot*>(&level->GetChild(i));
                slot && slot->IsActiveInTree()) {
                const engine::Rect r = local(*slot);
                const float x0 = std::min(room.board.x, r.x), y0 = std::min(room.board.y, r.y);
                const float x1 = std::max(room.board.x + room.board.w, r.x + r.w);
                const float y1 = std::max(room.board.y + room.board.h, r.y + r.h);
                room.board = {x0, y0, x1 - x0, y1 - y0};
            }
    room.lowerEdge = room.screen.y;
    if (ToggleView.IsActiveInTree()) {
        const engine::Rect toggle = local(ToggleView);
        room.lowerEdge = toggle.y + toggle.h;
    }
    room.upperEdge = room.screen.y + room.screen.h;
    for (const engine::Node* bar :
         {static_cast<const engine::Node*>(&LevelBarView), static_cast<const engine::Node*>(&CriminalBar)})
        if (bar->IsActiveInTree()) room.upperEdge = std::min(room.upperEdge, local(*bar).y);
    std::vector<const engine::Node*> aside{&WitnessView, &PanelButton, &Panel};
    for (const BoosterButton* b : OutPanelBoosterButtons) aside.push_back(b);
    for (const engine::Node* n : aside)
        if (n->IsActiveInTree()) room.obstacles.push_back(local(*n));
    return room;
}

void GameplayViewManager::ShowComboCounterFloatingBar(int count, bool useTimer) { ComboCounter.Show(count, useTimer); }

void GameplayViewManager::HideComboCounterFloatingBar() { ComboCounter.Hide(); }

void GameplayViewManager::UpdateComboCounterTimer(float value) { ComboCounter.UpdateTimerBar(value); }

}  // namespace play
