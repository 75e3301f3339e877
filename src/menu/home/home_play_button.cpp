/*
 * Builds the gold play button, switches it between a normal and a hard look, and passes its
 * presses on through `ClickCallback`.
 */
#include "menu/home/home_play_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {
ui::ButtonStyle PlayStyle() {
    ui::ButtonStyle s = theme::GoldButton;
    s.text.size = theme::TextHeading;
    s.face.strokeWidth = 8;
    return s;
}
}  // namespace

HomePlayButton::HomePlayButton(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout),
      NormalBorderColor(theme::GoldLip),
      NormalTextColor(theme::Ink),
      HardColor(theme::Red),
      _button(Add<ui::Button>("PlayButton", PlayStyle(), engine::Fill())),
      _skull(_button.GetFace().Add<ui::Image>("Skull", engine::Sprite::Named("emoji:\U0001F480"),
                                              engine::Left(40, {88, 88}))) {
    // The skull lies on the button's face, so it must not take presses meant for the button under
    // it.
    _skull.SetRaycastTarget(false);
    _button.Clicked.Connect(*this, [this] { ClickCallback.Emit(); });
    UpdateDifficultyView(false);
}

void HomePlayButton::SetLevelText(int levelNumber) {
    _button.SetText(StringExtension::FormatArgs(_levelFormatL10N.LocalizedValue(), levelNumber));
}

void HomePlayButton::UpdateDifficultyView(bool hard) {
    _hard = hard;
    // Starts from the base style at each call, so nothing of the red look is left over when `hard`
    // goes back to false. The public colour fields are read here too: a change to one shows only
    // at the next call.
    ui::ButtonStyle s = PlayStyle();
    s.face.stroke = hard ? HardColor : NormalBorderColor;
    s.text.color = hard ? HardColor : NormalTextColor;
    _button.SetStyle(s);
    _skull.SetActive(hard);
}

}  // namespace game
