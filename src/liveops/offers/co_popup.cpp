/*
 * Shows a chain offer as a ladder and keeps it in step with purchases. Init counts the steps
 * already bought, and UpdateUI then fills the texts and has SetupGridItems build slots from the
 * first unbought step. The front of _slots is the current step, and _slotPositions[i] stays the
 * target of whichever slot is i-th, so buying a step means dropping the front slot and sending the
 * others to their new index. The closing check waits for the bought slot's disappearance callback.
 */
#include "liveops/offers/co_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/countdown_label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/node_extension.h"
#include "hub/foundation/theme.h"
#include "liveops/offer_service.h"
#include "liveops/offers/co_popup_slot.h"
#include "liveops/shop/timer_view.h"
#include "liveops/shop/ui_sprites.h"

namespace game {

namespace {
// What stands above the ladder: the header picture, the description, the
// counter and the countdown.
constexpr float LadderTop = 250;
constexpr float DialogWidth = 960;
// Room for the ribbon and the panel's foot.
constexpr float FrameExtra = 200;
// How long the dialog takes to close up on a ladder that lost a row.
constexpr float LadderFitTime = 0.25f;

// The counter and the ladder both work on this filtered list, so their totals and indices agree
// when the offer holds null items.
std::vector<const sdk::backend::StoreItem*> StoreItemsOf(const COData& coData) {
    std::vector<const sdk::backend::StoreItem*> items;
    for (auto* item : coData.OfferCO().StoreItems())
        if (item) items.push_back(item);
    return items;
}

/// The back end's running record of the group, when it still runs.
const sdk::backend::OfferGroupInfo* LiveGroup(const COData& coData, std::vector<sdk::backend::OfferGroupInfo>& groups) {
    // The returned pointer points into `groups`, which is why the caller supplies the vector and
    // must keep it alive, unchanged, while it uses the record.
    groups = sdk::backend::Get().ActiveOfferGroups();
    for (auto& group : groups)
        if (group.InstanceId == coData.GetInstanceID()) return &group;
    return nullptr;
}
}  // namespace

COPopup::COPopup()
    : BaseOfferPopup("COPopup", {DialogWidth, 1400}),
      _headerImage(Frame().Content().Add<ui::Image>("Header", engine::Sprite(), engine::TopLeft({40, 16}, {120, 120}))),
      _description(Frame().Content().Add<ui::Label>("Description", theme::Fitting(theme::Body, true),
                                                    engine::TopLeft({180, 16}, {DialogWidth - 240, 120}))),
      _counterPill(Frame().Content().Add<engine::Node>("CounterPill", engine::TopLeft({60, 156}, {170, 66}))),
      _counter(_counterPill.Add<ui::Label>("Counter", theme::Sized(theme::OnDark, theme::TextBody), engine::Fill())),
      _timerView(Frame().Content().Add<TimerView>("Timer", engine::TopRight({60, 156}, {300, 66}),
                                                  theme::Sized(theme::OnDark, theme::TextSmall))),
      _gridLayout(Frame().Content().Add<COGridLayout>("Ladder", engine::TopStrip(LadderTop, 1000))) {
    _headerImage.SetRaycastTarget(false);
    _headerImage.SetActive(false);
    // The cast gives both list entries one pointer type; without it the type of the braced list
    // could not be deduced.
    for (engine::Node* plate : {&_counterPill, static_cast<engine::Node*>(&_timerView)}) {
        auto& back = plate->Add<ui::Image>("Plate", theme::Flat(theme::NightDeep, 33), engine::Fill());
        back.SetRaycastTarget(false);
        back.SetAsFirstSibling();
    }
}

void COPopup::Init(const OfferPtr& offer, OfferService& offers, OfferPopupService& popups) {
    BaseOfferPopup::Init(offer, offers, popups);
    _coData = std::dynamic_pointer_cast<const COData>(offer);
    if (!_coData) return;
    // Taken before UpdateUI, whose counter calls BoughtCount again and may need this value if the
    // group is no longer live.
    _boughtAtOpen = BoughtCount();
    UpdateUI();
}

// Needs _coData to be set; Init returns early when it is not.
void COPopup::UpdateUI() {
    const auto& co = _coData->OfferCO();
    if (const auto* look = co.PopupUI()) {
        UnnyObjectExtensions::LoadAndSetSprite(look->HeaderForeground, &_headerImage);
    }
    Frame().SetTitle(co.Name.Value());
    _description.SetText(co.PopupDescription.Value());
    _timerView.SetLead(TimerView::ClockLead);
    _timerView.FollowOffer(_coData);
    UpdateCollectedRewards();
    SetupGridItems();
}

// Counts from the live record, or from the one inside the offer data once the group has ended.
// Opened with 1 of 3 bought and two steps taken since, an ended group gives max(recorded, min(3, 1
// + 2)) = 3, so the counter still reaches "3/3".
int COPopup::BoughtCount() const {
    if (!_coData) return 0;
    std::vector<sdk::backend::OfferGroupInfo> groups;
    const auto* live = LiveGroup(*_coData, groups);
    const int total = static_cast<int>(StoreItemsOf(*_coData).size());
    int bought = 0;
    const auto& record = live ? *live : _coData->OfferGroupInfo();
    for (auto* item : StoreItemsOf(*_coData))
        if (record.WasBought(*item)) ++bought;
    // Once the group has ended the popup's own count of steps stands in.
    if (!live) bought = std::max(bought, std::min(total, _boughtAtOpen + _stepsTaken));
    return bought;
}

void COPopup::UpdateCollectedRewards() {
    const int total = _coData ? static_cast<int>(StoreItemsOf(*_coData).size()) : 0;
    _counter.SetText(fmt::format("{}/{}", BoughtCount(), total));
}

void COPopup::FitToLadder(int cells, bool glide) {
    // Rounds up to whole rows after capping at six: 5 cells take 3 rows, 4 take 2, and 9 still
    // take 3.
    const int rows = (std::min(cells, COConstants::MAX_SLOTS) + 1) / 2;
    const float ladder = _gridLayout.HeightFor(rows);
    // The strip hangs from the top and the slots are anchored there, so a new height leaves them
    // where they are.
    _gridLayout.SetLayout(engine::TopStrip(LadderTop, ladder));
    // Three rows are 1040 high and make a dialog of 250 + 1040 + 200 = 1490; two rows are 670 and
    // make 1120.
    const engine::Vec2 size{DialogWidth, LadderTop + ladder + FrameExtra};
    if (!glide) {
        Frame().SetLayout(engine::Center(size));
        return;
    }
    engine::tween::Size(Frame(), size, LadderFitTime).Eased(engine::Ease::OutQuad);
}

void COPopup::SetupGridItems() {
    // This destroys the arrows as well as the slots. _slots is emptied here and _arrows in
    // SpawnArrows, so neither list keeps pointers to destroyed nodes once the ladder is rebuilt.
    NodeExtension::DestroyAllChilds(_gridLayout);
    _slots.clear();
    _slotPositions.clear();
    const auto items = StoreItemsOf(*_coData);
    std::vector<sdk::backend::OfferGroupInfo> groups;
    const auto* live = LiveGroup(*_coData, groups);
    const auto& record = live ? *live : _coData->OfferGroupInfo();
    // Skips the unbroken run of bought steps at the start. With the first of three bought, first
    // is 1 and the ladder holds two slots.
    int first = 0;
    while (first < static_cast<int>(items.size()) && record.WasBought(*items[static_cast<size_t>(first)])) ++first;
    if (first >= static_cast<int>(items.size())) first = 0;  // all bought: the ladder shows from the start
    const int count = static_cast<int>(items.size()) - first;
    // Positions are made for the whole remaining chain; from the seventh on they are the shared
    // waiting place beside the last cell.
    for (int i = 0; i < count; ++i) _slotPositions.push_back(_gridLayout.CalculateCellPosition(i));
    FitToLadder(count);
    for (int g = 0; g < count; ++g) {
        auto& slot = _gridLayout.Add<COPopupSlotView>("Step", _gridLayout.CellSize);
        _gridLayout.ResizeContent(slot);
        slot.Init(_coData, *items[static_cast<size_t>(first + g)], g);
        slot.SetPosition(_slotPositions[static_cast<size_t>(g)]);
        // Waiting steps exist from the start but stay hidden until UpdateSlots brings them into
        // the sixth cell.
        if (g >= COConstants::MAX_SLOTS) slot.SetActive(false);
        _slots.push_back(&slot);
    }
    SpawnArrows(_slotPositions);
}

// Puts an arrow midway between neighbouring steps, one fewer than the visible steps: cells 0 and 1
// at x -240 and 240 give x 0, and cells 1 and 2, both at x 240, give a point between their rows.
// An empty or single-step ladder gets none.
void COPopup::SpawnArrows(const std::vector<engine::Vec2>& positions) {
    _arrows.clear();
    const int n = std::min(static_cast<int>(positions.size()), COConstants::MAX_SLOTS);
    for (int i = 0; i + 1 < n; ++i) {
        auto& arrow = _gridLayout.Add<COPopupSlotArrow>();
        arrow.SetAsFirstSibling();  // behind the slots
        arrow.Init(i, *_coData);
        const auto a = positions[static_cast<size_t>(i)], b = positions[static_cast<size_t>(i + 1)];
        arrow.SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2});
        _arrows.push_back(&arrow);
    }
}

