/*
 * Turns a clip's voices into samples and the samples into the bytes of a WAV file. Render adds the
 * voices into one buffer, Level scales that buffer using the measurements from Rms and Peak, and
 * Wav encodes the result. Level should run before Wav, which cuts off whatever lies beyond full
 * scale. The same clip and seed repeat the same noise, because the generator's state lives inside
 * Render.
 */
#include "soundsmith/synth.h"

#include <algorithm>
#include <cmath>

namespace soundsmith {

namespace {
constexpr float kTau = 6.28318530718f;

float Shape(Wave wave, float phase, uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTau * phase);
        case Wave::Triangle:
            // Phase counts cycles, not radians: 0 gives -1, 0.25 gives 0 and 0.5 gives 1.
            return 4 * std::fabs(phase - std::floor(phase + 0.5f)) - 1;
        case Wave::Square: {
            // A softened square: the first three odd harmonics only.
            float x = kTau * phase;
            return 0.8f * (std::sin(x) + std::sin(3 * x) / 3 + std::sin(5 * x) / 5);
        }
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / 8388608.0f - 1;
    }
    return 0;
}
}  // namespace

std::vector<float> Render(const Clip& clip, uint32_t seed) {
    float end = 0;
    for (const Voice& v : clip.voices) end = std::max(end, v.start + v.length);
    // The extra 0.02 s leaves a silent tail, and gives a clip without voices a short silent
    // buffer.
    std::vector<float> out(static_cast<size_t>((end + 0.02f) * kRate), 0.0f);
    uint32_t noise = seed * 2654435761u + 1;
    for (const Voice& v : clip.voices) {
        size_t first = static_cast<size_t>(v.start * kRate);
        size_t count = static_cast<size_t>(v.length * kRate);
        float phase = 0, low = 0;
        for (size_t i = 0; i < count && first + i < out.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            float u = t / v.length;
            float freq = v.from * std::pow(v.to / v.from, u) + v.vibrato * std::sin(kTau * 6 * t);
            phase += freq / kRate;
            // Keeping only the fraction stops the phase from growing and losing float precision in
            // long notes.
            phase -= std::floor(phase);
            // An attack of 0 skips the division and starts at full volume.
            float env = t < v.attack ? t / v.attack : std::pow(1 - u, 2.2f);
            float s = Shape(v.wave, phase, noise);
            if (v.wave == Wave::Noise) {
                // Noise is smoothed: the glide sets how bright it is.
                float a = std::min(1.0f, freq / kRate * 6);
                low += a * (s - low);
                s = low * 1.5f;
            }
            out[first + i] += v.volume * env * s;
        }
    }
    // A short fade at both ends keeps clicks away.
    size_t fade = std::min<size_t>(out.size() / 2, kRate / 400);
    for (size_t i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / fade;
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
    return out;
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::fabs(x));
    return p;
}

float Rms(const std::vector<float>& s) {
    // Loudness over the sounding part only, so a long tail does not make a
    // clip seem quiet.
    double sum = 0;
    size_t n = 0;
    // For silence the gate is 0 and no sample exceeds it, so n stays 0 and the result is 0.
    float gate = Peak(s) * 0.05f;
    for (float x : s)
        if (std::fabs(x) > gate) sum += x * x, ++n;
    return n ? static_cast<float>(std::sqrt(sum / n)) : 0;
}

void Level(std::vector<float>& s, float targetRms, float maxPeak) {
    float rms = Rms(s);
    if (rms <= 0) return;
    float gain = targetRms / rms;
    // The peak limit wins over loudness: with RMS 0.1 and peak 0.9 the defaults ask for a gain of
    // 1.2, but 0.6 / 0.9 holds it to 0.67.
    gain = std::min(gain, maxPeak / Peak(s));
    for (float& x : s) x *= gain;
}

std::string Wav(const std::vector<float>& s) {
    std::string out;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    uint32_t data = static_cast<uint32_t>(s.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
    put(36 + data, 4);
    out += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
    out += "data";
    put(data, 4);
    for (float x : s) {
        int v = static_cast<int>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767));
        put(static_cast<uint16_t>(static_cast<int16_t>(v)), 2);
    }
    return out;
}

}  // namespace soundsmith
