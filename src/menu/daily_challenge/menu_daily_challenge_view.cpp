/*
 * Runs the daily-challenge screen: it shows a month, offers a day at its price, collects the
 * payment and starts the level. Opening the screen, changing the month and a granted pass all lead
 * to AnimateSetupContent, which redraws the month from its progress, plays out a win and claims a
 * reached chest. A press to play goes through CheckRequestPlay, which compares prices, to
 * RequestPlay, directly or by way of the pay flow. The manager's play and win dates bring a
 * finished level back here, while PlayDate is the day that the buttons offer. Initialize has to
 * run first, as it makes the connections and fixes the star mode.
 */
#include "menu/daily_challenge/menu_daily_challenge_view.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/reward_popup.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/string_extension.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/pay_flow.h"
#include "liveops/live_ops_system.h"
#include "liveops/purchase_providers.h"
#include "liveops/purchase_service.h"
#include "menu/daily_challenge/daily_challenge_calendar_view.h"
#include "menu/daily_challenge/daily_challenge_home_entry.h"
#include "menu/daily_challenge/daily_challenge_home_views.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/main_menu_tab.h"
#include "menu/shell/screen_host.h"
#include "sdk/string_util.h"
#include "services/analytics/analytic_manager.h"
#include "services/balancy_manager.h"
#include "services/game_iap_manager.h"

