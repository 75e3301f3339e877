#pragma once
// What app.cpp (the frame loop) and app_window.cpp (the window) share.
#include <functional>
#include <memory>

#include "engine/app.h"
#include "engine/draw.h"

namespace engine {

struct App::Impl {
    std::function<void(bool)> draw;  // set when a window and renderer exist
    std::unique_ptr<DrawList> lists[2];
    int current = 0;
    long drawn = 0;
    float lastDrawMs = 0;
    Color lastClear;
    bool forceDraw = true;
    int stillFrames = 0;               // frames in a row whose draw list came out as the one before
    int settlingFrames = 0;            // of those, drawn again while the renderer's pictures of it were made
    bool eventSeen = false;            // an event arrived since the draw list was last built
    bool resting = false;              // the loop runs one frame in a few, each of them looked at
    const void* shownScene = nullptr;  // the scene the last frame drew, known by address only
    int framesOfScene = 0;             // frames built since the scene shown was switched to
    int listsToRelease = 0;            // draw lists still at the size an old scene gave them
};

}  // namespace engine
