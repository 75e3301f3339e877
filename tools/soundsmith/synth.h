#pragma once
// A tiny synthesiser for the game's short effects: a few voices with a pitch
// glide and an envelope, mixed, then levelled so every clip sounds about as
// loud as the others and never clips.
#include <cstdint>
#include <string>
#include <vector>

namespace soundsmith {

inline constexpr int kRate = 22050;

enum class Wave { Sine, Triangle, Square, Noise };

/// One note: a wave gliding from `from` to `to` Hz, starting at `start`
/// seconds, with a quick attack and an exponential-looking decay.
struct Voice {
    Wave wave = Wave::Sine;
    float from = 440, to = 440;
    float start = 0, length = 0.2f;
    float volume = 1;
    float attack = 0.005f;
    float vibrato = 0;  ///< depth in Hz at 6 Hz
};

struct Clip {
    std::string name;
    std::vector<Voice> voices;
};

/// Samples in -1..1.
std::vector<float> Render(const Clip& clip, uint32_t seed);

/// Scales to a common loudness: RMS `targetRms`, peak at most `maxPeak`.
void Level(std::vector<float>& samples, float targetRms = 0.12f, float maxPeak = 0.6f);

float Peak(const std::vector<float>& samples);
float Rms(const std::vector<float>& samples);

/// A 16-bit mono WAV file.
std::string Wav(const std::vector<float>& samples);

}  // namespace soundsmith
