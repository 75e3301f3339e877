#pragma once
// Sound: overlapping one-shots with volume and per-source pitch. With no sound
// device (or SDL_AUDIODRIVER=dummy) everything is accepted and nothing is heard.
#include <string>
#include <string_view>

namespace engine::audio {

/// Opens the device if there is one; false means silent (not an error).
bool Init();
void Shutdown();
/// Loads a WAV from content/sounds by name, cached within a budget of a few
/// seconds of sound. False when missing or undecodable (logged once per
/// name). Works without a device too, which decodes each name once and keeps nothing.
bool Preload(std::string_view name);
/// Plays a clip by name. Volume 0..1, pitch 1 = natural (resampled).
void PlayOneShot(std::string_view name, float volume = 1, float pitch = 1);
void SetMasterVolume(float volume);
void SetMuted(bool muted);
bool IsMuted();
void StopAll();
/// Bytes of decoded sound kept.
size_t KeptClipBytes();
/// What has been asked to play (muted or not), for tests (cleared by Reset).
int PlayedCount();
const std::string& LastPlayed();
/// Stops every sound and forgets clips and counts; the device stays open (tests).
void Reset();

}  // namespace engine::audio
