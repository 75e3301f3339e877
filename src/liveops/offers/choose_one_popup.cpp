/*
 * Fills a dialog whose nodes the constructors have already built: Init binds them to store items
 * and hides those the offer has no use for. ChooseOnePopup::Init casts the offer, drops null
 * items, hands the leading ones to the slots and passes the same filtered list to BindUnlockAll,
 * which takes its last entry. The slots, the buy buttons and the countdown receive the offer
 * pointer the popup holds. Purchases come back through OnStoreItemPurchased, which closes the
 * popup once the offer no longer runs.
 */
#include "liveops/offers/choose_one_popup.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/countdown_label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"
#include "liveops/shop/buy_button.h"
#include "liveops/shop/shop_badges.h"
#include "liveops/shop/slot_view.h"
#include "liveops/shop/timer_view.h"

namespace game {

// ---- ChooseOneSlotView -------------------------------------------------------------

ChooseOneSlotView::ChooseOneSlotView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _name(Add<ui::Label>("Name", theme::Fitting(theme::Sized(theme::Body, theme::TextBody)),
                           engine::TopStrip(70, 70, 20))),
      _contentLayout(Add<ui::LayoutGroup>("Rewards", ui::LayoutGroup::Kind::Row, engine::TopStrip(170, 150, 16), 8)),
      _badgeContainer(Add<engine::Node>("Badge", engine::Top(-30, {300, 70}))),
      _badgeTitle(_badgeContainer.Add<ui::Label>(
          "BadgeTitle", theme::Fitting(theme::Sized(theme::Title, theme::TextSmall)), engine::Fill(12, 0, 12, 0))),
      _buyButton(Add<BuyButton>("BuyButton", engine::Bottom(30, {320, 120}))) {
    auto& panel = Add<ui::Image>("Background", theme::Flat(theme::CreamShade, theme::PanelRadius), engine::Fill());
    panel.SetRaycastTarget(false);
    // The panel is added after the labels and the button, which the initialiser list has already
    // made, so it must move to the front of the child order to draw behind them. The ribbon below
    // needs the same for the badge title.
    panel.SetAsFirstSibling();
    auto& ribbon = _badgeContainer.Add<ui::Image>("Ribbon", theme::RibbonGood, engine::Fill());
    ribbon.SetRaycastTarget(false);
    ribbon.SetAsFirstSibling();
    _badgeContainer.SetActive(false);
    _contentLayout.SetAlignment({0.5f, 0.5f});
    _contentLayout.SetScale(1.5f);
}

ChooseOneSlotView::~ChooseOneSlotView() {
    if (_assetLoader) _assetLoader->CancelLoad();
}

void ChooseOneSlotView::Init(std::shared_ptr<const ChooseOneOfferData> offer, const sdk::backend::StoreItem& storeItem,
                             const QIV::Offers::ChooseOneSlotUI* slotUI) {
    // Copied here because the buy button below takes the argument by move; after that call `offer`
    // must not be read.
    _chooseOneOfferData = offer;
    _storeItem = &storeItem;
    SetName(storeItem.unnyId);  // found by scripts in every language
    _name.SetText(storeItem.Name.Value());
    _buyButton.Init(std::move(offer), storeItem);
    const std::string badge = slotUI ? slotUI->BadgeTitle.Value() : std::string();
    // A slot without a look, or one whose badge title is empty, shows no ribbon.
    _badgeContainer.SetActive(!badge.empty());
    _badgeTitle.SetText(badge);
    // Rewards: the slot look's templates, which come later; without a look
    // the items' own icons show at once.
    if (!LoadRewardViews(_assetLoader, _contentLayout, slotUI ? slotUI->RewardsUI() : nullptr, storeItem))
        FillRewardViews(_contentLayout, storeItem.Reward);
}

// ---- ChooseOnePopup ----------------------------------------------------------------

ChooseOnePopup::ChooseOnePopup()
    : BaseOfferPopup("ChooseOnePopup", {940, 1320}),
      _description(Frame().Content().Add<ui::Label>("Description", theme::Fitting(theme::Body, true),
                                                    engine::TopStrip(20, 110, 60))),
      _timerView(Frame().Content().Add<TimerView>("Timer", engine::Top(140, {300, 56}),
                                                  theme::Sized(theme::OnDark, theme::TextSmall))),
      _offerBadgeView(Frame().Add<OfferBadgeView>("OfferBadge", engine::TopLeft({-30, -40}, OfferBadgeView::Size))),
      _unlockAll(Frame().Content().Add<engine::Node>("UnlockAll", engine::BottomStrip(30, 300, 60))),
      _unlockAllName(_unlockAll.Add<ui::Label>("Name", theme::Fitting(theme::Sized(theme::Body, theme::TextBody)),
                                               engine::TopLeft({30, 20}, {380, 70}))),
      _unlockAllRewards(_unlockAll.Add<ui::LayoutGroup>("Rewards", ui::LayoutGroup::Kind::Row,
                                                        engine::TopLeft({30, 100}, {380, 130}), 8)),
      _unlockAllBuyButton(_unlockAll.Add<BuyButton>("UnlockAllBuyButton", engine::Right(30, {320, 120}))) {
    _timerView.Add<ui::Image>("Plate", theme::Flat(theme::NightDeep, 28), engine::Fill()).SetRaycastTarget(false);
    // The plate was added after the text, so the text goes last to stay in front of it.
    _timerView.TimerText().SetAsLastSibling();
    _timerView.SetLead(TimerView::ClockLead);
    for (int i = 0; i < SlotCount; ++i) {
        engine::Layout place = engine::Top(240, ChooseOneSlotView::Size);
        // Spreads the slots about the centre: with a width of 390 and a gap of 50, slot 0 moves by
        // -0.5 * 440 = -220 and slot 1 by +220. The 0.5 is the middle of two slots, so another
        // SlotCount needs another value here.
        place.position.x += (static_cast<float>(i) - 0.5f) * (ChooseOneSlotView::Size.x + 50);
        _slots[static_cast<size_t>(i)] = &Frame().Content().Add<ChooseOneSlotView>("Slot" + std::to_string(i), place);
    }
    auto& plate =
        _unlockAll.Add<ui::Image>("Background", theme::Flat(theme::CreamShade, theme::PanelRadius), engine::Fill());
    plate.SetRaycastTarget(false);
    plate.SetAsFirstSibling();
    _unlockAllRewards.SetAlignment({0.5f, 0.5f});
    _offerBadgeView.SetActive(false);
}

// Merges by item id with a linear search. Rewards of 100 A and 5 B, then 50 A, then the last
// item's own give 150 A and 5 B. The entries are copies, so adding to a count leaves the store
// items as they were.
sdk::backend::Reward ChooseOnePopup::CombineRewardsExceptLast(
    const std::vector<const sdk::backend::StoreItem*>& items) {
    sdk::backend::Reward combined;
    // Written as i + 1 < size so that an empty list does not wrap below zero; a list of none or
    // one gives an empty reward. The last entry is left out by position, even if it is null.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (!items[i]) continue;
        for (auto& reward : items[i]->Reward.Items) {
            auto same =
                std::find_if(combined.Items.begin(), combined.Items.end(),
                             [&](const sdk::backend::ItemWithAmount& r) { return r.unnyIdItem == reward.unnyIdItem; });
            if (same == combined.Items.end())
                combined.Items.push_back(reward);
            else
                same->Count += reward.Count;
        }
    }
    return combined;
}

