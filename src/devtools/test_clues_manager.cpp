/*
 * Ties the input, the camera, the level source and the panel of the clue test scene together.
 * Begin must run first: it stores the level source, connects the callbacks and shows the first
 * level. Level changes then go through TryShowLevel, which checks the number before StartLevel
 * replaces the board and fits the camera to it. Pan and zoom act on the camera, and a zoom also
 * renews the pan bounds, which depend on the view size.
 */
#include "devtools/test_clues_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "board/level_card.h"
#include "board/views/slot_card_view.h"
#include "devtools/test_clues_level_manager.h"
#include "devtools/test_clues_view_manager.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "hub/foundation/game_constants.h"
#include "hub/game_manager.h"
#include "play/gameplay_input_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/focus_slot_view.h"
#include "services/ads/banner_rect_handler.h"

namespace VEKTest {

TestCluesManager::TestCluesManager(engine::Camera& camera, play::GameplayInputManager& input,
                                   TestCluesViewManager& views, game::BannerRectHandler& bannerRects)
    : Node("TestCluesManager"),
      _camManager(camera),
      _inputManager(input),
      _bannerRectHandler(bannerRects),
      _viewManager(views) {
    // The board has the screen below the panel, with the level play's side margins.
    _levelArranger.RectGapUIPx =
        board::RectGap(play::GameplayViewManager::BoardSideGap, play::GameplayViewManager::BoardSideGap,
                       TestCluesViewManager::PanelHeight, 40);
    _levelArranger.MinOrthoSize = 5;
    _levelArranger.MaxOrthoSize = 30;
}

// Null before Begin, once the level manager is gone, or while it has no level, so callers must
// test the result.
board::LevelCard* TestCluesManager::CurrentLevel() const {
    TestCluesLevelManager* levels = _levelManager.Get();
    return levels ? levels->CurrentLevel() : nullptr;
}

// Later calls are ignored, so the callbacks are not connected twice and the level source cannot be
// swapped.
void TestCluesManager::Begin(TestCluesLevelManager& levels) {
    if (_begun) return;
    _begun = true;
    _levelManager.Reset(&levels);
    // The `board` answer also says which number is shown and whether the
    // camera keeps within the board's pan bounds.
    levels.PlaytestInfo = [this](engine::Json& answer) {
        answer.Set("number", _levelNumber);
        const engine::Vec2 at = _camManager.Camera().GetPosition();
        const engine::Vec2 lo = _camManager.MinPanBoundary(), hi = _camManager.MaxPanBoundary();
        // The margin of 0.01 absorbs float rounding at the edge: with a bound of 6, a camera at
        // 6.005 still counts as inside.
        answer.Set("camera_in_bounds",
                   at.x >= lo.x - 0.01f && at.x <= hi.x + 0.01f && at.y >= lo.y - 0.01f && at.y <= hi.y + 0.01f);
    };
    game::GameManager* hub = game::GameManager::Instance();
    _gameManager.Reset(hub);
    if (hub) hub->HideBanner();

    _inputManager.SlotPressActiveCallback.Connect(*this, [](board::Slot& s) { s.AnimatePressActive(); });
    // An abort may come without a slot, unlike the press above, hence the pointer and the test.
    _inputManager.SlotPressAbortCallback.Connect(*this, [](board::Slot* s) {
        if (s) s->AnimatePressAbort();
    });
    _inputManager.HoldSlotCallback.Connect(*this, [this](board::Slot& s) { ShowZoomFocusView(s); });
    _inputManager.PanCallback.Connect(*this, [this](engine::Vec2 d) { _camManager.Pan(d); });
    _inputManager.ZoomCallback.Connect(*this, [this](float d) { OnInputManagerZoom(d); });

    if (hub) _bannerRectHandler.Initialize(hub->GetBannerAdManager());
    _viewManager.Initialize();
    _viewManager.SetLevelNumberInput(_levelNumber, false);
    _viewManager.NavCallback.Connect(*this, [this](int step) {
        // Previous on the first level stays there.
        const int number = std::max(1, _levelNumber + step);
        // On level 1 a step of -1 gives max(1, 0) = 1, so the level is not built again and only
        // the field is rewritten. A refused number also puts the shown number back in the field.
        if (number == _levelNumber || !TryShowLevel(number)) _viewManager.SetLevelNumberInput(_levelNumber, false);
    });
    _viewManager.LevelNumberChangedCallback.Connect(*this, [this](int number) {
        // There is no test for an equal number here, so entering the shown level's number builds
        // it afresh.
        if (!TryShowLevel(number)) _viewManager.SetLevelNumberInput(_levelNumber, false);
    });
    _viewManager.MenuCallback.Connect(*this, [] {
        if (engine::scenes::IsRegistered(game::GameConstants::SceneNameMainMenu))
            engine::scenes::Load(game::GameConstants::SceneNameMainMenu);
    });
    // Comes after all the connections, so the panel and the input are wired by the time a level
    // appears.
    if (!TryShowLevel(_levelNumber)) engine::log::Error("TestCluesScene: the mode has no first level to show");
}

bool TestCluesManager::TryShowLevel(int number) {
    TestCluesLevelManager* levels = _levelManager.Get();
    if (!levels) return false;
    // Asked before the shown level is destroyed, so a refused number leaves it.
    if (!levels->GetLevelPrefab(number)) {
        engine::log::Error(fmt::format("TestCluesScene: no level {} in this mode", number));
        return false;
    }
    // Set before StartLevel, which reads the number from this member.
    _levelNumber = number;
    _viewManager.SetLevelNumberInput(_levelNumber, false);
    StartLevel();
    return true;
}

// Worked out on each call rather than stored, so the fit follows the screen as it is at that
// moment.
board::LevelArranger TestCluesManager::ForScreen() const { return play::ArrangerForScreen(_levelArranger); }

void TestCluesManager::StartLevel() {
    TestCluesLevelManager* levels = _levelManager.Get();
    if (!levels) return;
    // Clears the close-up before CreateLevel replaces the board, because it may still be showing a
    // slot of the old level.
    _viewManager.FocusSlotView.ResetFocus();
    board::LevelCard* level = levels->CreateLevel(_levelNumber);
    if (!level) return;
    // The slot factory and the default life are set before Initialize, so they are in place when
    // the level sets itself up.
    level->SetSlotPrefab([] { return std::make_unique<board::SlotCardView>(board::SlotCardLayout::Default()); });
    if (game::GameManager* hub = _gameManager.Get()) level->SetDefaultLife(hub->LevelDefLife());
    level->Initialize();

    const board::LevelArranger arranger = ForScreen();
    const engine::Vec2 size = level->GetLevelSize(), centre = level->GetLevelCenterPos();
    const float ortho = std::min(arranger.GetOrthoSize(size.x, size.y), _camDefMaxOrtho);
    const float offsetY = arranger.GetCenterTranslateY(ortho);
    engine::Camera& cam = _camManager.Camera();
    cam.SetOrthoSize(ortho);
    cam.SetPosition({centre.x, offsetY - centre.y});
    // The bounds are worked out for this exact view size, so the camera's size is settled first.
    UpdateCameraPanBoundary(*level, ortho);
    _camManager.FitZoomRange(ortho);
    _inputManager.SetInputEnabled(true);
    _viewManager.SetLevelNameText(level->GetName());
    _viewManager.SetLevelInfoText(*level);

    // Every card open, the last one too with its own clue, so all clues show.
    level->IsLastSlotForceTemplate = false;
    level->DebugOpenAllSlots();
}

void TestCluesManager::UpdateCameraPanBoundary(board::Level& level, float orthoSize) {
    _camManager.FitPanToLevel(ForScreen(), level, orthoSize, _camPanExtra);
}

void TestCluesManager::OnInputManagerZoom(float delta) {
    // False means the zoom did not change, so the bounds still hold.
    if (!_camManager.Zoom(delta)) return;
    // The order matters: zooming alters how far the camera may travel, so the bounds are renewed
    // for the new size first and the position is clamped to them afterwards. Clamping first would
    // use the old bounds.
    if (board::LevelCard* level = CurrentLevel()) UpdateCameraPanBoundary(*level, _camManager.Camera().GetOrthoSize());
    _camManager.ClampPositionToBoundary();
}

void TestCluesManager::ShowZoomFocusView(board::Slot& slot) {
    board::LevelCard* level = CurrentLevel();
    if (!level) return;
    // The card leaves the board while its close-up is shown, and the callback brings it back. The
    // level may be replaced in between, so the callback holds a reference and tests it instead of
    // keeping the slot itself.
    slot.SetActive(false);
    engine::Ref<board::Slot> ref(slot);
    _viewManager.FocusSlotView.AnimateShow(slot, level->GetSlotFocusedLabel(slot), [ref] {
        if (board::Slot* s = ref.Get()) s->SetActive(true);
    });
}

}  // namespace VEKTest
