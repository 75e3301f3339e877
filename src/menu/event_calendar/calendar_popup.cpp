/*
 * Shows a calendar as a grid of day boxes and carries out its claims: one day free, one day for an
 * advert, or all remaining days by a purchase. Each path ends in GrantClaim, which records and
 * grants; ClaimReward wraps it with the reward dialog while the view still exists. The calendar
 * manager holds the true state, and the boxes only mirror it, keyed by their date text. Showing
 * binds the boxes once, then refreshes timer, states and price, in that order. Payment callbacks
 * carry their own copies of name and dates, so a paid claim still lands after the dialog has gone.
 */
#include "menu/event_calendar/calendar_popup.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/countdown_label.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/reward_popup.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/pay_flow.h"
#include "menu/event_calendar/calendar_views.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/event_calendar/xmas_story_panel_view.h"
#include "menu/shell/screen_host.h"
#include "services/analytics/analytic_manager.h"
#include "services/game_iap_manager.h"

namespace game::EventCalendar {

namespace {

constexpr int kColumns = 5;
// A column takes 168 + 12 = 180, so the grid node is 5 * 180 = 900 wide.
constexpr float kBoxW = 168, kGap = 12;

/// The gifts of `dates`, each kind once with the quantities added.
std::vector<GameItem> MergedGifts(GameCalendarManager& calendars, const std::string& name,
                                  const std::vector<std::string>& dates) {
    // Two days that each give 1 of the same kind yield one entry of 2. Dates the calendar does not
    // hold add nothing, and an unknown calendar gives an empty list.
    std::vector<GameItem> merged;
    const CalendarData* data = calendars.GetCalendarData(name);
    if (!data) return merged;
    for (const auto& date : dates)
        for (const auto& day : data->ItemsData)
            if (day.DateStr == date) GameItemExtension::MergeToTarget(merged, day.Rewards);
    return merged;
}

/// Records the claim of `dates`, grants their gifts and reports it: the part
/// of a claim that must happen even when nobody is left to show it.
std::vector<GameItem> GrantClaim(const std::string& name, const std::vector<std::string>& dates, const GameItem& cost) {
    auto* hub = GameManager::Instance();
    if (!hub || dates.empty()) return {};
    GameCalendarManager& calendars = hub->CalendarManager();
    std::vector<GameItem> merged = MergedGifts(calendars, name, dates);
    // Has to be read before SetClaimedDates, as the report needs the count on both sides of the
    // claim.
    const int before = calendars.GetClaimedCount(name);
    calendars.SetClaimedDates(name, dates);
    // ProcessGameItems gets its own copy, so the list reported and returned stays as merged
    // whatever is done to the argument.
    std::vector<GameItem> granted = merged;
    hub->ProcessGameItems(granted);
    hub->GetAnalyticManager().ClaimCalendarReward(name, before, calendars.GetClaimedCount(name), merged, cost);
    return merged;
}

}  // namespace

CalendarView::CalendarView(std::string name, std::string calendarName, std::string title, std::string iapProductId,
                           float boxHeight, float height)
    : Popup(std::move(name)),
      _calendarName(std::move(calendarName)),
      _iapProductId(std::move(iapProductId)),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, -60}, {1000, height}), std::move(title))),
      _cooldownGO(
          _frame.Content().Add<ui::Image>("Cooldown", theme::Flat(theme::NightDeep, 28), engine::Top(0, {720, 70}))),
      _cooldownText(_cooldownGO.Add<CountdownLabel>("CooldownText", theme::OnDark, engine::Fill(16, 0, 16, 0))),
      _grid(_frame.Content().Add<engine::Node>("Days", engine::Top(90, {kColumns * (kBoxW + kGap), 1000}))),
      _allOpenedGO(_frame.Content().Add<engine::Node>("AllOpened", engine::Bottom(20, {800, 150}))),
      _notAllOpenedGO(_frame.Content().Add<engine::Node>("NotAllOpened", engine::Bottom(20, {800, 150}))),
      _unlockAllButton(_notAllOpenedGO.Add<ui::Button>("UnlockAllButton", theme::GoldButton, engine::Fill())),
      _boxHeight(boxHeight) {
    SetContentPanel(_frame);
    // The timer plate is for reading only and takes no touches.
    _cooldownGO.SetTouchable(false);
    _allOpenedGO.Add<ui::Label>("AllOpenedText", theme::Sized(theme::Body, theme::TextButton), engine::Fill())
        .SetText(L10NString("UI/xmas_calendar.all_opened", "Every gift is open!").LocalizedValue());
    _unlockAllButton.SetText(L10NString("UI/xmas_calendar.unlock_all", "Open all").LocalizedValue());
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseCallback);
    _unlockAllButton.Clicked.Connect(*this, [this] { OnUnlockAllButtonClicked(); });
    // At the next gift's midnight the days turn (the timer's source then aims
    // at the day after); with no day left to wait for, the timer goes, rather
    // than reading "0s" over a calendar that has nothing more to give.
    _cooldownText.Expired.Connect(*this, [this] {
        // A claim that opened the last day also ends the wait: its reward
        // dialog, when it hides, shows the boxes' new states.
        ScreenHost* host = FindInParents<ScreenHost>();
        const RewardPopup* reward = host ? host->Find<RewardPopup>() : nullptr;
        if (!reward || !reward->IsShow()) RefreshView();
        auto* hub = GameManager::Instance();
        // A negative cooldown means no day is left to wait for, the same test as in
        // RefreshCooldownView.
        if (hub && hub->CalendarManager().GetNextClaimCooldown(_calendarName) < 0) {
            _cooldownText.ClearSource();
            _cooldownGO.SetActive(false);
        }
    });
    // The store may become ready after the dialog is made; the button then gains its price without
    // another show.
    if (auto* hub = GameManager::Instance())
        hub->IAPManager().InitializedCallback.Connect(*this, [this] { UpdateUnlockAllPriceText(); });
}

