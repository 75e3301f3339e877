#pragma once
#include <vector>

#include "soundsmith/synth.h"

namespace soundsmith {

/// Every effect the game plays, named as its clip type, plus the two clips
/// of the reward burst ("ResourceExplosion", "ResourceLanded").
std::vector<Clip> Recipes();

}  // namespace soundsmith
