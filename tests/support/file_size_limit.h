#pragma once

// Runs a step as on a full disk: the process may write files of at most `bytes` bytes
// while it runs, and the limit it had comes back afterwards. The signal that a longer
// write raises is left as the program has it: at its default it ends the process, so a
// step that survives shows that the program itself turns the limit into a failed write.

#include <sys/resource.h>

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

}  // namespace quorvel::test