namespace game {

namespace DTE = DateTimeExtension;

namespace {
// Null while there is no hub, so callers check the result; AnimateSetupContent relies on its own
// callers for that check.
GameDailyChallengeManager* Daily() {
    auto* hub = GameManager::Instance();
    return hub ? &hub->DailyChallengeManager() : nullptr;
}

// Prices are equal when both kind and amount match: 100 coins against 150 is a changed price, and
// so is an advert against a free play.
bool SameReq(const GameItem& a, const GameItem& b) { return a.ItemType == b.ItemType && a.IntValue == b.IntValue; }

// False for an absent date, so the optional dates can be passed in without a test first.
bool InMonth(const std::optional<DateTime>& date, const DateTime& month) {
    return date && DTE::IsSameMonthYear(*date, month);
}
}  // namespace

// The setup sequence has callbacks that use this screen and its cells, so it is killed here and
// not run to its end.
MenuDailyChallengeManager::~MenuDailyChallengeManager() { _setupContentTween.Kill(); }

// Connects the screen to its buttons, the chests, the unlock dialog, the home card and the
// language. A second call returns at once; without that guard each press would be handled twice.
// `home` may be null, and then no card is connected.
void MenuDailyChallengeManager::Initialize(MainMenuContentManager& contents, ScreenHost& host,
                                           DailyChallengeHomeEntry* home) {
    if (_initialized) return;
    _initialized = true;
    _contentManager = engine::Ref<MainMenuContentManager>(contents);
    _host = engine::Ref<ScreenHost>(host);
    _menuGO.SetActive(false);
    GameDailyChallengeManager* daily = Daily();
    // Star mode is read once and kept. The bar, the win tests and the progress count use this
    // copy, so they agree with each other even if the manager's setting changes later.
    _isUsingStars = daily && daily->IsUsingStars();
    if (daily)
        daily->PassActivatedCallback.Connect(
            *this, [this](const std::vector<DateTime>&) { OnGameDailyChallengeManagerPassActivated(); });
    _bar.MilestoneClickedCallback.Connect(
        *this, [this](DailyChallengeBarMilestone& m, int index) { OnBarMilestoneClicked(m, index); });
    _bar.Initialize(daily ? daily->ChestMilestone() : std::vector<int>{}, _isUsingStars);
    auto feedback = [] {
        if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
    };
    // The three buttons share one handler because the button pressed does not decide what is paid:
    // CheckRequestPlay asks the manager for the price again.
    for (PayButton* b : {&_playButton, &_playAdsButton, &_playCoinButton})
        b->Pressed.Connect(*this, [this, feedback] {
            feedback();
            CheckRequestPlayCurrentPlayDate();
        });
    _calendar.PrevClickedCallback.Connect(*this, [this, feedback] {
        feedback();
        NavigateCalendar(-1);
    });
    _calendar.NextClickedCallback.Connect(*this, [this, feedback] {
        feedback();
        NavigateCalendar(+1);
    });
    for (DailyChallengeCalItem* item : _calendar.DateItems())
        item->ClickedCallback.Connect(*this, [this, feedback](DailyChallengeCalItem& cell) {
            feedback();
            SelectCalendarItem(cell);
        });
    _calendar.Initialize();
    _buyPassButton.Clicked.Connect(*this, [this, feedback] {
        feedback();
        // The order matters: a single pass goes to the registered month, so a purchase started
        // first could be granted to a month registered earlier.
        RegisterBuyPassCalDate();
        BuyPass();
    });
    CheckToInitBuyPassStoreButton();
    _rewardBalloon.SetActive(true);
    _rewardBalloon.ImmediateHide();
    // The unlock dialog and the home card play today. The host gives the
    // dialog's press its feedback; the card's is given here.
    host.Get<DailyChallengeUnlockedPopup>().ButtonClickedCallback.Connect(*this, [this] { CheckRequestPlayToday(); });
    if (home) {
        DailyChallengeShortcutView& shortcut = home->Shortcut();
        _shortcut = engine::Ref<DailyChallengeShortcutView>(shortcut);
        shortcut.ButtonClickedCallback.Connect(*this, [this, feedback] {
            feedback();
            // The card hands over the price that it shows itself, which can be out of date by the
            // time of the press; CheckRequestPlay then refreshes the card and starts nothing.
            if (auto* card = _shortcut.Get()) CheckRequestPlay(DTE::GetGameNow(), card->ShownReq());
        });
    }
    if (auto* hub = GameManager::Instance())
        hub->L10NManager().ActiveLanguageChangedCallback.Connect(*this, [this](SystemLanguage) { RefreshTexts(); });
    contents.ContentExclusiveActiveCallback.Connect(*this, [this](MainMenuContentType) { UpdateTabNotif(); });
    RefreshTexts();
    RegisterCommands();
}

bool MenuDailyChallengeManager::IsContentActive() const { return _menuGO.IsActiveSelf(); }

// Runs at the end of Initialize and again on a language change. The month title is left alone
// until a Setup has given the calendar a month; the buttons are redone because their text names
// the day to play.
void MenuDailyChallengeManager::RefreshTexts() {
    GameDailyChallengeManager* daily = Daily();
    // Without a manager the text falls back to level 20, the manager's own starting value.
    _lockedText.SetText(StringExtension::FormatArgs(
        L10NString("UI/daily_challenges.locked", "Reach level {0} to unlock Daily Challenges").LocalizedValue(),
        daily ? daily->UnlockLevelNumber() : 20));
    if (_calendar.IsSetUp()) _calendar.UpdateMonthText();
    RefreshPlayButtons();
}

// On show, picks the locked or the open content and sets up a month. On hide, drops the manager's
// play and win dates, so a win is not played out again at the next visit.
void MenuDailyChallengeManager::SetContentActive(bool value) {
    const bool wasActive = _menuGO.IsActiveSelf();
    _menuGO.SetActive(value);
    GameDailyChallengeManager* daily = Daily();
    if (value && daily) {
        const bool locked = !daily->IsFeatureUnlocked();
        _lockedContentGO.SetActive(locked);
        _unlockedContentGO.SetActive(!locked);
        CheckToInitBuyPassStoreButton();
        if (!locked) {
            // A fresh win decides the month first, then the day last played, then today. A win on
            // 31 May that is seen on 1 June opens May, where its cell can be animated.
            const DateTime ref = daily->WinDate()    ? *daily->WinDate()
                                 : daily->PlayDate() ? *daily->PlayDate()
                                                     : DTE::GetGameNow();
            // An empty result is valid: if nothing below fills the day in, RefreshPlayButtons
            // hides the play buttons.
            std::optional<DateTime> day = daily->GetPlayableDate(ref);
            // After a lost or abandoned level the same day stays selected.
            if (!daily->WinDate() && daily->PlayDate() && InMonth(daily->PlayDate(), ref) &&
                !daily->GetMonthProgress(*daily->PlayDate()).IsWin(*daily->PlayDate(), _isUsingStars))
                day = daily->PlayDate();
            _setupContentTween = AnimateSetupContent(ref, day, daily->WinDate());
        }
        HideBalloonNow();
    }
    // `wasActive` keeps a hide call on an already hidden screen from clearing the dates, so a win
    // recorded meanwhile is still there at the next opening.
    if (!value && wasActive && daily) {
        daily->SetPlayDate(std::nullopt);
        daily->SetWinDate(std::nullopt);
    }
    UpdateTabNotif();
}

// Shows the month `monthAdd` away from the current one; 0 redraws it and keeps the dates. A real
// move clears them first, so that no win is played out in the new month. The range is not tested
// here: AnimateSetupContent shows an arrow only where CanNavigate allows the step.
void MenuDailyChallengeManager::NavigateCalendar(int monthAdd) {
    GameDailyChallengeManager* daily = Daily();
    if (!daily || !_calendar.IsSetUp()) return;
    if (monthAdd != 0) {
        daily->SetPlayDate(std::nullopt);
        daily->SetWinDate(std::nullopt);
    }
    const DateTime ref = _calendar.CalDate().AddMonths(monthAdd);
    std::optional<DateTime> day = daily->GetPlayableDate(ref);
    // This can apply only to a redraw, as a move has just cleared the play date. The day already
    // being played then stays chosen over the suggested one.
    if (!daily->WinDate() && InMonth(daily->PlayDate(), ref)) day = daily->PlayDate();
    _setupContentTween = AnimateSetupContent(ref, day, daily->WinDate());
    HideBalloonNow();
}

void MenuDailyChallengeManager::OnGameDailyChallengeManagerPassActivated() {
    // A pass granted before the screen ever showed a month (or while it is
    // hidden) is drawn when the screen next shows; redrawing now would draw
    // a month that was never chosen.
    if (!IsContentActive() || !_unlockedContentGO.IsActiveSelf() || !_calendar.IsSetUp()) return;
    // Adding 0 months redraws in place, so that the play price and the pass button follow the new
    // pass.
    NavigateCalendar(0);
}

// Called at start-up and at each opening: while the store has given no item it asks again, and an
// item once held is kept. Until then AnimateSetupContent keeps the pass button hidden.
void MenuDailyChallengeManager::CheckToInitBuyPassStoreButton() {
    if (_passStoreItem) return;
    if (auto* hub = GameManager::Instance()) _passStoreItem = hub->GetBalancyManager().GetDailyChallengePassStoreItem();
}

// Tells whether buying the store's pass would open `month`. Reward entries are recognised by their
// id, which is compared with the number of the item type written as text.
bool MenuDailyChallengeManager::PassGrantsMonth(const DateTime& month) const {
    if (!_passStoreItem) return false;
    bool single = false, pack = false;
    for (const auto& entry : _passStoreItem->Reward.Items)
        if (const auto* item = entry.Item()) {
            single = single || item->unnyId == std::to_string(static_cast<int>(GameItemType::DailyChallengePassSingle));
            pack = pack || item->unnyId == std::to_string(static_cast<int>(GameItemType::DailyChallengePassPack));
        }
    // A single pass fits whichever month is shown, because it goes to the month registered at the
    // press. It also outranks a pack: a reward with both is offered in every month without a pass.
    if (single) return true;
    auto* hub = GameManager::Instance();
    // A pack passes the back end's month: offered only while that month shows.
    return pack && hub && DTE::IsSameMonthYear(hub->GetBalancyManager().GetAdminTime(), month);
}

void MenuDailyChallengeManager::RegisterBuyPassCalDate() {
    // The pass goes to the month shown when the purchase is granted.
    if (auto* hub = GameManager::Instance()) hub->DailyChallengeManager().SetBuyPassCalDate(_calendar.CalDate());
}

void MenuDailyChallengeManager::BuyPass() {
    auto* hub = GameManager::Instance();
    auto* purchases = LiveOpsSystem::Find<PurchaseService>();
    if (!hub || !purchases || !_passStoreItem || _playStarted) return;
    // The purchase outlives this screen when the menu leaves meanwhile.
    static std::shared_ptr<BasePurchaseProvider> provider;
    // Only the latest purchase is held here: a new one replaces the pointer to the one before.
    provider = std::make_shared<StoreItemPurchaseProvider>(*_passStoreItem);
    purchases->Purchase(provider, &_buyPassButton, {});
}

// The tween is killed before the balloon is hidden; otherwise a running sequence could still reach
// its show step and bring the balloon back. Index -1 matches no chest, so the next press on a
// chest opens its balloon.
void MenuDailyChallengeManager::HideBalloonNow() {
    _balloonTween.Kill();
    _rewardBalloon.ImmediateHide();
    _balloonShowIndex = -1;
}

// Draws the month of `calDate` and returns the running sequence, which callers store so that the
// next setup can finish it. Both callers have checked that the manager exists, as the dereference
// below needs. The calendar, the arrows and the pass button come first, then the win and play
// days, the bar, and last a chest.
engine::Tween MenuDailyChallengeManager::AnimateSetupContent(const DateTime& calDate, std::optional<DateTime> playDate,
                                                             std::optional<DateTime> winDate) {
    // Ends a setup still in progress, so that a win cut short does not leave its cell or the play
    // buttons at scale 0.
    _setupContentTween.Complete();
    GameDailyChallengeManager& daily = *Daily();
    DailyChallengeMonthProgress& calProgress = daily.GetMonthProgress(calDate);
    _calendar.Setup(calDate.Month(), calDate.Year(), calProgress, calProgress.HasPass(), _isUsingStars);
    const auto [prev, next] = daily.CanNavigate(calDate);
    _calendar.SetPrevButtonActive(prev);
    _calendar.SetNextButtonActive(next);
    auto* hub = GameManager::Instance();
    // PassGrantsMonth has to agree as well: a pack bought while an earlier month is shown would
    // open the back end's month, not the one on screen.
    _buyPassButton.SetActive(!calProgress.HasPass() && hub && hub->IAPManager().IsInitialized() && _passStoreItem &&
                             PassGrantsMonth(calDate));
    if (_buyPassButton.IsActiveSelf())
        if (auto* purchases = LiveOpsSystem::Find<PurchaseService>())
            _buyPassButton.SetText(
                fmt::format("{}   {}", L10NString("UI/daily_challenge.month_pass", "Month pass").LocalizedValue(),
                            purchases->GetPrice(*_passStoreItem)));

    // A win in another month gives no cell here, and the setup then takes the plain branch below.
    DailyChallengeCalItem* winDateItem = InMonth(winDate, calDate) ? _calendar.GetDateItem(winDate->Day()) : nullptr;
    // In star mode a finished day may still not count as won, so the month's progress is asked and
    // the win date alone is not enough.
    const bool won = winDateItem && calProgress.IsWin(winDate->Day(), _isUsingStars);
    // A win of too few stars leaves its day open: the play button then names
    // and charges the day the calendar selects.
    if (winDateItem && !won) playDate = winDate;
    // Set before RefreshPlayButtons, which reads it for the price and the day text.
    PlayDate = playDate;
    RefreshPlayButtons();
    DailyChallengeCalItem* playDateItem = InMonth(playDate, calDate) ? _calendar.GetDateItem(playDate->Day()) : nullptr;
    // The day of the win is selected first; the sequence below moves the selection on to the next
    // day to play.
    _calendar.SelectDateItem(winDateItem ? winDateItem : playDateItem);

    // The bar counts stars in star mode and won days otherwise, and the chest thresholds are
    // compared with this same count.
    const int progress = _isUsingStars ? calProgress.GetCollectiveStarsCount() : calProgress.WonCount();
    std::vector<bool> claimed;
    for (int i = 0; i < GameDailyChallengeManager::ChestCount; ++i) claimed.push_back(calProgress.IsChestClaimed(i));

    auto seq = engine::Sequence(*this);
    if (won) {
        // The progress already includes this win, so the bar starts from the value before it. With
        // 17 stars, 3 of them just claimed, it starts at 14; with 6 won days it starts at 5. The
        // lower limit is 0.
        const int before =
            _isUsingStars ? std::max(0, progress - daily.LastClaimedStarAmount) : std::max(progress - 1, 0);
        _bar.UpdateViewImmediate(before, claimed);
        _buttonParentTransform.SetScale(0);
        engine::Node* item = winDateItem;
        // The cell shrinks to nothing, changes its look while it cannot be seen, and then pops
        // back.
        seq.Append(engine::tween::Scale(*item, 0, 0.2f));
        seq.AppendCallback(
            [item] { static_cast<DailyChallengeCalItem*>(item)->SetViewState(DailyChallengeCalItemState::Won); });
        seq.Append(engine::tween::Scale(*item, 1, 0.3f).Eased(engine::Ease::OutBack, 1.5f));
        AudioManager* sounds = GameManager::Instance() ? &GameManager::Instance()->GetAudioManager() : nullptr;
        if (_isUsingStars && daily.LastClaimedStarAmount > 0) {
            // The stars leave at once, alongside the pop; the bar follows their arrival.
            auto fly =
                SpawnTweener::AnimateSpawnFly(_starExploder, daily.LastClaimedStarAmount, *item, _starReceiver,
                                              progress, sounds, AudioClipType::CoinSpawn, AudioClipType::CoinCollect);
            fly.OnComplete([this, progress] { _bar.AnimateBarTo(progress); });
        } else if (!_isUsingStars) {
            // The crown flies on a sequence of its own and `seq` does not wait for it. The flight
            // lasts 0.3 + 0.5 = 0.8 s, while the buttons begin to return 0.2 s after it leaves, or
            // 0.5 s if another day is highlighted in between.
            seq.AppendCallback([this, item, progress, sounds] {
                ExplodeSpawnEffect& crown = _crownExploder.Spawn();
                crown.SetWorldPosition(item->GetWorldPosition());
                crown.SetScale(0);
                if (sounds) sounds->Play(AudioClipType::CoinSpawn);
                auto fly = engine::Sequence(crown);
                fly.Append(engine::tween::Scale(crown, 1, 0.3f).Eased(engine::Ease::OutBack));
                fly.Append(engine::tween::Move(crown, _bar.CrownRectTransform().GetWorldPosition(), 0.5f)
                               .Eased(engine::Ease::InSine));
                fly.AppendCallback([this, progress, sounds, &crown] {
                    if (sounds) sounds->Play(AudioClipType::CoinCollect);
                    _bar.AnimateCrownHighlight();
                    _bar.AnimateBarTo(progress);
                    // Each win spawns a crown of its own, so the last step of the flight has to
                    // remove it.
                    crown.Destroy();
                });
            });
        } else {
            // Star mode without new stars: nothing flies, so there is no arrival that could move
            // the bar.
            _bar.UpdateViewImmediate(progress, claimed);
        }
        seq.AppendInterval(0.2f);
        // Skipped when this month has no day left to play, or when the day to play is the won one
        // itself.
        if (playDateItem && playDateItem != winDateItem) {
            seq.AppendCallback([this, playDateItem] {
                playDateItem->SetViewState(DailyChallengeCalItemState::Selected);
                playDateItem->AnimateHighlight();
                _calendar.SelectDateItem(playDateItem);
            });
            seq.AppendInterval(0.3f);
        }
        seq.Append(engine::tween::Scale(_buttonParentTransform, 1, 0.4f).Eased(engine::Ease::OutBack, 1.5f));
    } else {
        _buttonParentTransform.SetScale(1);
        seq.Append(_bar.AnimateBarEntrance(progress, claimed));
    }
    // One reachable chest a setup; a further one waits for the next.
    const auto& thresholds = daily.ChestMilestone();
    // Takes the first chest that is reached and unclaimed. With thresholds 5, 10 and 20, progress
    // 12 and nothing claimed, this setup pays chest 0 and leaves chest 1. The second bound covers
    // a milestone list that is still empty.
    for (int i = 0; i < GameDailyChallengeManager::ChestCount && i < static_cast<int>(thresholds.size()); ++i)
        if (thresholds[i] <= progress && !calProgress.IsChestClaimed(i)) {
            ClaimChest(calDate, i, progress);
            break;
        }
    return seq;
}

// Pays chest `index` and shows its reward. Without a hub, a host or a milestone on the bar it
// returns before anything is marked or paid, so the chest stays open for a later setup.
void MenuDailyChallengeManager::ClaimChest(const DateTime& calDate, int index, int progress) {
    auto* hub = GameManager::Instance();
    ScreenHost* host = _host.Get();
    DailyChallengeBarMilestone* milestone = _bar.GetBarMilestone(index);
    if (!hub || !host || !milestone) return;
    GameDailyChallengeManager& daily = hub->DailyChallengeManager();
    auto& inventory = hub->InventoryManager();
    // Read before the payment at the end, so these amounts do not include the reward.
    std::vector<GameItem> held;
    for (GameItemType type : {GameItemType::Coin, GameItemType::Hammer})
        held.emplace_back(type, inventory.GetItemQuantity(type));
    // Rolled once for the popup, the payment and the doubling; a second roll could differ from
    // what the player is shown.
    std::vector<GameItem> rewards = daily.GetChestReward(index);
    RewardPopup& popup = host->Get<RewardPopup>();
    popup.SetData(milestone->ChestImage(), held, rewards, {});
    // Star mode fills the popup again, this time with an offer to double the reward for an advert.
    if (_isUsingStars) {
        engine::Ref<RewardPopup> popupRef(popup);
        popup.SetData(milestone->ChestImage(), held, rewards, [popupRef, rewards] {
            auto* h = GameManager::Instance();
            if (!h) return;
            h->TryShowRV(
                DoubleRewardRVPlacement,
                [popupRef, rewards] {
                    auto* hub = GameManager::Instance();
                    if (!hub) return;
                    // The claim itself pays the first share, so the advert pays the same list once
                    // more: of 50 coins, 50 are paid at the claim and 50 here, and the popup then
                    // shows 100.
                    std::vector<GameItem> again = rewards;
                    hub->ProcessGameItems(again);
                    // The popup may have gone during the advert; the payment above does not depend
                    // on it.
                    RewardPopup* p = popupRef.Get();
                    if (!p) return;
                    p->SetButtonsInteractable(false);
                    std::vector<GameItem> doubled = rewards;
                    for (GameItem& item : doubled) item.IntValue *= 2;
                    p->RefreshRewardItemViews(doubled);
                    auto collect = p->AnimateCollectReward();
                    collect.OnComplete([popupRef] {
                        if (RewardPopup* q = popupRef.Get()) q->AnimateHide();
                    });
                },
                rewards);
        });
    }
    milestone->SetChestClaimed(true);
    // The flags are read inside the callback and not captured, because at this point the claim has
    // not been recorded yet.
    popup.AnimateShow([this, calDate, progress] {
        if (GameDailyChallengeManager* d = Daily()) {
            auto& month = d->GetMonthProgress(calDate);
            std::vector<bool> flags;
            for (int i = 0; i < GameDailyChallengeManager::ChestCount; ++i) flags.push_back(month.IsChestClaimed(i));
            _bar.UpdateViewImmediate(progress, flags);
        }
    });
    // Paid at once, before the dialog shows: a closed game keeps the reward.
    daily.SetChestClaimed(calDate, index);
    // With the chest marked first, a redraw set off by this payment finds it claimed and does not
    // pay it again.
    hub->ProcessGameItems(rewards);
}

// Sets the buttons to the price of PlayDate and remembers it in `_shownReq`, which a later press
// hands to CheckRequestPlay. Without a day or a manager the buttons are hidden and the remembered
// price is emptied.
void MenuDailyChallengeManager::RefreshPlayButtons() {
    GameDailyChallengeManager* daily = Daily();
    if (!PlayDate || !daily) {
        for (PayButton* b : {&_playButton, &_playAdsButton, &_playCoinButton}) b->SetActive(false);
        _shownReq = {};
        return;
    }
    _shownReq = daily->GetPlayReq(*PlayDate);
    ShowPlayPrice(_playButton, _playAdsButton, _playCoinButton, _shownReq, PlayDayText(*PlayDate));
}

// Makes the pressed cell the day to play. What counts is the cell that the calendar holds as
// selected afterwards, so the day is read back from there.
void MenuDailyChallengeManager::SelectCalendarItem(DailyChallengeCalItem& item) {
    _calendar.SelectDateItem(&item);
    DailyChallengeCalItem* selected = _calendar.SelectedDateItem();
    if (!selected) return;
    // Day 15 adds 14 days, which needs the calendar's date to be the first of its month.
    const DateTime date = _calendar.CalDate().AddDays(selected->Day() - 1);
    if (PlayDate && DTE::IsSameDay(*PlayDate, date)) return;
    PlayDate = date;
    RefreshPlayButtons();
}

void MenuDailyChallengeManager::CheckRequestPlayCurrentPlayDate() {
    if (!PlayDate) {
        engine::log::Error("Play date is null!");
        return;
    }
    // The remembered price is passed on and not a new one; only so can a change since the buttons
    // were drawn be noticed.
    CheckRequestPlay(*PlayDate, _shownReq);
}

// The unlock dialog hands over no price, so today's is read at the press.
void MenuDailyChallengeManager::CheckRequestPlayToday() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    const DateTime today = DTE::GetGameNow();
    CheckRequestPlay(today, hub->DailyChallengeManager().GetPlayReq(today));
}

