#include "platform/file_size_signal.h"

#include <atomic>
#include <csignal>

namespace quorvel {

namespace {

// Counted in the handler, so only what is safe there: a lock-free atomic, errno untouched.
std::atomic<unsigned> g_limitReached{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);

extern "C" void onFileSizeSignal(int) { g_limitReached.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

void catchFileSizeSignal() {
    static const bool caught = [] {
        struct sigaction action {};
        action.sa_handler = onFileSizeSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        return sigaction(SIGXFSZ, &action, nullptr) == 0;
    }();
    (void)caught;
}

FileSizeLimitWatch::FileSizeLimitWatch() {
    catchFileSizeSignal();
    m_start = g_limitReached.load(std::memory_order_relaxed);
}

bool FileSizeLimitWatch::reached() const { return g_limitReached.load(std::memory_order_relaxed) != m_start; }

}  // namespace quorvel
