/*
 * Builds the menu's bottom bar and switches its tabs. A press goes from the item's button through
 * its click signal to the bar, which animates every item to chosen or not by comparing content
 * types; each item then signals its new state to listeners outside. Items must be added before the
 * bar is initialised, because that step connects only those already in the list.
 */
#include "menu/shell/main_menu_tab.h"

#include "engine/json.h"
#include "engine/playtest.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {
ui::ShapeStyle ActiveBackgroundStyle() {
    ui::ShapeStyle s = theme::TabSelected.face;
    s.lip = theme::SteelLip;
    s.lipHeight = 6;
    return s;
}
engine::TextStyle CaptionStyle() {
    engine::TextStyle s = theme::Tab.text;
    s.size = theme::TextSmall + 4;
    return s;
}
}  // namespace

// The caption is moved into its member before the label is built, so the label reads the member
// and not the emptied parameter. This relies on the declaration order of the fields.
MainMenuTabItem::MainMenuTabItem(std::string name, MainMenuContentType contentType, engine::Sprite icon,
                                 L10NString caption)
    : engine::Node(std::move(name), engine::Fill()),
      _contentType(contentType),
      _caption(std::move(caption)),
      _button(Add<ui::Button>("Button", theme::Tab, engine::Fill())),
      _activeBackground(
          _button.GetFace().Add<ui::Image>("ActiveBackground", ActiveBackgroundStyle(), engine::Fill(6, -26, 6, 0))),
      _icon(_button.GetFace().Add<ui::Image>("Icon", std::move(icon), engine::Center({132, 132}))),
      _nameText(_button.GetFace().Add<ui::Label>("Name", CaptionStyle(), engine::BottomStrip(8, 44),
                                                 _caption.LocalizedValue())),
      _notif(_button.GetFace().Add<ui::Image>("Notif", theme::BadgeDot, engine::TopRight({34, 10}, {36, 36}))) {
    _button.GetLabel().SetActive(false);
    // The decorations over the button's face take no touches, so a press on the icon or plate
    // still reaches the button.
    _activeBackground.SetRaycastTarget(false);
    _icon.SetRaycastTarget(false);
    _notif.SetRaycastTarget(false);
    _notif.SetActive(false);
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(*this); });
    // Sets the look directly, so no state change is signalled during construction.
    ApplyState(false);
}

void MainMenuTabItem::ApplyState(bool value) {
    _itemActiveState = value;
    _nameText.SetActive(value);
    _activeBackground.SetOpacity(value ? 1.f : 0.f);
    const IconRef& ref = value ? IconActiveRef : IconInactiveRef;
    _icon.SetPosition(ref.position);
    _icon.SetSizeDelta(ref.size);
    _icon.SetScale(ref.scale);
}

void MainMenuTabItem::SetItemActive(bool value) {
    // A running animation is stopped first, or it would keep moving the icon away from the state
    // set here.
    _tween.Kill();
    ApplyState(value);
    ItemActiveChangedCallback.Emit(*this);
}

engine::Tween MainMenuTabItem::AnimateItemActive(bool value, float duration) {
    _tween.Kill();
    _itemActiveState = value;
    _nameText.SetActive(value);
    // The raised plate moves at once, with the caption: the first frames of a
    // content opened for the first time can be slow, and a fading plate left
    // the tab just left looking chosen through them. The icon eases into place.
    _activeBackground.SetOpacity(value ? 1.f : 0.f);
    // A negative duration means the item's default; zero is kept as given.
    const float d = duration >= 0 ? duration : AnimDuration;
    const IconRef& ref = value ? IconActiveRef : IconInactiveRef;
    _tween = engine::Sequence(*this)
                 .Append(engine::tween::AnchorMove(_icon, ref.position, d))
                 .Join(engine::tween::Size(_icon, ref.size, d))
                 .Join(engine::tween::Scale(_icon, ref.scale, d));
    // Raised while the icon has yet to move, so listeners need not wait for the animation.
    ItemActiveChangedCallback.Emit(*this);
    return _tween;
}

bool MainMenuTabItem::IsRaised() const { return _activeBackground.GetOpacity() >= 0.99f; }

void MainMenuTabItem::SetNotifActive(bool value) { _notif.SetActive(value); }
// The label holds text resolved earlier, so a language change shows only after this call.
void MainMenuTabItem::RefreshText() { _nameText.SetText(_caption.LocalizedValue()); }

MainMenuTab::MainMenuTab(std::string name, const engine::Layout& layout) : engine::Node(std::move(name), layout) {
    Add<ui::Image>("Bar", theme::TabBar, engine::Fill()).SetRaycastTarget(true);
    // `tabs`: the chosen item and the items that look chosen (their plate fully raised), for scripts.
    engine::playtest::RegisterCommand(*this, "tabs", [this](const std::string&) {
        std::string active, raised;
        for (auto* item : _items) {
            if (item->ItemActiveState()) active = item->GetName();
            if (item->IsRaised()) raised += (raised.empty() ? "" : ",") + item->GetName();
        }
        // Raised names are joined by commas, as in "Tab1,Tab2"; both values are empty when no tab
        // is chosen.
        return engine::Json::Object().Set("active", active).Set("raised", raised);
    });
}

MainMenuTabItem& MainMenuTab::AddItem(MainMenuContentType type, engine::Sprite icon, L10NString caption) {
    auto name = "Tab" + std::to_string(static_cast<int>(type));
    auto& item = Add<MainMenuTabItem>(std::move(name), type, std::move(icon), std::move(caption));
    _items.push_back(&item);
    Arrange();
    return item;
}

void MainMenuTab::Initialize() {
    for (auto* item : _items) {
        // Leaves no tab chosen; the first one needs a call to ActivateItem.
        item->SetItemActive(false);
        item->ButtonClickedCallback.Connect(*this, [this](MainMenuTabItem& it) { ActivateItem(it.ContentType()); });
    }
}

void MainMenuTab::ActivateItem(MainMenuContentType type) {
    // Copied: a content switched on by this may add or hide items.
    auto items = _items;
    // Items signal in the order added, even those whose state stays the same. Going from the last
    // tab to the first, the new one reports active before the old one reports inactive.
    for (auto* item : items) item->AnimateItemActive(item->ContentType() == type);
}

MainMenuTabItem* MainMenuTab::GetItem(MainMenuContentType type) const {
    for (auto* item : _items)
        if (item->ContentType() == type) return item;
    return nullptr;
}

// Places the shown items around the bar's centre, narrowing them when they don't fit. On a bar
// 1080 wide, three items keep 216 each and sit at -216, 0 and 216; six shrink to 180 and start at
// -450.
void MainMenuTab::Arrange() {
    int shown = 0;
    for (auto* item : _items) shown += item->IsActiveSelf() ? 1 : 0;
    // The check on the count avoids dividing by zero when every item is hidden.
    const float width = std::min(ItemWidth, shown > 0 ? GetSize().x / shown : ItemWidth);
    float x = -width * shown * 0.5f + width * 0.5f;
    for (auto* item : _items) {
        if (!item->IsActiveSelf()) continue;
        item->SetLayout({{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {x, 0}, {width, 0}});
        x += width;
    }
}

}  // namespace game