// The base goes first, since it stores the offer and the services. An offer of another kind leaves
// the cast null: the popup then stays unbound, and OnStoreItemPurchased checks for that.
void ChooseOnePopup::Init(const OfferPtr& offer, OfferService& offers, OfferPopupService& popups) {
    BaseOfferPopup::Init(offer, offers, popups);
    _chooseOneOfferData = std::dynamic_pointer_cast<const ChooseOneOfferData>(offer);
    if (!_chooseOneOfferData) return;
    const auto& chooseOne = _chooseOneOfferData->ChooseOneOffer();
    _isUnlockAll = chooseOne.UnlockAllLastItem;
    // With nulls dropped here, the indices below can be dereferenced directly, and "last item"
    // means the last one that exists.
    std::vector<const sdk::backend::StoreItem*> items;
    for (auto* item : chooseOne.StoreItems())
        if (item) items.push_back(item);
    // Slots.
    const auto* look = chooseOne.PopupUI();
    const auto slotLooks = look ? look->SlotsUI() : std::vector<const QIV::Offers::ChooseOneSlotUI*>{};
    // The unlock-all item is not an option of its own: three items with the flag set leave 3 - 1 =
    // 2 options.
    const int options = static_cast<int>(items.size()) - (_isUnlockAll ? 1 : 0);
    // An option shows if there is both a slot and a look entry for it. The outer max covers an
    // empty list with the unlock-all flag set, where options is -1.
    _shownSlots = std::max(0, std::min({options, static_cast<int>(slotLooks.size()), SlotCount}));
    for (int i = 0; i < SlotCount; ++i) {
        ChooseOneSlotView& slot = Slot(i);
        slot.SetActive(i < _shownSlots);
        if (i < _shownSlots)
            slot.Init(_chooseOneOfferData, *items[static_cast<size_t>(i)], slotLooks[static_cast<size_t>(i)]);
    }
    // A single option stands in the middle.
    if (_shownSlots == 1) Slot(0).SetLayout(engine::Top(240, ChooseOneSlotView::Size));
    // Gets the whole filtered list, not just the shown items, so options beyond the slots still
    // count towards the combined reward.
    BindUnlockAll(items);
    // Texts.
    const std::string description = chooseOne.PopupDescription.Value();
    _description.SetText(description);
    _description.SetActive(!description.empty());
    Frame().SetTitle(chooseOne.Name.Value());
    if (auto* badge = chooseOne.OfferBadgeUI()) {
        _offerBadgeView.SetActive(true);
        _offerBadgeView.SetText(badge->Title.Value(), badge->SubTitle.Value());
        if (!badge->Background.Empty()) _offerBadgeView.SetBackground(badge->Background);
    } else {
        _offerBadgeView.SetActive(false);
    }
    // Passes the cast pointer, which is known to be set by this point.
    _timerView.FollowOffer(_chooseOneOfferData);
}

