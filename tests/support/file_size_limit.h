#pragma once

// Runs a step as on a full disk: the process may write files of at most `bytes` bytes
// while it runs (a longer write fails with EFBIG instead of ending the process), and the
// limit it had comes back afterwards.

#include <sys/resource.h>

#include <csignal>
#include <functional>

namespace quorvel::test {

// False, and `step` not run, when the limit could not be set.
inline bool underFileSizeLimit(rlim_t bytes, const std::function<void()> &step) {
    rlimit saved{};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0) return false;
    rlimit small = saved;
    small.rlim_cur = bytes;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
        std::signal(SIGXFSZ, oldHandler);
        return false;
    }
    step();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return true;
}

}  // namespace quorvel::test