engine::Node& CalendarView::Content() { return _frame.Content(); }

// Null for an index outside the bound boxes, which is every index until BindItems has succeeded.
ItemView* CalendarView::GetItem(int index) {
    if (index < 0 || index >= ItemCount()) return nullptr;
    return _items[static_cast<size_t>(index)];
}

// Makes the boxes once. The flag is set only after both the hub and the calendar data are found,
// so a show without either leaves the work to the next show.
void CalendarView::BindItems() {
    if (_isItemsInitialized) return;
    auto* hub = GameManager::Instance();
    if (!hub) return;
    const CalendarData* data = hub->CalendarManager().GetCalendarData(_calendarName);
    if (!data) return;
    _isItemsInitialized = true;
    // One box per day, so no box ever reads past the day list.
    const int days = static_cast<int>(data->ItemsData.size());
    // Rounds up: 24 days give (24 + 4) / 5 = 5 rows, 14 days give 18 / 5 = 3.
    const int rows = (days + kColumns - 1) / kColumns;
    // The last gap is taken off, so a full row measures 900 - 12 = 888.
    const float width = kColumns * (kBoxW + kGap) - kGap;
    // The day number and the short month ("24 Dec", "24 dic").
    const std::string dayFormat = L10NString("UI/calendar.day_format", "d MMM").LocalizedValue();
    for (int i = 0; i < days; ++i) {
        const ItemData& day = data->ItemsData[static_cast<size_t>(i)];
        const int row = i / kColumns, col = i % kColumns;
        // A short last row stands in the middle.
        const int inRow = row == rows - 1 ? days - row * kColumns : kColumns;
        const float rowWidth = static_cast<float>(inRow) * (kBoxW + kGap) - kGap;
        // With 24 days the last row holds 4 boxes, 4 * 180 - 12 = 708 wide, so it shifts by (888 -
        // 708) / 2 = 90 and its first x is -444 + 90 = -354. The box position below adds 444 + 6,
        // giving 96 from the grid's left edge; a full row starts at 6, half of the 12 the grid is
        // wider than the row.
        const float x = -width / 2 + (width - rowWidth) / 2 + static_cast<float>(col) * (kBoxW + kGap);
        auto& box = _grid.Add<ItemView>(
            "Day_" + std::to_string(i + 1),
            engine::TopLeft({x + width / 2 + kGap / 2, static_cast<float>(row) * (_boxHeight + kGap)},
                            {kBoxW, _boxHeight}));
        // This text is the box's key for state lookups and claims; the label set below is only for
        // display.
        box.SetDateStr(day.DateStr);
        const DateTime date = day.ItemDate();
        box.SetDayText(DateTimeExtension::FormatLocalized(date, dayFormat));
        // A day with several gifts shows only the first one's picture, and a day without gifts
        // keeps the box's default.
        if (!day.Rewards.empty()) box.IconImage().SetSprite(GameItemView::GetItemSprite(day.Rewards.front().ItemType));
        box.ClaimCallback.Connect(*this, [this](ItemView& b) { CheckToClaim(b); });
        _items.push_back(&box);
    }
    if (_fitToDays) {
        // The grid under the timer, then the button row: the content's own
        // rows plus the frame's ribbon and margins (see DialogFrame).
        const float gridHeight = static_cast<float>(rows) * (_boxHeight + kGap) - kGap;
        constexpr float aboveGrid = 90, belowGrid = 200, frameMargins = 180;
        // Only the height changes. For 14 days in boxes 150 high, the grid is 3 * 162 - 12 = 474,
        // and the frame becomes 90 + 474 + 200 + 180 = 944.
        _frame.SetSizeDelta({_frame.GetSizeDelta().x, aboveGrid + gridHeight + belowGrid + frameMargins});
    }
}

