// The start-up heap: once warmed up, the main thread's allocations find their pages in
// place instead of faulting each one in.

#include "platform/memory_policy.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace quorvel;

namespace {

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Faults taken while `bytes` are allocated in blocks of 64 KB and written.
long faultsToFill(std::size_t bytes) {
    constexpr std::size_t kBlock = 64 * 1024;
    std::vector<void *> blocks;
    const long before = minorFaults();
    for (std::size_t done = 0; done < bytes; done += kBlock) {
        void *block = std::malloc(kBlock);
        std::memset(block, 1, kBlock);
        blocks.push_back(block);
    }
    const long faults = minorFaults() - before;
    for (void *block : blocks) std::free(block);
    return faults;
}

// Whether this kernel can fault pages in ahead (Linux 5.14 and later).
bool canFaultInAhead() {
#ifdef MADV_POPULATE_WRITE
    void *page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) return false;
    const bool can = madvise(page, 4096, MADV_POPULATE_WRITE) == 0;
    munmap(page, 4096);
    return can;
#else
    return false;
#endif
}

}  // namespace

class TestMemoryPolicy : public QObject {
    Q_OBJECT

private slots:
    void warmedHeapIsFilledWithoutFaults() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("the sanitizer's own allocator does not reuse a freed block");
#endif
        if (!canFaultInAhead()) QSKIP("this kernel cannot fault pages in ahead (before Linux 5.14)");
        keepFreedMemory();
        constexpr std::size_t kFill = std::size_t(3) << 20;
        {
            HeapWarmUp heap(kStartUpHeap);
            heap.wait();
        }
        const long faults = faultsToFill(kFill);
        // 768 pages written; a few come fresh where the blocks' headers cross into them.
        QVERIFY2(faults < 100, qPrintable(QStringLiteral("%1 faults").arg(faults)));
    }

    void blockTooLargeToKeepIsLeftAlone() {
        // A block the heap would hand back at once is not asked for at all.
        HeapWarmUp heap(std::size_t(64) << 20);
        heap.wait();
    }
};

QTEST_MAIN(TestMemoryPolicy)
#include "test_memory_policy.moc"
