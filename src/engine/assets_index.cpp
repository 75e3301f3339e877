// The content index: every file under the content folder, found by its top
// folder (the kind) and its file name without extension. Built once at start
// so that nothing joins names to paths.
#include <fmt/format.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets.h"
#include "engine/content_memo.h"
#include "engine/json.h"
#include "engine/log.h"

namespace engine::assets {

namespace {

struct Index {
    std::string root;
    unsigned long long generation = 1;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> kinds;
};

Index& I() {
    static Index index;
    return index;
}

bool Hidden(const std::filesystem::path& p) {
    std::string name = p.filename().string();
    return name.empty() || name[0] == '.';
}

}  // namespace

void SetContentRoot(std::string root) {
    I().root = std::move(root);
    I().kinds.clear();
    ForgetReadings();
}

const std::string& ContentRoot() { return I().root; }

bool BuildIndex() {
    namespace fs = std::filesystem;
    Index& index = I();
    index.kinds.clear();
    ForgetReadings();
    std::error_code ec;
    if (index.root.empty() || !fs::is_directory(index.root, ec)) {
        log::Error(fmt::format("Content folder not found: {}", index.root.empty() ? "(none)" : index.root));
        return false;
    }
    // Sorted, so that the file kept when two share a name is the same every run.
    std::vector<fs::path> found;
    for (auto it = fs::recursive_directory_iterator(index.root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (Hidden(it->path())) {
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec)) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    for (const fs::path& path : found) {
        fs::path relative = path.lexically_relative(index.root);
        // Files at the top have the empty kind.
        std::string kind = std::distance(relative.begin(), relative.end()) > 1 ? relative.begin()->string() : "";
        std::string name = path.stem().string();
        auto& names = index.kinds[kind];
        auto [it, added] = names.emplace(name, path.string());
        if (!added)
            log::Error(
                fmt::format("Content: {} has the same name as {}; the second is ignored", path.string(), it->second));
    }
    return true;
}

std::string Find(std::string_view kind, std::string_view name) {
    auto k = I().kinds.find(kind);
    if (k == I().kinds.end()) return {};
    auto n = k->second.find(name);
    return n == k->second.end() ? std::string() : n->second;
}

bool ReadText(std::string_view kind, std::string_view name, std::string& out) {
    std::string path = Find(kind, name);
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(text).str();
    return true;
}

bool ReadJson(std::string_view kind, std::string_view name, Json& out, std::string* error) {
    std::string text;
    if (!ReadText(kind, name, text)) return false;
    // Named as the content folder lays it out, for the log lines of its readers.
    const std::string file = std::filesystem::path(Find(kind, name)).filename().string();
    const std::string source = kind.empty() ? file : fmt::format("{}/{}", kind, file);
    std::string reason;
    out = Json::Parse(text, &reason, source);
    if (!reason.empty()) {
        // A reader that asks for the reason says it in its own words; for the
        // others a damaged file would otherwise fall back to defaults unseen.
        if (error)
            *error = reason;
        else
            log::Warning(fmt::format("Load {} error: it does not parse ({}); its defaults are used", source, reason));
    }
    return true;
}

ContentStamp StampOf(std::initializer_list<ContentFile> files) {
    ContentStamp stamp;
    stamp.generation = I().generation;
    for (const auto& [kind, name] : files) {
        ContentStamp::File& file = stamp.files.emplace_back();
        file.path = Find(kind, name);
        struct stat st {};
        if (file.path.empty() || ::stat(file.path.c_str(), &st) != 0) continue;
        file.size = static_cast<long long>(st.st_size);
        file.changedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    }
    return stamp;
}

void ForgetReadings() { ++I().generation; }

std::vector<std::string> Names(std::string_view kind) {
    std::vector<std::string> out;
    auto k = I().kinds.find(kind);
    if (k != I().kinds.end())
        for (auto& [name, _] : k->second) out.push_back(name);
    return out;
}

}  // namespace engine::assets
