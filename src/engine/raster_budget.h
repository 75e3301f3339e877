#pragma once
// The time a window's frame may spend making pictures of sprites and emoji at
// sizes not yet made. Only the engine's sprite and text code uses it.

namespace engine::raster_budget {

/// Opens a frame's budget of `ms`, for the tree walk of a frame to be shown
/// in the window; `Close` ends it. Outside one (a screenshot, a headless
/// run) there is no limit. A `hidden` frame is one of a new scene's first,
/// which open behind its loading cover: past the budget, what has nothing
/// to stand in for it waits for a later frame too.
void Open(double ms, bool hidden = false);
void Close();
/// Whether a picture at a new size may be made now. Past the budget, a
/// picture of the same at another size that is already made stands in,
/// drawn scaled, until a later frame makes the right one: when a zoom carries
/// twenty portraits past a size step in one frame, they are made over a few.
/// Where nothing stands in, the picture is made, unless `Waits`.
bool Allows();
/// Whether a picture with nothing to stand in for it is left out of this
/// frame: past the budget of a hidden frame.
bool Waits();
/// Whether the open frame is one of a new scene's first, hidden ones.
bool Hidden();
/// Counts `ms` spent making a picture.
void Spend(double ms);

}  // namespace engine::raster_budget
