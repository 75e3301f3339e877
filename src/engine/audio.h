#pragma once
// Sound: overlapping one-shots with volume and per-source pitch. With no sound
// device (or SDL_AUDIODRIVER=dummy) everything is accepted and nothing is heard.
#include <string>
#include <string_view>

namespace engine::audio {

/// Opens the device if there is one; false means silent (not an error).
bool Init();
void Shutdown();
/// Loads a WAV from content/sounds by name; cached. False when missing.
bool Preload(std::string_view name);
/// Plays a clip by name. Volume 0..1, pitch 1 = natural (resampled).
void PlayOneShot(std::string_view name, float volume = 1, float pitch = 1);
void SetMasterVolume(float volume);
void SetMuted(bool muted);
bool IsMuted();
void StopAll();
/// What has been played, for tests (cleared by ResetForTests).
int PlayedCount();
const std::string& LastPlayed();

}  // namespace engine::audio
