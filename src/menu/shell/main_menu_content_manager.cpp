/*
 * Switches the menu's contents by way of the tab bar. `SetActiveContent` only activates a tab
 * item; the item's change signal then leads to `ExclusiveActivateContent`, which hides the other
 * contents, shows the chosen one and starts its dialog queue. Presses and programmatic switches
 * thus share one path, which exists only after `Initialize` has connected the signals.
 */
#include "menu/shell/main_menu_content_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/log.h"
#include "hub/foundation/popup.h"
#include "hub/game_manager.h"
#include "menu/shell/main_menu_tab.h"
#include "menu/shell/screen_host.h"

namespace game {

MainMenuContentManager::MainMenuContentManager(MainMenuTab& tab) : _tab(tab) {}

void MainMenuContentManager::Initialize() {
    _tab.Initialize();
    for (auto* item : _tab.Items()) {
        item->ButtonClickedCallback.Connect(*this, [this](MainMenuTabItem&) {
            // Tested at press time, so `ButtonFeedback` may be set after `Initialize`.
            if (ButtonFeedback)
                ButtonFeedback();
            else if (auto* hub = GameManager::Instance())
                hub->TriggerButtonFeedback();
        });
        item->ItemActiveChangedCallback.Connect(*this, [this](MainMenuTabItem& it) { OnTabItemChanged(it); });
    }
}

// Stores a bare pointer, so a content must outlive its use here. Duplicates are found by address,
// not by type.
void MainMenuContentManager::RegisterContent(IMainMenuContent& content) {
    if (std::find(_contents.begin(), _contents.end(), &content) == _contents.end()) _contents.push_back(&content);
}

void MainMenuContentManager::SetActiveContent(MainMenuContentType type) {
    if (!GetContent(type) || !_tab.GetItem(type)) {
        engine::log::Info(fmt::format("Main menu: content {} is not available", static_cast<int>(type)));
        return;
    }
    // Re-opening the active content must not make it its own previous one:
    // a pop-up content could then never be closed.
    const auto active = GetActiveContentType();
    // With Home active, opening ShopPopup stores Home; opening ShopPopup again leaves Home stored.
    if (active != type) _prevActiveContentType = active;
    _tab.ActivateItem(type);
}

// Going back is itself a switch, so the content being left becomes the previous one: after Home,
// Shop and back, a second call reopens Shop.
void MainMenuContentManager::BackToPreviousContent() {
    const auto prev = _prevActiveContentType;
    SetActiveContent(prev == MainMenuContentType::None || !GetContent(prev) ? MainMenuContentType::Home : prev);
}

MainMenuContentType MainMenuContentManager::GetActiveContentType() const {
    for (auto* c : _contents)
        if (c->IsContentActive()) return c->ContentType();
    return MainMenuContentType::None;
}

IMainMenuContent* MainMenuContentManager::GetContent(MainMenuContentType type) const {
    for (auto* c : _contents)
        if (c->ContentType() == type) return c;
    return nullptr;
}

MainMenuTabItem* MainMenuContentManager::GetTabItem(MainMenuContentType type) const { return _tab.GetItem(type); }

void MainMenuContentManager::OnTabItemChanged(MainMenuTabItem& item) {
    if (item.ItemActiveState()) ExclusiveActivateContent(item.ContentType());
}

void MainMenuContentManager::ExclusiveActivateContent(MainMenuContentType type) {
    // Iterates over a copy, since `SetContentActive` may run code that changes the list.
    auto contents = _contents;
    for (auto* c : contents)
        if (c->ContentType() != type && c->IsContentActive()) c->SetContentActive(false);
    auto* content = GetContent(type);
    if (!content) return;
    content->SetContentActive(true);
    TryShowContentPopups(type);
    ContentExclusiveActiveCallback.Emit(type);
}

void MainMenuContentManager::TryShowContentPopups(MainMenuContentType type) {
    auto* content = GetContent(type);
    // If activating the content has already led to another switch, its dialogs are not started.
    if (!content || !content->IsContentActive()) return;
    ScreenHost::RunQueue(
        *this,
        [this, type]() -> IMainMenuContent::PopupQueue* {
            // A content hidden meanwhile stops its queue; a null queue counts as empty.
            static IMainMenuContent::PopupQueue none;
            auto* c = GetContent(type);
            if (!c || !c->IsContentActive()) return nullptr;
            // Static because the runner receives a pointer to it after the lambda returns; cleared
            // because all calls share it.
            none.clear();
            auto* queue = c->PopupQueues();
            return queue ? queue : &none;
        },
        [this, type] {
            if (auto* c = GetContent(type)) c->OnPopupQueuesFinished();
        });
}

}  // namespace game
