#pragma once
// Sound effects: short one-shot clips named by an `AudioClipType`. Muting is
// global (the engine's master volume), so no player here tests a mute flag.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace game {

/// Numbered sound effects; the numbers are fixed. Each reward kind has a spawn
/// sound and, 5 higher, a collect sound.
enum class AudioClipType : int {
    CoinSpawn = 1000,
    CoinCollect = 1005,
    HammerSpawn = 1010,
    HammerCollect = 1015,
    StarSpawn = 1020,
    StarCollect = 1025,
    TrophySpawn = 1030,
    TrophyCollect = 1035,
    Correct = 1100,
    Wrong = 1105,
    Win = 1110,
    Lose = 1115,
    ButtonClick = 1200,
    HintClick = 1205,
    HintUsage = 1300,
    CardFlip = 1400,
    CriminalHighlight = 1500,
    ViewShow = 1600,
    ViewHighlight = 1602,
    BalloonShow = 1605,
    FireworkShoot = 1700,
    FireworkExplode = 1705,
    OpenReward = 1800,
    AddPersonNormal = 1900,
    AddPersonExclusive = 1905,
    BuildNormal = 2000,
    BuildExclusive = 2005,
    BuildingTwitch = 2100,
    StarLose = 2105,
    Star1 = 2110,
    Star2 = 2115,
    Star3 = 2120,
    StarFull = 2125,
    Cheer = 2130,
    ComboBonusShow = 2135,
    ComboBonusHide = 2140,
};

/// One clip of a player's list (content data): `Clip` is the sound's content name.
struct AudioClipData {
    std::string Name;
    AudioClipType ClipType = AudioClipType::ButtonClick;
    std::string Clip;
    float VolumeScale = 1;
};

/// A player of one-shot clips. It finds a type's clip in its list once (a type
/// asked for before it was listed stays silent for this player), may refuse a
/// play that comes within `DelayPerOneShot` of the last, and plays on its main
/// source or on a keyed extra source whose pitch is its own.
class AudioManager : public engine::Node {
public:
    /// One semitone: raise it to n to pitch a clip up by n semitones.
    static constexpr float PitchScale = 1.0594631f;

    explicit AudioManager(std::string name = "AudioManager", std::vector<AudioClipData> clips = {});
    ~AudioManager() override;

    /// Plays once; false when there is no clip or the delay test refused it.
    bool Play(AudioClipType clipType, bool isCheckDelay = false, float pitch = 1,
              const std::string& audioSourceKey = {});
    /// The clip data of a type, or none.
    const AudioClipData* GetClip(AudioClipType clipType);

    void SetClips(std::vector<AudioClipData> clips) { _clipsData = std::move(clips); }
    void AddClip(AudioClipData clip) { _clipsData.push_back(std::move(clip)); }
    void SetDelayPerOneShot(float seconds) { _delayPerOneShot = seconds; }
    /// Volume of the main source (extra sources copy it when made).
    void SetVolume(float volume) { _main.volume = volume; }
    int ExtraSourceCount() const { return static_cast<int>(_specificAudioSources.size()); }

    /// The hub's player, which `PlayWithGlobalFallback` falls back to.
    static AudioManager* GetGlobal();
    static void SetGlobal(AudioManager* manager);

private:
    struct Source {
        float volume = 1, pitch = 1;
    };
    std::vector<AudioClipData> _clipsData;
    float _delayPerOneShot = 0;
    double _lastPlayTime = -100;
    std::optional<std::map<AudioClipType, std::optional<AudioClipData>>> _clipsCache;
    Source _main;
    std::map<std::string, Source> _specificAudioSources;
};

namespace AudioManagerExtension {
/// Plays on `player` (with the delay test); when it is missing or refuses,
/// on the hub's player; false when neither played.
bool PlayWithGlobalFallback(AudioManager* player, AudioClipType clipType, float pitch = 1,
                            const std::string& audioSourceKey = {});
}  // namespace AudioManagerExtension

/// The default clip list: every clip type mapped to its sound in content/sounds.
std::vector<AudioClipData> DefaultAudioClips();

}  // namespace game
