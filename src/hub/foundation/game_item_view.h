#pragma once
// Views of items: one item's icon and amount, lists of them, a speech balloon
// of item views, a button docked at a screen edge, and the switch that shows
// only the offer banner of one placement.
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"

namespace game {

/// One item: its icon and its amount (formatted into `TextQtyFormat`, "{0}"
/// by default) or its text when it carries one.
class GameItemView : public engine::Node {
public:
    GameItemView(std::string name, const engine::Layout& layout);
    void UpdateView(const GameItem& item);
    /// Copies another view's kind, icon and text (as switched on here).
    void UpdateView(const GameItemView* other);
    void SetIconSprite(engine::Sprite sprite);
    void SetText(std::string text);
    GameItemType ItemType() const { return _itemType; }
    void SetItemType(GameItemType type) { _itemType = type; }
    ui::Image& IconImage() { return _iconImage; }
    ui::Label& GetText() { return _text; }
    /// The kind's icon from the inventory; empty without one.
    static engine::Sprite GetItemSprite(GameItemType type);

    bool IsUpdateIcon = true, IsUpdateText = true;
    std::string TextQtyFormat = "{0}";

private:
    GameItemType _itemType = GameItemType::None;
    ui::Image& _iconImage;
    ui::Label& _text;
};

namespace GameItemViewExtension {
/// Pairs views and items by position; views past the items are deactivated.
void UpdateViewsByData(const std::vector<GameItemView*>& views, const std::vector<GameItem>& items);
/// Each view shows the first item of its own kind, or is deactivated.
void UpdateViewsByViewType(const std::vector<GameItemView*>& views, const std::vector<GameItem>& items);
GameItemView* GetView(const std::vector<GameItemView*>& views, GameItemType type);
}  // namespace GameItemViewExtension

/// A speech balloon of item views that pops in and out by scale.
class GameItemsBalloonView : public engine::Node {
public:
    GameItemsBalloonView(std::string name, const engine::Layout& layout, int viewCount = 3);
    virtual engine::Tween AnimateShow();
    virtual void ImmediateShow();
    virtual engine::Tween AnimateHide();
    virtual void ImmediateHide();
    void UpdateItemViews(const std::vector<GameItem>& items);
    bool IsShow() const { return _isShow; }
    void SetIsShow(bool value) { _isShow = value; }
    const std::vector<GameItemView*>& ItemViews() const { return _itemViews; }

    float DefShowDuration = 0.3f, DefHideDuration = 0.25f;

private:
    void Complete();
    std::vector<GameItemView*> _itemViews;
    bool _isShow = false;
    engine::Tween _showHideTween;
};

/// A button docked at a screen edge that slides in (to `ShowX`) and out (to `HideX`).
class DockEdgeButton : public engine::Node {
public:
    DockEdgeButton(std::string name, const engine::Layout& layout, engine::Sprite icon, std::string caption = {});
    void ImmediateShow();
    void ImmediateHide();
    engine::Tween AnimateShow();
    engine::Tween AnimateHide();
    /// Hidden at once, then slid in.
    engine::Tween AnimateEntrance();
    void SetButtonInteractable(bool value);
    ui::Button& GetButton() { return _buttton; }

    engine::Signal<> ButtonClickedCallback;
    float HideX = -120, ShowX = 0, AnimDuration = 0.4f;

private:
    ui::Button& _buttton;  // keeps its established spelling
};

/// Shows, among offer banner holders, only those of one placement.
class BannerOfferActivator {
public:
    struct Holder {
        engine::Ref<engine::Node> banner;
        std::string placement;
    };
    void AddHolder(engine::Node& banner, std::string placement) {
        _bannerHolders.push_back({engine::Ref<engine::Node>(banner), std::move(placement)});
    }
    /// Activates the holders whose placement equals `placement` exactly; deactivates the rest.
    void ActivateBanner(const std::string& placement);

private:
    std::vector<Holder> _bannerHolders;
};

}  // namespace game
