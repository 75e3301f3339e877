// The story list: its refresh, the taps on stories and the way into a story level.
#include "town/stories/views/story_popup.h"

#include <algorithm>

#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/pay_flow.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/screen_host.h"
#include "services/ads/coin_rv_pay_option.h"
#include "services/analytics/analytic_manager.h"
#include "services/balancy_manager.h"
#include "town/rules/game_town_manager.h"
#include "town/stories/game_story_manager.h"
#include "town/stories/views/story_progress_bar.h"
#include "town/stories/views/story_texts.h"

namespace game {

namespace {
// A row's step is 220 + 18 = 238. RefreshView uses it both to place rows and to size the scrolled
// content, so the two uses must stay in agreement.
constexpr float ItemHeight = 220, ItemGap = 18;
void Feedback() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
}
}  // namespace

// Members initialise in the order the header declares them, not the order written here. `_frame`
// must stay declared ahead of the widgets, because each of them is added to its content.
StoryPopup::StoryPopup()
    : Popup("StoryPopup", engine::Fill(0, 190, 0, 200)),
      // Inset so that the close button, which stands 30 past the frame's corner, stays on screen.
      _frame(Add<DialogFrame>("Frame", engine::Fill(40, 70, 40, 10),
                              L10NString("UI/story.title", "Stories").LocalizedValue())),
      _progressBar(_frame.Content().Add<StoryProgressBar>("StoryProgress", engine::Top(24, {560, 80}))),
      // The line's highlights are yellow: it sits on a dark plate to be read.
      _descProgressText(
          _frame.Content()
              .Add<ui::Image>("StoryDescPlate", theme::Flat(theme::NightDeep, 30), engine::Top(122, {940, 104}))
              .Add<ui::Label>("StoryDesc", theme::OnDark, engine::Fill(20, 0, 20, 0))),
      _descFullText(_frame.Content().Add<ui::Label>(
          "StoryDescFull", theme::Body, engine::Top(116, {900, 110}),
          L10NString("UI/story.desc_full", "Every story is open. Well done, detective!").LocalizedValue())),
      // The list stops well above the panel's foot, so a row it cuts off
      // ends on cream, never on the dimmed screen behind.
      _itemScrollView(_frame.Content().Add<ui::ScrollView>("StoryList", engine::Fill(16, 240, 16, 130))),
      _infoButton(
          _frame.Content().Add<ui::Button>("StoryInfo", theme::RoundButton, engine::TopLeft({20, 24}, {96, 96}), "?")) {
    SetContentPanel(_frame);
    SetShowAnimType(AnimType::Fade);
    _itemScrollView.SetClipChildren(true);
}

RetryStoryPopup* StoryPopup::RetryPopup() const {
    ScreenHost* host = Host.Get();
    return host ? &host->Get<RetryStoryPopup>() : nullptr;
}

StoryTutorial* StoryPopup::Tutorial() const {
    ScreenHost* host = Host.Get();
    return host ? &host->Get<StoryTutorial>() : nullptr;
}

// `Host` must be set by now: without it RetryPopup() is null, the retry buttons are never
// connected, and a later call returns at the guard. That guard also keeps handlers from being
// connected twice, which would run them twice for one tap.
void StoryPopup::Initialize(MainMenuContentManager* contents) {
    if (_initialized) return;
    _initialized = true;
    _contents = contents;
    if (ui::Button* close = _frame.GetCloseButton())
        close->Clicked.Connect(*this, [this] {
            Feedback();
            if (_contents) _contents->SetActiveContent(MainMenuContentType::Town);
        });
    _infoButton.Clicked.Connect(*this, [this] {
        Feedback();
        OpenStoryTutorialPopup();
    });
    // The host gives its dialogs' buttons their feedback.
    if (RetryStoryPopup* retry = RetryPopup())
        retry->ButtonClickedCallback.Connect(*this, [this](GameItemType kind) { OnRetryPopupButtonClicked(kind); });
    // Read before the first show. Until then the flag is false, and TryToShowTutorial would open
    // the page again for a player who has seen it.
    _isTutorialShown = engine::prefs::GetInt(PrefKeyIsTutorialShown) != 0;
}

