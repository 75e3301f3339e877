/*
 * Registers four town popups with the screen host and puts the town's entry on the home screen.
 * The entry owns a build button in the right rail, with a pointing finger and its hint attached.
 * Presses on the button and selections reported by the town camera both end in TryGoToTown, which
 * switches the menu to the town. OnHomeActive refreshes the button and keeps the camera
 * connections only while home is active.
 */
#include "town/town_home_entry.h"

#include "engine/json.h"
#include "engine/playtest.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/main_menu_manager.h"
#include "menu/shell/screen_host.h"
#include "town/rules/game_town_manager.h"
#include "town/stories/views/story_popup.h"
#include "town/tutorial/town_tutorial_manager.h"
#include "town/views/home_build_button.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

namespace game {

namespace {
constexpr float BuildHintWidth = 540;
}  // namespace

void RegisterTownScreens() {
    // Later calls return at once, so the factories and the "town" entry are registered a single
    // time.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ScreenHost::Register<RetryStoryPopup>([] { return std::make_unique<RetryStoryPopup>(); });
    ScreenHost::Register<StoryTutorial>([] { return std::make_unique<StoryTutorial>(); });
    ScreenHost::Register<StoryUnlockedPopup>([] { return std::make_unique<StoryUnlockedPopup>(); });
    ScreenHost::Register<NotEnoughHammerPopup>([] { return std::make_unique<NotEnoughHammerPopup>(); });
    HomeEntries::Register("town", 20, [](HomeEntryContext& context) -> std::unique_ptr<HomeEntry> {
        return std::make_unique<TownHomeEntry>(context);
    });
}

// The finger is a child of the button, so hiding the button hides the finger and its balloon too.
TownHomeEntry::TownHomeEntry(HomeEntryContext& context)
    : _context(context),
      _buildButton(context.AddRailSlot(HomeRail::Right).Add<HomeBuildButton>()),
      _buildFinger(_buildButton.Add<ui::Image>("BuildFinger", engine::Sprite::Emoji("\U0001F449"),
                                               engine::Left(-110, {100, 100}))) {
    // The finger and its balloon take no touches, so they don't block what lies under them.
    static_cast<ui::Image&>(_buildFinger).SetRaycastTarget(false);
    _buildFinger.AddTag(HomeRailReachTag);
    // The finger says what it asks, in a balloon on its far side from the button.
    auto& balloon =
        _buildFinger.Add<ui::Image>("BuildHint", theme::Flat(theme::NightDeep, 36),
                                    engine::Layout{{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-8, 0}, {BuildHintWidth, 84}});
    balloon.SetRaycastTarget(false);
    // Large enough to stay legible when a crowded rail shrinks its slots.
    balloon.Add<ui::Label>("BuildHintText", theme::Sized(theme::OnDark, theme::TextBody), engine::Fill(20, 0, 20, 0),
                           L10NString("UI/town.build_hint", "Build your town!").LocalizedValue());
    // Hidden until OnHomeActive has checked whether the player still needs the hint.
    _buildFinger.SetActive(false);
    _buildButton.ClickCallback.Connect(*this, [this] { TryGoToTown(); });
    const int level = context.Hub.MainLevelManager().LevelNumber();
    // Decided once, as the entry is built: with an unlock level of 5, a player on level 4 gets no
    // button and one on level 5 does.
    _buildButton.SetActive(level >= context.Hub.TownManager().UnlockLevel());
    // `home_build`: what the build button shows.
    engine::playtest::RegisterCommand(*this, "home_build", [this](const std::string&) {
        auto answer = engine::Json::Object();
        answer.Set("shown", _buildButton.IsActiveInTree());
        answer.Set("progress", _buildButton.ProgressText());
        answer.Set("notif", _buildButton.IsNotifActive());
        answer.Set("finger", _buildFinger.IsActiveInTree());
        return answer;
    });
}

// Searches upwards from the entry's owner on each call. The result is null when no menu stands
// above it, and callers then do nothing.
TownManager* TownHomeEntry::Town() const {
    auto* menu = _context.Owner.FindInParents<MainMenuManager>();
    return menu ? &menu->Town() : nullptr;
}

MainMenuContentManager* TownHomeEntry::Contents() const {
    auto* menu = _context.Owner.FindInParents<MainMenuManager>();
    return menu ? &menu->ContentManager() : nullptr;
}

void TownHomeEntry::TryGoToTown() {
    _context.Hub.TriggerButtonFeedback();
    if (MainMenuContentManager* contents = Contents()) contents->SetActiveContent(MainMenuContentType::Town);
}

void TownHomeEntry::OnHomeActive(bool active) {
    TownManager* town = Town();
    if (!town) return;
    TownCameraManager& camera = town->CameraManager();
    if (!active) {
        // Once home is left, a selection in the town must no longer count as a wish to go there,
        // so all three connections are dropped.
        if (_isTownCamLinked) {
            camera.SelectTownCallback.DisconnectOwner(*this);
            camera.SelectTownLotCallback.DisconnectOwner(*this);
            camera.SelectBuildingCallback.DisconnectOwner(*this);
            _isTownCamLinked = false;
        }
        return;
    }
    // Until the player has been in the town, and while its guide waits to be
    // run, a finger points at the way in.
    _buildFinger.SetActive(!town->HasEnteredTown() && town->TutorialManager().CanRun() &&
                           _context.Hub.TownManager().IsTutorialGuideEnabled());
    // May be null: the button is then updated without a town, and the camera is not focused at the
    // end.
    TownView* latest = town->LatestTown();
    _buildButton.UpdateView(latest ? &latest->GetTown() : nullptr);
    _buildButton.SetNotifActive(town->IsLatestTownHasNotif());
    camera.AnimateDisplacement(camera.HomeRefTransform());
    // The flag keeps repeated activations from connecting the same handlers again. A locked town
    // is left unconnected; the first activation after it unlocks makes the link.
    if (!_isTownCamLinked && !town->IsLocked()) {
        _isTownCamLinked = true;
        camera.SelectTownCallback.Connect(*this, [this](TownView*) { TryGoToTown(); });
        camera.SelectTownLotCallback.Connect(*this, [this](TownLotView*) { TryGoToTown(); });
        camera.SelectBuildingCallback.Connect(*this, [this](Building*) { TryGoToTown(); });
    }
    if (latest) town->AnimateFocusTown(latest, 0.2f);
}

}  // namespace game
