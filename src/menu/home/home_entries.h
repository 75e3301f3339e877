#pragma once
// What a feature puts on the home screen, registered beside the feature's own
// code: side buttons on the left or right rail, dialogs, steps of the
// start-of-menu queue, badges. The home screen lays them out and names none.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "menu/shell/main_menu_content.h"

namespace game {

class GameManager;
class ScreenHost;

/// The two columns of side buttons at the screen's edges.
enum class HomeRail { Left, Right };

/// A shown child of a side button with this tag (a hint pointing at it)
/// takes the room inwards of the button: a crowded rail puts no button of its
/// second column there.
inline constexpr const char* HomeRailReachTag = "rail_reach";

/// The side buttons' slide: from anchored x `HideX` (off the edge) to `ShowX`
/// over `Duration`, with a scale from `FromScale` joined `ScaleDelay` in. On
/// the right rail x counts from the right edge inwards, and a button comes to
/// `RightShowX`: wholly on screen, its side in line with the town's build
/// button on that rail (a 200-wide button at 70 stood 30 past the edge, and
/// its progress bar with it), where the left rail's buttons dock at the edge.
struct SideButtonSlide {
    static constexpr float HideX = -110, ShowX = 70, RightShowX = 124, Duration = 0.4f, FromScale = 1.2f,
                           ScaleDelay = 0.2f;
    /// The anchored x of a button on `rail`, in or out.
    static float AnchoredX(HomeRail rail, bool shown);
    static engine::Tween Show(engine::Node& button, HomeRail rail);
    static engine::Tween Hide(engine::Node& button, HomeRail rail);
    static void Place(engine::Node& button, HomeRail rail, bool shown);
};

/// What an entry is handed when the home screen is initialised.
struct HomeEntryContext {
    GameManager& Hub;
    ScreenHost& Host;
    /// The home screen: owner of the entry's subscriptions.
    engine::Node& Owner;
    /// Adds a side button's slot on a rail; the button goes inside it.
    std::function<engine::Node&(HomeRail)> AddRailSlot;
    /// The start-of-menu queue, shown once the home screen is active.
    IMainMenuContent::PopupQueue& Queue;
    /// Where the level path stands: a card that stands in for the path goes
    /// here, after `SetLevelPathShown(false)` hid the path and its entrance.
    engine::Node& PathSlot;
    std::function<void(bool)> SetLevelPathShown;
    /// The home screen's requests: leave for the level play, open the shop.
    engine::Signal<>& RequestGoToGameplay;
    engine::Signal<>& RequestShop;
};

/// One feature's entries on the home screen, made when the screen is
/// initialised and destroyed with it.
class HomeEntry : public engine::Object {
public:
    /// The home screen became shown (true) or hidden (false).
    virtual void OnHomeActive(bool active) {}
};

/// The registry of features that put entries on the home screen.
class HomeEntries {
public:
    using Factory = std::function<std::unique_ptr<HomeEntry>(HomeEntryContext&)>;
    /// Registers (or replaces) a feature's entries; `order` sorts the
    /// registrations: rail slots, queue steps and the like come in that order.
    static void Register(const std::string& feature, int order, Factory make);
    struct Registration {
        std::string Feature;
        int Order;
        Factory Make;
    };
    /// Sorted by order, then by name.
    static std::vector<Registration> All();
};

}  // namespace game
