/*
 * Keeps one process-wide list of feature registrations, handed out as a sorted copy, and works out
 * where side buttons stand. Sliding and instant placing share one x function, so both end at the
 * same spot.
 */
#include "menu/home/home_entries.h"

#include <algorithm>

namespace game {

namespace {
// Built on the first call, so a registration made during static initialisation finds a live list
// whatever the order of source files.
std::vector<HomeEntries::Registration>& Registrations() {
    static std::vector<HomeEntries::Registration> all;
    return all;
}

}  // namespace

// The right rail negates x: shown is 70 on the left and -124 on the right, hidden is -110 and 110.
float SideButtonSlide::AnchoredX(HomeRail rail, bool shown) {
    if (rail == HomeRail::Left) return shown ? ShowX : HideX;
    return shown ? -RightShowX : -HideX;
}

engine::Tween SideButtonSlide::Show(engine::Node& button, HomeRail rail) {
    auto seq = engine::Sequence(button);
    seq.Append(engine::tween::AnchorMoveX(button, AnchoredX(rail, true), Duration));
    seq.Join(engine::tween::Scale(button, 1, Duration).From(FromScale).Delay(ScaleDelay));
    return seq;
}

engine::Tween SideButtonSlide::Hide(engine::Node& button, HomeRail rail) {
    return engine::tween::AnchorMoveX(button, AnchoredX(rail, false), Duration);
}

void SideButtonSlide::Place(engine::Node& button, HomeRail rail, bool shown) {
    button.SetPosition({AnchoredX(rail, shown), button.GetPosition().y});
}

void HomeEntries::Register(const std::string& feature, int order, Factory make) {
    auto& all = Registrations();
    // Dropping the old entry first keeps feature names unique, which leaves no ties in the sort by
    // order and name.
    std::erase_if(all, [&](const Registration& r) { return r.Feature == feature; });
    all.push_back({feature, order, std::move(make)});
}

std::vector<HomeEntries::Registration> HomeEntries::All() {
    auto all = Registrations();
    std::stable_sort(all.begin(), all.end(), [](const Registration& a, const Registration& b) {
        return a.Order != b.Order ? a.Order < b.Order : a.Feature < b.Feature;
    });
    return all;
}

}  // namespace game
