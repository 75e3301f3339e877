#pragma once
// The still part of the frame, kept by the software renderer as one picture:
// what lies under a dialog that fades in, or a whole screen but for a badge
// that sways, costs one copy a frame instead of its blending.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/draw.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

/// A picture of the commands of a frame's draw list that hold still, over
/// the clear, as the screen would have them: an opaque copy of it then
/// stands for all of them, pixel for pixel, and only the others are drawn
/// over it, in their order.
///
/// Each frame every command is told apart by everything it draws (its
/// texture, clip, indices and their vertices, and the group it begins), so
/// whatever changes in a node the picture holds (where it is, its size,
/// colour, opacity, text, picture, children, whether it shows, a tween or an
/// animation moving it) changes a command and gives the picture up; what
/// changes elsewhere leaves it as it is. A command is pictured only when it
/// was the same in the frame before, so what animates every frame is drawn
/// as it is and never pictured; and only when no command drawn before it
/// and left out of the picture reaches its pixels, so that drawing the
/// picture first changes nothing. A group of the list is held whole or not
/// at all.
class StillLayer {
public:
    /// Pictures are made in `pixelFormat` (an SDL_PixelFormatEnum), the screen's.
    StillLayer(SDL_Renderer* renderer, uint32_t pixelFormat);
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    /// Tells this frame's commands apart (`verts`: the list's vertices in
    /// SDL pixels), for a frame of `w` x `h` pixels cleared to `clear`.
    void Look(const DrawList& list, const SDL_Vertex* verts, int w, int h, uint32_t clear);
    /// Whether the kept picture stands for its commands in this frame: each
    /// is as it was, and none of the others drawn before it reaches it.
    bool Kept() const;
    /// Whether a new picture is worth making now: none is kept, the kept
    /// one is not settled, or more of the frame holds still than it holds.
    /// `Holds` then answers for the new one.
    bool Worth(const DrawList& list);
    /// Whether command `c` is drawn by the picture (the kept one, or the
    /// new one `Worth` chose, until `End`).
    bool Holds(size_t c) const {
        const std::vector<char>& holds = _making ? _want : _holds;
        return c < holds.size() && holds[c];
    }
    /// Makes the renderer draw into a fresh picture, cleared; false when it
    /// cannot. The caller then draws the commands it `Holds`, in order, and
    /// calls `End`.
    bool Begin(uint32_t clearRgba);
    /// Ends a picture begun with `Begin`: the renderer draws into the screen
    /// again, unclipped. Not `settled` when some of its commands were drawn
    /// otherwise than later frames will draw them (their pictures put off):
    /// it is then made again, so that it ends as those frames would look.
    void End(bool settled);
    /// Whether the picture was drawn as later frames would draw it.
    bool Settled() const { return _settled; }
    /// Copies the picture to the screen as it is, within `area` when given
    /// (which it leaves as the clip).
    void Blit(const SDL_Rect* area);
    /// Ends the frame: its commands become the frame before of the next.
    void EndFrame();
    /// Gives up the picture when it holds a command drawn from one of the
    /// pictures `sourceIds` (sorted), which are gone: drawn now, they would
    /// draw nothing.
    void ReleaseSources(const std::vector<uint32_t>& sourceIds);
    /// Gives up the picture (a new screen, lost render targets); gives the bytes freed.
    size_t Release();
    size_t Bytes() const { return _texture ? static_cast<size_t>(_w) * static_cast<size_t>(_h) * 4 : 0; }
    /// How many pictures were made: a change in what one holds makes another.
    size_t MadeCount() const { return _made; }

private:
    struct Box {
        float x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // empty when x1 < x0
        bool Meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    };
    /// Whether the commands `holds` marks may be drawn first, as a picture:
    /// no other command before one of them reaches its pixels.
    bool DrawnFirst(const std::vector<char>& holds) const;
    /// Whether command `c` may reach a pixel of `boxes`.
    bool Reaches(const std::vector<Box>& boxes, size_t c) const;
    /// Adds what command `c` may reach to `boxes`.
    void LeaveOut(std::vector<Box>& boxes, size_t c) const;

    SDL_Renderer* _renderer;
    uint32_t _format;
    SDL_Texture* _texture = nullptr;
    int _w = 0, _h = 0;                   // the picture's size, the frame's when made
    uint32_t _clear = 0;                  // the clear under it
    bool _settled = false;                // drawn as later frames would draw it
    std::vector<char> _holds;             // for each command, whether the picture draws it
    std::vector<char> _want;              // the same for a new picture
    bool _making = false;                 // between `Begin` and `End`
    std::vector<uint64_t> _held;          // every command as it was when pictured
    std::vector<uint32_t> _heldSources;   // the pictures its commands draw from, sorted
    std::vector<uint32_t> _sources;       // the picture each of this frame's commands draws from
    std::vector<uint64_t> _now, _before;  // this frame's commands and the last one's
    std::vector<Box> _boxes;              // the pixels this frame's commands may reach, a few boxes each
    std::vector<uint32_t> _firstBox;      // each command's first box; one more for the end
    mutable std::vector<Box> _out;        // what the commands left out reach, while a choice is made
    int _nowW = 0, _nowH = 0, _beforeW = 0, _beforeH = 0;
    uint32_t _nowClear = 0, _beforeClear = 0;
    SDL_Texture* _screen = nullptr;  // the target drawn to before `Begin`
    size_t _made = 0;
};

}  // namespace engine