// The item is compared by address with the front slot's, so a copy holding equal data does not
// move the ladder.
void COPopup::OnStoreItemPurchased(const sdk::backend::StoreItem& item) {
    if (!_coData || IsClosing()) return;
    // Only the current step's own purchase moves the ladder: anything else
    // bought meanwhile (a shop pack, another offer) leaves it as it is.
    if (_slots.empty() || _slots.front()->StoreItem() != &item) return;
    // The order matters: UpdateArrows works from the already shortened _slots, and the counter may
    // rely on _stepsTaken.
    ++_stepsTaken;
    UpdateSlots();
    UpdateArrows();
    UpdateCollectedRewards();
}

void COPopup::UpdateSlots() {
    if (_slots.empty()) return;
    COPopupSlotView* bought = _slots.front();
    // Removed before its animation runs, so the next step is the current one at once and a
    // purchase heard meanwhile is matched against it.
    _slots.erase(_slots.begin());
    // The callbacks can fire after this popup has gone, so they hold a reference they can test
    // instead of a bare `this`.
    engine::Ref<COPopup> self(this);
    bought->Disappear([self] {
        if (self) self->CheckIsOfferActive();
    });
    const int remaining = static_cast<int>(_slots.size());
    for (size_t i = 0; i < _slots.size(); ++i) {
        COPopupSlotView* slot = _slots[i];
        const int cell = static_cast<int>(i);
        slot->SetGridIndex(cell);
        // The slot now in the sixth cell was seventh and hidden until this purchase. Of eight
        // steps, buying one reveals the seventh, while the eighth moves up to index 6 and stays
        // hidden.
        const bool isNew = cell == COConstants::MAX_SLOTS - 1;
        if (isNew) slot->SetActive(true);
        engine::Ref<COPopupSlotView> moving(slot);
        // The last slot moves last: once it has settled, the dialog closes
        // up on a ladder that may have lost its bottom row.
        const bool last = i + 1 == _slots.size();
        slot->MoveToPosition(_slotPositions[i], isNew, [moving, self, last, remaining] {
            if (moving) moving->Refresh();
            if (last && self) self->FitToLadder(remaining, true);
        });
    }
}

// Removes the arrow that has lost its step, always at the end of the ladder. Three steps have
// arrows 0 and 1; after a purchase two slots remain, k is 1 and arrow 1 goes. With six or more
// slots remaining, k is at least 5 and nothing is removed, as five arrows are still needed.
void COPopup::UpdateArrows() {
    const int k = static_cast<int>(_slots.size()) - 1;
    if (k < 0 || k > COConstants::MAX_SLOTS - 2 || k >= static_cast<int>(_arrows.size())) return;
    // The arrow node plays its own exit and hides; only the pointer leaves the list here.
    _arrows[static_cast<size_t>(k)]->Disappear();
    _arrows.erase(_arrows.begin() + k);
}

// Runs when a bought step has vanished, so the player sees that animation before the popup closes.
void COPopup::CheckIsOfferActive() {
    if (!IsOfferActive()) ClosePopup();
}

}  // namespace game
