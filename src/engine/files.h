#pragma once
// The file system, injectable so a run can be made to fail. Paths are
// relative to the data folder unless absolute.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool Read(const std::string& path, std::string& out) = 0;
    /// Writes a new file or replaces one, with every result checked.
    virtual bool Write(const std::string& path, std::string_view data) = 0;
    virtual bool Sync(const std::string& path) = 0;  ///< fsync a file or folder
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual bool MakeDirs(const std::string& path) = 0;
    virtual std::vector<std::string> List(const std::string& folder) = 0;
    virtual long long Size(const std::string& path) = 0;  ///< -1 when missing
    virtual bool Append(const std::string& path, std::string_view data) = 0;
};

/// The real file system, rooted at a folder.
std::unique_ptr<FileSystem> MakeDiskFileSystem(std::string root);
/// A file system in memory (tests).
std::unique_ptr<FileSystem> MakeMemoryFileSystem();
/// Wraps another and fails the operations that `shouldFail(opIndex, opName)`
/// picks; counts every operation.
std::unique_ptr<FileSystem> MakeFailingFileSystem(FileSystem& inner,
                                                  std::function<bool(int, std::string_view)> shouldFail);

namespace files {
FileSystem& Get();
void Set(std::unique_ptr<FileSystem> fs);
/// The one way to save: writes "tmp_" + name beside the target, checks every
/// result, fsyncs, renames it over the old file and fsyncs the folder. On any
/// failure the old file stays as it was and false is returned.
bool SaveAtomic(const std::string& path, std::string_view data);
/// Moves an unreadable file aside ("name.bad-<n>") so it is never overwritten.
std::string SetAside(const std::string& path);
/// The absolute data folder.
const std::string& DataDir();
void SetDataDir(std::string dir);
}  // namespace files

}  // namespace engine
