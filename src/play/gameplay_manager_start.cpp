// Level start, the intro and the camera framing.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "board/level_card.h"
#include "board/level_manager.h"
#include "board/level_quest_data.h"
#include "board/views/slot_card_view.h"
#include "board/views/witness_card_view.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/tip_popup.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "liveops/models/config_models.h"
#include "liveops/models/data_editor.h"
#include "play/addons/gameplay_addons.h"
#include "play/booster_highlighter.h"
#include "play/gameplay_camera_manager.h"
#include "play/gameplay_input_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_timer_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/booster_buy_popup.h"
#include "play/views/booster_unlocked_view.h"
#include "play/views/energy_use_prompt.h"
#include "play/views/focus_slot_view.h"
#include "play/views/gameplay_background.h"
#include "play/views/gameplay_setting_popup.h"
#include "play/views/hud_parts.h"
#include "play/views/input_toggle_view.h"
#include "play/views/revive_view.h"
#include "play/views/timer_views.h"
#include "play/views/win_result_view.h"
#include "services/ads/advert_managers.h"
#include "services/ads/banner_rect_handler.h"
#include "services/analytics/analytic_manager.h"
#include "services/liveops_event_adapter_override.h"

namespace play {

using game::GameManager;

namespace {
// The margins of the interface around the board, in reference pixels:
// during play the two bars; on the result the result panel below.
board::LevelArranger MakeArranger(float left, float right, float top, float bottom) {
    board::LevelArranger a;
    a.RectGapUIPx = board::RectGap(left, right, top, bottom);
    a.MinOrthoSize = 5;
    a.MaxOrthoSize = 30;
    return a;
}
}  // namespace

GameplayManager::GameplayManager(GameplaySceneParts parts)
    : Node("GameplayManager"),
      _views(parts.views),
      _input(parts.input),
      _camera(parts.camera),
      _levelManager(parts.levels),
      _audio(parts.audio),
      _timerManager(Add<GameplayTimerManager>(parts.views.Timer)),
      _highlighter(Add<BoosterHighlighter>()),
      _witnessManager(parts.views.WitnessView),
      _addons{&Add<TutorialHintGameplayAddon>(parts.views.HintUnlockedView),
              &Add<TutorialFreezeGameplayAddon>(parts.views.FreezeUnlockedView), &Add<TutorialWitnessGameplayAddon>()},
      _introArranger(MakeArranger(GameplayViewManager::BoardSideGap, GameplayViewManager::BoardSideGap,
                                  GameplayViewManager::BoardTopGap, GameplayViewManager::BoardBottomGap)),
      _levelArranger(MakeArranger(GameplayViewManager::BoardSideGap, GameplayViewManager::BoardSideGap,
                                  GameplayViewManager::BoardTopGap, GameplayViewManager::BoardBottomGap)),
      // Framed for the usual result panel; a taller one frames it again (see the win).
      _resultArranger(MakeArranger(GameplayViewManager::BoardSideGap, GameplayViewManager::BoardSideGap, 132,
                                   ResultPanelHeight + ResultBoardGap)) {
    // The result is framed once, so it may take the board's exact fit: a
    // coarse step would give away part of the room the panel leaves.
    _resultArranger.OrthoStep = 0.01f;
}

GameplayManager::~GameplayManager() {
    // The hub's combo must not keep pointing at this screen's views.
    if (GameComboManager* combo = _hubCombo.Get()) combo->Initialize(nullptr, 0);
    // Nor may purchases made elsewhere ask this screen for their mission data.
    if (GameManager* hub = Hub())
        if (auto* adapter = hub->LOEventAdapter(); adapter && adapter->AddiProvider() == this)
            adapter->SetAddiProvider(nullptr);
}

GameManager* GameplayManager::Hub() const { return GameManager::Instance(); }

board::LevelCard* GameplayManager::CurrentLevel() const { return _levelManager.CurrentLevel(); }

bool GameplayManager::IsInputEnabled() const { return _input.IsInputEnabled(); }

void GameplayManager::Begin() {
    if (_begun) return;
    _begun = true;
    WireScene();
    ResetGameplayData();
    StartLevel();
}

void GameplayManager::ResetGameplayData() {
    _levelAttemptCount = 0;
    _startLevelDateTime = game::DateTimeExtension::GetGameNow();
    _spentItems.clear();
}

void GameplayManager::StartLevel() {
    GameManager* hub = Hub();
    if (!hub) {
        engine::log::Error("GameplayManager: no hub to start a level with");
        return;
    }
    hub->TryShowBanner();
    _levelNumber = hub->MainLevelManager().LevelNumber();
    Combo().SetMainLevelNumber(_levelNumber);
    Combo().OnStart();
    _isLevelAbandoned = false;
    _isLevelFailShown = false;
    _isLevelEnding = false;
    _timeUpShowing = false;
    _timerOfferClosing = false;
    _reviveDelay.Kill();

    board::LevelCard* level = _levelManager.CreateLevel(_levelNumber);
    if (!level) {
        // Neither level order names a level this build has (logged by the level
        // manager): tell the player and go back to the menu rather than leave
        // them behind the loading view.
        game::TipPopup& tip = hub->GetTipPopup();
        tip.SetTitle(game::L10NString("UI/tip.level_missing_title", "Case not found").LocalizedValue());
        tip.SetDesc(
            game::L10NString("UI/tip.level_missing_desc", "This case could not be opened.\nPlease try again later.")
                .LocalizedValue());
        tip.SetButton(game::L10NString("UI/general.ok", "OK").LocalizedValue());
        tip.AnimateShow();
        if (engine::scenes::IsRegistered(game::GameConstants::SceneNameMainMenu))
            engine::scenes::Load(game::GameConstants::SceneNameMainMenu);
        return;
    }
    auto prefab = GetOverrideSlotPrefab();
    if (!prefab) prefab = [] { return std::make_unique<board::SlotCardView>(board::SlotCardLayout::Default()); };
    level->SetSlotPrefab(std::move(prefab));
    level->SetWitnessGroupPrefab([] { return std::make_unique<board::WitnessCardView>(); });
    level->SetDefaultLife(hub->LevelDefLife());
    level->SetPlayScreen(&_views);
    level->Initialize();
    level->SetIsWinWhenCriminalsFound(hub->IsWinWhenCriminalsFound());
    _questManager.SetSettings(&hub->LevelQuestManager());
    level->SetGPLevelQuestManager(&_questManager);

    // Timer: the level's time is set before the saved progress, which may replace it.
    auto [useTimer, duration] = GetLevelTimerModeData(*level);
    _levelUsesTimer = useTimer;
    level->SetTimerData(useTimer ? duration : 0);
    _timerManager.InitializeLevelTimer(level);
    _timerManager.SetUpdateEnabled(useTimer);

    const std::string savedProgress = GetSaveLevelProgress();
    std::string refusal;
    const bool isProgressLoaded = level->TryLoadLevelProgress(savedProgress, &refusal);
    // A record that was there but is refused is worth a line: the player starts the level afresh.
    if (!isProgressLoaded && !savedProgress.empty())
        engine::log::Warning(fmt::format("Level progress of {} not restored: {}", level->GetName(), refusal));
    if (!useTimer && isProgressLoaded && level->IsUseTimer()) {
        // A record saved while the level was timed keeps no timer now that the level has none.
        level->SetTimerData(0);
    }
    if (useTimer && isProgressLoaded) _timerManager.RefreshTickView();

    level->WitnessShownCountChangedCallback.Connect(*this,
                                                    [this](int count) { OnLevelWitnessShownCountChanged(count); });
    level->SlotQuestStartedCallback.Connect(*this, [this](board::BaseSlotQuest& q) { OnSlotQuestStarted(q); });
    level->SlotQuestCompletedCallback.Connect(
        *this, [this](board::BaseSlotQuest& q, std::optional<bool> r) { OnSlotQuestCompleted(q, r); });
    level->TimerTickEndCallback.Connect(*this, [this] { OnLevelTimerTickEnd(); });
    level->CompletedCallback.Connect(*this, [this](bool isWin) { OnLevelCompleted(isWin); });
    for (board::Slot* slot : level->GetSlots())
        slot->HighlightCriminalCallback.Connect(*this, [this](board::Slot& s) { OnSlotHighlightCriminal(s); });

    SetLevelWinReward(*level);
    SetLevelWitness(*level);
    level->InitializeAddon(this);
    _levelAttemptCount = GetUpdatedLevelAttemptCount();
    _wrongSlotIds.clear();

    // A level with an on-screen witness leaves its band free under the board.
    // So does the folding booster panel, whose column rises over the bottom
    // bar at the right (the escape room shows no boosters).
    const bool boosterPanel = hub && hub->IsAnyLevelUseTimer() && Mode() != game::GameplayMode::EscapeRoom;
    const float witnessGap =
        GameplayViewManager::BoardBottomGap +
        (level->CanShowMoreWitness() && IsUIWitness() ? GameplayViewManager::WitnessBandHeight : 0.f);
    const float bottomGap =
        boosterPanel ? std::max(witnessGap, GameplayViewManager::BoardBottomGapWithPanel) : witnessGap;
    _introArranger.RectGapUIPx.SetBottom(bottomGap);
    _levelArranger.RectGapUIPx.SetBottom(bottomGap);
    // An add-on's row in the top bar (the New-Year ingot counter) pushes the board down.
    float topGap = GameplayViewManager::BoardTopGap;
    for (const BaseGameplayAddon* addon : _addons) topGap = std::max(topGap, addon->TopBarRoom());
    _introArranger.RectGapUIPx.SetTop(topGap);
    _levelArranger.RectGapUIPx.SetTop(topGap);
    FrameCamera(_introArranger, 1.5f, true);
    const float playSize = ForScreen(_levelArranger).GetOrthoSize(level->GetLevelSize().x, level->GetLevelSize().y);
    UpdateCameraPanBoundary(*level, playSize);
    _camera.FitZoomRange(playSize);
    ResetViewsForLevel(*level);
    OnGameplayLevelStarted(*level, isProgressLoaded);

    if (!isProgressLoaded) OpenMoreSlotsOnRetry();

    for (BaseGameplayAddon* addon : _addons) addon->OnLevelStarted(*this, isProgressLoaded);

    _views.FullLoadingView.ImmediateShow();
    auto seq = engine::Sequence(*level);
    seq.AppendInterval(0.1f);
    // A fresh timed level's offer comes up as the loading view fades; its closing starts the intro.
    if (useTimer && !isProgressLoaded)
        seq.AppendCallback([this, isProgressLoaded] { ShowTimerOffer(isProgressLoaded); });
    seq.Append(_views.FullLoadingView.AnimateHide());
    if (!useTimer || isProgressLoaded) seq.Append(AnimateLevelIntro(isProgressLoaded));

    game::AddiData payload = engine::Json::Object();
    FillAddiMissionData(payload, {});
    FillGameplayData(payload);
    FillAddiEconomyData(payload);
    FillItemsData(payload);
    hub->GetAnalyticManager().LevelStart(Mode(), GetAnalyticLevelName(), _levelAttemptCount, payload);
    engine::log::Crash(
        fmt::format("Gameplay started, mode: {}, name:{}", game::AnalyticModeName(Mode()), GetAnalyticLevelName()));
}

engine::Tween GameplayManager::AnimateLevelIntro(bool isProgressLoaded) {
    board::LevelCard* level = CurrentLevel();
    auto seq = engine::Sequence(*this);
    if (!level) return seq;
    level->OnLevelIntroStart(isProgressLoaded);
    _views.LevelBarView.SetProgress(level->GetProgressPct());
    _views.UpdateLevelBarText(level->GetCurrProgressCount(), level->GetMaxProgressCount());
    const bool timer = GetLevelTimerModeData(*level).first;

    IntroBarView* bar = nullptr;
    const std::string intro = level->IntroL10NString.LocalizedValue();
    if (timer) {
    } else if (Mode() == game::GameplayMode::Main && level->Difficulty == game::LevelDifficulty::Hard) {
        bar = &_views.HardIntroBarView;
    } else if (!intro.empty()) {
        bar = &_views.IntroBar;
        bar->SetText(intro);
    }
    // The board stays dimmed until the intro ends; where no bar speaks over
    // it, the dim's caption says the level is about to start.
    if (bar)
        seq.Append(bar->AnimateShow(0.4f));
    else
        seq.AppendCallback([this] { _views.ShowBoardDimCaption(0.2f); });
    seq.AppendInterval(bar ? 1.f : 0.5f);

    engine::Tween frame = engine::Sequence(*this);
    FrameCamera(_levelArranger, 0, false, &frame, 0.6f);
    seq.Append(frame);
    if (bar) {
        seq.Join(bar->AnimateHide(0.6f));
        seq.Join(engine::Sequence(*this).AppendCallback([this] { _views.ShowBoardDimCaption(0.6f); }));
    }
    seq.Append(_views.AnimateShowGroups(0.4f));
    if (level->CanShowMoreWitness() && IsUIWitness()) {
        engine::Ref<board::LevelCard> ref(level);
        seq.AppendCallback([this, ref] {
            _views.WitnessView.SetActive(true);
            auto* lv = ref.Get();
            if (!lv) return;
            _witnessManager.UpdateWitnessPortraitAndOffer(*lv);
            // A resumed level brings back the tip bought before, as it was.
            if (lv->BoughtWitnessTip && !_witnessManager.RestoreWitnessTip(*lv, *lv->BoughtWitnessTip))
                lv->BoughtWitnessTip.reset();
        });
        seq.Append(_witnessManager.AnimateShowWitness());
        seq.AppendCallback([this, ref] {
            if (auto* lv = ref.Get(); lv && lv->BoughtWitnessTip) _witnessManager.AnimateClueOpen();
        });
        level->AddWitnessShown(1);
    } else {
        level->BoughtWitnessTip.reset();
    }

    if (!isProgressLoaded) {
        int n = 0;
        for (board::Slot* slot : level->GetSlots()) {
            if (!slot->IsOpened()) continue;
            ++n;
            auto open = AnimateOpenSlot(*slot, board::SlotOpenType::LevelIntro, true, OpenEffect::None, std::nullopt);
            open.Delay(n * 0.2f);
            seq.Join(open);
        }
    }
    seq.AppendCallback([this, isProgressLoaded, timer] {
        board::LevelCard* lv = CurrentLevel();
        if (!lv) return;
        for (BoosterButton* b : _views.BoosterButtons()) b->SetComponentEnabled(true);
        _input.SetInputEnabled(true);
        _views.SetBoardLit(true, 0.2f);
        lv->OnLevelIntroEnd(isProgressLoaded);
        for (BaseGameplayAddon* addon : _addons) addon->OnLevelIntroEnded(*this, isProgressLoaded);
        // A booster's introduction that comes up now keeps the board dim
        // until it is tapped away: only then does the board look ready.
        if (_views.HintUnlockedView.IsShow() || _views.FreezeUnlockedView.IsShow()) _views.SetBoardLit(false);
        if (!isProgressLoaded) return;
        if (lv->CheckWin())
            lv->CompleteLevel(true);
        else if (lv->CheckLose())
            lv->CompleteLevel(false);
        // A level that has just completed does not also run out of time.
        else if (timer && lv->TimerTick() <= 1.17549435e-38f)
            HandleLevelTimerTickEnd();
    });
    return seq;
}

board::LevelArranger GameplayManager::ForScreen(const board::LevelArranger& arranger) {
    return ArrangerForScreen(arranger);
}

void GameplayManager::FrameCamera(const board::LevelArranger& arrangerIn, float extraSize, bool immediate,
                                  engine::Tween* into, float duration) {
    board::LevelCard* level = CurrentLevel();
    if (!level) return;
    const board::LevelArranger arranger = ForScreen(arrangerIn);
    const engine::Vec2 size = level->GetLevelSize(), centre = level->GetLevelCenterPos();
    const float ortho = arranger.GetOrthoSize(size.x, size.y) + extraSize;
    const engine::Vec2 pos{centre.x, arranger.GetCenterTranslateY(ortho) - centre.y};
    engine::Camera& cam = _camera.Camera();
    if (immediate || !into) {
        cam.SetOrthoSize(ortho);
        cam.SetPosition(pos);
        return;
    }
    into->Join(engine::tween::Float(
        cam, [&cam] { return cam.GetOrthoSize(); }, [&cam](float v) { cam.SetOrthoSize(v); }, ortho, duration));
    into->Join(engine::tween::LocalMove(cam, pos, duration));
}

engine::Tween GameplayManager::AnimatePanToSlot(board::Slot& slot, std::optional<float> size,
                                                std::optional<float> duration) {
    engine::Camera& cam = _camera.Camera();
    const float ortho = size.value_or(cam.GetOrthoSize());
    const engine::Vec2 at = slot.GetWorldPosition();
    const engine::Vec2 target{at.x, at.y + ForScreen(_levelArranger).GetCenterTranslateY(ortho)};
    engine::Tween pan = _camera.AnimatePan(target, duration.value_or(-1));
    if (!size) return pan;
    const float seconds = pan.Duration();
    return engine::Sequence(*this)
        .Append(std::move(pan))
        .Join(engine::tween::Float(
            cam, [&cam] { return cam.GetOrthoSize(); }, [&cam](float v) { cam.SetOrthoSize(v); }, ortho, seconds));
}

void GameplayManager::UpdateCameraPanBoundary(board::Level& level, float orthoSize) {
    _camera.FitPanToLevel(ForScreen(_levelArranger), level, orthoSize, _camPanExtra);
}

void GameplayManager::OnInputManagerZoom(float delta) {
    if (!_camera.Zoom(delta)) return;
    if (board::LevelCard* level = CurrentLevel()) UpdateCameraPanBoundary(*level, _camera.Camera().GetOrthoSize());
    _camera.ClampPositionToBoundary();
}

void GameplayManager::Update(float dt) {
    board::LevelCard* level = CurrentLevel();
    if (level && level->CompleteStatus == game::LevelCompleteStatus::None) Combo().DoUpdate(dt);
}

void GameplayManager::OnDestroyed() {}

std::function<std::unique_ptr<board::Slot>()> GameplayManager::GetOverrideSlotPrefab() {
    GameManager* hub = Hub();
    if (!hub || !hub->IsUseTallCard()) return {};
    return [] { return std::make_unique<board::SlotCardView>(board::SlotCardLayout::Tall()); };
}

}  // namespace play
