// Sound through an SDL audio device fed by our own mixer. Clips are decoded
// once to the device's format; with no device the game runs silently.
#include "engine/audio.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdio>
#include <set>

#if defined(__unix__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/assets.h"
#include "engine/audio_mixer.h"
#include "engine/log.h"

namespace engine::audio {

namespace {

constexpr int Rate = 48000;
// About five seconds of sound: the clips of a screen and those played everywhere.
constexpr size_t ClipBudgetBytes = 2u << 20;

struct State {
    SDL_AudioDeviceID device = 0;
    bool subsystem = false, muted = false;
    Mixer mixer;
    ClipCache clips{ClipBudgetBytes};
    std::set<std::string, std::less<>> checked;  // decoded once with no device to hear them, and not kept
    std::set<std::string, std::less<>> missing;  // logged once each
    int played = 0;
    std::string last;
};

State& S() {
    static State state;
    return state;
}

void Callback(void*, Uint8* stream, int length) {
    S().mixer.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / (2 * sizeof(float)));
}

/// Runs `fn` with the device's callback held off.
template <class F>
void Locked(F&& fn) {
    State& s = S();
    if (s.device) SDL_LockAudioDevice(s.device);
    fn(s);
    if (s.device) SDL_UnlockAudioDevice(s.device);
}

std::shared_ptr<const Clip> Decode(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return nullptr;
    auto clip = std::make_shared<Clip>();
    SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, Rate);
    bool ok =
        stream && SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        clip->samples.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        int got =
            SDL_AudioStreamGet(stream, clip->samples.data(), static_cast<int>(clip->samples.size() * sizeof(float)));
        ok = got >= 0;
        if (ok) clip->samples.resize(static_cast<size_t>(got) / sizeof(float) / 2 * 2);
    }
    if (stream) SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return ok ? clip : nullptr;
}

// Only a device keeps what it decodes: silent, a clip is decoded once, to
// know that it can be, and forgotten.
std::shared_ptr<const Clip> Load(std::string_view name) {
    State& s = S();
    if (auto clip = s.clips.Find(name)) return clip;
    std::string path = assets::Find("sounds", name);
    std::shared_ptr<const Clip> clip = path.empty() ? nullptr : Decode(path);
    if (!clip) {
        if (s.missing.emplace(name).second)
            log::Warning(fmt::format("Sound {} {}", name, path.empty() ? "not found" : "cannot be decoded"));
        return nullptr;
    }
    if (s.device) s.clips.Keep(std::string(name), clip);
    return clip;
}

bool Check(std::string_view name) {
    State& s = S();
    if (s.device) return Load(name) != nullptr;
    if (s.checked.contains(name)) return true;
    if (!Load(name)) return false;
    s.checked.emplace(name);
    return true;
}

/// Keeps the standard error stream quiet while it lives. The sound libraries
/// under SDL print their own complaints there when a machine has no sound
/// device; that is no error for the game, which plays silent and says so in
/// its log.
class QuietStderr {
public:
    QuietStderr() {
#if defined(__unix__) && !defined(__ANDROID__)
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
#endif
    }
    ~QuietStderr() {
#if defined(__unix__) && !defined(__ANDROID__)
        if (_saved < 0) return;
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
#endif
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved = -1;
};

}  // namespace

bool Init() {
    State& s = S();
    if (s.device) return true;
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Info(fmt::format("No sound: {}", SDL_GetError()));
        return false;
    }
    s.subsystem = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string_view(driver) == "dummy") return false;  // asked for silence
    SDL_AudioSpec want{}, have{};
    want.freq = Rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!s.device) {
        log::Info(fmt::format("No sound device: {}", SDL_GetError()));
        return false;
    }
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

void Shutdown() {
    State& s = S();
    if (s.device) SDL_CloseAudioDevice(s.device);
    s.device = 0;
    s.mixer.StopAll();
    if (s.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.subsystem = false;
}

bool Preload(std::string_view name) { return Check(name); }

void PlayOneShot(std::string_view name, float volume, float pitch) {
    State& s = S();
    ++s.played;
    s.last = std::string(name);
    if (s.muted) return;
    if (!s.device) {
        Check(name);  // a missing clip is logged all the same
        return;
    }
    std::shared_ptr<const Clip> clip = Load(name);
    if (!clip) return;
    Locked([&](State& st) { st.mixer.Play(clip, volume, pitch); });
}

void SetMasterVolume(float volume) {
    Locked([&](State& s) { s.mixer.masterVolume = std::clamp(volume, 0.f, 1.f); });
}

void SetMuted(bool muted) {
    S().muted = muted;
    if (muted) StopAll();
}

bool IsMuted() { return S().muted; }

void StopAll() {
    Locked([](State& s) { s.mixer.StopAll(); });
}

size_t KeptClipBytes() { return S().clips.Bytes(); }

int PlayedCount() { return S().played; }
const std::string& LastPlayed() { return S().last; }

void Reset() {
    StopAll();
    State& s = S();
    s.clips.Clear();
    s.checked.clear();
    s.missing.clear();
    s.played = 0;
    s.last.clear();
    s.muted = false;
    SetMasterVolume(1);
}

}  // namespace engine::audio