// The rows and the bar are brought up to date before the animation starts, so it never shows old
// stars. The tutorial waits for the animation to complete.
engine::Tween StoryPopup::AnimateShow(std::function<void()> onHide) {
    RefreshView();
    engine::Tween show = Popup::AnimateShow(std::move(onHide));
    show.OnComplete([this] { TryToShowTutorial(); });
    return show;
}

void StoryPopup::ImmediateShow(std::function<void()> onHide) {
    RefreshView();
    TryToShowTutorial();
    Popup::ImmediateShow(std::move(onHide));
}

int StoryPopup::Stars() const {
    // While the town is still locked no star total was ever counted: that is none.
    auto* hub = GameManager::Instance();
    return hub ? std::max(0, hub->TownManager().TotalTownRating()) : 0;
}

// Brings the bar, the line under it and the rows up to the current stars. Without a progressing
// story the bar and the line keep what they last showed, while the rows are still refreshed.
// Without a hub nothing changes.
void StoryPopup::RefreshView() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    GameTownManager& town = hub->TownManager();
    GameStoryManager& stories = hub->StoryManager();
    const int stars = Stars();
    const TownStoryData* target = town.GetProgressingTownStoryData(stars);
    if (target) {
        const TownStoryData* prev = town.GetPrevTownStoryData(*target);
        // The bar counts from the previous story's requirement, or from 0 when there is none. With
        // a previous story at 5, the target at 12 and 8 stars, it reads 3 / 7 and the line below
        // asks for 4 more.
        _progressBar.SetProgress(prev ? prev->StarReq : 0, stars, target->StarReq);
        // Both parts are needed: reaching the target's stars means everything is open only when no
        // story follows it.
        const bool full = town.IsLastTownStory(*target) && stars >= target->StarReq;
        _descFullText.SetActive(full);
        // The parent is the dark plate. Hiding just the label would leave the empty plate over the
        // full-list text, which takes the same place.
        _descProgressText.GetParent()->SetActive(!full);
        const StoryData* story = stories.GetStoryData(target->StoryId);
        _descProgressText.SetText(StringExtension::FormatArgs(
            L10NString("UI/story.desc2", "Get <color=#FFFF00>{0} stars</color> to unlock <color=#FFFF00>{1}</color>")
                .LocalizedValue(),
            target->StarReq - stars, story ? story_texts::Title(*story) : target->StoryId));
    }
    const auto& list = town.TownStories;
    engine::Node& content = _itemScrollView.Content();
    // Rows are added and never removed, so pointers and connections made earlier stay good across
    // refreshes. Each is placed by its index: the third stands at 2 * 238 = 476. Only new rows are
    // connected here, so a refresh adds no second handler.
    while (_itemViews.size() < list.size()) {
        const float y = static_cast<float>(_itemViews.size()) * (ItemHeight + ItemGap);
        auto& item =
            content.Add<StoryItemView>("Story_" + list[_itemViews.size()].StoryId, engine::TopStrip(y, ItemHeight, 8));
        item.ButtonClickedCallback.Connect(*this, [this](StoryItemView& view) {
            Feedback();
            HandleItemClicked(view);
        });
        _itemViews.push_back(&item);
    }
    // The height follows the list, not the rows made so far: 3 stories give 714, which includes
    // the gap after the last one.
    content.SetSizeDelta({0, static_cast<float>(list.size()) * (ItemHeight + ItemGap)});
    int coinReward = 0;
    for (const GameItem& item : stories.GetLevelReward())
        if (item.ItemType == GameItemType::Coin) coinReward += item.IntValue;
    const GameItem replayCost = stories.GetReplayCostItem();
    for (size_t i = 0; i < _itemViews.size(); ++i) {
        StoryItemView& view = *_itemViews[i];
        // Rows left over from a longer list are hidden and skipped, since there is no list entry
        // to fill them from.
        view.SetActive(i < list.size());
        if (i >= list.size()) continue;
        // A story the catalogue lacks still shows, locked, under its id.
        const StoryData* data = stories.GetStoryData(list[i].StoryId);
        const StoryData story = data ? *data : StoryData{list[i].StoryId, ""};
        const StoryItemState state = data ? town.GetStoryState(data, stars) : StoryItemState::Locked;
        view.SetReplayActiveGroup(replayCost.ItemType);
        view.SetReplayCoinCost(stories.ReplayPayOption.CoinCost());
        // The best win is measured against the chances a level starts with, as tuned.
        view.UpdateView(story, state, stories.GetStoryHighScore(story.StoryId), hub->LevelDefLife(), coinReward,
                        stories.GetAttemptCount(story.StoryId), stars, list[i].StarReq);
    }
}

