#pragma once
// The spine of the main menu: the registered contents, the tab bar that
// switches them so that exactly one is active, the content shown before the
// last programmatic switch, and each content's dialog queue.
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "menu/shell/main_menu_content.h"

namespace game {

class MainMenuTab;
class MainMenuTabItem;

/// Contents plug in by `RegisterContent` (with a tab item of their type in the
/// bar; the item may be hidden). A switch to a type that is not registered
/// changes nothing, so the menu never goes blank while a content is missing.
/// Opening the content that is already active keeps the previous content as
/// it was, so a pop-up content can always be closed back to where it came from.
///
/// Callbacks run on the main thread; a content's `SetContentActive` may switch
/// contents again.
class MainMenuContentManager : public engine::Object {
public:
    explicit MainMenuContentManager(MainMenuTab& tab);

    /// Tab items inactive at once; a press switches the bar, then gives the
    /// button feedback; the manager follows every item change.
    void Initialize();
    /// Appends a content; registration order decides which content answers
    /// when several qualify. A content is registered once.
    void RegisterContent(IMainMenuContent& content);

    void SetActiveContent(MainMenuContentType type);
    void BackToPreviousContent();
    MainMenuContentType GetActiveContentType() const;
    IMainMenuContent* GetContent(MainMenuContentType type) const;
    MainMenuTabItem* GetTabItem(MainMenuContentType type) const;
    MainMenuContentType PrevActiveContentType() const { return _prevActiveContentType; }
    bool IsRegistered(MainMenuContentType type) const { return GetContent(type) != nullptr; }
    const std::vector<IMainMenuContent*>& Contents() const { return _contents; }

    /// Raised after each exclusive activation of a registered content.
    engine::Signal<MainMenuContentType> ContentExclusiveActiveCallback;
    /// The press feedback of a tab; defaults to the hub's button feedback.
    std::function<void()> ButtonFeedback;

private:
    void OnTabItemChanged(MainMenuTabItem& item);
    void ExclusiveActivateContent(MainMenuContentType type);
    void TryShowContentPopups(MainMenuContentType type);

    MainMenuTab& _tab;
    std::vector<IMainMenuContent*> _contents;
    MainMenuContentType _prevActiveContentType = MainMenuContentType::None;
};

}  // namespace game
