#include "hub/foundation/audio_manager.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/time.h"

namespace game {

namespace {
engine::Ref<AudioManager>& GlobalSlot() {
    static engine::Ref<AudioManager> global;
    return global;
}
}  // namespace

AudioManager::AudioManager(std::string name, std::vector<AudioClipData> clips)
    : engine::Node(std::move(name)), _clipsData(std::move(clips)) {}

AudioManager::~AudioManager() {
    if (GlobalSlot().Get() == this) GlobalSlot().Reset();
}

AudioManager* AudioManager::GetGlobal() { return GlobalSlot().Get(); }
void AudioManager::SetGlobal(AudioManager* manager) { GlobalSlot().Reset(manager); }

const AudioClipData* AudioManager::GetClip(AudioClipType clipType) {
    if (!_clipsCache) _clipsCache.emplace();
    auto it = _clipsCache->find(clipType);
    if (it == _clipsCache->end()) {
        std::optional<AudioClipData> found;
        for (auto& clip : _clipsData)
            if (clip.ClipType == clipType) {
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
    if (isCheckDelay && now - _lastPlayTime < _delayPerOneShot) return false;
    Source* source = &_main;
    if (!audioSourceKey.empty()) {
        auto it = _specificAudioSources.find(audioSourceKey);
        if (it == _specificAudioSources.end()) it = _specificAudioSources.emplace(audioSourceKey, _main).first;
        source = &it->second;
    }
    source->pitch = pitch;
    engine::audio::PlayOneShot(clip->Clip, source->volume * clip->VolumeScale, source->pitch);
    _lastPlayTime = now;
    return true;
}

bool AudioManagerExtension::PlayWithGlobalFallback(AudioManager* player, AudioClipType clipType, float pitch,
                                                   const std::string& audioSourceKey) {
    if (player && player->Play(clipType, true, pitch, audioSourceKey)) return true;
    if (auto* global = AudioManager::GetGlobal()) return global->Play(clipType, true, pitch, audioSourceKey);
    return false;
}

std::vector<AudioClipData> DefaultAudioClips() {
    // Content names follow the clip type in snake case ("coin_spawn").
    static const std::pair<AudioClipType, const char*> kNames[] = {
        {AudioClipType::CoinSpawn, "coin_spawn"},
        {AudioClipType::CoinCollect, "coin_collect"},
        {AudioClipType::HammerSpawn, "hammer_spawn"},
        {AudioClipType::HammerCollect, "hammer_collect"},
        {AudioClipType::StarSpawn, "star_spawn"},
        {AudioClipType::StarCollect, "star_collect"},
        {AudioClipType::TrophySpawn, "trophy_spawn"},
        {AudioClipType::TrophyCollect, "trophy_collect"},
        {AudioClipType::Correct, "correct"},
        {AudioClipType::Wrong, "wrong"},
        {AudioClipType::Win, "win"},
        {AudioClipType::Lose, "lose"},
        {AudioClipType::ButtonClick, "button_click"},
        {AudioClipType::HintClick, "hint_click"},
        {AudioClipType::HintUsage, "hint_usage"},
        {AudioClipType::CardFlip, "card_flip"},
        {AudioClipType::CriminalHighlight, "criminal_highlight"},
        {AudioClipType::ViewShow, "view_show"},
        {AudioClipType::ViewHighlight, "view_highlight"},
        {AudioClipType::BalloonShow, "balloon_show"},
        {AudioClipType::FireworkShoot, "firework_shoot"},
        {AudioClipType::FireworkExplode, "firework_explode"},
        {AudioClipType::OpenReward, "open_reward"},
        {AudioClipType::AddPersonNormal, "add_person_normal"},
        {AudioClipType::AddPersonExclusive, "add_person_exclusive"},
        {AudioClipType::BuildNormal, "build_normal"},
        {AudioClipType::BuildExclusive, "build_exclusive"},
        {AudioClipType::BuildingTwitch, "building_twitch"},
        {AudioClipType::StarLose, "star_lose"},
        {AudioClipType::Star1, "star1"},
        {AudioClipType::Star2, "star2"},
        {AudioClipType::Star3, "star3"},
        {AudioClipType::StarFull, "star_full"},
        {AudioClipType::Cheer, "cheer"},
        {AudioClipType::ComboBonusShow, "combo_bonus_show"},
        {AudioClipType::ComboBonusHide, "combo_bonus_hide"},
    };
    std::vector<AudioClipData> clips;
    for (auto& [type, name] : kNames) clips.push_back({name, type, name, 1});
    return clips;
}

}  // namespace game
