#pragma once
// The Daily tab's icon: a calendar page that shows today's month and day, so
// the tab reads as the challenge of today rather than a fixed picture.
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace game {

/// Fills its parent (the tab's icon). Reads the game clock when it is shown
/// and then once a second of real time while it stays shown, so the page
/// turns at midnight and follows a change of language; hidden, it does no work.
class CalendarTabIcon : public engine::Node {
public:
    explicit CalendarTabIcon(std::string name = "CalendarIcon");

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
