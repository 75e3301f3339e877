/*
 * Shows a picture and a badge on a round button and passes each click on as its own signal, with
 * itself as the argument, so a listener can ask it for the linked lot. The lot, the icon and the
 * badge are set in separate calls, and none of them updates the others.
 */
#include "town/views/town_lot_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"
#include "town/views/town_view.h"

namespace game {

TownLotButton::TownLotButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _button(Add<ui::Button>("Button", theme::RoundButton, engine::Fill())),
      _iconImage(_button.GetFace().Add<ui::Image>("Icon", engine::Sprite{}, engine::Fill(18))),
      _notifImage(Add<ui::Image>("Notif", theme::BadgeDot, engine::TopRight({-6, -6}, {48, 48}))) {
    // The icon and the badge let touches through, so a press on either still belongs to the
    // button.
    _iconImage.SetRaycastTarget(false);
    _iconImage.SetPreserveAspect(true);
    _notifImage.SetRaycastTarget(false);
    _notifImage.Add<ui::Label>("Mark", theme::BarNumber, engine::Fill(), "!").SetFontSize(34);
    _notifImage.SetActive(false);
}

// Wired when first shown, as the button only answers once it is on screen.
void TownLotButton::OnFirstEnable() {
    _button.Clicked.Connect(*this, [this] { ClickedCallback.Emit(*this); });
}

void TownLotButton::LinkLot(TownLotView& lot) { _linkedLot = engine::Ref<TownLotView>(lot); }

void TownLotButton::SeAnchoredPosition(engine::Vec2 position) { SetPosition(position); }

void TownLotButton::SetIconSprite(engine::Sprite sprite) { _iconImage.SetSprite(std::move(sprite)); }

void TownLotButton::SetNotifEnabled(bool value) { _notifImage.SetActive(value); }

bool TownLotButton::IsNotifEnabled() const { return _notifImage.IsActiveSelf(); }

}  // namespace game