// Starts a play of `date` if its price is still `shownReq`. Coins and adverts go through the hub's
// pay flow, whose callback calls RequestPlay; a play without cost goes there directly.
void MenuDailyChallengeManager::CheckRequestPlay(const DateTime& date, const GameItem& shownReq) {
    auto* hub = GameManager::Instance();
    // Once a play has started, the menu is leaving: no press pays again.
    if (!hub || _playStarted) return;
    GameDailyChallengeManager& daily = hub->DailyChallengeManager();
    // A first play shown as free on its own day costs an advert or coins one minute after
    // midnight, unless the month has a pass.
    const GameItem req = daily.GetPlayReq(date);
    if (!SameReq(req, shownReq)) {
        // Midnight passed (or a pass came) since the price was shown: show
        // the new price and let the player choose again.
        RefreshPlayButtons();
        if (auto* shortcut = _shortcut.Get()) shortcut->Initialize(daily.GetPlayReq(DTE::GetGameNow()));
        return;
    }
    engine::Json extra = engine::Json::Object();
    // The date travels as text, and FillAddiMissionData parses it back.
    extra.Set(KeyPlayDate, DTE::Format(date, DTE::DateFormat));
    engine::Json addiData = engine::Json::Object();
    FillAddiMissionData(addiData, extra);
    // This press is one more attempt at the day.
    if (engine::Json mission = addiData[GameConstants::ANLParamMissionData]; mission.IsObject())
        mission.Set(GameConstants::ANLParamMissionAttempt, mission[GameConstants::ANLParamMissionAttempt].AsInt(0) + 1);
    const bool today = DTE::IsSameDay(date, DTE::GetGameNow());
    // The payment may finish later, so its callbacks hold a Ref and do nothing if the screen has
    // gone.
    engine::Ref<MenuDailyChallengeManager> self(*this);
    switch (req.ItemType) {
        case GameItemType::Coin: {
            PayRequest pay;
            pay.side = PaySide::Coins;
            pay.coins = req.IntValue;
            pay.payload = addiData;
            hub->Pay(
                pay,
                [self, date, req, addiData] {
                    if (auto* me = self.Get()) me->RequestPlay(date, req, addiData);
                },
                *this);
            break;
        }
        case GameItemType::Ads: {
            PayRequest pay;
            pay.side = PaySide::Advert;
            // A paid play of today counts as a retry, since the first attempt is free; a play of
            // another day has its own placement.
            pay.placement = today ? GameConstants::RVPlayRetryDailyChallenge : GameConstants::RVPlayPrevDailyChallenge;
            pay.payload = addiData;
            hub->Pay(
                pay,
                [self, date, req] {
                    if (auto* me = self.Get()) me->RequestPlay(date, req, {});
                },
                *this);
            break;
        }
        // Nothing to collect, as with today's first attempt or a month with a pass.
        default:
            RequestPlay(date, req, {});
            break;
    }
}

