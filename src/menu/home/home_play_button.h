#pragma once
// The home screen's play button: it names the next main level and turns red,
// with a skull, when that level is hard.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/l10n_string.h"

namespace game {

/// A press raises `ClickCallback`; the home screen decides what it does.
class HomePlayButton : public engine::Node {
public:
    HomePlayButton(std::string name, const engine::Layout& layout);
    /// Shows the level through the localised "Lv. {0}".
    void SetLevelText(int levelNumber);
    void UpdateDifficultyView(bool hard);
    bool IsHardLook() const { return _hard; }
    ui::Button& GetButton() { return _button; }

    engine::Signal<> ClickCallback;

    engine::Color NormalBorderColor, NormalTextColor, HardColor;

private:
    ui::Button& _button;
    ui::Image& _skull;
    L10NString _levelFormatL10N{"UI/general.level_number_short", "Lv. {0}"};
    bool _hard = false;
};

}  // namespace game
