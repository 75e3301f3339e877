#pragma once
// The publisher packages' reward effect: copies of a reward icon burst out of
// an image and fly to where the resource is displayed, with sounds.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "sdk/tavo_settings.h"

namespace game {

/// The clips of the effect; unset clips fall back to the content sounds
/// "ResourceExplosion" and "ResourceLanded".
struct CommonAudioSettings : sdk::ITavoSettingsInfo {
    std::string resourceExplosion, resourceLanded;
};

/// Supplies the shared audio settings, under the name "Shared".
class CommonAudioSettingsProvider : public sdk::ITavoSettingsProvider {
public:
    std::string Name() const override { return "Shared"; }
    std::shared_ptr<sdk::ITavoSettingsInfo> GetSettings() override;
    void ApplySettings(std::shared_ptr<sdk::ITavoSettingsInfo> settings) override;

private:
    std::shared_ptr<CommonAudioSettings> _settings;
};

/// One-shot sounds of the publisher packages. A clip is a content sound name;
/// an empty name is no clip.
namespace GlobalAudio {
std::string ResourceExplosionSound();
std::string ResourceLandedSound();
/// The clip at `path`, loaded once and cached (a missing clip is cached as none).
std::string Load(const std::string& path);
void PlayOneShot(const std::string& clip);
void Reset();
}  // namespace GlobalAudio

namespace RewardFlyAnimation {
constexpr int MAX_SPAWNS = 10;
constexpr float RADIUS = 200;
constexpr float BurstTime = 0.5f;
constexpr float TIME_FLY_TO_TARGET = 0.65f;
constexpr float ArrivalScale = 0.6f;
constexpr float FlightDelay = 0.07f;
constexpr float BUMP_SCALE = 1.15f;
constexpr float BUMP_TIME = 0.08f;

/// Bursts min(amount, 10) copies of `source` (with `sprite`, else the reward
/// icon of `resourceId`) on `canvas`, then flies each to the display view of
/// the resource that the transactions interface names, or to the top-left
/// corner of the screen when there is none. `onExplosionComplete` runs once
/// per copy, when its burst ends. The copies die on arrival.
void Spawn(const ui::Image& source, int amount, engine::Node& canvas, const std::string& resourceId,
           std::function<void()> onExplosionComplete, const engine::Sprite* sprite = nullptr);
}  // namespace RewardFlyAnimation

}  // namespace game
