#include "Heap.hpp"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace commutation {

void preferHugePages() {
    constexpr std::size_t hugePage = 2 << 20;
    constexpr std::size_t room = 512 * hugePage;  // Address space only, until it is used.

    // With these two settings a freed block stays in the heap, and later allocations are cut from it.
    if (mallopt(M_MMAP_MAX, 0) == 0 || mallopt(M_TRIM_THRESHOLD, -1) == 0) return;
    auto* block = static_cast<char*>(std::malloc(room));
    if (block == nullptr) return;
    // A small run stays below the first huge page, and so does not pay for clearing it.
    const std::size_t skipped = 2 * hugePage - reinterpret_cast<std::uintptr_t>(block) % hugePage;
    madvise(block + skipped, room - skipped, MADV_HUGEPAGE);
    std::free(block);
}

}  // namespace commutation
