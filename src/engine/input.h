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
    Vec2 screen;       ///< screen pixels
    Vec2 delta;        ///< screen pixels since the last event (drag, scroll)
    Node* pressed = nullptr;  ///< the node that received Down
    bool handled = false;
};

enum class Key { Unknown, Escape, Back, Enter, Space, Backspace, Delete, Left, Right, Up, Down, Tab,
                 A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
                 Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, F1, F2, F3, F4 };

namespace input {
/// The touches of this frame.
const std::vector<Touch>& Touches();
int TouchCount();
bool GetKeyDown(Key key);  ///< pressed this frame
bool GetKey(Key key);      ///< held
/// Text typed this frame (UTF-8).
const std::string& TypedText();
/// Every touchable node under the screen point, topmost first, honouring
/// groups (blocks-touches), clipping, activity and zero scale.
std::vector<Node*> RaycastAll(Vec2 screen);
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
/// A pinch step; positive spreads the fingers (zoom in).
void PushPinch(float pixels, Vec2 center);
void PushKey(Key key, bool down);
void PushText(const std::string& utf8);
void SetScreenSize(Vec2 size);
/// Delivers pointer events to nodes (after BeginFrame's touches are settled).
void DispatchPointerEvents();
void Reset();
}  // namespace input

}  // namespace engine
