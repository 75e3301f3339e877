/*
 * Shows the story list as a main menu content and decides when the coin counter is visible beside
 * it. `Initialize` connects the retry dialog, whose showing and hiding run `RefreshCoinView`;
 * `SetContentActive` edits `MenuDisabledGOs` to match the replay price before applying it. Both
 * treat the counter's presence in that list as the rule for hiding it.
 */
#include "town/stories/views/menu_story_manager.h"

#include <algorithm>

#include "hub/game_manager.h"
#include "town/stories/game_story_manager.h"
#include "town/stories/views/story_popup.h"

namespace game {

MenuStoryManager::MenuStoryManager(std::string name)
    : Node(std::move(name), engine::Fill()), _storyPopup(Add<StoryPopup>()) {
    _storyPopup.ImmediateHide();
}

void MenuStoryManager::Initialize(MainMenuContentManager* contents) {
    _storyPopup.Initialize(contents);
    SetMenuGOsActive(nullptr, MenuExtraGOs, MenuDisabledGOs, false);
    // A retry for coins shows the player's coins beside its price.
    if (RetryStoryPopup* retry = _storyPopup.RetryPopup())
        retry->ShowStateChangedCallback.Connect(*this,
                                                [this](game::Popup&, bool, bool shown) { RefreshCoinView(shown); });
}

void MenuStoryManager::RefreshCoinView(bool retryShown) {
    engine::Node* coin = CoinViewGO.Get();
    // While the stories are closed the counter belongs to the rest of the menu, so the retry
    // dialog must not change it.
    if (!coin || !_isActive) return;
    const bool disabled = std::any_of(MenuDisabledGOs.begin(), MenuDisabledGOs.end(),
                                      [coin](const engine::Ref<engine::Node>& go) { return go.Get() == coin; });
    RetryStoryPopup* retry = _storyPopup.RetryPopup();
    const bool asked = retryShown && retry && retry->AsksCoins();
    coin->SetActive(!disabled || asked);
}

bool MenuStoryManager::IsContentActive() const { return _storyPopup.IsShow(); }

void MenuStoryManager::SetContentActive(bool value) {
    auto* hub = GameManager::Instance();
    if (engine::Node* coin = CoinViewGO.Get()) {
        // Without a hub the price is unknown and treated as not coins, so the counter goes on the
        // disabled list.
        const bool coinReplay = hub && hub->StoryManager().GetReplayCostItem().ItemType == GameItemType::Coin;
        auto it = std::find_if(MenuDisabledGOs.begin(), MenuDisabledGOs.end(),
                               [coin](const engine::Ref<engine::Node>& go) { return go.Get() == coin; });
        if (coinReplay && it != MenuDisabledGOs.end()) {
            MenuDisabledGOs.erase(it);
            coin->SetActive(true);
        } else if (!coinReplay && it == MenuDisabledGOs.end()) {
            MenuDisabledGOs.emplace_back(*coin);
        }
    }
    // Runs after the list was edited above; the other way round, the counter would follow the
    // previous replay price.
    SetMenuGOsActive(nullptr, MenuExtraGOs, MenuDisabledGOs, value);
    // Set before the popup is hidden, so a retry callback fired by the hiding already finds the
    // content inactive and leaves the counter alone.
    _isActive = value;
    if (!value) {
        _storyPopup.ImmediateHide();
        return;
    }
    _storyPopup.ImmediateShow();
    // Back from a story level, the list opens on that story, once per menu.
    if (_isFirstActive && hub && hub->GetGameplayMode() == GameplayMode::Story &&
        hub->StoryManager().GetPlayStoryData()) {
        _storyPopup.ImmediateScrollTo(hub->StoryManager().PlayStoryId());
        // Cleared only once the scroll has happened, so opening the list earlier, outside story
        // mode, doesn't use it up.
        _isFirstActive = false;
    }
}

}  // namespace game