// BindItems has to come first: the refreshes walk the boxes it makes, and without them the first
// show would have an empty grid.
void CalendarView::OnPopupPreshow() {
    BindItems();
    // The boxes stay bound to the days they were made for; a day list that
    // changed since (a new tuning) is reported, and no box reads past it.
    if (auto* hub = GameManager::Instance(); hub && _isItemsInitialized)
        if (const CalendarData* data = hub->CalendarManager().GetCalendarData(_calendarName);
            data && data->ItemsData.size() != _items.size())
            engine::log::Error("Calendar data and item count mismatch!");
    RefreshCooldownView();
    RefreshView();
    UpdateUnlockAllPriceText();
    if (auto* hub = GameManager::Instance()) hub->GetAnalyticManager().OpenEventCalendar(_calendarName);
}

// Stops the countdown while hidden; RefreshCooldownView gives it a source again on the next show.
void CalendarView::OnPopupPrehide() { _cooldownText.ClearSource(); }

void CalendarView::RefreshItems() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    GameCalendarManager& calendars = hub->CalendarManager();
    // Looked up by date rather than by position, so a reordered day list still gives each box its
    // own day's state.
    for (ItemView* box : _items) box->SetViewState(calendars.GetItemState(_calendarName, box->DateStr()));
}

// Shows at most one of the two bottom rows. A calendar without a product has no open-all row, so
// its bottom stays empty until every day is claimed.
void CalendarView::RefreshView() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    RefreshItems();
    GameCalendarManager& calendars = hub->CalendarManager();
    const bool all = calendars.IsAllDateClaimed(_calendarName);
    _allOpenedGO.SetActive(all);
    _notAllOpenedGO.SetActive(!all && !_iapProductId.empty());
}

bool CalendarView::IsAllOpenedShown() const { return _allOpenedGO.IsActiveSelf(); }

bool CalendarView::IsCooldownShown() const { return _cooldownGO.IsActiveSelf(); }

void CalendarView::RefreshCooldownView() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    const std::string name = _calendarName;
    const int64_t seconds = hub->CalendarManager().GetNextClaimCooldown(name);
    // Zero still shows the timer; only a negative value hides it.
    _cooldownGO.SetActive(seconds >= 0);
    if (seconds < 0) {
        _cooldownText.ClearSource();
        return;
    }
    // The source holds the name by value and looks the hub up on each read, giving 0 if the hub
    // has gone. The formatter clamps negative values to 0, because the cooldown turns negative
    // once no day is left.
    _cooldownText.SetSource(
        *this,
        [name] {
            auto* h = GameManager::Instance();
            return h ? h->CalendarManager().GetNextClaimCooldown(name) : 0;
        },
        [](int64_t s) {
            return StringExtension::Format(
                L10NString("UI/xmas_calendar.gift_timer", "Next gift: <color=#F8D300>{0}</color>").LocalizedValue(),
                {IntExtension::FormatTime(std::max<int64_t>(0, s))});
        });
}

void CalendarView::UpdateUnlockAllPriceText() {
    auto* hub = GameManager::Instance();
    // Until the store is ready and knows the product, the button keeps the plain text from the
    // constructor.
    if (!hub || _iapProductId.empty() || !hub->IAPManager().IsInitialized()) return;
    const sdk::StoreProduct* product = hub->IAPManager().GetProduct(_iapProductId);
    if (!product) return;
    _unlockAllButton.SetText(L10NString("UI/xmas_calendar.unlock_all", "Open all").LocalizedValue() + "   " +
                             product->PriceText);
}

