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

/// The real file system, rooted at a folder. Without `sync`, Sync does not
/// wait for the disk: a replaced file is still whole after the process is
/// killed at any moment (the rename is atomic, the page cache outlives the
/// process), only not after the machine itself fails. For the playtest
/// driver, which saves hundreds of times a real second.
std::unique_ptr<FileSystem> MakeDiskFileSystem(std::string root, bool sync = true);
/// A file system in memory (tests; the default until the game sets a disk one).
std::unique_ptr<FileSystem> MakeMemoryFileSystem();
/// Wraps another and fails the operations that `shouldFail(opIndex, opName)`
/// picks (opName is the method's name, "Write", "Sync", ...); counts every
/// operation from 0. A failed Write leaves half the data behind, as a full disk does.
std::unique_ptr<FileSystem> MakeFailingFileSystem(FileSystem& inner,
                                                  std::function<bool(int, std::string_view)> shouldFail);

namespace files {
FileSystem& Get();
void Set(std::unique_ptr<FileSystem> fs);
/// The one way to save: writes "tmp_" + name beside the target, checks every
/// result, fsyncs, renames it over the old file and fsyncs the folder. On any
/// failure the old file stays as it was and false is returned.
bool SaveAtomic(const std::string& path, std::string_view data);
/// While frozen every `SaveAtomic` writes nothing and answers false: after the
/// player wipes their progress, no cached state may be written back.
void FreezeSaves(bool frozen = true);
bool AreSavesFrozen();
/// Moves an unreadable file aside ("name.bad-<n>", the first free n) so it is
/// never overwritten. Gives the new path, or empty when it could not be moved.
std::string SetAside(const std::string& path);
/// The absolute data folder.
const std::string& DataDir();
void SetDataDir(std::string dir);
/// Back to an empty file system in memory and no data folder (tests).
void Reset();
}  // namespace files

}  // namespace engine
