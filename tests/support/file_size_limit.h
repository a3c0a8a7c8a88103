#pragma once

// Runs a step as on a full disk: the process may write files of at most `bytes` bytes
// while it runs, and the limit it had comes back afterwards. The signal that a longer
// write raises is left as the program has it: at its default it ends the process, so a
// step that survives shows that the program itself turns the limit into a failed write.

#include "platform/file_size_signal.h"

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
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) return false;
    step();
    setrlimit(RLIMIT_FSIZE, &saved);
    return true;
}

// The same with no signal at all: a longer write fails with EFBIG alone, as a write to a
// full disk fails with ENOSPC, so only a writer that checks its own writes notices it.
inline bool asOnAFullDisk(rlim_t bytes, const std::function<void()> &step) {
    // The program's own catching is set first, so that it is not set over this.
    catchFileSizeSignal();
    struct sigaction ignore {};
    struct sigaction saved {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGXFSZ, &ignore, &saved) != 0) return false;
    const bool ran = underFileSizeLimit(bytes, step);
    sigaction(SIGXFSZ, &saved, nullptr);
    return ran;
}

}  // namespace quorvel::test
