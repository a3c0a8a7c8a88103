#include "platform/memory_policy.h"

#include <malloc.h>

namespace quorvel {

void keepFreedMemory() {
    // Blocks up to 32 MB (the largest a document member may be is 8 MB) from the heap.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Up to 8 MB freed at the top of the heap stays for the next allocation.
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
}

}  // namespace quorvel
