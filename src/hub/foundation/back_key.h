#pragma once
// The phone's back button, which the desktop window's Escape key stands for:
// it closes the dialog on top, as its close button would; with no dialog open
// the screen shown takes it its own way (a level opens its settings, a menu
// tab goes back to the home screen), and on the home screen it asks whether
// to leave the game.
#include <functional>

#include "engine/node.h"
#include "engine/tween.h"

namespace game {

class TipPopup;

/// Lives under the persistent root and listens for Escape and Back. A dialog
/// that offers no close button (a result that must be answered) stays.
class BackKey : public engine::Node {
public:
    /// A button with this tag is a full screen's way back: while it shows, the
    /// key presses it as it would a dialog's close button.
    static constexpr const char* CloseTag = "back_closes";
    BackKey();
    void Update(float dt) override;
    /// Acts as one press of the key: answers whether anything happened.
    bool Press();
    /// The shown screen's own way back, asked when no dialog is open: it
    /// answers whether it took the key. One screen at a time holds it; it ends
    /// with `owner`.
    static void SetScreenBack(const engine::Object& owner, std::function<bool()> back);

private:
    void AskToLeave(engine::Node& screen);
    engine::Ref<TipPopup> _leave;
};

/// Puts the listener under the persistent root (once).
void InstallBackKey();

}  // namespace game
