#pragma once
// Draws a node subtree into a list the way the frame loop does (transform,
// group opacity, clipping), for widget tests that look at what was drawn.
#include "engine/draw.h"
#include "engine/node.h"

namespace testing_draw {

inline void DrawTree(const engine::Node& n, engine::DrawList& list, const engine::Matrix& screenFromWorld = {},
                     float opacity = 1) {
    if (!n.IsActiveSelf()) return;
    const float o = opacity * n.GetOpacity();
    list.SetTransform(screenFromWorld * n.GetWorldMatrix());
    list.SetOpacity(o);
    n.Draw(list);
    const bool clip = n.GetClipChildren();
    if (clip) list.PushClip(n.GetLocalRect());
    for (const auto& c : n.Children()) DrawTree(*c, list, screenFromWorld, o);
    if (clip) {
        list.SetTransform(screenFromWorld * n.GetWorldMatrix());
        list.PopClip();
    }
}

}  // namespace testing_draw
