#include "platform/memory_policy.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace quorvel {

namespace {
constexpr std::size_t kKeptFreed = std::size_t(8) << 20;
}

void keepFreedMemory() {
    // Blocks up to 32 MB (the largest a document member may be is 8 MB) from the heap.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Up to 8 MB freed at the top of the heap stays for the next allocation.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreed));
}

HeapWarmUp::HeapWarmUp(std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    // Freed at once, the block stays in the heap as free memory (it is smaller than what
    // keepFreedMemory() keeps) and is where the next allocations come from. Only its
    // address range is kept: faulting pages in writable changes nothing they hold, so the
    // thread may run while the main thread already uses them.
    if (bytes == 0 || bytes >= kKeptFreed) return;
    void *block = std::malloc(bytes);
    if (!block) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    std::free(block);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t end = (begin + bytes) & ~(page - 1);
    if (end <= first) return;
    m_thread = std::thread([first, end] {
        // Fails harmlessly on a kernel without it (before Linux 5.14).
        madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
    });
#else
    (void)bytes;
#endif
}

HeapWarmUp::~HeapWarmUp() { wait(); }

void HeapWarmUp::wait() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace quorvel