// Starts the level once. The flag is tested again because a payment may finish after another play
// has begun, and it is set before the switch so that a call made during the switch is turned away.
void MenuDailyChallengeManager::RequestPlay(const DateTime& date, const GameItem& costItem,
                                            const engine::Json& addiData) {
    auto* hub = GameManager::Instance();
    if (!hub || _playStarted) return;
    _playStarted = true;
    hub->SwitchGameplayToDailyChallenge(date);
    // Emitted after the switch, so listeners run when the hub has already been told the day.
    RequestPlayCallback.Emit();
    if (costItem.ItemType == GameItemType::Coin) {
        // The pay flow has taken the coins; the report names the kind of play.
        if (DTE::IsSameDay(date, DTE::GetGameNow()))
            hub->GetAnalyticManager().PayRetryDailyChallenge(costItem, addiData);
        else
            hub->GetAnalyticManager().PayPlayPrevDailyChallenge(costItem, addiData);
    } else if (costItem.ItemType == GameItemType::Ads) {
        hub->GetBalancyManager().IncrementDailyChallengeRV();
    }
}

// Puts a mission record for the date in `extraData` into `addiData`, which is made an object first
// if it is something else. The current time is the fallback for the date.
void MenuDailyChallengeManager::FillAddiMissionData(engine::Json& addiData, const engine::Json& extraData) {
    GameDailyChallengeManager* daily = Daily();
    if (!daily) return;
    if (!addiData.IsObject()) addiData = engine::Json::Object();
    const DateTime date = DTE::ParseToDate(extraData[KeyPlayDate].AsString(""), DTE::GetGameNow());
    const int n = daily->GetAnalyticLevelNumber(date);
    const std::string type = sdk::StringUtil::ToSnakeCase("DailyChallenge");
    engine::Json mission = engine::Json::Object();
    mission.Set(GameConstants::ANLParamMissionType, type);
    // Level number 97 gives the name "daily_challenge_97" and the id 97.
    mission.Set(GameConstants::ANLParamMissionName, fmt::format("{0}_{1}", type, n));
    mission.Set(GameConstants::ANLParamMissionId, n);
    mission.Set(GameConstants::ANLParamMissionAttempt, daily->GetPlayAttempt(date));
    addiData.Set(GameConstants::ANLParamMissionData, mission);
}

