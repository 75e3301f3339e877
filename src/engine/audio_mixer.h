#pragma once
// The engine's own sound mixer, free of SDL so it can be tested: clips of
// interleaved stereo float samples at the output rate, played as overlapping
// voices, each with its volume and its pitch (by linear resampling).
#include <memory>
#include <vector>

namespace engine::audio {

/// A decoded clip: interleaved stereo frames at the mixer's rate.
struct Clip {
    std::vector<float> samples;  ///< left, right, left, right, ...
    size_t Frames() const { return samples.size() / 2; }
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
