#include "play/gameplay_view_manager.h"

#include <fmt/format.h>

#include "engine/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/theme.h"
#include "play/views/focus_slot_view.h"
#include "play/views/gameplay_background.h"
#include "play/views/gameplay_setting_popup.h"
#include "play/views/hud_parts.h"
#include "play/views/input_toggle_view.h"
#include "play/views/revive_view.h"
#include "play/views/timer_views.h"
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
      LevelText(TopGroupView.Add<ui::Label>("LevelText", theme::Heading, engine::Top(30, {460, 96}))),
      SettingButton(TopGroupView.Add<game::IconButton>("Settings", engine::TopRight({30, 24}, {100, 100}),
                                                       engine::Sprite::Emoji("\u2699\uFE0F"))),
      ChancesViewRef(TopGroupView.Add<ChancesView>("Chances", engine::TopLeft({30, 150}, {250, 88}))),
      LevelBarView(TopGroupView.Add<game::ProgressPill>("LevelBar", engine::Top(160, {420, 68}))),
      CriminalBar(TopGroupView.Add<CriminalBarView>("CriminalBar", engine::TopRight({30, 150}, {250, 88}))),
      Timer(TopGroupView.Add<GameplayTimerViews>()),
      ToggleView(BotGroupView.Add<InputToggleView>("Toggle", engine::Bottom(60, {760, 140}))),
      IntroBar(Add<IntroBarView>("IntroBar", engine::Center({0, 120}, {900, 240}), false)),
      HardIntroBar(Add<IntroBarView>("HardIntroBar", engine::Center({0, 120}, {760, 160}), true)),
      EffectParent(Add<engine::Node>("Effects", engine::Fill())),
      _tutorialLayer(Add<engine::Node>("TutorialLayer", engine::Fill())),
      CardCoinSpawner(Add<game::SpawnExplodeSpawner>("CardCoins", engine::Sprite::Emoji("\U0001FA99"), &EffectParent)),
      FocusView(Add<FocusSlotView>()),
      WinResult(Add<WinResultView>()),
      Revive(Add<ReviveView>()),
      SettingPopup(Add<GameplaySettingPopup>()),
      FullLoadingView(Add<game::FadeFullLoadingView>("Loading")) {
    _boosterButtons.push_back(&BotGroupView.Add<BoosterButton>("Hint", engine::BottomLeft({30, 40}, {150, 150}),
                                                               game::GameItemType::Hint, "\U0001F4A1"));
    _boosterButtons.push_back(&BotGroupView.Add<BoosterButton>("TimeFreeze", engine::BottomRight({30, 40}, {150, 150}),
                                                               game::GameItemType::TimeFreeze, "\u2744\uFE0F"));
    // Timer popups sit over the groups, under the loading cover.
    Timer.AdoptPopups(*this);
    FullLoadingView.SetAsLastSibling();
    LevelBarView.SetText("0 / 0");
}

GameplayViewManager::~GameplayViewManager() = default;

void GameplayViewManager::Initialize(std::function<void()> feedback) {
    if (_isInitialized) return;
    _isInitialized = true;
    auto fb = [feedback] {
        if (feedback) feedback();
    };
    SettingButton.GetButton().Clicked.Connect(*this, [this, fb] {
        fb();
        SettingPopup.AnimateShow();
    });
    SettingPopup.CloseClickedCallback.Connect(*this, fb);
    SettingPopup.QuitClickedCallback.Connect(*this, fb);
    WinResult.ContinueButtonCallback.Connect(*this, fb);
    WinResult.DoubleButtonCallback.Connect(*this, fb);
    Revive.CancelCallback.Connect(*this, fb);
    Timer.WireFeedback(*this, fb);
    SettingPopup.ImmediateHide();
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

BoosterButton* GameplayViewManager::GetBoosterButton(game::GameItemType type) const {
    for (BoosterButton* b : _boosterButtons)
        if (b->ItemType() == type) return b;
    return nullptr;
}

bool GameplayViewManager::AnyBoosterButtonWithState(BoosterButtonState state) const {
    for (BoosterButton* b : _boosterButtons)
        if (b->State() == state) return true;
    return false;
}

void GameplayViewManager::DeactivateBoosterButtons(BoosterButton* except) {
    for (BoosterButton* b : _boosterButtons)
        if (b != except && b->State() == BoosterButtonState::Active) b->SetState(BoosterButtonState::Idle);
}

void GameplayViewManager::SetBoosterViewActive(bool value) {
    for (BoosterButton* b : _boosterButtons) b->SetActive(value);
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

}  // namespace play