// Reads the state at the moment of the tap, since midnight may have passed since the box was last
// drawn. Locked and claimed days match neither claimable state, so tapping them does nothing.
void CalendarView::CheckToClaim(ItemView& box) {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    const ItemState state = hub->CalendarManager().GetItemState(_calendarName, box.DateStr());
    const std::vector<std::string> dates{box.DateStr()};
    if (state == ItemState::ClaimableFree) return ClaimReward(dates, GameItem(GameItemType::None, 0));
    if (state != ItemState::ClaimableAds) return;
    PayRequest request;
    request.side = PaySide::Advert;
    request.placement = ClaimAdRVPlacement;
    // The rewards are attached to the request only; nothing is granted until the success callback
    // runs.
    request.rewards = MergedGifts(hub->CalendarManager(), _calendarName, dates);
    // The callback may outlive this dialog, so it holds a checked reference, with the name copied
    // for the path that no longer has a view.
    engine::Ref<CalendarView> self(this);
    const std::string name = _calendarName;
    hub->Pay(
        request,
        [self, name, dates] {
            // The cost travels through ClaimReward or GrantClaim into the claim report, which
            // tells an advert claim from a free one.
            const GameItem cost(GameItemType::Ads, 1);
            if (CalendarView* me = self.Get()) return me->ClaimReward(dates, cost);
            GrantClaim(name, dates, cost);  // the dialog went while the advert ran
        },
        *this);
}

// Locked days are included, because the open-all purchase covers future days too.
std::vector<ItemView*> CalendarView::GetUnclaimedItemViews() {
    std::vector<ItemView*> boxes;
    auto* hub = GameManager::Instance();
    if (!hub) return boxes;
    for (ItemView* box : _items)
        if (hub->CalendarManager().GetItemState(_calendarName, box->DateStr()) != ItemState::Claimed)
            boxes.push_back(box);
    return boxes;
}

void CalendarView::OnUnlockAllButtonClicked() {
    auto* hub = GameManager::Instance();
    // The same conditions as for the price text: without a product or a ready store a tap does
    // nothing.
    if (!hub || _iapProductId.empty() || !hub->IAPManager().IsInitialized()) return;
    // Nothing left to open: nothing to sell.
    if (GetUnclaimedItemViews().empty()) return;
    engine::Ref<CalendarView> self(this);
    const std::string name = _calendarName;
    hub->IAPManager().PurchaseNonLO(_iapProductId, [self, name](bool ok) {
        // A failed purchase leaves every day as it was.
        if (!ok) return;
        auto* h = GameManager::Instance();
        if (!h) return;
        // Every day not yet claimed, future days included, read when the purchase lands.
        std::vector<std::string> dates;
        if (const CalendarData* data = h->CalendarManager().GetCalendarData(name))
            for (const auto& day : data->ItemsData)
                if (!h->CalendarManager().IsDateClaimed(name, day.DateStr)) dates.push_back(day.DateStr);
        // Days can be claimed between the tap and the purchase landing, so the check made before
        // buying does not rule out an empty list here.
        if (dates.empty()) {
            engine::log::Error("Calendar: the unlock-all was bought with every day already open");
            return;
        }
        // The claim itself reports no cost, as for a free day.
        if (CalendarView* me = self.Get()) return me->ClaimReward(dates, GameItem(GameItemType::None, 0));
        GrantClaim(name, dates, GameItem(GameItemType::None, 0));
    });
}

// Grants first and shows afterwards: each early return below GrantClaim skips only the reward
// dialog, never the gifts.
void CalendarView::ClaimReward(const std::vector<std::string>& dates, const GameItem& cost) {
    auto* hub = GameManager::Instance();
    if (!hub || dates.empty()) return;
    // The inventory has to be copied before GrantClaim changes it, since the reward dialog is
    // given the amounts from before the claim.
    const std::vector<GameItem> before = hub->InventoryManager().GetClonedGameItems();
    const std::vector<GameItem> merged = GrantClaim(_calendarName, dates, cost);
    if (merged.empty()) return;
    ScreenHost* host = FindInParents<ScreenHost>();
    // With no host or no registered reward dialog the claim is already done, so only the boxes are
    // redrawn.
    if (!host || !ScreenHost::IsRegistered<RewardPopup>()) return RefreshView();
    ItemView* last = nullptr;
    // After an open-all, dates.back() is the last unclaimed day in list order. No box matches if
    // the day list has changed since binding, and the reward dialog is then skipped.
    for (ItemView* box : _items)
        if (box->DateStr() == dates.back()) last = box;
    if (!last) return RefreshView();
    RewardPopup& reward = host->Get<RewardPopup>();
    engine::Ref<CalendarView> self(this);
    // The chest starts from the last claimed box's gift.
    reward.SetData(last->IconImage(), before, merged, [self, dates] {
        if (CalendarView* me = self.Get()) me->HandleDoubleClaimReward(dates);
    });
    // The boxes keep their old look under the reward dialog and take the claimed one when it
    // hides.
    reward.AnimateShow([self] {
        if (CalendarView* me = self.Get()) me->RefreshView();
    });
}

