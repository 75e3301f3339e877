#pragma once
// The popup of a chain offer: its steps as a ladder of slots in a two-column
// snake with arrows between them, the steps bought so far ("1/3"), a
// countdown, and the ladder's move after each purchase.
#include <memory>
#include <vector>

#include "liveops/offers/base_offer_popup.h"
#include "liveops/offers/co_grid_layout.h"

namespace game {

class COPopupSlotView;
class COPopupSlotArrow;
class TimerView;

/// Opens at the first step not bought (so a run that was closed resumes
/// there). Buying the current step takes it off the ladder and moves the
/// others one cell on; a purchase of anything else leaves the ladder alone.
/// It closes itself only once the bought step has vanished and the offer
/// has ended (its last step bought, or its time over), or by its close button.
class COPopup : public BaseOfferPopup {
public:
    COPopup();
    void Init(const OfferPtr& offer, OfferService& offers, OfferPopupService& popups) override;
    void OnStoreItemPurchased(const sdk::backend::StoreItem& item) override;

    const std::vector<COPopupSlotView*>& Slots() const { return _slots; }
    const std::vector<COPopupSlotArrow*>& Arrows() const { return _arrows; }
    COGridLayout& Grid() { return _gridLayout; }
    ui::Label& Counter() { return _counter; }
    TimerView& Timer() { return _timerView; }
    /// Steps bought, as the offer's live record reports them.
    int BoughtCount() const;

private:
    void UpdateUI();
    void UpdateCollectedRewards();
    void SetupGridItems();
    void SpawnArrows(const std::vector<engine::Vec2>& positions);
    void UpdateSlots();
    void UpdateArrows();
    void CheckIsOfferActive();
    /// Sizes the dialog to a ladder of `cells` steps; `glide` eases it there.
    void FitToLadder(int cells, bool glide = false);

    ui::Image& _headerImage;
    ui::Label& _description;
    engine::Node& _counterPill;
    ui::Label& _counter;
    TimerView& _timerView;
    COGridLayout& _gridLayout;
    std::vector<COPopupSlotView*> _slots;
    std::vector<COPopupSlotArrow*> _arrows;
    std::vector<engine::Vec2> _slotPositions;
    std::shared_ptr<const COData> _coData;
    int _stepsTaken = 0, _boughtAtOpen = 0;
};

}  // namespace game