// A press on the chest whose balloon is open closes it. A press on another chest hides the
// balloon, then fills, moves and shows it for that chest.
void MenuDailyChallengeManager::OnBarMilestoneClicked(DailyChallengeBarMilestone& milestone, int index) {
    GameDailyChallengeManager* daily = Daily();
    if (!daily) return;
    if (_rewardBalloon.IsShow() && _balloonShowIndex == index) {
        _balloonShowIndex = -1;
        _balloonTween = _rewardBalloon.AnimateHide();
        return;
    }
    const bool wasShown = _rewardBalloon.IsShow();
    _balloonShowIndex = index;
    auto seq = engine::Sequence(*this);
    if (wasShown) seq.Append(_rewardBalloon.AnimateHide());
    // The steps run later, so the milestone is held by a Ref; if it has gone, the balloon is
    // filled but not moved.
    engine::Ref<DailyChallengeBarMilestone> target(milestone);
    const std::vector<GameItem> items = daily->GetChestReward(index);
    seq.AppendCallback([this, target, items] {
        _rewardBalloon.UpdateItemViews(items);
        if (auto* m = target.Get()) {
            engine::Vec2 at = _rewardBalloon.GetWorldPosition();
            // Only x follows the chest; the balloon keeps its own height.
            at.x = m->GetWorldPosition().x;
            _rewardBalloon.SetWorldPosition(at);
        }
    });
    // The show tween takes the place of the sequence in `_balloonTween`, so HideBalloonNow kills
    // the one that is still running.
    seq.AppendCallback([this] { _balloonTween = _rewardBalloon.AnimateShow(); });
    _balloonTween = seq;
}

// The mark shows while this screen is hidden, the feature is unlocked and today is not won. It is
// worked out from the current state, so the call has to come after the change, as at the end of
// SetContentActive.
void MenuDailyChallengeManager::UpdateTabNotif() {
    MainMenuContentManager* contents = _contentManager.Get();
    GameDailyChallengeManager* daily = Daily();
    if (!contents || !daily) return;
    MainMenuTabItem* item = contents->GetTabItem(MainMenuContentType::DailyChallenge);
    if (!item) return;
    item->SetNotifActive(!IsContentActive() && daily->IsFeatureUnlocked() && !daily->IsTodayWon());
}

}  // namespace game
