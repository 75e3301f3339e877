#pragma once
// The home screen's way into the town: a button with the bar of the latest
// town's built buildings and a dot when something can be done there.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"

namespace game {

class Town;

/// Shows "{built} / {total}" of a town ("0 / 1" without one). Its owner decides what a press does.
class HomeBuildButton : public engine::Node {
public:
    explicit HomeBuildButton(std::string name = "BuildButton");
    void UpdateView(const Town* town);
    void SetNotifActive(bool value);
    bool IsNotifActive() const;
    float BarFillFullWidth = 190;
    float BarFillWidth() const;
    const std::string& ProgressText() const;
    ui::Button& GetButton() { return _button; }
    engine::Signal<> ClickCallback;

private:
    ui::Button& _button;
    ui::Image& _barFill;
    ui::Label& _progressText;
    ui::Image& _notifIcon;
};

}  // namespace game
