#pragma once
// The daily-challenge screen of the main menu: the month calendar, the
// progress bar with its chests, the play button of the selected day in its
// price, the automatic chest claim and the return animation after a won day.
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/game_item.h"
#include "menu/daily_challenge/daily_challenge_bar_view.h"
#include "menu/shell/main_menu_content.h"

namespace sdk::backend {
class StoreItem;
}

namespace game {

class DailyChallengeCalendar;
class DailyChallengeCalItem;
class DailyChallengeHomeEntry;
class DailyChallengeShortcutView;
class GameItemsBalloonView;
class MainMenuContentManager;
class PayButton;
class ScreenHost;
class SpawnExplodeSpawner;

/// The content `DailyChallenge` (20). It reads and changes the challenge only
/// through the hub's `GameDailyChallengeManager`. Every play goes through the
/// hub's pay flow, and once a play has started no press pays or starts again.
class MenuDailyChallengeManager : public engine::Node, public IMainMenuContent {
public:
    static constexpr const char* DoubleRewardRVPlacement = "double_calendar_reward";
    static constexpr const char* KeyPlayDate = "PlayDate";

    MenuDailyChallengeManager(std::string name = "DailyChallenge");
    ~MenuDailyChallengeManager() override;

    /// Once, when the menu starts; `home` (may be null) holds the shortcut.
    void Initialize(MainMenuContentManager& contents, ScreenHost& host, DailyChallengeHomeEntry* home);

    MainMenuContentType ContentType() const override { return MainMenuContentType::DailyChallenge; }
    /// A shorter screen (a banner below it) shrinks the calendar, never the buttons.
    void OnRectChanged() override;
    bool IsContentActive() const override;
    void SetContentActive(bool value) override;
    PopupQueue* PopupQueues() override { return &_popupQueues; }
    void OnPopupQueuesFinished() override {}

    void NavigateCalendar(int monthAdd);
    void SelectCalendarItem(DailyChallengeCalItem& item);
    void CheckRequestPlayCurrentPlayDate();
    void CheckRequestPlayToday();
    /// Pays for `date` at its price and starts it. `shownReq` is the price the
    /// pressed button showed: when the day's price changed since (midnight
    /// passed), the buttons refresh and nothing starts.
    void CheckRequestPlay(const DateTime& date, const GameItem& shownReq);
    void RequestPlay(const DateTime& date, const GameItem& costItem, const engine::Json& addiData);
    void OnBarMilestoneClicked(DailyChallengeBarMilestone& milestone, int index);
    void UpdateTabNotif();
    void RefreshTexts();
    /// The analytics mission payload of a play of `extraData["PlayDate"]`.
    void FillAddiMissionData(engine::Json& addiData, const engine::Json& extraData);

    std::optional<DateTime> PlayDate;
    /// A play started: the main menu leaves for the level.
    engine::Signal<> RequestPlayCallback;

    DailyChallengeCalendar& Calendar() { return _calendar; }
    DailyChallengeBar& Bar() { return _bar; }
    engine::Node& ButtonParent() { return _buttonParentTransform; }
    PayButton& PlayFreeButton() { return _playButton; }
    PayButton& PlayAdsButton() { return _playAdsButton; }
    PayButton& PlayCoinButton() { return _playCoinButton; }
    const engine::Tween& SetupTween() const { return _setupContentTween; }
    bool IsPlayStarted() const { return _playStarted; }
    ui::Button& BuyPassButton() { return _buyPassButton; }

private:
    void RefreshPlayButtons();
    void RegisterCommands();
    engine::Tween AnimateSetupContent(const DateTime& calDate, std::optional<DateTime> playDate,
                                      std::optional<DateTime> winDate);
    void ClaimChest(const DateTime& calDate, int index, int progress);
    void OnGameDailyChallengeManagerPassActivated();
    void CheckToInitBuyPassStoreButton();
    /// Whether buying the bound pass passes `month` (a single pass passes the
    /// month asked for; a pack only the back end's current month).
    bool PassGrantsMonth(const DateTime& month) const;
    /// The month shown (its first day) is the one a pass bought now passes.
    void RegisterBuyPassCalDate();
    void BuyPass();
    void HideBalloonNow();

    engine::Node& _menuGO;
    engine::Node& _lockedContentGO;
    ui::Label& _lockedText;
    engine::Node& _unlockedContentGO;
    engine::Node& _calendarPanel;
    DailyChallengeCalendar& _calendar;
    DailyChallengeBar& _bar;
    GameItemsBalloonView& _rewardBalloon;
    engine::Node& _buttonParentTransform;
    PayButton& _playButton;
    PayButton& _playAdsButton;
    PayButton& _playCoinButton;
    ui::Button& _buyPassButton;
    SpawnExplodeSpawner& _starExploder;
    SpawnExplodeSpawner& _crownExploder;
    DailyChallengeStarReceiver _starReceiver;
    engine::Ref<MainMenuContentManager> _contentManager;
    engine::Ref<ScreenHost> _host;
    engine::Ref<DailyChallengeShortcutView> _shortcut;
    const sdk::backend::StoreItem* _passStoreItem = nullptr;
    PopupQueue _popupQueues;
    engine::Tween _setupContentTween, _balloonTween;
    GameItem _shownReq;
    int _balloonShowIndex = -1;
    bool _isUsingStars = false, _initialized = false, _playStarted = false;
};

}  // namespace game
