/*
 * Places the event town's button on the home screen and registers the dialogs that belong to the
 * event. RegisterCNYTownScreens stores factories once; a CNYTownHomeEntry is later made from its
 * factory, adds the button to the left rail and links it to the menu found above the context's
 * owner. From then on the entry replays the button's slide-in each time home becomes active, as
 * long as the calendar check has not switched the button off.
 */
#include "town/new_year/views/cny_town_home_entry.h"

#include "engine/json.h"
#include "engine/playtest.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/reward_popup.h"
#include "hub/game_manager.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/main_menu_manager.h"
#include "menu/shell/screen_host.h"
#include "town/new_year/cny_town_data.h"
#include "town/new_year/views/cny_event_widgets.h"
#include "town/new_year/views/cny_town_manager.h"
#include "town/new_year/views/reclaim_ingot_views.h"

namespace game {

void RegisterCNYTownScreens() {
    static bool registered = false;
    // Makes repeated calls harmless: only the first one reaches the registries.
    if (registered) return;
    registered = true;
    ScreenHost::Register<ReclaimIngotPopup>([] {
        // The hub is looked up when the popup is made, not when the factory is registered, so
        // registration may run before the hub exists.
        auto* hub = GameManager::Instance();
        return std::make_unique<ReclaimIngotPopup>(hub ? &hub->GetAudioManager() : nullptr);
    });
    ScreenHost::Register<AnimTutorialPopup>([] { return std::make_unique<AnimTutorialPopup>(); });
    ScreenHost::Register<NotEnoughIngotPopup>([] { return std::make_unique<NotEnoughIngotPopup>(); });
    // A RewardPopup factory registered earlier is kept; this one only fills the gap.
    if (!ScreenHost::IsRegistered<RewardPopup>())
        ScreenHost::Register<RewardPopup>([] {
            auto* hub = GameManager::Instance();
            return std::make_unique<RewardPopup>("RewardPopup", hub ? &hub->GetAudioManager() : nullptr);
        });
    HomeEntries::Register("cny_town", 45, [](HomeEntryContext& context) -> std::unique_ptr<HomeEntry> {
        return std::make_unique<CNYTownHomeEntry>(context);
    });
}

namespace {
MainMenuManager* Menu(engine::Node& owner) { return owner.FindInParents<MainMenuManager>(); }
}  // namespace

// The owner may have no menu above it. The button then gets null for both pointers, and a press
// plays the sequence with no cover and no change of content.
CNYTownHomeEntry::CNYTownHomeEntry(HomeEntryContext& context)
    : _context(context),
      _button(context.AddRailSlot(HomeRail::Left)
                  .Add<CNYTownButton>(
                      Menu(context.Owner) ? &Menu(context.Owner)->ContentManager() : nullptr,
                      Menu(context.Owner) ? &Menu(context.Owner)->CNYTown().LoadingViewHolder() : nullptr)) {
    // Outside the event the button takes itself away, and with it its place on the rail.
    _button.Add<CalendarGODeactivator>(CNYTownSettings::CalendarName);
    // `cny_button`: whether the home screen shows the way into the event town.
    engine::playtest::RegisterCommand(*this, "cny_button", [this](const std::string&) {
        auto answer = engine::Json::Object();
        // Looks at the whole tree, so the answer is also false while a parent is hidden, not only
        // outside the event.
        answer.Set("shown", _button.IsActiveInTree());
        return answer;
    });
}

void CNYTownHomeEntry::OnHomeActive(bool active) {
    // Skips a button that its deactivator has switched off. The button's own flag is tested and
    // not the tree's, so the outcome does not depend on whether its parents are active yet.
    if (active && _button.IsActiveSelf()) _button.AnimateShow();
}

}  // namespace game
