#pragma once
// The effect over an escape-room level's win card: the way out swings open in
// a burst of gold.
#include "engine/ui/fwd.h"
#include "hub/foundation/spawn_effects.h"

namespace play {

/// Made at scale 0 over the win card; `AnimateSpawn` pops it in with a glow
/// and a burst, holds it while the level turns to its result, then fades it
/// and removes it (about 2.4 s in all).
class ScoutWinSpawnEffect : public game::BaseSpawnEffect {
public:
    ScoutWinSpawnEffect();
    engine::Tween AnimateSpawn() override;

private:
    ui::Image& _glow;
    ui::Image& _door;
    ui::Particles& _burst;
};

}  // namespace play
