/*
 * Plays one-shot sounds by type. Play looks the clip up through a cache, applies the optional
 * delay test, picks a source and hands volume and pitch to the engine. One player can be
 * registered as the global one, in a slot that its destructor clears. PlayWithGlobalFallback tries
 * a local player first and that one second.
 */
#include "hub/foundation/audio_manager.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/time.h"

namespace game {

namespace {
// A local static is built on first use, so the slot does not depend on the order in which globals
// are initialised.
engine::Ref<AudioManager>& GlobalSlot() {
    static engine::Ref<AudioManager> global;
    return global;
}
}  // namespace

AudioManager::AudioManager(std::string name, std::vector<AudioClipData> clips)
    : engine::Node(std::move(name)), _clipsData(std::move(clips)) {}

AudioManager::~AudioManager() {
    // Only the registered player empties the slot; destroying another one leaves it alone.
    if (GlobalSlot().Get() == this) GlobalSlot().Reset();
}

AudioManager* AudioManager::GetGlobal() { return GlobalSlot().Get(); }
void AudioManager::SetGlobal(AudioManager* manager) { GlobalSlot().Reset(manager); }

// Misses are cached too, as an empty optional, and nothing clears the cache: SetClips and AddClip
// affect only types not asked for yet. The returned pointer leads into the cache, not into the
// list, so changing the list leaves it valid.
const AudioClipData* AudioManager::GetClip(AudioClipType clipType) {
    if (!_clipsCache) _clipsCache.emplace();
    auto it = _clipsCache->find(clipType);
    if (it == _clipsCache->end()) {
        std::optional<AudioClipData> found;
        for (auto& clip : _clipsData)
            if (clip.ClipType == clipType) {
                // When a type is listed twice, the first entry wins.
                found = clip;
                break;
            }
        it = _clipsCache->emplace(clipType, std::move(found)).first;
    }
    return it->second ? &*it->second : nullptr;
}

bool AudioManager::Play(AudioClipType clipType, bool isCheckDelay, float pitch, const std::string& audioSourceKey) {
    const AudioClipData* clip = GetClip(clipType);
    if (!clip) return false;
    const double now = engine::time::Time();
    // One time is shared by all types and keys. With a delay of 0.1 and a last play at 5.00, a
    // call at 5.05 is refused and the time stays 5.00, so refusals do not prolong the wait. The
    // default delay of 0 refuses nothing.
    if (isCheckDelay && now - _lastPlayTime < _delayPerOneShot) return false;
    Source* source = &_main;
    if (!audioSourceKey.empty()) {
        auto it = _specificAudioSources.find(audioSourceKey);
        // An extra source is made on the first use of its key and kept. Later SetVolume calls
        // reach the main source only.
        if (it == _specificAudioSources.end()) it = _specificAudioSources.emplace(audioSourceKey, _main).first;
        source = &it->second;
    }
    source->pitch = pitch;
    // The two volumes multiply: a source at 0.5 and a clip scale of 0.8 play at 0.4.
    engine::audio::PlayOneShot(clip->Clip, source->volume * clip->VolumeScale, source->pitch);
    // Plays made without the delay test count as well, so they can hold back the next tested one.
    _lastPlayTime = now;
    return true;
}

bool AudioManagerExtension::PlayWithGlobalFallback(AudioManager* player, AudioClipType clipType, float pitch,
                                                   const std::string& audioSourceKey) {
    if (player && player->Play(clipType, true, pitch, audioSourceKey)) return true;
    // The global player uses its own clips, delay and keyed sources, so it may play what the first
    // one refused.
    if (auto* global = AudioManager::GetGlobal()) return global->Play(clipType, true, pitch, audioSourceKey);
    return false;
}

std::vector<AudioClipData> DefaultAudioClips() {
    // Content names follow the clip type in snake case ("coin_spawn").
    static const std::pair<AudioClipType, const char*> kNames[] = {
        {AudioClipType::CoinSpawn, "CoinSpawn"},
        {AudioClipType::CoinCollect, "CoinCollect"},
        {AudioClipType::HammerSpawn, "HammerSpawn"},
        {AudioClipType::HammerCollect, "HammerCollect"},
        {AudioClipType::StarSpawn, "StarSpawn"},
        {AudioClipType::StarCollect, "StarCollect"},
        {AudioClipType::TrophySpawn, "TrophySpawn"},
        {AudioClipType::TrophyCollect, "TrophyCollect"},
        {AudioClipType::Correct, "Correct"},
        {AudioClipType::Wrong, "Wrong"},
        {AudioClipType::Win, "Win"},
        {AudioClipType::Lose, "Lose"},
        {AudioClipType::ButtonClick, "ButtonClick"},
        {AudioClipType::HintClick, "HintClick"},
        {AudioClipType::HintUsage, "HintUsage"},
        {AudioClipType::CardFlip, "CardFlip"},
        {AudioClipType::CriminalHighlight, "CriminalHighlight"},
        {AudioClipType::ViewShow, "ViewShow"},
        {AudioClipType::ViewHighlight, "ViewHighlight"},
        {AudioClipType::BalloonShow, "BalloonShow"},
        {AudioClipType::FireworkShoot, "FireworkShoot"},
        {AudioClipType::FireworkExplode, "FireworkExplode"},
        {AudioClipType::OpenReward, "OpenReward"},
        {AudioClipType::AddPersonNormal, "AddPersonNormal"},
        {AudioClipType::AddPersonExclusive, "AddPersonExclusive"},
        {AudioClipType::BuildNormal, "BuildNormal"},
        {AudioClipType::BuildExclusive, "BuildExclusive"},
        {AudioClipType::BuildingTwitch, "BuildingTwitch"},
        {AudioClipType::StarLose, "StarLose"},
        {AudioClipType::Star1, "Star1"},
        {AudioClipType::Star2, "Star2"},
        {AudioClipType::Star3, "Star3"},
        {AudioClipType::StarFull, "StarFull"},
        {AudioClipType::Cheer, "Cheer"},
        {AudioClipType::ComboBonusShow, "ComboBonusShow"},
        {AudioClipType::ComboBonusHide, "ComboBonusHide"},
    };
    std::vector<AudioClipData> clips;
    // The name serves as both label and content name, at full volume scale. A type left out of the
    // table has no clip, and Play returns false for it.
    for (auto& [type, name] : kNames) clips.push_back({name, type, name, 1});
    return clips;
}

}  // namespace game
