#pragma once
// A target of flying reward icons (a currency counter, the piggy-bank button).

namespace engine {
class Node;
}

namespace game {

class ISpawnFlyReceiver {
public:
    virtual ~ISpawnFlyReceiver() = default;
    /// The rectangle the icons fly to.
    virtual engine::Node& SpawnFlyTargetTransform() = 0;
    /// One icon arrived.
    virtual void OnSpawnFlyReachedTarget() = 0;
    /// The shown amount should now move to `toValue`.
    virtual void OnSpawnFlyUpdateValue(int toValue) = 0;
};

}  // namespace game
