#pragma once

// Runs a check as a user without rights: as it is for an ordinary user, in a child
// process that has become "nobody" when the tests run as root (root may write anything,
// so a refusal for want of rights cannot be seen otherwise). The check returns a small
// code of its own; 2 means the child could not give up root, -1 that it did not end.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace quorvel::test {

inline int asUnprivilegedUser(const std::function<int()> &check) {
    if (geteuid() != 0) return check();
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        _exit(check());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace quorvel::test
