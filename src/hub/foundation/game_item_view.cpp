/*
 * Draws items as an icon with a label, and builds the balloon, the edge button and the banner
 * switch around the same node system. Item data flows one way: a list is matched to views by
 * position or by type, and each matched view then refreshes its own icon and label. The animated
 * parts pair an immediate and a tweened form of show and hide that end in the same scale or
 * position.
 */
#include "hub/foundation/game_item_view.h"

#include "engine/ui/button.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/item_source.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {
engine::TextStyle AmountStyle() {
    engine::TextStyle s = theme::Body;
    s.size = theme::TextButton;
    s.wrap = false;
    return s;
}
}  // namespace

// The icon starts with an empty sprite and gets its picture on the first update. It is not a
// raycast target, so it does not catch touches meant for what lies beneath.
GameItemView::GameItemView(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout),
      _iconImage(Add<ui::Image>("Icon", engine::Sprite(), engine::Fill(14, 0, 14, 70))),
      _text(Add<ui::Label>("Text", AmountStyle(), engine::BottomStrip(0, 66))) {
    _iconImage.SetRaycastTarget(false);
}

engine::Sprite GameItemView::GetItemSprite(GameItemType type) {
    auto* source = IItemSource::Get();
    return source ? source->GetItemSprite(type) : engine::Sprite();
}

// The type is stored even when both switches are off, because GetView and UpdateViewsByViewType
// find views by it.
void GameItemView::UpdateView(const GameItem& item) {
    _itemType = item.ItemType;
    if (IsUpdateIcon) _iconImage.SetSprite(GetItemSprite(item.ItemType));
    if (IsUpdateText) {
        // A text on the item wins over its quantity. Without one, a quantity of 1500 with the
        // format "x{0}" shows "x1,500".
        _text.SetText(!item.StringValue.empty()
                          ? item.StringValue
                          : StringExtension::Format(TextQtyFormat, {IntExtension::FormatNumber(item.IntValue)}));
    }
}

// Takes the sprite and text the other view shows right now, including ones set by hand, and does
// not apply this view's own TextQtyFormat. A null view changes nothing.
void GameItemView::UpdateView(const GameItemView* other) {
    if (!other) return;
    _itemType = other->_itemType;
    if (IsUpdateIcon) _iconImage.SetSprite(other->_iconImage.GetSprite());
    if (IsUpdateText) _text.SetText(other->_text.GetText());
}

void GameItemView::SetIconSprite(engine::Sprite sprite) { _iconImage.SetSprite(std::move(sprite)); }
void GameItemView::SetText(std::string text) { _text.SetText(std::move(text)); }

// With three views and two items the third view is switched off; with more items than views the
// surplus items are not shown. Null entries are skipped but still use up their position.
void GameItemViewExtension::UpdateViewsByData(const std::vector<GameItemView*>& views,
                                              const std::vector<GameItem>& items) {
    for (size_t i = 0; i < views.size(); ++i) {
        if (!views[i]) continue;
        views[i]->SetActive(i < items.size());
        if (i < items.size()) views[i]->UpdateView(items[i]);
    }
}

// Views need their type beforehand, from SetItemType or an earlier update. A view hidden here
// keeps its type, so it comes back once the list holds that type again.
void GameItemViewExtension::UpdateViewsByViewType(const std::vector<GameItemView*>& views,
                                                  const std::vector<GameItem>& items) {
    for (auto* view : views) {
        if (!view) continue;
        const GameItem* item = GameItemExtension::GetGameItem(items, view->ItemType());
        view->SetActive(item != nullptr);
        if (item) view->UpdateView(*item);
    }
}

GameItemView* GameItemViewExtension::GetView(const std::vector<GameItemView*>& views, GameItemType type) {
    for (auto* view : views)
        if (view && view->ItemType() == type) return view;
    return nullptr;
}