// Pays the same gifts a second time for an advert. The dates were recorded and granted once by
// ClaimReward, so this neither claims nor reports them again.
void CalendarView::HandleDoubleClaimReward(const std::vector<std::string>& dates) {
    auto* hub = GameManager::Instance();
    ScreenHost* host = FindInParents<ScreenHost>();
    if (!hub || !host) return;
    const std::vector<GameItem> merged = MergedGifts(hub->CalendarManager(), _calendarName, dates);
    if (merged.empty()) return;
    PayRequest request;
    request.side = PaySide::Advert;
    request.placement = DoubleRewardRVPlacement;
    request.rewards = merged;
    engine::Ref<RewardPopup> reward(host->Get<RewardPopup>());
    hub->Pay(
        request,
        [reward, merged] {
            auto* h = GameManager::Instance();
            if (!h) return;
            // Granted before the dialog is looked for, so a watched advert pays out even if the
            // reward dialog has gone. Only the second share is added here: a gift of 50 was
            // granted once already, and 50 more brings it to 100.
            std::vector<GameItem> again = merged;
            h->ProcessGameItems(again);
            RewardPopup* popup = reward.Get();
            if (!popup) return;
            popup->SetButtonsInteractable(false);
            std::vector<GameItem> doubled = merged;
            // For display only: the views show the total of both grants, 100 for a gift of 50.
            for (auto& item : doubled) item.IntValue *= 2;
            engine::Ref<RewardPopup> ref(*popup);
            popup->AnimateCollectReward().OnComplete([ref] {
                if (RewardPopup* p = ref.Get()) p->AnimateHide();
            });
            popup->RefreshRewardItemViews(doubled);
        },
        *this);
}

// The fixed sizes fit together: five rows of boxes 150 high take 5 * 162 - 12 = 798, and starting
// at 90 they end at 888, which leaves 24 above the story panel at 912. A day list that needs a
// sixth row would run into the panel.
XmasCalendarView::XmasCalendarView()
    : CalendarView("XmasCalendarView", "xmas24_calendar",
                   L10NString("UI/xmas_calendar.title", "Advent Calendar").LocalizedValue(),
                   "com.dulvarin.xmas_calendar", 150, 1640),
      _storyPanel(Content().Add<XmasStoryPanel>("XmasStoryPanel", engine::Top(912, {920, 370}), CalendarName())) {
    _storyPanel.PlayCallback.Connect(
        *this, [this](const std::string& id, bool replay) { StoryPlayCallback.Emit(id, replay); });
    // Added after the panel's own children, so it is moved to the front of the sibling order to
    // lie behind them.
    _storyPanel.Add<ui::Image>("Plate", theme::Flat(theme::CreamShade, 28), engine::Fill()).SetAsFirstSibling();
    ShowStateChangedCallback.Connect(_storyPanel, [this](Popup& popup, bool was, bool is) {
        _storyPanel.OnCalendarShowStateChanged(popup, was, is);
    });
    // The panel hears of claims from the calendar manager, so free, advert and purchased days all
    // reach it the same way. The connection is made only here, so the hub has to exist when the
    // dialog is built.
    if (auto* hub = GameManager::Instance())
        hub->CalendarManager().ClaimedCallback.Connect(_storyPanel,
                                                       [this](const std::string& name, int before, int after) {
                                                           _storyPanel.OnCalendarClaimed(name, before, after);
                                                       });
}

int XmasCalendarView::StoryState() const { return static_cast<int>(_storyPanel.FocusState()); }

// The empty product id turns off selling: RefreshView hides the open-all row, and both the price
// text and the click handler return early. The fit flag has to be set before the first show,
// because BindItems reads it only on the run that makes the boxes.
NewYearCalendarView::NewYearCalendarView()
    : CalendarView("NewYearCalendarView", "cny25_calendar",
                   L10NString("UI/cny_calendar.title", "New-Year Calendar").LocalizedValue(), "") {
    // Two weeks of days and no story panel: the frame is only as tall as they need.
    SetFitToDays(true);
}

}  // namespace game::EventCalendar
