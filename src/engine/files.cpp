/*
 * Supplies three interchangeable file systems (disk, memory, and a wrapper that fails on request)
 * and the process-wide one that the rest of the program reaches through files::Get. That one
 * starts in memory and is replaced with files::Set. SaveAtomic and SetAside are built only on the
 * interface, so they run the same against each of the three. Failures come back as false, -1 or an
 * empty result, and the caller has to check them.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

namespace engine {

namespace {

// "a/b" gives "a", "/a" gives "/", and a bare "a" gives an empty string, which the disk file
// system resolves to its root.
std::string ParentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One write call may take only part of the data, so the rest is offered again until none is left.
// A signal merely repeats the call; a result of 0 counts as failure, or the loop might never end.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

class DiskFileSystem final : public FileSystem {
public:
    DiskFileSystem(std::string root, bool sync) : _root(std::move(root)), _sync(sync) {}

    bool Read(const std::string& path, std::string& out) override {
        int fd = ::open(Full(path).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        std::string data;
        char buffer[65536];
        bool ok = true;
        for (;;) {
            // 0 is the end of the file and leaves ok true; an interrupted call is repeated.
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            if (n <= 0) break;
            data.append(buffer, static_cast<size_t>(n));
        }
        ::close(fd);
        // The caller's string changes only after a complete read, so a failure midway leaves its
        // old content.
        if (ok) out = std::move(data);
        return ok;
    }

    bool Write(const std::string& path, std::string_view data) override {
        return WriteWith(path, data, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    }

    bool Append(const std::string& path, std::string_view data) override {
        return WriteWith(path, data, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC);
    }

    bool Sync(const std::string& path) override {
        if (!_sync) return true;
        // Read-only is enough for fsync and is the one way that also opens a folder, which
        // SaveAtomic needs.
        int fd = ::open(Full(path).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        bool ok = ::fsync(fd) == 0;
        // close stands first so that the descriptor is released even when fsync failed.
        return ::close(fd) == 0 && ok;
    }

    bool Rename(const std::string& from, const std::string& to) override {
        return ::rename(Full(from).c_str(), Full(to).c_str()) == 0;
    }

    bool Remove(const std::string& path) override { return ::remove(Full(path).c_str()) == 0; }

    bool Exists(const std::string& path) override {
        struct stat st;
        return ::stat(Full(path).c_str(), &st) == 0;
    }

    bool MakeDirs(const std::string& path) override {
        std::error_code ec;
        std::filesystem::path full(Full(path));
        std::filesystem::create_directories(full, ec);
        // create_directories answers false when the folder already exists, so success is judged by
        // whether a folder is there afterwards.
        return std::filesystem::is_directory(full, ec);
    }

    std::vector<std::string> List(const std::string& folder) override {
        std::vector<std::string> out;
        std::error_code ec;
        std::string full = Full(folder);
        // The error code overloads keep a missing or unreadable folder from throwing; it gives an
        // empty list. With no root and no folder name, the working directory is listed.
        for (auto it = std::filesystem::directory_iterator(full.empty() ? "." : full, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
            out.push_back(it->path().filename().string());
        // Directory order is unspecified; sorting makes it repeatable and matches the memory
        // version, whose set is ordered.
        std::sort(out.begin(), out.end());
        return out;
    }

    long long Size(const std::string& path) override {
        struct stat st;
        return ::stat(Full(path).c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
    }

private:
    // With root "data", "a.txt" becomes "data/a.txt", "" becomes "data" and "/tmp/x" stays as it
    // is. An empty root leaves relative paths to the working directory.
    std::string Full(const std::string& path) const {
        if (_root.empty() || (!path.empty() && path[0] == '/')) return path.empty() ? _root : path;
        return path.empty() ? _root : _root + "/" + path;
    }

    bool WriteWith(const std::string& path, std::string_view data, int flags) {
        int fd = ::open(Full(path).c_str(), flags, 0644);
        if (fd < 0) return false;
        bool ok = WriteAll(fd, data);
        // Some file systems report a failed write only on close, so its result counts too.
        return ::close(fd) == 0 && ok;
    }

    std::string _root;
    bool _sync;  // whether Sync reaches the disk
};

// Paths are plain map keys compared letter by letter, so "a//b" and "a/b" are different files.
// Writing needs no existing parent folder, unlike on disk.
class MemoryFileSystem final : public FileSystem {
public:
    bool Read(const std::string& path, std::string& out) override {
        auto it = _files.find(path);
        if (it == _files.end()) return false;
        out = it->second;
        return true;
    }
    bool Write(const std::string& path, std::string_view data) override {
        _files[path] = std::string(data);
        return true;
    }
    bool Append(const std::string& path, std::string_view data) override {
        _files[path].append(data);
        return true;
    }
    bool Sync(const std::string&) override { return true; }
    bool Rename(const std::string& from, const std::string& to) override {
        auto it = _files.find(from);
        if (it == _files.end()) return false;
        // The data is taken out and the old entry erased before the new one is stored, so renaming
        // a file to its own name keeps it.
        std::string data = std::move(it->second);
        _files.erase(it);
        _files[to] = std::move(data);
        return true;
    }
    bool Remove(const std::string& path) override { return _files.erase(path) > 0 || _dirs.erase(path) > 0; }
    bool Exists(const std::string& path) override { return _files.count(path) || _dirs.count(path); }
    bool MakeDirs(const std::string& path) override {
        // "a/b/c" records "a/b/c", "a/b" and "a", as creating the whole chain on disk would.
        for (std::string p = path; !p.empty() && p != "/"; p = ParentOf(p)) _dirs.insert(p);
        return true;
    }
    std::vector<std::string> List(const std::string& folder) override {
        std::set<std::string> names;
        // Only direct children match: listing "a" finds "a/b" but not "a/b/c". A folder shows up
        // only if MakeDirs recorded it.
        auto collect = [&](const std::string& path) {
            if (ParentOf(path) == folder) names.insert(BaseName(path));
        };
        for (auto& [path, _] : _files) collect(path);
        for (auto& path : _dirs) collect(path);
        return {names.begin(), names.end()};
    }
    long long Size(const std::string& path) override {
        auto it = _files.find(path);
        return it == _files.end() ? -1 : static_cast<long long>(it->second.size());
    }

private:
    std::map<std::string, std::string> _files;
    std::set<std::string> _dirs;
};

// Keeps a reference to the wrapped file system, which must outlive it. The check comes before the
// call, so apart from Write a failed operation never reaches the inner one.
class FailingFileSystem final : public FileSystem {
public:
    FailingFileSystem(FileSystem& inner, std::function<bool(int, std::string_view)> shouldFail)
        : _inner(inner), _shouldFail(std::move(shouldFail)) {}

    bool Read(const std::string& path, std::string& out) override { return !Fails("Read") && _inner.Read(path, out); }
    bool Write(const std::string& path, std::string_view data) override {
        // A failed write may still have written part of the data, as a full disk does.
        if (Fails("Write")) {
            _inner.Write(path, data.substr(0, data.size() / 2));
            return false;
        }
        return _inner.Write(path, data);
    }
    bool Append(const std::string& path, std::string_view data) override {
        return !Fails("Append") && _inner.Append(path, data);
    }
    bool Sync(const std::string& path) override { return !Fails("Sync") && _inner.Sync(path); }
    bool Rename(const std::string& from, const std::string& to) override {
        return !Fails("Rename") && _inner.Rename(from, to);
    }
    bool Remove(const std::string& path) override { return !Fails("Remove") && _inner.Remove(path); }
    bool Exists(const std::string& path) override { return !Fails("Exists") && _inner.Exists(path); }
    bool MakeDirs(const std::string& path) override { return !Fails("MakeDirs") && _inner.MakeDirs(path); }
    std::vector<std::string> List(const std::string& folder) override {
        if (Fails("List")) return {};
        return _inner.List(folder);
    }
    long long Size(const std::string& path) override { return Fails("Size") ? -1 : _inner.Size(path); }

private:
    // One counter runs across all operations. In a SaveAtomic on a fresh wrapper, Write is 0, Sync
    // 1, Rename 2 and the folder's Sync 3; if 2 fails, the clean-up Remove becomes 3. Without a
    // predicate nothing fails or is counted.
    bool Fails(std::string_view op) { return _shouldFail && _shouldFail(_count++, op); }
    FileSystem& _inner;
    std::function<bool(int, std::string_view)> _shouldFail;
    int _count = 0;
};

struct FilesState {
    std::unique_ptr<FileSystem> fs = MakeMemoryFileSystem();
    std::string dataDir;
};

FilesState& State() {
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static FilesState state;
    return state;
}

}  // namespace

std::unique_ptr<FileSystem> MakeDiskFileSystem(std::string root, bool sync) {
    return std::make_unique<DiskFileSystem>(std::move(root), sync);
}

std::unique_ptr<FileSystem> MakeMemoryFileSystem() { return std::make_unique<MemoryFileSystem>(); }

std::unique_ptr<FileSystem> MakeFailingFileSystem(FileSystem& inner,
                                                  std::function<bool(int, std::string_view)> shouldFail) {
    return std::make_unique<FailingFileSystem>(inner, std::move(shouldFail));
}

namespace files {

// The reference is dead after the next Set or Reset, which destroy the file system it names.
FileSystem& Get() { return *State().fs; }

// Null selects a new empty memory file system, so Get always has something to refer to.
void Set(std::unique_ptr<FileSystem> fs) { State().fs = fs ? std::move(fs) : MakeMemoryFileSystem(); }

namespace {
bool g_savesFrozen = false;
}  // namespace

// Only SaveAtomic looks at this flag; writes made directly through Get still go ahead.
void FreezeSaves(bool frozen) { g_savesFrozen = frozen; }
bool AreSavesFrozen() { return g_savesFrozen; }

bool SaveAtomic(const std::string& path, std::string_view data) {
    if (g_savesFrozen) return false;
    FileSystem& fs = Get();
    std::string folder = ParentOf(path);
    // "saves/a" is first written as "saves/tmp_a". Staying in the target's folder keeps both names
    // on one file system, which an atomic rename requires.
    std::string tmp =
        (folder.empty() ? std::string() : (folder == "/" ? folder : folder + "/")) + "tmp_" + BaseName(path);
    // The order matters: the data must reach the disk before the rename, or a crash could leave
    // the final name on an incomplete file. The first failure skips the remaining steps.
    if (!fs.Write(tmp, data) || !fs.Sync(tmp) || !fs.Rename(tmp, path)) {
        // The target was not touched; drop the half-written copy.
        fs.Remove(tmp);
        return false;
    }
    // The new file is in place; a folder that cannot be synced is still reported.
    return fs.Sync(folder);
}

std::string SetAside(const std::string& path) {
    FileSystem& fs = Get();
    // If "a.bad-1" is taken, "a.bad-2" is tried, up to 999. A failed rename ends the search at
    // once instead of trying another number.
    for (int n = 1; n < 1000; ++n) {
        std::string aside = path + ".bad-" + std::to_string(n);
        if (fs.Exists(aside)) continue;
        return fs.Rename(path, aside) ? aside : std::string();
    }
    return {};
}

const std::string& DataDir() { return State().dataDir; }

void SetDataDir(std::string dir) { State().dataDir = std::move(dir); }

void Reset() {
    g_savesFrozen = false;
    State().fs = MakeMemoryFileSystem();
    State().dataDir.clear();
}

}  // namespace files

}  // namespace engine
