#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/audio_mixer.h"

using namespace engine;

namespace {
std::shared_ptr<audio::Clip> Ramp(size_t frames) {
    auto clip = std::make_shared<audio::Clip>();
    for (size_t i = 0; i < frames; ++i) {
        clip->samples.push_back(static_cast<float>(i) / 100.f);
        clip->samples.push_back(-static_cast<float>(i) / 100.f);
    }
    return clip;
}

// A mono 16-bit WAV of `frames` samples at `rate`.
void WriteWav(const std::filesystem::path& path, int rate, int frames) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(frames * 2);
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(i % 2 ? 8000 : -8000));
}
}  // namespace

TEST(AudioMixer, OverlapsVoicesWithVolumeAndPitch) {
    audio::Mixer mixer;
    auto clip = Ramp(10);
    mixer.Play(clip, 1, 1);
    mixer.Play(clip, 0.5f, 2);  // twice as fast: frames 0, 2, 4, ...
    float out[8];
    mixer.Mix(out, 4);
    EXPECT_FLOAT_EQ(out[2], 0.01f + 0.5f * 0.02f);  // frame 1
    EXPECT_FLOAT_EQ(out[3], -(0.01f + 0.5f * 0.02f));
    EXPECT_FLOAT_EQ(out[6], 0.03f + 0.5f * 0.06f);  // frame 3
    // Half speed interpolates between frames.
    audio::Mixer slow;
    slow.Play(clip, 1, 0.5f);
    slow.Mix(out, 2);
    EXPECT_FLOAT_EQ(out[2], 0.005f);
    // Voices end with their clip; the fast one first.
    mixer.Mix(out, 4);
    EXPECT_EQ(mixer.VoiceCount(), 1u);
    mixer.Mix(out, 4);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    EXPECT_FLOAT_EQ(out[6], 0.f);
}

TEST(AudioMixer, ClampsAndBoundsVoices) {
    audio::Mixer mixer;
    auto loud = std::make_shared<audio::Clip>(audio::Clip{{0.9f, 0.9f, 0.9f, 0.9f}});
    for (size_t i = 0; i < audio::Mixer::MaxVoices + 5; ++i) mixer.Play(loud, 1, 1);
    mixer.Play(loud, 1, 0);     // no pitch: nothing
    mixer.Play(nullptr, 1, 1);  // no clip: nothing
    EXPECT_EQ(mixer.VoiceCount(), audio::Mixer::MaxVoices);
    float out[2];
    mixer.Mix(out, 1);
    EXPECT_FLOAT_EQ(out[0], 1.f);
}

TEST(AudioClipCache, KeepsTheRecentlyAskedForWithinItsBudget) {
    audio::ClipCache cache(3 * 80);  // three clips of ten stereo frames
    for (const char* name : {"a", "b", "c"}) cache.Keep(name, Ramp(10));
    EXPECT_EQ(cache.Bytes(), 240u);
    ASSERT_NE(cache.Find("a"), nullptr);  // now the most recent: "b" is the oldest
    cache.Keep("d", Ramp(10));
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Count(), 3u);
    // A clip over the whole budget is kept alone, until the next one.
    cache.Keep("long", Ramp(100));
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Bytes(), 800u);
    cache.Keep("e", Ramp(10));
    EXPECT_EQ(cache.Find("long"), nullptr);
    EXPECT_EQ(cache.Bytes(), 80u);
    // A voice keeps playing a clip the cache let go.
    audio::Mixer mixer;
    mixer.Play(cache.Find("e"), 1, 1);
    cache.Clear();
    float out[4];
    mixer.Mix(out, 2);
    EXPECT_FLOAT_EQ(out[2], 0.01f);
}

TEST(Audio, WithoutADeviceEverythingIsAcceptedSilently) {
    auto root = std::filesystem::temp_directory_path() / ("casebook_audio_" + std::to_string(::getpid()));
    WriteWav(root / "sounds" / "click.wav", 22050, 2205);
    assets::SetContentRoot(root.string());
    ASSERT_TRUE(assets::BuildIndex());
    EXPECT_FALSE(audio::Init());  // SDL_AUDIODRIVER=dummy in tests
    EXPECT_TRUE(audio::Preload("click"));
    EXPECT_FALSE(audio::Preload("missing"));
    audio::PlayOneShot("click", 0.5f, 1.5f);
    audio::PlayOneShot("missing");
    EXPECT_EQ(audio::PlayedCount(), 2);
    EXPECT_EQ(audio::LastPlayed(), "missing");
    // Nothing heard, nothing kept: the check decodes, and forgets.
    EXPECT_EQ(audio::KeptClipBytes(), 0u);
    {
        std::ofstream noise(root / "sounds" / "noise.wav", std::ios::binary);
        noise << "RIFF not a wave";
    }
    ASSERT_TRUE(assets::BuildIndex());
    EXPECT_FALSE(audio::Preload("noise"));
    EXPECT_TRUE(audio::Preload("click"));
    audio::Shutdown();
    std::filesystem::remove_all(root);
}
