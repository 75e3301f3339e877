/*
 * Reads and writes a service's JSON object as a whole file, turning failures into false and a log
 * line that names the owner.
 */
#include "sdk/state_file.h"

#include <fmt/format.h>

#include "engine/files.h"
#include "engine/log.h"

namespace sdk {

bool ReadStateFile(const std::string& path, const char* owner, engine::Json& out) {
    std::string text;
    if (!engine::files::Get().Exists(path) || !engine::files::Get().Read(path, text)) return false;
    engine::Json root = engine::Json::Parse(text, nullptr, path);
    if (!root.IsObject()) {
        // Valid JSON that is not an object, such as an array, lands here just like broken text.
        const std::string aside = engine::files::SetAside(path);
        engine::log::Error(fmt::format("{}: {} is unreadable; set aside as {}", owner, path, aside));
        return false;
    }
    // Assigned only after the object check, so `out` keeps its old contents on every false return.
    out = std::move(root);
    return true;
}

bool SaveStateFile(const std::string& path, const char* owner, const std::string& what, const engine::Json& root) {
    if (engine::files::SaveAtomic(path, root.Dump(1))) return true;
    engine::log::Error(fmt::format("{}: {} could not be saved", owner, what));
    return false;
}

}  // namespace sdk
