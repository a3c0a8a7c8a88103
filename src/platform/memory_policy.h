#pragma once

// How the program takes memory from the system. Large blocks (a document's members, the
// window's pictures, each member's compressor) come from the program's own heap, and
// freed memory up to some megabytes is kept there for the next use instead of being
// handed back at once. On a virtual machine the first touch of a fresh page can cost some
// 15 µs: a save that took fresh pages for every member's compressor spent half its time
// on them. Called first thing in main(), before anything allocates much.

#include <cstddef>
#include <thread>

namespace quorvel {

void keepFreedMemory();

// The heap that start-up fills, taken from the system at once and faulted in by a thread
// of its own, while the main thread sets the program up: the main thread's allocations
// then find their pages ready instead of faulting in about a thousand fresh pages one at
// a time. Needs keepFreedMemory() first (so that the freed block stays in the heap); does
// nothing where the system cannot fault pages in without writing to them.
class HeapWarmUp {
public:
    explicit HeapWarmUp(std::size_t bytes);
    ~HeapWarmUp();
    HeapWarmUp(const HeapWarmUp &) = delete;
    HeapWarmUp &operator=(const HeapWarmUp &) = delete;

    // Returns once the pages are in; at once after the first call.
    void wait();

private:
    std::thread m_thread;
};

// What a start-up's heap grows to with the main window shown: about 4 MB.
inline constexpr std::size_t kStartUpHeap = std::size_t(4) << 20;

}  // namespace quorvel
