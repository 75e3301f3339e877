/*
 * Checks when a player refuses a sound, when the global player steps in, and how clips and sources
 * are cached. Time moves only through BeginFrame.
 */
#include "hub/foundation/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio.h"
#include "engine/time.h"

namespace {

using game::AudioClipType;
using game::AudioManager;
namespace ext = game::AudioManagerExtension;

TEST(AudioManagerTest, DelayRefusesAndTheHubPlayerTakesOver) {
    AudioManager local("Local", {{"click", AudioClipType::ButtonClick, "button_click", 1}});
    AudioManager hub("Hub", {{"click", AudioClipType::ButtonClick, "button_click", 1}});
    local.SetDelayPerOneShot(0.05f);
    hub.SetDelayPerOneShot(0.05f);
    AudioManager::SetGlobal(&hub);
    // Moves the clock well past the 0.05 s delay so that the first play is accepted. The next step
    // of 0.01 s is too short for the local player, which has just played, but not for the hub,
    // which has not.
    engine::time::BeginFrame(0.2f);
    // The counter is shared by the whole process, so the test compares differences.
    const int before = engine::audio::PlayedCount();
    EXPECT_TRUE(ext::PlayWithGlobalFallback(&local, AudioClipType::ButtonClick));
    engine::time::BeginFrame(0.01f);
    EXPECT_TRUE(ext::PlayWithGlobalFallback(&local, AudioClipType::ButtonClick));   // the hub's
    EXPECT_FALSE(ext::PlayWithGlobalFallback(&local, AudioClipType::ButtonClick));  // both refuse
    EXPECT_EQ(engine::audio::PlayedCount() - before, 2);
    EXPECT_FALSE(ext::PlayWithGlobalFallback(nullptr, AudioClipType::Win));  // nobody knows it
    // Also keeps the global pointer from outliving the local hub player.
    AudioManager::SetGlobal(nullptr);
    EXPECT_FALSE(ext::PlayWithGlobalFallback(nullptr, AudioClipType::ButtonClick));
}

TEST(AudioManagerTest, WithoutADelayEveryPlaySucceeds) {
    AudioManager player("Player", {{"click", AudioClipType::ButtonClick, "button_click", 1}});
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(player.Play(AudioClipType::ButtonClick, true));
    EXPECT_EQ(engine::audio::LastPlayed(), "button_click");
}

TEST(AudioManagerTest, ATypeIsLookedUpOnceAndKeyedSourcesAreReused) {
    AudioManager player("Player");
    EXPECT_FALSE(player.Play(AudioClipType::Star1));
    player.AddClip({"star", AudioClipType::Star1, "star1", 0.5f});
    EXPECT_FALSE(player.Play(AudioClipType::Star1));  // cached as missing
    player.AddClip({"win", AudioClipType::Win, "win", 1});
    EXPECT_TRUE(player.Play(AudioClipType::Win, false, 1.5f, "daily_challenge_star"));
    // The same key reuses its source, so one extra source exists after two plays.
    EXPECT_TRUE(player.Play(AudioClipType::Win, false, 1.2f, "daily_challenge_star"));
    EXPECT_EQ(player.ExtraSourceCount(), 1);
    // Twelve steps of the scale double the pitch, one octave.
    EXPECT_NEAR(std::pow(AudioManager::PitchScale, 12.f), 2.f, 1e-4);
}

}  // namespace
