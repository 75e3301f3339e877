// The shipped sound effects: one WAV per clip type, short, soft, about
// equally loud, never clipping, and no two alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Loads each clip named here from the sounds folder and measures its length, peak and loudness.
// Read turns a file into samples from -1 up to just under 1, Loudness reduces those to one figure,
// and the test also compares each clip with all those before it. A name added to this list needs a
// WAV of the same name.
const char* const kClips[] = {"CoinSpawn",
                              "CoinCollect",
                              "HammerSpawn",
                              "HammerCollect",
                              "StarSpawn",
                              "StarCollect",
                              "TrophySpawn",
                              "TrophyCollect",
                              "Correct",
                              "Wrong",
                              "Win",
                              "Lose",
                              "ButtonClick",
                              "HintClick",
                              "HintUsage",
                              "CardFlip",
                              "CriminalHighlight",
                              "ViewShow",
                              "ViewHighlight",
                              "BalloonShow",
                              "FireworkShoot",
                              "FireworkExplode",
                              "OpenReward",
                              "AddPersonNormal",
                              "AddPersonExclusive",
                              "BuildNormal",
                              "BuildExclusive",
                              "BuildingTwitch",
                              "StarLose",
                              "Star1",
                              "Star2",
                              "Star3",
                              "StarFull",
                              "Cheer",
                              "ComboBonusShow",
                              "ComboBonusHide",
                              "ResourceExplosion",
                              "ResourceLanded"};

struct Sound {
    int channels = 0, rate = 0, bits = 0;
    std::vector<float> samples;
};

// Accepts just the plain 44-byte header with "data" at byte 36, so a file with other chunks before
// its samples is refused. A file that cannot be opened reads as empty and fails the size test,
// which must come before any call to u, as u does not check its range.
bool Read(const std::string& path, Sound& s) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string b = ss.str();
    auto u = [&](size_t at, int n) {
        uint32_t v = 0;
        // Lowest byte first: 0x44 then 0xAC gives 0xAC44, or 44100. Without the unsigned char
        // cast, bytes from 0x80 up could be sign-extended and spoil the higher bits.
        for (int i = 0; i < n; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
        return v;
    };
    if (b.size() < 44 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE") || b.compare(36, 4, "data")) return false;
    s.channels = static_cast<int>(u(22, 2));
    s.rate = static_cast<int>(u(24, 4));
    s.bits = static_cast<int>(u(34, 2));
    // The header's length is capped by the bytes really there: 100 declared with 40 present gives
    // 20 samples.
    size_t n = std::min<size_t>(u(40, 4), b.size() - 44) / 2;
    // Samples are decoded as 16-bit whatever the header says; the test checks `bits` afterwards.
    // 0x4000 becomes 0.5 and 0x8000 becomes -1.
    for (size_t i = 0; i < n; ++i) s.samples.push_back(static_cast<int16_t>(u(44 + 2 * i, 2)) / 32768.0f);
    return true;
}

// The root mean square of the samples above 5% of the peak, so that silence or a long tail does
// not make a clip seem quieter. For 0.2, 0, -0.2 and 0.005 only the two loud ones count, giving
// 0.2 rather than 0.14. Empty or silent input gives 0.
float Loudness(const std::vector<float>& x) {
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    double sum = 0;
    size_t n = 0;
    for (float v : x)
        if (std::fabs(v) > peak * 0.05f) sum += v * v, ++n;
    return n ? static_cast<float>(std::sqrt(sum / n)) : 0;
}

TEST(ShippedSounds, EveryClipIsShortSoftAndLevel) {
    std::vector<Sound> sounds;
    for (const char* name : kClips) {
        Sound s;
        // A clip that cannot be read ends the test here, which keeps sounds[j] in step with
        // kClips[j] for the message below.
        ASSERT_TRUE(Read(std::string(CASEBOOK_TEST_CONTENT) + "/sounds/" + name + ".wav", s)) << name;
        EXPECT_EQ(s.channels, 1) << name;
        EXPECT_EQ(s.bits, 16) << name;
        double seconds = static_cast<double>(s.samples.size()) / s.rate;
        EXPECT_GT(seconds, 0.03) << name;
        EXPECT_LT(seconds, 1.0) << name;
        float peak = 0;
        for (float v : s.samples) peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, 0.7f) << name << " is too loud or clips";
        EXPECT_NEAR(Loudness(s.samples), 0.12f, 0.03f) << name;
        for (size_t j = 0; j < sounds.size(); ++j)
            EXPECT_NE(sounds[j].samples, s.samples) << name << " repeats " << kClips[j];
        sounds.push_back(s);
    }
}

}  // namespace
