#pragma once
// The energy counter of the menu's top bar: the energy held, the time to the
// next unit or a "Full" label, and an infinity sign while energy is unlimited.
#include <cstdint>
#include <string>

#include "engine/ui/fwd.h"
#include "hub/foundation/countdown_counter_view.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/l10n_string.h"

namespace game {

/// With `isAutoManage` it reads the hub's energy once a second while enabled
/// (waiting for the hub first); otherwise its owner sets every part. A press
/// raises `ButtonClickedCallback`. The node itself is the fade group.
class EnergyCurrencyView : public CountdownCounterView {
public:
    EnergyCurrencyView(std::string name, const engine::Layout& layout, bool isAutoManage = true);

    /// The infinity sign in place of the number, or the reverse.
    void SetEternalViewActive(bool value);
    /// The "Full" label in place of the countdown, or the reverse.
    void SetFullTextActive(bool value);
    void SetQty(int value);
    /// Writes the countdown as a compact duration and remembers it.
    void UpdateDuration(int64_t seconds);
    void UpdateDuration(TimeSpan span) { UpdateDuration(static_cast<int64_t>(span.TotalSeconds())); }
    /// Stops a running count, then writes.
    void ImmediateDuration(int64_t seconds) { SetSeconds(seconds); }
    /// Counts the countdown from the value shown to `seconds` (whole values).
    engine::Tween AnimateDuration(int64_t seconds, float duration = -1) { return CountSeconds(seconds, duration); }
    engine::Tween AnimateDuration(TimeSpan span, float duration = -1) {
        return AnimateDuration(static_cast<int64_t>(span.TotalSeconds()), duration);
    }
    /// One refresh from the hub's energy (what the routine does each second).
    void RefreshFromHub();

    ui::Image& IconRectTransform() { return _icon; }
    ui::Image& InfinityIcon() { return _infinityIcon; }
    ui::Label& QtyText() { return _qtyText; }
    ui::Label& DurationText() { return _durationText; }
    ui::Label& FullText() { return _fullText; }

protected:
    void ShowSeconds(int64_t seconds) override { UpdateDuration(seconds); }
    engine::Node& TwitchIcon() override;
    bool IsSourceReady() const override;
    void RefreshFromSource() override { RefreshFromHub(); }

private:
    /// Sets the number (or infinity sign) and the word beside it side by side,
    /// centred right of the icon, whatever their lengths.
    void Arrange();

    L10NString _fullL10N{"UI/energy.full", "Full"};
    ui::Image& _icon;
    ui::Image& _infinityIcon;
    ui::Label& _qtyText;
    ui::Label& _durationText;
    ui::Label& _fullText;
};

}  // namespace game
