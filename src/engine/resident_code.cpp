#include "engine/resident_code.h"

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace engine::resident_code {

#if defined(__linux__)
namespace {

// Only the program's read-and-execute segments: they are never written, so
// dropping their pages loses nothing. Its other segments hold relocated data
// and must stay.
int ReleaseExecutable(dl_phdr_info* info, size_t, void*) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || (segment.p_flags & PF_W)) continue;
        // Whole pages inside the segment only.
        const uintptr_t start = (info->dlpi_addr + segment.p_vaddr + page - 1) & ~(page - 1);
        const uintptr_t end = (info->dlpi_addr + segment.p_vaddr + segment.p_memsz) & ~(page - 1);
        if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
    return 1;  // the program comes first; the shared libraries are not ours to judge
}

}  // namespace

void Release() { dl_iterate_phdr(&ReleaseExecutable, nullptr); }
#else
void Release() {}
#endif

}  // namespace engine::resident_code
