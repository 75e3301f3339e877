#pragma once
// A calendar page that shows today's month and day (the Daily tab's icon, the
// daily challenge's home card), where a fixed picture would read one date.
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace game {

/// Drawn for a square of `Side` (by default it fills its parent, a tab's
/// icon); a larger page is this one scaled. Reads the game clock when it is shown
/// and then once a second of real time while it stays shown, so the page
/// turns at midnight and follows a change of language; hidden, it does no work.
class CalendarPageIcon : public engine::Node {
public:
    static constexpr float Side = 132;
    explicit CalendarPageIcon(std::string name = "CalendarIcon", const engine::Layout& layout = engine::Fill());

    /// Writes the month and day of the game's today.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    ui::Image& _page;
    ui::Image& _header;
    ui::Label& _month;
    ui::Label& _day;
    engine::Tween _tick;
};

}  // namespace game
