#pragma once

// Work on the sheets of a document at the same time: each sheet's member text is
// written or read on its own, and a document of long sheets is mostly that work.

#include <functional>

namespace quorvel {

// Runs work(i) for every i in [0, count), spread over up to as many threads as the
// machine has cores (the calling thread is one of them), and returns when all are done.
// Each work(i) must touch only what is its own.
void forEachInParallel(int count, const std::function<void(int)> &work);

}  // namespace quorvel
