// soundsmith: writes every sound effect of the game as a WAV file.
//   soundsmith [DIR]   (default content/sounds)
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "soundsmith/recipes.h"

int main(int argc, char** argv) {
    std::filesystem::path dir = argc > 1 ? argv[1] : "content/sounds";
    std::filesystem::create_directories(dir);
    uint32_t seed = 1;
    for (const soundsmith::Clip& clip : soundsmith::Recipes()) {
        // The seed follows the clip's place in the list, so a clip inserted in the middle shifts
        // the seed, and with it the noise, of those after it.
        auto samples = soundsmith::Render(clip, seed++);
        soundsmith::Level(samples);
        std::ofstream out(dir / (clip.name + ".wav"), std::ios::binary);
        out << soundsmith::Wav(samples);
        // A failed open is caught here too, since the stream stays failed. Files written before it
        // remain.
        if (!out) return fmt::print(stderr, "could not write {}\n", clip.name), 1;
        fmt::print("{:<20} {:.2f} s  peak {:.2f}  rms {:.3f}\n", clip.name, samples.size() / double(soundsmith::kRate),
                   soundsmith::Peak(samples), soundsmith::Rms(samples));
    }
    return 0;
}