GameItemsBalloonView::GameItemsBalloonView(std::string name, const engine::Layout& layout, int viewCount)
    : engine::Node(std::move(name), layout) {
    auto& panel = Add<ui::Image>("Balloon", theme::Panel, engine::Fill());
    panel.SetRaycastTarget(false);
    for (int i = 0; i < viewCount; ++i) {
        auto& view = panel.Add<GameItemView>("Item" + std::to_string(i), engine::Fill());
        // Each view gets an equal share of the width through its anchors: with three views the
        // second spans 1/3 to 2/3. The size delta then makes it 16 narrower and 24 shorter than
        // that slot.
        const float w = 1.f / static_cast<float>(viewCount);
        view.SetAnchors({w * static_cast<float>(i), 0}, {w * static_cast<float>(i + 1), 1});
        view.SetSizeDelta({-16, -24});
        _itemViews.push_back(&view);
    }
}

// The member is emptied before the kill, so code that runs as a result of the kill already finds
// no stored tween.
void GameItemsBalloonView::Complete() { std::exchange(_showHideTween, engine::Tween()).Kill(true); }

engine::Tween GameItemsBalloonView::AnimateShow() {
    // The flag flips when the animation starts, so IsShow tells the state being moved to, not
    // whether the scale has arrived.
    _isShow = true;
    Complete();
    return _showHideTween = engine::tween::Scale(*this, 1, DefShowDuration).Eased(engine::Ease::OutBack, 2);
}

void GameItemsBalloonView::ImmediateShow() {
    _isShow = true;
    // The running tween has to end before the scale is set, or it could overwrite the value.
    Complete();
    SetScale(1.f);
}

engine::Tween GameItemsBalloonView::AnimateHide() {
    _isShow = false;
    Complete();
    return _showHideTween = engine::tween::Scale(*this, 0, DefHideDuration).Eased(engine::Ease::OutQuad);
}

void GameItemsBalloonView::ImmediateHide() {
    _isShow = false;
    Complete();
    SetScale(0.f);
}

void GameItemsBalloonView::UpdateItemViews(const std::vector<GameItem>& items) {
    GameItemViewExtension::UpdateViewsByData(_itemViews, items);
}

DockEdgeButton::DockEdgeButton(std::string name, const engine::Layout& layout, engine::Sprite icon, std::string caption)
    : engine::Node(std::move(name), layout),
      _buttton(Add<ui::Button>("Button", theme::IconButton, engine::Fill(), std::move(caption))) {
    if (!icon.IsEmpty()) {
        auto& image = _buttton.GetFace().Add<ui::Image>("Icon", std::move(icon), engine::Fill(16, 12, 16, 24));
        image.SetRaycastTarget(false);
    }
    // Clicks are passed on through the public signal, so listeners need not know the inner button.
    _buttton.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
}

// Only x changes; the vertical position given by the layout is kept.
void DockEdgeButton::ImmediateShow() { SetPosition({ShowX, GetPosition().y}); }
void DockEdgeButton::ImmediateHide() { SetPosition({HideX, GetPosition().y}); }

engine::Tween DockEdgeButton::AnimateShow() {
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::AnchorMoveX(*this, ShowX, AnimDuration).Eased(engine::Ease::OutQuad));
    // The button's present scale is the resting size: at scale 1 it pops from 1.2 back to 1,
    // starting 0.2 s after the slide begins.
    const float scale = _buttton.GetScale().x;
    seq.Join(engine::tween::Scale(_buttton, scale, AnimDuration).From(1.2f * scale).Delay(0.2f));
    return seq;
}

engine::Tween DockEdgeButton::AnimateHide() {
    return engine::tween::AnchorMoveX(*this, HideX, AnimDuration).Eased(engine::Ease::OutQuad);
}

engine::Tween DockEdgeButton::AnimateEntrance() {
    // Starting from HideX makes the full slide play even if the button is already in view.
    ImmediateHide();
    return AnimateShow();
}

void DockEdgeButton::SetButtonInteractable(bool value) { _buttton.SetInteractable(value); }

// Several holders may share a placement and are then shown together; a placement that matches none
// hides them all. Holders whose banner reference is empty are skipped.
void BannerOfferActivator::ActivateBanner(const std::string& placement) {
    for (auto& holder : _bannerHolders)
        if (holder.banner) holder.banner->SetActive(holder.placement == placement);
}

}  // namespace game
