#pragma once
// What every full-screen content of the main menu offers its shell: a type,
// whether it is shown, a switch, and a queue of dialogs to show while it is.
#include <vector>

#include "engine/node.h"
#include "engine/object.h"

namespace game {

class Popup;

/// The menu's contents. The numbers are compared and stored: never renumber.
enum class MainMenuContentType : int {
    None = 0,
    Home = 10,
    DailyChallenge = 20,
    Shop = 30,
    ShopPopup = 33,
    Town = 40,
    CNYTown = 42,
    Story = 50,
    League = 60,
};

/// A main-menu content. The content manager switches contents so that one is
/// active at a time and, each time one becomes active, shows its queued
/// dialogs one after another; a content fills its queue before its first
/// activation.
class IMainMenuContent {
public:
    using PopupQueue = std::vector<engine::Ref<Popup>>;
    virtual ~IMainMenuContent() = default;

    virtual MainMenuContentType ContentType() const = 0;
    virtual bool IsContentActive() const = 0;
    /// Shows or hides the content and does its own activation work.
    virtual void SetContentActive(bool value) = 0;
    /// The dialogs waiting to be shown, in order; null counts as empty.
    virtual PopupQueue* PopupQueues() = 0;
    /// Called when the content is active and its queue has run out.
    virtual void OnPopupQueuesFinished() = 0;

    /// The shared switch of a content's objects: the disabled objects take the
    /// opposite of `value` first, then the main object and the extras take
    /// `value`. Missing objects are skipped.
    static void SetMenuGOsActive(engine::Node* menuGO, const std::vector<engine::Ref<engine::Node>>& menuExtraGOs,
                                 const std::vector<engine::Ref<engine::Node>>& menuDisabledGOs, bool value) {
        for (auto& go : menuDisabledGOs)
            if (go) go->SetActive(!value);
        if (menuGO) menuGO->SetActive(value);
        for (auto& go : menuExtraGOs)
            if (go) go->SetActive(value);
    }
};

}  // namespace game
