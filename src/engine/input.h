#pragma once
// Touches, keys and hit testing. The game reads touches only: the mouse
// arrives as touch 0 and the wheel as a pinch. Screen points are pixels with
// the origin at the lower left (Y up).
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;
    Vec2 position;       ///< screen pixels
    Vec2 deltaPosition;  ///< movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

/// Delivered to the topmost touchable node under a touch, then bubbled up.
struct PointerEvent {
    enum class Kind { Down, Up, Click, Drag, Enter, Exit, Scroll } kind = Kind::Down;
    int touchId = 0;
    Vec2 screen;              ///< screen pixels
    Vec2 delta;               ///< screen pixels since the last event (drag, scroll)
    Node* pressed = nullptr;  ///< the node that received Down
    bool handled = false;
};

enum class Key {
    Unknown,
    Escape,
    Back,
    Enter,
    Space,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Tab,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    LeftAlt,
    RightAlt
};

namespace input {
/// The touches of this frame.
const std::vector<Touch>& Touches();
int TouchCount();
bool GetKeyDown(Key key);  ///< pressed this frame
bool GetKey(Key key);      ///< held
/// Text typed this frame (UTF-8).
const std::string& TypedText();
/// Every touchable node under the screen point, topmost first, honouring
/// groups (blocks-touches), clipping, activity and zero scale. Opacity does
/// not matter: a node faded to nothing still catches touches.
std::vector<Node*> RaycastAll(Vec2 screen);
/// The same into a vector the caller keeps (no allocation once it has grown).
void RaycastAll(Vec2 screen, std::vector<Node*>& out);
/// The node that currently takes keyboard text (a text field), or null.
Node* GetFocus();
void SetFocus(Node* node);
/// Screen size in pixels.
Vec2 ScreenSize();

// ---- fed by the platform layer or the test driver -------------------------
void BeginFrame();
void PushTouchDown(int id, Vec2 screen);
void PushTouchMove(int id, Vec2 screen);
void PushTouchUp(int id, Vec2 screen);
/// A pinch step; positive spreads the fingers (zoom in). It shows as two
/// touches (ids PinchTouchA and PinchTouchB) that move apart or together this
/// frame and end in the first frame without a step; they press nothing.
void PushPinch(float pixels, Vec2 center);
constexpr int PinchTouchA = 1000, PinchTouchB = 1001;
void PushKey(Key key, bool down);
void PushText(const std::string& utf8);
void SetScreenSize(Vec2 size);
/// Delivers pointer events to nodes (after BeginFrame's touches are settled):
/// Down goes to the topmost touchable node under a new touch and bubbles up
/// its ancestors until one sets `handled`; the node that took it (or, when
/// none did, the one hit) is the pressed node, which then gets Drag while the
/// touch moves, Up when it ends, and Click when it ends over the pressed node
/// or a descendant as the topmost hit. While it moves, the pressed node alone
/// gets Exit when the touch leaves it that way and Enter when it comes back. A wheel step sends Scroll to the
/// topmost node under the pointer. A press whose node dies is forgotten.
/// Events arrive in the order of the touches; a touch that begins and ends
/// between two frames is seen as begun in one and ended in the next.
void DispatchPointerEvents();
void Reset();
}  // namespace input

}  // namespace engine
