/*
 * Shows the ad-free time left with two faces: an icon with the duration while it is above zero,
 * another icon with a localized label otherwise. Values from the hub and from a running count both
 * end in UpdateValue, which is the one place that switches the faces.
 */
#include "menu/shell/no_ads_currency_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"

namespace game {

namespace {
// "No Ads" is short in English but not in every language: a longer name
// shrinks to stay on one line, as a name parted over two reads as two things.
engine::TextStyle InactiveStyle() {
    engine::TextStyle s = theme::Number;
    s.wrap = false;
    s.autoSize = true;
    s.minSize = theme::TextMin;
    return s;
}
}  // namespace

// The sprites and `_inactiveL10N` are declared before the views that read them here; members are
// built in declaration order, so keep them first.
NoAdsCurrencyView::NoAdsCurrencyView(std::string name, const engine::Layout& layout, bool isAutoManage)
    : CountdownCounterView(std::move(name), layout, isAutoManage),
      IconActiveSprite(engine::Sprite::Named("emoji:\U0001F6AB")),
      IconInactiveSprite(engine::Sprite::Named("emoji:\U0001F4FA")),
      _iconImage(GetButton().GetFace().Add<ui::Image>("Icon", IconInactiveSprite, engine::Left(12, {60, 60}))),
      _durationText(GetButton().GetFace().Add<ui::Label>("Duration", theme::Number, engine::Fill(78, 8, 16, 8))),
      _inactiveText(GetButton().GetFace().Add<ui::Label>("Inactive", InactiveStyle(), engine::Fill(74, 4, 10, 4),
                                                         _inactiveL10N.LocalizedValue())) {
    _iconImage.SetRaycastTarget(false);
    ImmediateValue(0);
}

bool NoAdsCurrencyView::IsSourceReady() const { return GameManager::Instance() != nullptr; }
engine::Node& NoAdsCurrencyView::TwitchIcon() { return _iconImage; }

void NoAdsCurrencyView::RefreshFromSource() {
    if (auto* hub = GameManager::Instance()) UpdateValue(hub->GetNoAdsDurationState().second);
}

void NoAdsCurrencyView::UpdateValue(int64_t seconds) {
    _currentValue = seconds;
    const bool active = seconds > 0;
    _iconImage.SetSprite(active ? IconActiveSprite : IconInactiveSprite);
    _durationText.SetActive(active);
    _inactiveText.SetActive(!active);
    if (active) _durationText.SetText(IntExtension::ToPrettyShortTimeString(TimeSpan::FromSeconds(seconds)));
    // Read afresh at every update, so a changed language reaches the label with the next one.
    _inactiveText.SetText(_inactiveL10N.LocalizedValue());
}

}  // namespace game
