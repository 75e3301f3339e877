#pragma once
// The story content of the main menu (Story 50): the story list shown as a
// content, back to the last played story once after a story level.
#include <string>
#include <vector>

#include "engine/node.h"
#include "menu/shell/main_menu_content.h"

namespace game {

class MainMenuContentManager;
class StoryPopup;

/// Shows the story list while active. The coin counter stays visible only
/// while replays cost coins, or while the retry dialog asks for coins
/// (`CoinViewGO`, set before `Initialize`).
class MenuStoryManager : public engine::Node, public IMainMenuContent {
public:
    explicit MenuStoryManager(std::string name = "Stories");

    engine::Ref<engine::Node> CoinViewGO;
    std::vector<engine::Ref<engine::Node>> MenuExtraGOs, MenuDisabledGOs;
    void Initialize(MainMenuContentManager* contents);

    MainMenuContentType ContentType() const override { return MainMenuContentType::Story; }
    bool IsContentActive() const override;
    void SetContentActive(bool value) override;
    PopupQueue* PopupQueues() override { return &_popupQueues; }
    void OnPopupQueuesFinished() override {}

    StoryPopup& Popup() { return _storyPopup; }

private:
    /// The coin counter's rule: shown while a price in coins is asked.
    void RefreshCoinView(bool retryShown);
    StoryPopup& _storyPopup;
    bool _isActive = false;
    PopupQueue _popupQueues;
    bool _isFirstActive = true;
};

}  // namespace game
