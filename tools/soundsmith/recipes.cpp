/*
 * Describes the game's sound effects as data: each clip is a name and a handful of voices with
 * pitch, start, length and volume. Three small helpers fill in the voices, for a steady tone, a
 * sliding tone and a burst of noise, and leave the remaining settings at the defaults of Voice. No
 * sound is computed here; the soundsmith program takes the list, renders each clip, levels it and
 * writes it under the clip's name. Times are in seconds from the start of the clip, and voices
 * that overlap are added together.
 */
#include "soundsmith/recipes.h"

namespace soundsmith {

namespace {

using W = Wave;

// A steady tone: with both ends of the glide equal, the pitch ratio in Render is 1 and the
// frequency never moves. Attack and vibrato keep their defaults, so a voice that needs others has
// to be written out as a Voice.
Voice Note(float hz, float start, float length, float volume = 1, W wave = W::Sine) {
    return Voice{wave, hz, hz, start, length, volume};
}
// Render moves the pitch by equal ratios, not equal steps, so both ends must be above zero. A
// glide from 600 to 1900 Hz passes about 1068 Hz halfway through, not 1250.
Voice Glide(float from, float to, float start, float length, float volume = 1, W wave = W::Sine) {
    return Voice{wave, from, to, start, length, volume};
}
// The two values set brightness, not pitch: Render uses them to steer a smoothing filter. The
// filter is fully open from 3675 Hz up (a sixth of the sample rate), so 6000 sounds no brighter
// than 4000. The 0.002 s attack is shorter than the default, which gives taps and clicks a harder
// edge.
Voice Noise(float brightFrom, float brightTo, float start, float length, float volume = 1) {
    return Voice{W::Noise, brightFrom, brightTo, start, length, volume, 0.002f};
}

// Notes of the scale the effects share, so rewards sound like one family.
constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.25f, G5 = 783.99f, A5 = 880.0f, C6 = 1046.5f, E6 = 1318.5f,
                G6 = 1568.0f, C7 = 2093.0f;

}  // namespace

// Clip names become file names, so they must be unique, or a later clip overwrites an earlier one.
// The place in the list matters as well, because the program hands out noise seeds in this order.
// HintUsage, BuildingTwitch and Cheer spell out a Voice because they need their own attack and
// vibrato.
std::vector<Clip> Recipes() {
    // Volumes only set the balance within a clip, as levelling rescales the whole mix afterwards:
    // in Star1 the octave at 0.15 stays a quarter as strong as the 0.6 note. The voice that ends
    // last sets the length, so Win runs 0.36 + 0.4 = 0.76 s plus a short tail. In
    // CriminalHighlight the tones at 220 and 233 Hz lie close enough to beat about 13 times a
    // second.
    return {
        {"CoinSpawn", {Note(E6, 0, 0.08f, 0.7f), Note(G6, 0.05f, 0.12f, 0.7f)}},
        {"CoinCollect", {Note(C7, 0, 0.18f, 0.6f), Note(G6, 0, 0.18f, 0.5f), Note(E6 * 2, 0.02f, 0.1f, 0.2f)}},
        {"HammerSpawn", {Glide(220, 150, 0, 0.15f, 0.9f), Noise(3000, 800, 0, 0.06f, 0.5f)}},
        {"HammerCollect",
         {Note(620, 0, 0.22f, 0.6f, W::Triangle), Note(1510, 0, 0.18f, 0.35f), Noise(5000, 2000, 0, 0.03f, 0.4f)}},
        {"StarSpawn",
         {Note(C6, 0, 0.1f, 0.6f, W::Triangle), Note(E6, 0.06f, 0.1f, 0.6f, W::Triangle),
          Note(G6, 0.12f, 0.14f, 0.6f, W::Triangle)}},
        {"StarCollect", {Note(G6, 0, 0.28f, 0.6f), Note(C7, 0.03f, 0.26f, 0.4f)}},
        {"TrophySpawn", {Note(C5, 0, 0.14f, 0.7f, W::Triangle), Note(E5, 0.1f, 0.22f, 0.7f, W::Triangle)}},
        {"TrophyCollect",
         {Note(G5, 0, 0.32f, 0.6f, W::Triangle), Note(C6, 0, 0.32f, 0.5f, W::Triangle), Note(E6, 0.05f, 0.25f, 0.3f)}},
        {"Correct", {Note(E5, 0, 0.12f, 0.8f, W::Triangle), Note(A5, 0.09f, 0.2f, 0.8f, W::Triangle)}},
        {"Wrong", {Note(311, 0, 0.14f, 0.5f, W::Square), Note(233, 0.12f, 0.22f, 0.5f, W::Square)}},
        {"Win",
         {Note(C5, 0, 0.16f, 0.7f, W::Triangle), Note(E5, 0.12f, 0.16f, 0.7f, W::Triangle),
          Note(G5, 0.24f, 0.16f, 0.7f, W::Triangle), Note(C6, 0.36f, 0.4f, 0.8f, W::Triangle),
          Note(E6, 0.36f, 0.4f, 0.3f)}},
        {"Lose",
         {Note(G5 / 2, 0, 0.2f, 0.7f, W::Triangle), Note(E5 / 2, 0.18f, 0.2f, 0.7f, W::Triangle),
          Glide(C5 / 2, C5 / 2.2f, 0.36f, 0.45f, 0.7f, W::Triangle)}},
        {"ButtonClick", {Note(1200, 0, 0.035f, 0.6f), Noise(6000, 3000, 0, 0.015f, 0.3f)}},
        {"HintClick", {Glide(A5, C7 / 1.5f, 0, 0.14f, 0.7f)}},
        {"HintUsage",
         {Note(C6, 0, 0.12f, 0.4f), Note(E6, 0.05f, 0.12f, 0.4f), Note(G6, 0.1f, 0.12f, 0.4f),
          Note(C7, 0.15f, 0.2f, 0.4f), Voice{W::Sine, C6, C7, 0, 0.35f, 0.2f, 0.01f, 20}}},
        {"CardFlip", {Noise(900, 4000, 0, 0.1f, 0.9f), Glide(300, 520, 0.02f, 0.06f, 0.25f)}},
        {"CriminalHighlight",
         {Note(220, 0, 0.4f, 0.5f, W::Square), Note(233, 0, 0.4f, 0.4f, W::Square), Note(110, 0, 0.35f, 0.4f)}},
        {"ViewShow", {Noise(500, 2500, 0, 0.18f, 0.6f), Glide(400, 700, 0, 0.15f, 0.2f)}},
        {"ViewHighlight", {Note(E6, 0, 0.2f, 0.6f), Note(E6 * 1.5f, 0.02f, 0.15f, 0.2f)}},
        {"BalloonShow", {Noise(6000, 1500, 0, 0.03f, 0.8f), Glide(500, 260, 0, 0.1f, 0.5f)}},
        {"FireworkShoot", {Glide(600, 1900, 0, 0.38f, 0.4f), Noise(1200, 3000, 0, 0.38f, 0.25f)}},
        {"FireworkExplode", {Noise(2500, 300, 0, 0.6f, 1.0f), Glide(140, 60, 0, 0.3f, 0.5f)}},
        {"OpenReward",
         {Glide(180, 420, 0, 0.2f, 0.4f, W::Triangle), Note(C6, 0.18f, 0.3f, 0.5f), Note(G6, 0.24f, 0.3f, 0.4f)}},
        {"AddPersonNormal", {Note(C5, 0, 0.1f, 0.7f, W::Triangle), Note(G5, 0.08f, 0.15f, 0.7f, W::Triangle)}},
        {"AddPersonExclusive",
         {Note(C5, 0, 0.1f, 0.6f, W::Triangle), Note(G5, 0.08f, 0.1f, 0.6f, W::Triangle),
          Note(C6, 0.16f, 0.12f, 0.6f, W::Triangle), Note(E6, 0.24f, 0.2f, 0.5f), Note(G6, 0.28f, 0.18f, 0.3f)}},
        {"BuildNormal",
         {Noise(3000, 600, 0, 0.06f, 0.7f), Glide(260, 160, 0, 0.08f, 0.6f), Noise(3000, 600, 0.15f, 0.06f, 0.7f),
          Glide(260, 160, 0.15f, 0.08f, 0.6f), Noise(3000, 600, 0.3f, 0.06f, 0.7f),
          Glide(300, 180, 0.3f, 0.12f, 0.6f)}},
        {"BuildExclusive",
         {Noise(3000, 600, 0, 0.06f, 0.7f), Glide(260, 160, 0, 0.08f, 0.6f), Noise(3000, 600, 0.15f, 0.06f, 0.7f),
          Glide(260, 160, 0.15f, 0.08f, 0.6f), Note(C6, 0.3f, 0.3f, 0.5f), Note(E6, 0.34f, 0.3f, 0.4f),
          Note(G6, 0.38f, 0.3f, 0.3f)}},
        {"BuildingTwitch", {Voice{W::Triangle, 300, 280, 0, 0.25f, 0.6f, 0.005f, 40}}},
        {"StarLose", {Glide(A5, A5 / 2, 0, 0.3f, 0.6f, W::Triangle)}},
        {"Star1", {Note(C6, 0, 0.28f, 0.6f), Note(C7, 0, 0.18f, 0.15f)}},
        {"Star2", {Note(E6, 0, 0.28f, 0.6f), Note(E6 * 2, 0, 0.18f, 0.15f)}},
        {"Star3", {Note(G6, 0, 0.3f, 0.6f), Note(G6 * 2, 0, 0.18f, 0.15f)}},
        {"StarFull",
         {Note(C6, 0, 0.5f, 0.4f), Note(E6, 0.04f, 0.46f, 0.4f), Note(G6, 0.08f, 0.42f, 0.4f),
          Note(C7, 0.12f, 0.4f, 0.3f)}},
        {"Cheer",
         {Voice{W::Noise, 1500, 1200, 0, 0.8f, 0.6f, 0.12f, 300}, Note(C5, 0.05f, 0.5f, 0.3f, W::Triangle),
          Note(E5, 0.05f, 0.5f, 0.3f, W::Triangle), Note(G5, 0.05f, 0.5f, 0.3f, W::Triangle)}},
        {"ComboBonusShow",
         {Note(D5, 0, 0.1f, 0.6f, W::Triangle), Note(G5, 0.07f, 0.1f, 0.6f, W::Triangle),
          Note(D5 * 2, 0.14f, 0.18f, 0.6f, W::Triangle)}},
        {"ComboBonusHide", {Note(G5, 0, 0.1f, 0.5f, W::Triangle), Note(D5, 0.08f, 0.14f, 0.5f, W::Triangle)}},
        {"ResourceExplosion",
         {Noise(4000, 800, 0, 0.18f, 0.7f), Glide(700, 350, 0, 0.12f, 0.4f), Note(G6, 0.05f, 0.15f, 0.2f)}},
        {"ResourceLanded", {Note(C7, 0, 0.09f, 0.5f), Note(G6, 0, 0.09f, 0.4f)}},
    };
}

}  // namespace soundsmith
