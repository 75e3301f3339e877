/*
 * Builds the button from nested nodes and redraws its bar, text and dot on request. UpdateView
 * reads the town during the call and keeps no pointer to it, so the display stands still until the
 * next call. The dot is set separately, and a press is passed on through ClickCallback.
 */
#include "town/views/home_build_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "town/objects/town.h"

namespace game {

// The progress label is added to the fill's parent, the track, so _barFill has to stay declared
// before _progressText in the class.
HomeBuildButton::HomeBuildButton(std::string name)
    : Node(std::move(name), engine::Layout{{1, 1}, {1, 1}, {1, 1}, {-24, 0}, {220, 250}}),
      _button(Add<ui::Button>("Build", theme::IconButton, engine::Fill(0, 0, 0, 60))),
      _barFill(Add<ui::Image>("BarTrack", theme::Flat(theme::ProgressTrack, 24), engine::Bottom(0, {210, 52}))
                   .Add<ui::Image>("BarFill", theme::Flat(theme::ProgressFill, 20),
                                   engine::Layout{{0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {0, -12}})),
      _progressText(_barFill.GetParent()->Add<ui::Label>("BuildProgress", theme::Number, engine::Fill())),
      _notifIcon(Add<ui::Image>("Notif", theme::BadgeDot, engine::TopRight({-8, -8}, {56, 56}))) {
    _button.GetFace()
        .Add<ui::Image>("Icon", engine::Sprite::Emoji("\U0001F3D7\uFE0F"), engine::Fill(24, 16, 24, 56))
        .SetRaycastTarget(false);
    _button.GetFace()
        .Add<ui::Label>("Caption", theme::Sized(theme::Number, 34), engine::BottomStrip(8, 48),
                        L10NString("UI/home.build", "Build").LocalizedValue())
        .SetActive(true);
    _progressText.SetFontSize(30);
    _barFill.SetRaycastTarget(false);
    _barFill.GetParent()->SetTouchable(false);
    _notifIcon.SetRaycastTarget(false);
    _notifIcon.Add<ui::Label>("Mark", theme::Number, engine::Fill()).SetText("!");
    _notifIcon.SetActive(false);
    _button.Clicked.Connect(*this, [this] { ClickCallback.Emit(); });
}

// With 3 of 12 buildings up the text reads "3 / 12" and the bar gets 190 * 0.25 = 47.5 units. A
// town with no buildings has a total of 0; the check on it avoids a division by zero and leaves
// the bar hidden.
void HomeBuildButton::UpdateView(const Town* town) {
    const int built = town ? town->GetBuiltCount() : 0;
    const int total = town ? static_cast<int>(town->Buildings().size()) : 1;
    const float fraction = total > 0 ? static_cast<float>(built) / static_cast<float>(total) : 0.f;
    _progressText.SetText(StringExtension::FormatArgs("{0} / {1}", built, total));
    // Just the width follows the fraction; the height delta of -12 from the constructor keeps the
    // fill inset in its track.
    _barFill.SetSizeDelta({BarFillFullWidth * fraction, _barFill.GetSizeDelta().y});
    _barFill.SetActive(fraction > 0);
}

float HomeBuildButton::BarFillWidth() const { return _barFill.IsActiveSelf() ? _barFill.GetSizeDelta().x : 0.f; }
const std::string& HomeBuildButton::ProgressText() const { return _progressText.GetText(); }
void HomeBuildButton::SetNotifActive(bool value) { _notifIcon.SetActive(value); }
bool HomeBuildButton::IsNotifActive() const { return _notifIcon.IsActiveSelf(); }

}  // namespace game
