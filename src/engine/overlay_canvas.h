#pragma once
// A canvas for objects that outlive scenes (the hub's dialogs and loading
// views). It lives under the persistent root and, every frame, takes the size
// and place of the shown scene's canvas, so its children lay out and draw in
// reference pixels above whatever scene is shown.
#include "engine/node.h"

namespace engine {

class OverlayCanvas : public Node {
public:
    /// `drawOrder` places it among other layers; the default draws above scenes' own popups.
    explicit OverlayCanvas(std::string name = "OverlayCanvas", int drawOrder = 1000);
    /// Matches the current scene's canvas now (also done every frame).
    void Follow();
    void OnEnable() override { Follow(); }
    void Update(float) override { Follow(); }
    void LateUpdate() override { Follow(); }
};

}  // namespace engine
