#pragma once
// The engine's own sound mixer, free of SDL so it can be tested: clips of
// interleaved stereo float samples at the output rate, played as overlapping
// voices, each with its volume and its pitch (by linear resampling).
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

/// A decoded clip: interleaved stereo frames at the mixer's rate.
struct Clip {
    std::vector<float> samples;  ///< left, right, left, right, ...
    size_t Frames() const { return samples.size() / 2; }
    size_t Bytes() const { return samples.size() * sizeof(float); }
};

/// Decoded clips by name within a byte budget, least recently asked for
/// going first: a long game plays many sounds once, and a decoded second of
/// sound is 375 KiB. A clip dropped while a voice plays it lives on in the
/// voice. The clip just kept stays, even over the budget.
class ClipCache {
public:
    explicit ClipCache(size_t budgetBytes) : _budget(budgetBytes) {}
    /// The clip kept under `name`, now the most recently asked for; null when not kept.
    std::shared_ptr<const Clip> Find(std::string_view name);
    /// Keeps `clip` under `name` (a new name), dropping the oldest past the budget.
    void Keep(std::string name, std::shared_ptr<const Clip> clip);
    void Clear();
    size_t Bytes() const { return _bytes; }
    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const Clip> clip;
    };
    std::list<Entry> _entries;  // most recently asked for first
    size_t _budget, _bytes = 0;
};

/// Mixes voices into an output buffer. Not thread-safe by itself: the device
/// callback and the game lock around it.
class Mixer {
public:
    static constexpr size_t MaxVoices = 32;
    /// Starts a voice; the oldest one stops when all are busy. Pitch 2 plays an
    /// octave higher and twice as fast; pitch <= 0 plays nothing.
    void Play(std::shared_ptr<const Clip> clip, float volume, float pitch);
    /// Fills `frames` stereo frames (overwriting `out`) and drops finished voices.
    void Mix(float* out, size_t frames);
    void StopAll() { _voices.clear(); }
    size_t VoiceCount() const { return _voices.size(); }
    float masterVolume = 1;

private:
    struct Voice {
        std::shared_ptr<const Clip> clip;
        double position = 0;  // in frames of the clip
        float volume = 1, step = 1;
    };
    std::vector<Voice> _voices;
};

}  // namespace engine::audio