// Hidden rows are passed over, because a leftover row still holds the story it last showed. The
// result is null for an unknown id and before the first refresh has made rows.
StoryItemView* StoryPopup::Item(const std::string& storyId) const {
    for (StoryItemView* v : _itemViews)
        if (v->Story.StoryId == storyId && v->IsActiveSelf()) return v;
    return nullptr;
}

// An unset `IsLeaving` counts as not leaving. Nothing in this class clears `_playRequested`, so
// after one start the popup accepts no other.
bool StoryPopup::CanStart() const { return !_playRequested && !(IsLeaving && IsLeaving()); }

// Needs `_selectedStoryId`, so the tap handlers set that first. An existing object keeps its other
// keys; any other value is replaced by a new object. Numbers count from one: index 0 gives
// "story_1" with id 1, and 2 attempts made so far are reported as attempt 3.
void StoryPopup::FillAddiMissionData(AddiData& addiData, const engine::Json&) {
    auto* hub = GameManager::Instance();
    if (_selectedStoryId.empty() || !hub) return;
    if (!addiData.IsObject()) addiData = engine::Json::Object();
    const int n = hub->StoryManager().GetStoryIndex(_selectedStoryId) + 1;
    auto mission = engine::Json::Object();
    mission.Set("mission_type", "story");
    mission.Set("mission_name", "story_" + std::to_string(n));
    mission.Set("mission_id", n);
    mission.Set("mission_attempt", hub->StoryManager().GetAttemptCount(_selectedStoryId) + 1);
    addiData.Set("mission_data", mission);
}

// The row's state chooses the way in: a completed story goes through the replay price, an unlocked
// one starts free or through the retry dialog. Any other state starts nothing.
void StoryPopup::HandleItemClicked(StoryItemView& item) {
    auto* hub = GameManager::Instance();
    if (!hub || !CanStart()) return;
    GameStoryManager& stories = hub->StoryManager();
    _selectedStoryId = item.Story.StoryId;
    engine::Json addi;
    FillAddiMissionData(addi);
    const std::string id = item.Story.StoryId;
    if (item.ItemState() == StoryItemState::Completed) {
        PayThenPlay(id, stories.ReplayPayOption, stories.GetReplayCostItem().ItemType == GameItemType::Ads,
                    "replay_story", addi);
    } else if (item.ItemState() == StoryItemState::Unlocked) {
        // A copy, so the override below changes what the dialog offers and not the manager's own
        // option. The option is tested again afterwards because the override may have switched
        // both ways of paying off.
        CoinRVPayOption retry = stories.RetryPayOption;
        if (stories.GetAttemptCount(id) > 0 && (retry.IsCoinActive() || retry.IsRVActive())) {
            CoinRVPayOptionExtension::OverrideNewEconomy(retry, "retry_story");
            if (retry.IsCoinActive() || retry.IsRVActive()) {
                if (RetryStoryPopup* popup = RetryPopup()) {
                    popup->UpdateContent(&item.Story);
                    popup->UpdatePayButtons(retry);
                    popup->AnimateShow();
                }
                return;
            }
        }
        // Reached on a first attempt, or when a retry has no active price. A cost of kind None
        // makes PlayStoryLevel report no payment.
        PlayStoryLevel(id, GameItem(GameItemType::None, 0), {});
    }
}

