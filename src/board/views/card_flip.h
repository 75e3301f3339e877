#pragma once
// The flip that opens a card on the board, shared by every card view.
#include <functional>

#include "engine/node.h"
#include "engine/tween.h"

namespace board {

/// Turns `card` edge-on while it moves aside and grows, calls `swap` to put
/// the other face's look on it, and turns it back. The tween is owned by
/// `owner`; `swap` runs once, halfway, and may change `card` freely.
engine::Tween AnimateCardFlip(engine::Object& owner, engine::Node& card, std::function<void()> swap);

}  // namespace board