// Hides the block unless the offer has the unlock-all flag and at least one item; the early return
// keeps items.back() off an empty list.
void ChooseOnePopup::BindUnlockAll(const std::vector<const sdk::backend::StoreItem*>& items) {
    _unlockAll.SetActive(_isUnlockAll && !items.empty());
    if (!_isUnlockAll || items.empty()) return;
    // The last item sells every option at once: from now on, for the rest of
    // the run, its reward is the sum of the others, wherever it shows.
    auto* last = const_cast<sdk::backend::StoreItem*>(items.back());
    // A lone item keeps its own reward, as the sum over no others would empty it. Opening the
    // popup again gives the same result, because the sum never reads the last item. It has to be
    // done before the reward views are filled and the button is bound below.
    if (items.size() > 1) last->Reward = CombineRewardsExceptLast(items);
    _unlockAllName.SetText(last->Name.Value());
    FillRewardViews(_unlockAllRewards, last->Reward);
    _unlockAllBuyButton.Init(_chooseOneOfferData, *last);
}

// The item is ignored; what counts is whether the offer still runs. A purchase of something else
// leaves the popup open while it does, and any purchase heard after the offer has ended closes it.
void ChooseOnePopup::OnStoreItemPurchased(const sdk::backend::StoreItem&) {
    // One purchase ends a choose-one offer.
    if (_chooseOneOfferData && !IsOfferActive()) ClosePopup();
}

}  // namespace game
