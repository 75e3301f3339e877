#pragma once
// The counter of the ad-free time bought through the offers, in the menu's
// top bar. It keeps itself current once a second while it is enabled; a
// press raises `ButtonClickedCallback` (the menu opens the pop-up shop).
#include <cstdint>
#include <string>

#include "engine/assets.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/countdown_counter_view.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/l10n_string.h"

namespace game {

/// With `isAutoManage` it reads the hub's ad-free time once a second while
/// enabled (waiting for the hub first).
class NoAdsCurrencyView : public CountdownCounterView {
public:
    NoAdsCurrencyView(std::string name, const engine::Layout& layout, bool isAutoManage = true);

    /// Counts whole seconds from the shown value to `seconds`.
    engine::Tween AnimateValue(int64_t seconds, float duration = -1) { return CountSeconds(seconds, duration); }
    engine::Tween AnimateValue(TimeSpan span, float duration = -1) {
        return AnimateValue(static_cast<int64_t>(span.TotalSeconds()), duration);
    }
    /// Shows a value: a time span counts as its whole seconds.
    void UpdateValue(int64_t seconds);
    void UpdateValue(TimeSpan span) { UpdateValue(static_cast<int64_t>(span.TotalSeconds())); }
    /// Stops a running count and shows the value.
    void ImmediateValue(int64_t seconds) { SetSeconds(seconds); }

    ui::Image& IconImage() { return _iconImage; }
    ui::Label& DurationText() { return _durationText; }
    ui::Label& InactiveText() { return _inactiveText; }

    engine::Sprite IconActiveSprite, IconInactiveSprite;

protected:
    void ShowSeconds(int64_t seconds) override { UpdateValue(seconds); }
    engine::Node& TwitchIcon() override;
    bool IsSourceReady() const override;
    void RefreshFromSource() override;

private:
    L10NString _inactiveL10N{"UI/menu.no_ads", "No Ads"};
    ui::Image& _iconImage;
    ui::Label& _durationText;
    ui::Label& _inactiveText;
};

}  // namespace game