// The story comes from the dialog, which forgets it on hiding, so a press that arrives after that
// finds null and does nothing.
void StoryPopup::OnRetryPopupButtonClicked(GameItemType kind) {
    auto* hub = GameManager::Instance();
    RetryStoryPopup* popup = RetryPopup();
    const StoryData* story = popup ? popup->GetStory() : nullptr;
    if (!hub || !story || !CanStart()) return;
    _selectedStoryId = story->StoryId;
    engine::Json addi;
    FillAddiMissionData(addi);
    PayThenPlay(story->StoryId, hub->StoryManager().RetryPayOption, kind == GameItemType::Ads, "retry_story", addi);
}

// Settles how the start is paid. An advert wins over any coin price; otherwise a price above 0
// means coins, and 0 means free with nothing to report.
void StoryPopup::PayThenPlay(const std::string& storyId, const CoinRVPayOption& option, bool advert,
                             const std::string& placement, const engine::Json& addiData) {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    const PaySide side = advert ? PaySide::Advert : option.CoinCost() > 0 ? PaySide::Coins : PaySide::Free;
    const GameItem cost = side == PaySide::Advert  ? GameItem(GameItemType::Ads, 1)
                          : side == PaySide::Coins ? GameItem(GameItemType::Coin, option.CoinCost())
                                                   : GameItem(GameItemType::None, 0);
    // An advert's own report carries the payload; the coin report after the payment does.
    const engine::Json payload = side == PaySide::Coins ? addiData : engine::Json();
    // Payment may finish after this call has returned, so the callback holds a Ref, which is
    // tested before use, and its own copies of id, cost and payload. CanStart is asked again
    // because another start may have gone through in the meantime.
    engine::Ref<StoryPopup> self(*this);
    hub->Pay(
        PayRequest::Of(option, side, placement, addiData),
        [self, storyId, cost, payload] {
            if (StoryPopup* p = self.Get(); p && p->CanStart()) p->PlayStoryLevel(storyId, cost, payload);
        },
        *this, [](PayOutcome) {});
}

// Takes no payment itself: `cost` only selects the report. Coins go to analytics as a replay or a
// retry, an advert raises the story advert count, and None reports nothing.
void StoryPopup::PlayStoryLevel(const std::string& storyId, const GameItem& cost, const engine::Json& addiData) {
    auto* hub = GameManager::Instance();
    if (!hub || !CanStart()) return;
    // Set before the calls below, so that anything they trigger which leads back here is stopped
    // by CanStart.
    _playRequested = true;
    if (RetryStoryPopup* popup = RetryPopup()) popup->ImmediateHide();
    // The hub must already be switched to the story when RequestPlayCallback is emitted, as its
    // listeners act on the request to play.
    hub->SwitchGameplayToStory(storyId, GameplayMode::Story);
    if (cost.ItemType == GameItemType::Coin) {
        if (hub->StoryManager().IsStoryCompleted(storyId))
            hub->GetAnalyticManager().PayReplayStory(cost, addiData);
        else
            hub->GetAnalyticManager().PayRetryStory(cost, addiData);
    } else if (cost.ItemType == GameItemType::Ads) {
        hub->GetBalancyManager().IncrementStoryRV();
    }
    RequestPlayCallback.Emit();
}

// Works only on rows that RefreshView has made and left visible; for any other id the list stays
// where it is.
void StoryPopup::ImmediateScrollTo(const std::string& storyId) {
    if (StoryItemView* item = Item(storyId)) _itemScrollView.ScrollTo(*item);
}

// Opens the page by itself just once, and the preference carries that over to later runs. The info
// button calls OpenStoryTutorialPopup directly, so it works however often it is pressed.
void StoryPopup::TryToShowTutorial() {
    if (_isTutorialShown) return;
    OpenStoryTutorialPopup();
    _isTutorialShown = true;
    engine::prefs::SetInt(PrefKeyIsTutorialShown, 1);
}

void StoryPopup::OpenStoryTutorialPopup() {
    if (StoryTutorial* tutorial = Tutorial()) tutorial->ImmediateShow();
}

}  // namespace game
