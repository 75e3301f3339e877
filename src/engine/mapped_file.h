#pragma once
// A read-only file mapped into memory. Pages are read from disk only when
// touched and the kernel may drop them again, so a large file of which little
// is used (the colour emoji face) costs what is read of it, not its size.
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

/// Maps a whole file for reading; where mapping fails the file is read into
/// memory instead, so `Data()` works either way. Empty when the file cannot be
/// read or is empty. Move-only; unmaps when destroyed.
class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(const std::string& path);
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const char* Data() const { return _data; }
    size_t Size() const { return _size; }
    bool Empty() const { return _size == 0; }
    /// Whether the pages are mapped rather than copied.
    bool IsMapped() const { return _mapped; }
    /// Lets the kernel take back the pages read so far; they are read again,
    /// from the page cache, when next touched. A long game touches much of the
    /// emoji face, of which a screen uses little.
    void DropResidentPages() const;
    void Reset();

private:
    const char* _data = nullptr;
    size_t _size = 0;
    bool _mapped = false;
    std::unique_ptr<char[]> _copy;  // the file's bytes where it could not be mapped
};

}  // namespace engine
