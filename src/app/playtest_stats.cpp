// The driver's `stats` answer: frame and draw times, node and tween counts,
// and the memory the process and its textures hold.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/playtest.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace casebook {

using engine::Json;

namespace {

struct ResidentMemory {
    double nowMib = 0, peakMib = 0;
};

/// The process's resident memory now and at its highest, from the kernel's
/// account (zero where there is none).
ResidentMemory ReadResidentMemory() {
    ResidentMemory out;
    std::ifstream status("/proc/self/status");
    auto mib = [](const std::string& line) { return std::round(std::atof(line.c_str() + 6) / 1024 * 10) / 10; };
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) out.nowMib = mib(line);
        if (line.starts_with("VmHWM:")) out.peakMib = mib(line);
    }
    return out;
}

}  // namespace

Json Playtest::Stats() {
    Json answer = Json::Object();
    // Sets COUNT, PREFIX_p50, PREFIX_p99 and PREFIX_max of the times taken, and empties them.
    auto summarise = [&](FrameTimes& taken, const char* count, const std::string& prefix) {
        answer.Set(count, static_cast<long long>(taken.Count()));
        answer.Set(prefix + "_p50", taken.At(0.5));
        answer.Set(prefix + "_p99", taken.At(0.99));
        answer.Set(prefix + "_max", taken.Longest());
        taken.Clear();
    };
    summarise(_frameMs, "frames", "frame_ms");
    if (_app.GetRenderer()) summarise(_drawMs, "drawn", "draw_ms");
    answer.Set("errors", engine::log::TakeErrorCount());
    long nodes = 0;
    auto count = [&](auto& self, const engine::Node& n) -> void {
        ++nodes;
        for (auto& c : n.Children()) self(self, *c);
    };
    if (engine::Scene* scene = engine::scenes::Current()) count(count, *scene);
    count(count, engine::scenes::Persistent());
    answer.Set("nodes", nodes);
    answer.Set("tweens", engine::LiveTweenCount());
    ResidentMemory memory = ReadResidentMemory();
    answer.Set("rss_mib", memory.nowMib);
    answer.Set("peak_rss_mib", memory.peakMib);
    answer.Set("textures", engine::assets::TextureCount());
    auto mib = [](size_t bytes) { return std::round(static_cast<double>(bytes) / (1 << 20) * 10) / 10; };
    answer.Set("texture_mib", mib(engine::assets::TextureBytes()));
    if (const engine::Renderer* renderer = _app.GetRenderer()) answer.Set("shape_mib", mib(renderer->CachedBytes()));
    return answer;
}

}  // namespace casebook
