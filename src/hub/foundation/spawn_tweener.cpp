/*
 * Plays a reward burst as one sequence on the spawner. `AnimateSpawnFly` creates the icons up
 * front and gives each a step of its own: a delay, the explosion, the flight and the landing. A
 * landing notifies the receiver, plays the collect clip and destroys the icon; the first one also
 * passes on the new amount. Icons, sounds and the target node are held through references that can
 * turn null before the callbacks run.
 */
#include "hub/foundation/spawn_tweener.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/random.h"

namespace game {

SpawnExplodeSpawner::SpawnExplodeSpawner(std::string name, engine::Sprite icon, engine::Node* parent)
    : engine::Node(std::move(name), engine::Fill()), _icon(std::move(icon)), _parent(parent) {}

ExplodeSpawnEffect& SpawnExplodeSpawner::Spawn() {
    engine::Node* parent = _parent.Get();
    // A parent that no longer exists is treated like none: the icon goes under the spawner.
    auto& icon =
        (parent ? *parent : static_cast<engine::Node&>(*this)).Add<ExplodeSpawnEffect>(engine::Center(IconSize), _icon);
    icon.SetDrawOrder(100);
    return icon;
}

engine::Tween SpawnExplodeSpawner::AnimateExplode(ExplodeSpawnEffect& icon) {
    const float radius = RadiusRange.Get();
    const float speed = SpeedRange.Get();
    engine::Vec2 direction{};
    auto& rng = engine::random::Get();
    // Dropping points outside the circle, such as (0.9, 0.9) with length 1.27, keeps the corners
    // of the square from being favoured. If all sixteen tries fail, or the point is almost at the
    // centre, the direction stays zero and the icon twitches in place.
    for (int tries = 0; tries < 16; ++tries) {
        engine::Vec2 p{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f)};
        if (p.Length() > 1) continue;  // a point inside the unit circle
        if (p.Length() >= 0.00001f) direction = p / p.Length();
        break;
    }
    // A speed of zero or less from data would divide by zero: the move is then instant.
    const float duration = speed > 0 ? radius / speed : 0;
    auto seq = engine::Sequence(icon);
    seq.Append(icon.AnimateTwitch());
    // Runs alongside the twitch. The default ranges give between 100 / 300 = 0.33 s and 150 / 200
    // = 0.75 s.
    seq.Join(engine::tween::AnchorMove(icon, direction * radius, duration).Relative().Eased(engine::Ease::OutQuad));
    return seq;
}

float SpawnTweener::GetInterval(int count) {
    // With the defaults 20 icons need 1 s and keep 0.05 s, while 60 would need 3 s and get 1.5 /
    // 60 = 0.025 s. The count test also guards the division.
    if (count > 0 && SpawnInterval * static_cast<float>(count) > MaxSpawnDuration)
        return MaxSpawnDuration / static_cast<float>(count);
    return SpawnInterval;
}

engine::Tween SpawnTweener::AnimateSpawnFly(SpawnExplodeSpawner& spawner, int count, engine::Node& start,
                                            ISpawnFlyReceiver& receiver, int toValue, AudioManager* sounds,
                                            AudioClipType spawnClip, AudioClipType collectClip) {
    return AnimateSpawnFly(spawner, count, GetInterval(count), start, receiver, toValue, sounds, spawnClip,
                           collectClip);
}

engine::Tween SpawnTweener::AnimateSpawnFly(SpawnExplodeSpawner& spawner, int count, float interval,
                                            engine::Node& start, ISpawnFlyReceiver& receiver, int toValue,
                                            AudioManager* sounds, AudioClipType spawnClip, AudioClipType collectClip) {
    engine::Ref<AudioManager> soundRef(sounds);
    auto burst = engine::Sequence(spawner);
    burst.AppendCallback(
        [soundRef, spawnClip] { AudioManagerExtension::PlayWithGlobalFallback(soundRef.Get(), spawnClip); });
    // Both positions are read once here, so a target that moves later does not redirect the icons.
    const engine::Vec2 startPos = start.GetWorldPosition();
    const engine::Vec2 target = receiver.SpawnFlyTargetTransform().GetWorldPosition();
    // The receiver is a node; hold it weakly so a closed screen ends nothing badly.
    engine::Ref<engine::Node> receiverNode(receiver.SpawnFlyTargetTransform());
    auto icons = std::make_shared<std::vector<engine::Ref<ExplodeSpawnEffect>>>();
    for (int i = 0; i < count; ++i) {
        auto& icon = spawner.Spawn();
        // Hides the icon until its twitch scales it up, since all icons exist from the start.
        icon.SetScale(0.f);
        icon.SetWorldPosition(startPos);
        engine::Ref<ExplodeSpawnEffect> ref(icon);
        icons->push_back(ref);
        const bool first = i == 0;
        auto step = engine::Sequence(spawner);
        // Joined steps begin together, so this delay alone staggers them: at 0.05 s the fourth
        // icon waits 0.15 s.
        step.AppendInterval(static_cast<float>(i) * interval);
        step.Append(spawner.AnimateExplode(icon));
        step.Append(icon.AnimateFly(target));
        step.AppendCallback([ref, receiverNode, &receiver, soundRef, collectClip, first, toValue] {
            if (receiverNode) receiver.OnSpawnFlyReachedTarget();
            AudioManagerExtension::PlayWithGlobalFallback(soundRef.Get(), collectClip);
            if (auto* e = ref.Get()) e->DestroyEffect();
            if (first && receiverNode) receiver.OnSpawnFlyUpdateValue(toValue);
        });
        if (first)
            burst.Append(step);
        else
            burst.Join(step);
    }
    // The shared list outlives this function for the callback's sake. Icons already gone give null
    // and are skipped.
    burst.OnKill([icons] {
        for (auto& ref : *icons)
            if (auto* e = ref.Get()) e->DestroyEffect();
    });
    return burst;
}

}  // namespace game
