#pragma once
// The story screen: the stars towards the next town story, how many are
// missing, and one row per town story with its state, best result, reward and
// play button; around it the retry dialog and the one-page story tutorial.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/popup.h"
#include "services/analytics/addi_provider.h"
#include "town/stories/story_data.h"

namespace game {

class CoinRVPayOption;
class DialogFrame;
class PayButton;
class ScreenHost;
class MainMenuContentManager;
class StoryProgressBar;

/// One town story. The locked look has no button; a tap on the unlocked or
/// completed look raises `ButtonClickedCallback`.
class StoryItemView : public engine::Node {
public:
    StoryItemView(std::string name, const engine::Layout& layout);
    /// Score: chances left at the best win, out of `maxScore`; `coinReward` 0 hides the reward.
    /// A locked story reads the town's stars against those it needs ("⭐ 2/5").
    void UpdateView(const StoryData& story, StoryItemState state, int score, int maxScore, int coinReward, int attempts,
                    int stars, int starReq);
    void SetItemState(StoryItemState state);
    void SetUnlockedReplayText(StoryItemState state, int attempts);
    void SetScoreView(int current, int maximum);
    void SetCoinRewardView(int value);
    /// The replay look: an advert for any kind but Coin (a free replay when
    /// the price is no coin).
    void SetReplayActiveGroup(GameItemType kind);
    void SetReplayCoinCost(int value);
    PayButton& ReplayButton() { return _completedButton; }

    StoryItemState ItemState() const { return _itemState; }
    StoryData Story;
    engine::Signal<StoryItemView&> ButtonClickedCallback;

private:
    ui::Image& _icon;
    ui::Label& _title;
    engine::Node& _lockedGO;
    ui::Label& _lockedNeed;
    engine::Node& _unlockedGO;
    ui::Button& _unlockedButton;
    engine::Node& _completedGO;
    PayButton& _completedButton;
    ui::Label& _score;
    ui::Label& _coinReward;
    GameItemType _replayKind = GameItemType::Coin;
    StoryItemState _itemState = StoryItemState::None;
};

/// What the dialogs about one story share: a frame with the story's icon and
/// title at the top and a close button that hides it and tells
/// `CloseClickedCallback`. It forgets the story as it hides.
class StoryDialog : public Popup {
public:
    void UpdateContent(const StoryData* story);
    const StoryData* GetStory() const { return _hasStory ? &_story : nullptr; }
    engine::Signal<> CloseClickedCallback;

protected:
    StoryDialog(std::string name, float height, const std::string& title);
    void OnPopupPrehide() override { _hasStory = false; }

    DialogFrame& _frame;

private:
    ui::Image& _storyIcon;
    ui::Label& _storyText;
    StoryData _story;
    bool _hasStory = false;
};

/// "Retry this story?" with an advert and a coin button; neither hides it.
class RetryStoryPopup : public StoryDialog {
public:
    RetryStoryPopup();
    void UpdatePayButtons(const CoinRVPayOption& option);
    /// Whether it offers a retry for coins (then the coin counter must show).
    bool AsksCoins() const;
    engine::Signal<GameItemType> ButtonClickedCallback;

private:
    PayButton& _adButton;
    PayButton& _coinButton;
};

/// "A new story is open": the town shows it after a build that unlocked one;
/// its button plays the story.
class StoryUnlockedPopup : public StoryDialog {
public:
    StoryUnlockedPopup();
    engine::Signal<> ButtonClickedCallback;

private:
    ui::Button& _button;
};

/// The one page that tells how stories are won: stars from the town. It
/// shows and hides at once; its button hides it, then raises `ButtonClickedCallback`.
class StoryTutorial : public Popup {
public:
    StoryTutorial();
    engine::Signal<> ButtonClickedCallback;

private:
    ui::Button& _button;
};

/// The story list. Refreshed on every show. A tap on a story plays it: free
/// the first time, for the retry or replay price afterwards. Every start is
/// asked for once: a second press, or one while the menu leaves, does nothing.
class StoryPopup : public Popup, public ITAAddiProvider {
public:
    static constexpr const char* PrefKeyIsTutorialShown = "PrefKey_StoryTutorialShown";

    StoryPopup();
    /// Once, as the menu starts.
    void Initialize(MainMenuContentManager* contents);
    engine::Tween AnimateShow(std::function<void()> onHide = {}) override;
    void ImmediateShow(std::function<void()> onHide = {}) override;

    void RefreshView();
    void HandleItemClicked(StoryItemView& item);
    void OnRetryPopupButtonClicked(GameItemType kind);
    /// Starts the story; `cost` is what was paid for it (already taken), reported.
    void PlayStoryLevel(const std::string& storyId, const GameItem& cost, const engine::Json& addiData);
    void ImmediateScrollTo(const std::string& storyId);
    void TryToShowTutorial();
    void OpenStoryTutorialPopup();
    /// "mission_data" of the story last tapped; nothing before a tap.
    void FillAddiMissionData(AddiData& addiData, const engine::Json& extraData = {}) override;

    /// The menu's screen host, where the retry dialog and the tutorial are made
    /// (set before `Initialize`).
    engine::Ref<ScreenHost> Host;
    /// Whether the menu is already leaving (then nothing starts).
    std::function<bool()> IsLeaving;
    engine::Signal<> RequestPlayCallback;

    StoryItemView* Item(const std::string& storyId) const;
    /// Null without a host.
    RetryStoryPopup* RetryPopup() const;
    StoryTutorial* Tutorial() const;
    const std::vector<StoryItemView*>& Items() const { return _itemViews; }
    bool IsPlayRequested() const { return _playRequested; }

private:
    bool CanStart() const;
    /// Pays through the hub's pay flow (short of coins it opens the shop; an
    /// advert pays on its reward) and plays once paid.
    void PayThenPlay(const std::string& storyId, const CoinRVPayOption& option, bool advert,
                     const std::string& placement, const engine::Json& addiData);
    int Stars() const;

    MainMenuContentManager* _contents = nullptr;
    DialogFrame& _frame;
    StoryProgressBar& _progressBar;
    ui::Label& _descProgressText;
    ui::Label& _descFullText;
    ui::ScrollView& _itemScrollView;
    ui::Button& _infoButton;
    std::vector<StoryItemView*> _itemViews;
    std::string _selectedStoryId;
    bool _isTutorialShown = false, _playRequested = false, _initialized = false;
};

}  // namespace game
