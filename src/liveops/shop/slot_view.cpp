/*
 * Builds the cards that present store slots and offers, and fills them from the back end's data.
 * MakeShopTemplate turns a template's kind into an unfilled view; an Init method then gives that
 * view its slot, offer or reward. In SlotView the shop, view and popup entry points all pass the
 * store item through UpdateView, then set the description and picture, so the later steps have the
 * last word. Reward cells may come after Init has returned: LoadRewardViews loads their templates,
 * and its callback chooses between the reward row and the single count. Until then the card shows
 * the count.
 */
#include "liveops/shop/slot_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/countdown_label.h"
#include "hub/foundation/node_extension.h"
#include "hub/foundation/theme.h"
#include "liveops/inventory_service.h"
#include "liveops/offer_popup_service.h"
#include "liveops/shop/buy_button.h"
#include "liveops/shop/items_extensions.h"
#include "liveops/shop/shop_badges.h"
#include "liveops/shop/timer_view.h"
#include "liveops/shop/ui_sprites.h"

namespace game {

namespace {
// An item's own picture: the game's icon for it, else the one the back end names.
void SetItemIcon(const sdk::backend::ItemWithAmount& item, ui::Image& icon) {
    // A null item, or one of another type, fails the cast and leaves the icon as it was.
    auto* myItem = dynamic_cast<const QIV::Items::MyItem*>(item.Item());
    if (!myItem) return;
    if (LiveOpsSystem::IsInitialized())
        if (auto* inventory = LiveOpsSystem::Find<InventoryService>())
            if (UnnyInventoryItem* owned = inventory->GetItem(myItem->unnyId); owned && !owned->Icon().IsEmpty()) {
                // The inventory already holds a sprite, so it is set and shown at once. Returning
                // here keeps the template's picture from replacing it.
                icon.SetSprite(owned->Icon());
                icon.SetActive(true);
                return;
            }
    // Reached when live ops is not initialized, there is no inventory service, the inventory has
    // no entry for the id, or the entry's icon is empty.
    UnnyObjectExtensions::LoadAndSetSprite(myItem->Icon, &icon);
}

// The look's entry for the reward at `index`, with the last entry standing in for those past the
// end: with 2 entries, index 5 gives min(5, 1) = 1. The empty test has to come first, because
// size() - 1 on an empty list would wrap round to a huge index.
const QIV::Shop::ItemUI* ItemLook(const QIV::ViewUI* look, size_t index) {
    const QIV::RewardsUI* rewards = look ? look->RewardsUI() : nullptr;
    if (!rewards || rewards->UI.empty()) return nullptr;
    return &rewards->UI[std::min(index, rewards->UI.size() - 1)];
}

// The game's own description of a store item, or none.
std::string ItemDescription(const sdk::backend::StoreItem* item) {
    // The pointer form of the cast gives null for a null item as well as for a plain store item,
    // so both end up with an empty description.
    auto* described = dynamic_cast<const QIV::Items::MyStoreItem*>(item);
    return described ? described->Description.Value() : std::string();
}

// Null stands both for no offer and for an offer without a store item, so callers need one test
// for the two.
const sdk::backend::StoreItem* StoreItemOf(const TLOData* offer) {
    return offer ? offer->OfferTLO().StoreItem() : nullptr;
}
}  // namespace

// ---- RewardView -----------------------------------------------------------------

RewardView::RewardView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _background(Add<ui::Image>("Background", engine::Sprite(), engine::Fill())),
      _icon(Add<ui::Image>("Icon", engine::Sprite(), engine::Top(0, {58, 58}))),
      _text(Add<ui::Label>("Text", theme::Fitting(theme::Sized(theme::Body, 30)), engine::BottomStrip(0, 38))) {
    // Both pictures start hidden, so a reward with no background of its own does not show an empty
    // image behind its count.
    _background.SetRaycastTarget(false);
    _background.SetActive(false);
    _icon.SetRaycastTarget(false);
    _icon.SetActive(false);
}

// Icon and background are overridden separately: an override that names just a background still
// gets the item's own icon. The count text takes the override into account too.
void RewardView::Init(const sdk::backend::ItemWithAmount& item, const QIV::Shop::ItemUI* overrideInfo) {
    if (overrideInfo && !overrideInfo->Icon.Empty())
        UnnyObjectExtensions::LoadAndSetSprite(overrideInfo->Icon, &_icon);
    else
        SetItemIcon(item, _icon);
    if (overrideInfo && !overrideInfo->Background.Empty())
        UnnyObjectExtensions::LoadAndSetSprite(overrideInfo->Background, &_background);
    _text.SetText(ItemsExtensions::GetCountText(item, overrideInfo));
}

// No templates are loaded here, so the row has all its cells on return.
void FillRewardViews(engine::Node& row, const sdk::backend::Reward& reward) {
    NodeExtension::DestroyAllChilds(row);
    for (auto& item : reward.Items) row.Add<RewardView>().Init(item, nullptr);
}

// `loader` and `row` are captured by reference, so both must stay alive until the load ends or is
// called off. `done` runs just for a load that was started; after a false return the caller has to
// arrange the row itself.
bool LoadRewardViews(RewardViewsLoader& loader, engine::Node& row, const QIV::RewardsUI* look,
                     const sdk::backend::StoreItem& item, std::function<void(int made)> done) {
    // The old load goes before the row is emptied, so cells of an earlier item cannot land among
    // the new ones.
    loader.reset();
    NodeExtension::DestroyAllChilds(row);
    if (!look || look->UI.empty()) return false;
    loader =
        std::make_unique<BalancyAssetLoader<RewardUIDataHolder>>(AssetLoaderRewardsUtils::GetAssetData(*look, item));
    // The loader is stored before Load is called because the callback resets it through the same
    // reference.
    loader->Load(
        [&loader, &row, done = std::move(done)](const BalancyAssetLoader<RewardUIDataHolder>::Results& results) {
            // Dropped first thing: the results are the callback's own.
            loader.reset();
            int made = 0;
            for (auto& result : results) {
                if (!result.Template) continue;
                // AddElement gives null, and adds nothing, when the template makes something other
                // than a RewardView. So of three results, one without a template and one of
                // another kind, `made` ends at 1.
                auto* view = AddElement<RewardView>(row, *result.Template);
                if (!view) continue;
                view->Init(result.AssetData.Data.Reward, result.AssetData.Data.ItemUI);
                ++made;
            }
            // Called even when `made` is 0, which lets the caller fall back to another display.
            if (done) done(made);
        });
    return true;
}

// ---- SlotView -------------------------------------------------------------------

SlotView::SlotView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _background(Add<ui::Image>("Background", theme::Panel, engine::Fill())),
      _innerBackground(
          Add<ui::Image>("InnerBackground", theme::Flat(theme::CreamShade, 26), engine::TopStrip(84, 150, 16))),
      _cooldownBackground(Add<ui::Image>("CooldownBackground", engine::Sprite(), engine::Fill())),
      _slotName(Add<ui::Label>("SlotName", theme::Fitting(theme::Sized(theme::Body, 34), true),
                               engine::TopStrip(20, 64, 16))),
      _icon(Add<ui::Image>("Icon", engine::Sprite(), engine::Top(90, {138, 138}))),
      _count(Add<ui::Label>("Count", theme::Fitting(theme::Sized(theme::Body, theme::TextButton)),
                            engine::TopStrip(236, 62, 12))),
      _contentLayout(Add<ui::LayoutGroup>("Rewards", ui::LayoutGroup::Kind::Row, engine::TopStrip(236, 98, 8), 2)),
      _slotDescription(
          Add<ui::Label>("SlotDescription", theme::Fitting(theme::Caption, true), engine::TopStrip(302, 66, 14))),
      _timerView(Add<TimerView>("Timer", engine::Top(372, {250, 40}), theme::Sized(theme::OnDark, theme::TextSmall))),
      _buyButton(Add<BuyButton>("BuyButton", engine::Bottom(18, {280, 104}))),
      _shopSlotBadgeView(Add<ShopSlotBadgeView>("SlotBadge", engine::TopLeft({-16, -32}, {164, 54}))),
      _offerBadgeView(Add<OfferBadgeView>("OfferBadge", engine::TopRight({-26, 104}, OfferBadgeView::Size))) {
    for (ui::Image* image : {&_background, &_innerBackground, &_cooldownBackground, &_icon})
        image->SetRaycastTarget(false);
    // Parts that depend on the data start hidden and are shown as the card is filled. The count
    // and the reward row share the same place, 236 from the top, so at most one of them may show;
    // ArrangeBody sees to that.
    _cooldownBackground.SetActive(false);
    _icon.SetActive(false);
    _contentLayout.SetActive(false);
    _contentLayout.SetAlignment({0.5f, 0.f});
    _slotDescription.SetActive(false);
    _offerBadgeView.SetActive(false);
    // The countdown sits on a dark plate of its own, readable over any card.
    _timerView.Add<ui::Image>("Plate", theme::Flat(theme::NightDeep, 20), engine::Fill()).SetRaycastTarget(false);
    // The plate was added after the text and would cover it, so the text is moved to the end of
    // the drawing order.
    _timerView.TimerText().SetAsLastSibling();
    // A clock before the count: beside the rewards a bare "1d 23h" could be
    // taken for one more thing the offer gives, rather than its time left.
    _timerView.SetLead(TimerView::ClockLead);
}

SlotView::~SlotView() {
    // The load's callback holds `this` and references to the loader and the row, so it must not
    // run once the card is gone.
    if (_assetLoader) _assetLoader->CancelLoad();
}

// The text column starts at 236, 20 past the picture's plate (16 + 200 = 216). The 170 wide icon
// sits centred on that plate: 16 + (200 - 170) / 2 = 31.
void SlotView::UseStripLayout() {
    constexpr float textLeft = 236, textWidth = 290;
    _innerBackground.SetLayout(engine::Left(16, {200, 200}));
    _icon.SetLayout(engine::Left(31, {170, 170}));
    _slotName.SetLayout(engine::TopLeft({textLeft, 20}, {textWidth, 96}));
    _count.SetLayout(engine::TopLeft({textLeft, 118}, {textWidth, 64}));
    _contentLayout.SetLayout(engine::TopLeft({textLeft, 110}, {textWidth, 98}));
    _contentLayout.SetAlignment({0.f, 0.f});
    _slotDescription.SetLayout(engine::TopLeft({textLeft, 150}, {textWidth, 40}));
    _timerView.SetLayout(engine::BottomLeft({textLeft, 18}, {250, 40}));
    _buyButton.SetLayout(engine::Right(24, {250, 110}));
    // The strip has room for the name and what is sold; the description and
    // the offer's badge are the popup's to tell.
    _stripLayout = true;
    // These calls hide what is showing now; the flag set above makes later SetDescription and
    // DisplayOfferBadge calls keep both parts hidden.
    _slotDescription.SetActive(false);
    _offerBadgeView.SetActive(false);
}

// Count and rewards again share one top, here 340. The row is scaled by 1.4, so a default reward
// cell of 94 by 98 comes out at about 132 by 137, within the strip's height of 150.
void SlotView::UsePopupLayout(engine::Vec2 size) {
    SetLayout(engine::Center(size));
    _innerBackground.SetLayout(engine::TopStrip(24, 300, 24));
    _slotName.SetActive(false);
    _icon.SetLayout(engine::Top(44, {260, 260}));
    _count.SetLayout(engine::TopStrip(340, 110, 24));
    _contentLayout.SetLayout(engine::TopStrip(340, 150, 24));
    _contentLayout.SetScale(1.4f);
    _slotDescription.SetLayout(engine::TopStrip(510, 110, 40));
    _slotDescription.SetStyle(theme::Fitting(theme::Sized(theme::Body, theme::TextBody), true));
    _timerView.SetLayout(engine::Top(636, {320, 60}));
    _buyButton.SetLayout(engine::Bottom(30, {460, 140}));
    _offerBadgeView.SetLayout(engine::TopRight({-30, 40}, OfferBadgeView::Size));
}

void SlotView::SetIcon(const sdk::backend::UnnyObject& image) { UnnyObjectExtensions::LoadAndSetSprite(image, &_icon); }

// An empty text hides the label without clearing it. In the strip layout the text is stored but
// stays hidden.
void SlotView::SetDescription(const std::string& text) {
    _slotDescription.SetActive(!text.empty() && !_stripLayout);
    if (!text.empty()) _slotDescription.SetText(text);
}

// The item's own sprite wins over its first reward's icon. With no item, or with neither picture,
// the icon keeps what it had.
void SlotView::ShowItemPicture(const sdk::backend::StoreItem* item) {
    if (!item) return;
    if (!item->Sprite.Empty())
        SetIcon(item->Sprite);
    else if (!item->Reward.Items.empty())
        SetItemIcon(item->Reward.Items.front(), _icon);
}

void SlotView::ArrangeBody(bool rewardsShown) {
    // A bundle lists its rewards in a row; a single reward is the big count.
    _contentLayout.SetActive(rewardsShown);
    // Reads the label's present text, so the count must be set before this is called; an empty
    // count stays hidden.
    _count.SetActive(!rewardsShown && !_count.GetText().empty());
}

void SlotView::InitShopSlot(const sdk::backend::Slot& slot) {
    SetName(slot.unnyId);  // found by scripts in every language
    const sdk::backend::StoreItem* item = slot.StoreItem();
    // A slot of another type has no look, and the card then keeps the backgrounds it was built
    // with.
    auto* mine = dynamic_cast<const QIV::Shop::MyShopSlot*>(&slot);
    const QIV::Shop::ShopSlotUI* look = mine ? mine->SlotUI() : nullptr;
    if (item) UpdateView(*item, look);
    _buyButton.Init(slot, look);
    // An empty source hides the timer and drops any offer the card followed before.
    _timerView.InitTimer({}, {});
    _shopSlotBadgeView.HandleSlotType(slot.Type);
    SetDescription(ItemDescription(item));
    ShowItemPicture(item);
}

// The part common to the view and the popup. The offer's badge is handled after UpdateView because
// both write to the same badge view, and here the offer decides what it shows. A null offer leaves
// the timer and badge hidden.
void SlotView::InitTloData(const std::shared_ptr<const TLOData>& tloData, const QIV::ViewUI* look,
                           const sdk::backend::StoreItem* item) {
    if (item) UpdateView(*item, look);
    _buyButton.Init(tloData, look);
    _timerView.FollowOffer(tloData);
    DisplayOfferBadge(tloData ? tloData->OfferTLO().OfferBadge() : nullptr);
}

// Safe to call with a null offer: the item is then null too, the description is hidden and the
// picture is left alone.
void SlotView::InitTLOView(std::shared_ptr<const TLOData> tloData, const QIV::ViewUI* viewUI) {
    if (tloData) SetName(tloData->GetOfferUnnyId());
    const sdk::backend::StoreItem* item = StoreItemOf(tloData.get());
    InitTloData(tloData, viewUI, item);
    SetDescription(ItemDescription(item));
    ShowItemPicture(item);
}

void SlotView::InitTLOPopup(std::shared_ptr<const TLOData> tloData, const QIV::Offers::TLOPopupUI* popupUI) {
    const sdk::backend::StoreItem* item = StoreItemOf(tloData.get());
    InitTloData(tloData, popupUI, item);
    // The timer and badge have been reset by now; what follows reads the offer itself.
    if (!tloData) return;
    const auto& offer = tloData->OfferTLO();
    const std::string description = offer.Description.Value();
    // The offer's own words and sprite come first in the popup, with the store item's as the
    // fallback. InitTLOView goes straight to the item's.
    SetDescription(description.empty() ? ItemDescription(item) : description);
    if (!offer.Sprite.Empty())
        SetIcon(offer.Sprite);
    else
        ShowItemPicture(item);
}

void SlotView::UpdateView(const sdk::backend::StoreItem& item, const QIV::ViewUI* look) {
    if (look) {
        UnnyObjectExtensions::LoadAndSetSprite(look->Background, &_background);
        UnnyObjectExtensions::LoadAndSetSprite(look->InnerBackground, &_innerBackground);
        UnnyObjectExtensions::LoadAndSetSprite(look->CooldownBackground, &_cooldownBackground);
    }
    _slotName.SetText(item.Name.Value());
    // The count speaks for the first reward alone, so it is also what a bundle shows if its row
    // cannot be made. Clearing it for an item without rewards keeps an earlier item's count from
    // staying on the card.
    if (!item.Reward.Items.empty())
        _count.SetText(ItemsExtensions::GetCountText(item.Reward.Items.front(), ItemLook(look, 0)));
    else
        _count.SetText({});
    // A bundle lists its rewards in a row, from the look's templates.
    ArrangeBody(false);
    // One reward or none gives a null look. LoadRewardViews is still called then, since it also
    // drops the earlier load and empties the row.
    const QIV::RewardsUI* rewardsUI = look && item.Reward.Items.size() > 1 ? look->RewardsUI() : nullptr;
    // ArrangeBody(false) ran first, so this callback is not overruled by it. A bundle of 3 with 2
    // cells made shows the row; with 0 made the count stays.
    LoadRewardViews(_assetLoader, _contentLayout, rewardsUI, item, [this](int made) { ArrangeBody(made > 0); });
    // Multiplier badge: a first purchase that gives more.
    if (item.Multiplier > 1) {
        _offerBadgeView.SetActive(true);
        // The g format drops trailing zeros: a multiplier of 2.0 is written "2" and 1.5 is written
        // "1.5".
        _offerBadgeView.SetText(sdk::backend::Get().Localize("DEFAULT/FIRST PURCHASE"),
                                ItemsExtensions::FillFirstArgument("x{0}", fmt::format("{:g}", item.Multiplier)));
    } else {
        _offerBadgeView.SetActive(false);
    }
}

void SlotView::DisplayOfferBadge(const QIV::OfferBadgeUI* badge) {
    if (!badge || _stripLayout) {
        _offerBadgeView.SetActive(false);
        return;
    }
    _offerBadgeView.SetActive(true);
    _offerBadgeView.SetText(badge->Title.Value(), badge->SubTitle.Value());
    // The background is replaced just when the badge names one; otherwise the badge view keeps its
    // present one.
    if (!badge->Background.Empty()) _offerBadgeView.SetBackground(badge->Background);
}

// ---- COShopSlotView -------------------------------------------------------------

COShopSlotView::COShopSlotView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _background(Add<ui::Image>("Background", theme::Panel, engine::Fill())),
      _slotName(Add<ui::Label>("SlotName", theme::Fitting(theme::Sized(theme::Body, 34), true),
                               engine::TopStrip(12, 72, 16))),
      _icon(Add<ui::Image>("Icon", engine::Sprite::Named("emoji:\U0001F4C1"), engine::Top(96, {150, 150}))),
      _slotDescription(
          Add<ui::Label>("SlotDescription", theme::Fitting(theme::Caption, true), engine::TopStrip(262, 104, 14))),
      _timerView(Add<TimerView>("Timer", engine::Top(372, {250, 40}), theme::Sized(theme::OnDark, theme::TextSmall))),
      _button(Add<ui::Button>("OpenOffer", theme::GoldButton, engine::Bottom(18, {280, 104}))) {
    _background.SetRaycastTarget(false);
    _icon.SetRaycastTarget(false);
    _slotDescription.SetActive(false);
    _timerView.Add<ui::Image>("Plate", theme::Flat(theme::NightDeep, 20), engine::Fill()).SetRaycastTarget(false);
    // The plate is the later child, so the text has to be raised above it. The lead is set here
    // because InitTimer reads it when Init starts the countdown.
    _timerView.TimerText().SetAsLastSibling();
    _timerView.SetLead(TimerView::ClockLead);
    _button.Clicked.Connect(*this, [this] {
        // A press before Init, or while live ops is not running, does nothing.
        if (!_offerData || !LiveOpsSystem::IsInitialized()) return;
        // ShowOffer is given a pointer to non-const data, while the card holds the offer as const,
        // hence the cast. Both share ownership of the same offer.
        if (auto* popups = LiveOpsSystem::Find<OfferPopupService>())
            popups->ShowOffer(std::const_pointer_cast<COData>(_offerData), nullptr);
    });
}

void COShopSlotView::Init(std::shared_ptr<const COData> coData, const QIV::Offers::COShopSlotUI* look) {
    // Must come before the move on the next line, which leaves `coData` empty; the timer would
    // then have no offer to follow.
    _timerView.FollowOffer(coData);
    _offerData = std::move(coData);
    if (look) UnnyObjectExtensions::LoadAndSetSprite(look->Background, &_background);
    _button.SetText(sdk::backend::Get().Localize("SHOP/OPEN_OFFER"));
    // Without an offer the card still has its background and button text, but a press on the
    // button does nothing.
    if (!_offerData) return;
    const auto& co = _offerData->OfferCO();
    if (!co.Name.Empty()) _slotName.SetText(co.Name.Value());
    const std::string description = co.ShopDescription.Value();
    _slotDescription.SetActive(!description.empty());
    _slotDescription.SetText(description);
    // The background comes from the look passed in, the foreground from the offer's own look.
    // Without a foreground the picture set in the constructor stays.
    if (auto* slotLook = co.ShopSlotUI(); slotLook && !slotLook->Foreground.Empty())
        UnnyObjectExtensions::LoadAndSetSprite(slotLook->Foreground, &_icon);
}

// ---- templates ------------------------------------------------------------------

std::unique_ptr<engine::Node> MakeShopTemplate(const engine::Json& asset) {
    // Kinds are matched exactly, case included. An unmatched kind gives null, which AddElement
    // passes on as null, so a new kind of card needs its own line here.
    const std::string kind = asset["Template"].AsString();
    if (kind == "ShopSlot") return std::make_unique<SlotView>();
    if (kind == "COShopSlot") return std::make_unique<COShopSlotView>();
    if (kind == "RewardCell") return std::make_unique<RewardView>();
    return nullptr;
}

}  // namespace game
