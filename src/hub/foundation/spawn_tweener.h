#pragma once
// The reward burst: icons explode out of an item and fly one after another to
// a receiver (a currency counter), which counts up when the first one lands.
#include <string>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/random_range.h"
#include "hub/foundation/spawn_effects.h"
#include "hub/foundation/spawn_fly_receiver.h"

namespace game {

/// Makes exploding icons under `parent` (null: under itself).
class SpawnExplodeSpawner : public engine::Node {
public:
    SpawnExplodeSpawner(std::string name, engine::Sprite icon, engine::Node* parent = nullptr);
    /// A new icon (scale 1) under the parent.
    ExplodeSpawnEffect& Spawn();
    /// The icon's twitch joined with a move of `radius` in a random direction
    /// over radius / speed seconds.
    engine::Tween AnimateExplode(ExplodeSpawnEffect& icon);
    void SetParent(engine::Node* parent) { _parent = parent; }

    RandomRangeFloat RadiusRange{100, 150};
    RandomRangeFloat SpeedRange{200, 300};
    engine::Vec2 IconSize{96, 96};

private:
    engine::Sprite _icon;
    engine::Ref<engine::Node> _parent;
};

/// The burst. The returned sequence belongs to the spawner; killing it (or
/// losing the spawner) destroys the icons still in flight.
namespace SpawnTweener {
inline float SpawnInterval = 0.05f;
inline float MaxSpawnDuration = 1.5f;
/// The interval between icons: `SpawnInterval`, shortened so that all leave
/// within `MaxSpawnDuration`.
float GetInterval(int count);
engine::Tween AnimateSpawnFly(SpawnExplodeSpawner& spawner, int count, engine::Node& start, ISpawnFlyReceiver& receiver,
                              int toValue, AudioManager* sounds, AudioClipType spawnClip, AudioClipType collectClip);
engine::Tween AnimateSpawnFly(SpawnExplodeSpawner& spawner, int count, float interval, engine::Node& start,
                              ISpawnFlyReceiver& receiver, int toValue, AudioManager* sounds, AudioClipType spawnClip,
                              AudioClipType collectClip);
}  // namespace SpawnTweener

}  // namespace game
