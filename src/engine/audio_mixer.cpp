/*
 * Mixes playing voices into a stereo float buffer and keeps decoded clips in a list ordered by
 * use. Cache and voices share ownership of each clip, so neither has to know when the other lets
 * go.
 */
#include "engine/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

void Mixer::Play(std::shared_ptr<const Clip> clip, float volume, float pitch) {
    // Written as a negation so that a NaN pitch fails too. Empty clips must stop here because Mix
    // takes the frame count minus one, which would wrap at zero.
    if (!clip || clip->Frames() == 0 || !(pitch > 0) || !std::isfinite(pitch)) return;
    if (_voices.size() >= MaxVoices) _voices.erase(_voices.begin());
    _voices.push_back({std::move(clip), 0.0, std::clamp(volume, 0.f, 1.f), std::min(pitch, 16.f)});
}

void Mixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames * 2, 0.f);
    for (Voice& v : _voices) {
        const std::vector<float>& s = v.clip->samples;
        size_t last = v.clip->Frames() - 1;
        float gain = v.volume * masterVolume;
        for (size_t f = 0; f < frames && v.position <= static_cast<double>(last); ++f) {
            size_t i = static_cast<size_t>(v.position);
            float frac = static_cast<float>(v.position - static_cast<double>(i));
            // The last frame has no successor, so it blends with itself.
            size_t j = std::min(i + 1, last);
            out[f * 2] += gain * (s[i * 2] + (s[j * 2] - s[i * 2]) * frac);
            out[f * 2 + 1] += gain * (s[i * 2 + 1] + (s[j * 2 + 1] - s[i * 2 + 1]) * frac);
            v.position += v.step;
        }
    }
    std::erase_if(_voices, [](const Voice& v) { return v.position > static_cast<double>(v.clip->Frames() - 1); });
    for (size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

std::shared_ptr<const Clip> ClipCache::Find(std::string_view name) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
        if (it->name == name) {
            // Splicing relinks the node without copying, so the iterator stays valid for the
            // return.
            _entries.splice(_entries.begin(), _entries, it);
            return it->clip;
        }
    return nullptr;
}

void ClipCache::Keep(std::string name, std::shared_ptr<const Clip> clip) {
    if (!clip) return;
    _bytes += clip->Bytes();
    _entries.push_front({std::move(name), std::move(clip)});
    // With a budget of 100, a 70-byte clip after a 60-byte one evicts the older and leaves 70.
    while (_bytes > _budget && _entries.size() > 1) {
        _bytes -= _entries.back().clip->Bytes();
        _entries.pop_back();
    }
}

void ClipCache::Clear() {
    _entries.clear();
    _bytes = 0;
}

}  // namespace engine::audio
