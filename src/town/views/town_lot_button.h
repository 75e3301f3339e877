#pragma once
// A screen button that stands for one lot of a town: the building's picture
// on a round face, with the lot's notification dot. It only reports its
// clicks; whoever places it decides what a click on a lot means.
#include <string>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"

namespace game {

class TownLotView;

/// A button linked to a lot. `ClickedCallback` fires with the button on each
/// click, once the button has been shown; the lot is held weakly, so a lot
/// gone with its town reads as none.
class TownLotButton : public engine::Node {
public:
    TownLotButton(std::string name, const engine::Layout& layout);
    TownLotView* LinkedLot() const { return _linkedLot.Get(); }
    void LinkLot(TownLotView& lot);
    /// Moves the button to that position within its parent.
    void SeAnchoredPosition(engine::Vec2 position);
    void SetIconSprite(engine::Sprite sprite);
    void SetNotifEnabled(bool value);
    bool IsNotifEnabled() const;
    ui::Button& GetButton() { return _button; }

    engine::Signal<TownLotButton&> ClickedCallback;

protected:
    void OnFirstEnable() override;

private:
    engine::Ref<TownLotView> _linkedLot;
    ui::Button& _button;
    ui::Image& _iconImage;
    ui::Image& _notifImage;
};

}  // namespace game
