/*
 * Opens a file read-only and offers its bytes through one pointer and size, backed by a mapping or
 * by a heap copy. The _mapped flag records which, and decides whether Reset must unmap. A failure
 * at any step leaves the object empty.
 */
#include "engine/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    // An empty file is left out because mmap refuses a length of zero.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        const auto size = static_cast<size_t>(st.st_size);
        void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) {
            _data = static_cast<const char*>(at);
            _size = size;
            _mapped = true;
        } else {
            // No mapping (some file systems refuse one): a copy does the same job.
            auto copy = std::make_unique<char[]>(size);
            size_t got = 0;
            while (got < size) {
                const ssize_t n = ::read(fd, copy.get() + got, size - got);
                // A read may return less than asked, hence the loop; if the file ends early, the
                // partial copy is dropped.
                if (n <= 0) break;
                got += static_cast<size_t>(n);
            }
            if (got == size) {
                _copy = std::move(copy);
                _data = _copy.get();
                _size = size;
            }
        }
    }
    ::close(fd);
}

void MappedFile::DropResidentPages() const {
    // Only for a mapping, whose pages can be read from the file again; the heap copy has no file
    // behind it.
    if (_mapped) ::madvise(const_cast<char*>(_data), _size, MADV_DONTNEED);
}

// The source is left empty, so its destructor does not unmap the pages now held here.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : _data(std::exchange(other._data, nullptr)),
      _size(std::exchange(other._size, 0)),
      _mapped(std::exchange(other._mapped, false)),
      _copy(std::move(other._copy)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        Reset();
        _data = std::exchange(other._data, nullptr);
        _size = std::exchange(other._size, 0);
        _mapped = std::exchange(other._mapped, false);
        _copy = std::move(other._copy);
    }
    return *this;
}

MappedFile::~MappedFile() { Reset(); }

void MappedFile::Reset() {
    if (_mapped) ::munmap(const_cast<char*>(_data), _size);
    _copy.reset();
    _data = nullptr;
    _size = 0;
    _mapped = false;
}

}  // namespace engine
