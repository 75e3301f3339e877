#pragma once
// The developer tools of a debug run, over every scene: F1, or a hold on the
// bug in the top-left corner, opens and closes the debug options panel; D
// moves the game clock a second on (Alt+D back); a finger cursor can follow
// the pointer (Space); and the playtest command `debug NAME [VALUE]` runs the
// panel's option table. A release run gets none of it: no key or corner opens
// anything and no panel exists.
#include "engine/node.h"

namespace game {

class DebugPanel;

/// Makes the tools once, in a debug run, under the persistent root; does
/// nothing in a release run.
void InstallDebugTools();

/// D: the hub's debug clock offset +1 s; with either Alt held, -1 s. Keys
/// typed into a text field are not shortcuts. Removes itself outside debug runs.
class GameCheat : public engine::Node {
public:
    GameCheat() : Node("GameCheat") {}
    void OnCreated() override;
    void Update(float dt) override;
};

/// A finger picture that follows the pointer, pressed while the primary
/// button is held; Space shows or hides it. Hidden until then.
class FingerCursor : public engine::Node {
public:
    FingerCursor();
    void Update(float dt) override;
    bool IsCursorEnabled() const { return _isCursorEnabled; }

private:
    bool _isCursorEnabled = false;
    engine::Ref<engine::Node> _image;
};

}  // namespace game
