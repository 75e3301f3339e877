/*
 * Shows a reward as icon copies that burst out of an image and fly to the resource's display, with
 * one sound at the burst and one per landing. Spawn settles the target and the icon first, then
 * gives each copy its own tween sequence, which destroys the copy in its last step. The clips come
 * from settings shared through the settings service, with content sounds as the fallback. The clip
 * cache and the provider registration are static, so all callers share them.
 */
#include "services/publisher/reward_fly_animation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "sdk/reward_icons.h"
#include "sdk/tavo_game_interfaces.h"

namespace game {

std::shared_ptr<sdk::ITavoSettingsInfo> CommonAudioSettingsProvider::GetSettings() {
    // Made on the first request, and again if ApplySettings has left none, so callers do not get
    // null from here.
    if (!_settings) _settings = std::make_shared<CommonAudioSettings>();
    return _settings;
}

void CommonAudioSettingsProvider::ApplySettings(std::shared_ptr<sdk::ITavoSettingsInfo> settings) {
    // Settings of another type cast to null. The next GetSettings then starts afresh with empty
    // clip names, which select the fallback sounds.
    _settings = std::dynamic_pointer_cast<CommonAudioSettings>(settings);
}

namespace GlobalAudio {

namespace {
std::map<std::string, std::string>& ClipsCache() {
    static std::map<std::string, std::string> cache;
    return cache;
}
std::shared_ptr<CommonAudioSettings> Settings() {
    // The shared settings always have a provider, so asking never logs a miss.
    static bool registered = false;
    if (!registered) {
        sdk::TavoSettingsService::RegisterProvider(std::make_shared<CommonAudioSettingsProvider>());
        registered = true;
    }
    return sdk::TavoSettingsService::GetSettings<CommonAudioSettings>("CommonAudioSettings");
}
}  // namespace

std::string Load(const std::string& path) {
    auto& cache = ClipsCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string clip = engine::audio::Preload(path) ? path : std::string();
    // A failure is stored too, so a missing clip costs one preload attempt instead of one per
    // landing, until Reset empties the cache.
    cache[path] = clip;
    return clip;
}

std::string ResourceExplosionSound() {
    auto settings = Settings();
    return settings && !settings->resourceExplosion.empty() ? settings->resourceExplosion : Load("ResourceExplosion");
}

std::string ResourceLandedSound() {
    auto settings = Settings();
    return settings && !settings->resourceLanded.empty() ? settings->resourceLanded : Load("ResourceLanded");
}

void PlayOneShot(const std::string& clip) {
    if (!clip.empty()) engine::audio::PlayOneShot(clip);
}

void Reset() { ClipsCache().clear(); }

}  // namespace GlobalAudio

namespace RewardFlyAnimation {

namespace {
// Fast at first, then slowing down: t = 0.5 gives 1 - 0.03125 = 0.96875, so halfway through the
// burst a copy is almost at its end point.
float OutQuint(float t) {
    float u = 1 - t;
    return 1 - u * u * u * u * u;
}
float RandomSigned() {
    auto& random = engine::random::Get();
    // With RADIUS 200 the offset is 100 to 200 units to either side. Since both axes use it, each
    // copy clearly leaves the start point.
    float magnitude = random.Range(RADIUS / 2, RADIUS);
    return random.Value01() < 0.5f ? -magnitude : magnitude;
}
/// The display view of the resource, if the game registered a transactions
/// interface that knows one (the packages may run before it exists).
engine::Node* DisplayView(const std::string& resourceId) {
    if (!sdk::TavoGameInterfaces::HasTransactions()) return nullptr;
    return sdk::TavoGameInterfaces::Transactions().GetDisplayView(resourceId);
}
}  // namespace

void Spawn(const ui::Image& source, int amount, engine::Node& canvas, const std::string& resourceId,
           std::function<void()> onExplosionComplete, const engine::Sprite* sprite) {
    // Comes before the checks below, so a call with an amount of zero still makes this sound.
    GlobalAudio::PlayOneShot(GlobalAudio::ResourceExplosionSound());
    // Kept as a reference that can be asked again, because the display may be gone by the time a
    // copy lands.
    engine::Ref<engine::Node> target = DisplayView(resourceId);
    engine::Rect box = canvas.GetLocalRect();
    // Worked out once, so the copies fly to where the display is now, even if it moves during the
    // flight.
    engine::Vec2 targetLocal = target ? canvas.WorldToLocal(target->GetWorldRect().Center())
                                      : engine::Vec2{box.x, box.y + box.h};  // the screen's top-left corner
    // The caller's sprite comes first, then the resource's icon. If the chosen one is empty, the
    // source's own picture is used.
    engine::Sprite icon = sprite ? *sprite : sdk::RewardIconsManager::GetRewardIcon(resourceId);
    if (icon.IsEmpty()) icon = source.GetSprite();
    // A canvas folded to nothing (scaled to zero) has no inside to fly to.
    if (canvas.GetWorldMatrix().Determinant() == 0 || !std::isfinite(targetLocal.x) || !std::isfinite(targetLocal.y)) {
        engine::log::Error("Couldn't find target. Cancelling animation.");
        return;
    }
    if (amount <= 0) return;

    // The copies become children of the canvas, so start, burst point and target are all expressed
    // in its local space.
    engine::Vec2 start = canvas.WorldToLocal(source.GetWorldPosition());
    engine::Vec2 size = source.GetSize();
    for (int i = 0; i < std::min(amount, MAX_SPAWNS); ++i) {
        auto& copy = canvas.Add<ui::Image>("RewardFly", icon, engine::At({}, size));
        copy.SetLocalPosition(start);
        copy.SetDrawOrder(9000);
        engine::Vec2 burst = start + engine::Vec2{RandomSigned(), RandomSigned()};
        // All copies burst together for 0.5 s, then wait i * 0.07 s and fly for 0.65 s while
        // shrinking to 0.6. Copy 0 lands after 1.15 s; copy 9 waits 0.63 s and lands after 1.78 s.
        engine::Sequence(copy)
            .Append(engine::tween::LocalMove(copy, burst, BurstTime).Curve(OutQuint))
            .AppendCallback([onExplosionComplete] {
                if (onExplosionComplete) onExplosionComplete();
            })
            .AppendInterval(i * FlightDelay)
            .Append(engine::tween::LocalMove(copy, targetLocal, TIME_FLY_TO_TARGET).Eased(engine::Ease::InCubic))
            .Join(engine::tween::Progress(copy, TIME_FLY_TO_TARGET,
                                          [&copy](float p) { copy.SetScale(1 - (1 - ArrivalScale) * p); }))
            .AppendCallback([&copy, target] {
                if (auto* t = target.Get()) {
                    // Landings are 0.07 s apart but a bump lasts 0.16 s, so the previous bump is
                    // often still running. Stopping it and restoring the scale keeps two bumps
                    // from setting the size at once. Other tweens on the display stop as well.
                    engine::KillTweensOf(*t);
                    t->SetScale(1);
                    engine::Sequence(*t)
                        .Append(engine::tween::Scale(*t, BUMP_SCALE, BUMP_TIME))
                        .Append(engine::tween::Scale(*t, 1, BUMP_TIME));
                }
                // Outside the test, so copies that flew to the corner or lost their target still
                // sound and are removed.
                GlobalAudio::PlayOneShot(GlobalAudio::ResourceLandedSound());
                copy.Destroy();
            });
    }
}

}  // namespace RewardFlyAnimation

}  // namespace game
