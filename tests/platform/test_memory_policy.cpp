// The memory policy: what a save or an opening frees stays in the heap, so the next one
// writes into pages already in place instead of faulting fresh ones in.

#include "platform/memory_policy.h"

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

// Faults taken while `bytes` are allocated in blocks of 64 KB and written, then freed.
long faultsToFill(std::size_t bytes) {
    constexpr std::size_t kBlock = 64 * 1024;
    std::vector<void *> blocks;
    blocks.reserve(bytes / kBlock + 1);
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

}  // namespace

class TestMemoryPolicy : public QObject {
    Q_OBJECT

private slots:
    void freedMemoryIsWrittenAgainWithoutFaults() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("the sanitizer's own allocator does not reuse a freed block");
#endif
        keepFreedMemory();
        constexpr std::size_t kFill = std::size_t(3) << 20;
        faultsToFill(kFill);
        // 768 pages written the first time; the second time they are still there.
        const long faults = faultsToFill(kFill);
        QVERIFY2(faults < 100, qPrintable(QStringLiteral("%1 faults").arg(faults)));
    }
};

QTEST_GUILESS_MAIN(TestMemoryPolicy)
#include "test_memory_policy.moc"
