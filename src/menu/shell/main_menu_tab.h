#pragma once
// The menu's bottom bar: one item per content, the active one raised with its
// caption shown. Items of contents that are not registered are simply never
// added, so the bar shows only what can be opened.
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/l10n_string.h"
#include "menu/shell/main_menu_content.h"

namespace game {

/// One tab. Its state changes at once (`SetItemActive`) or animated
/// (`AnimateItemActive`); either raises `ItemActiveChangedCallback` at the
/// start, so the content switches while the tab animates. A press raises
/// `ButtonClickedCallback`; the bar decides what it does.
class MainMenuTabItem : public engine::Node {
public:
    /// Where the icon sits in each state (anchored position, size, scale).
    struct IconRef {
        engine::Vec2 position, size;
        float scale = 1;
    };

    MainMenuTabItem(std::string name, MainMenuContentType contentType, engine::Sprite icon, L10NString caption);

    MainMenuContentType ContentType() const { return _contentType; }
    bool ItemActiveState() const { return _itemActiveState; }
    void SetItemActive(bool value);
    engine::Tween AnimateItemActive(bool value, float duration = -1);
    /// Whether the item looks chosen: its plate fully raised.
    bool IsRaised() const;
    /// Shows or hides the notification dot.
    void SetNotifActive(bool value);
    /// Re-reads the caption in the current language.
    void RefreshText();
    ui::Button& GetButton() { return _button; }
    /// The icon, which moves and grows with the state: a drawn icon goes inside it.
    ui::Image& GetIcon() { return _icon; }

    engine::Signal<MainMenuTabItem&> ItemActiveChangedCallback;
    engine::Signal<MainMenuTabItem&> ButtonClickedCallback;

    float AnimDuration = 0.15f;
    IconRef IconInactiveRef{{0, 0}, {132, 132}, 1};
    IconRef IconActiveRef{{0, 34}, {126, 126}, 1.06f};

private:
    void ApplyState(bool value);

    MainMenuContentType _contentType;
    L10NString _caption;
    ui::Button& _button;
    ui::Image& _activeBackground;
    ui::Image& _icon;
    ui::Label& _nameText;
    ui::Image& _notif;
    bool _itemActiveState = false;
    engine::Tween _tween;
};

/// The bar. Items are laid out side by side, centred, in the order added;
/// hidden items take no room.
class MainMenuTab : public engine::Node {
public:
    static constexpr float ItemWidth = 216;
    static constexpr float BarHeight = 190;

    MainMenuTab(std::string name, const engine::Layout& layout);
    MainMenuTabItem& AddItem(MainMenuContentType type, engine::Sprite icon, L10NString caption);
    /// Every item inactive at once; a press on an item activates its type.
    void Initialize();
    /// Each item animates to active exactly when its type is `type`.
    void ActivateItem(MainMenuContentType type);
    MainMenuTabItem* GetItem(MainMenuContentType type) const;
    const std::vector<MainMenuTabItem*>& Items() const { return _items; }
    void Arrange();
    void OnRectChanged() override { Arrange(); }

private:
    std::vector<MainMenuTabItem*> _items;
};

}  // namespace game
