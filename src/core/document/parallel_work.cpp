#include "core/document/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace quorvel {

void forEachInParallel(int count, const std::function<void(int)> &work) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = std::min(count, cores);
    std::atomic<int> next{0};
    const auto run = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::jthread> helpers;
    helpers.reserve(static_cast<std::size_t>(std::max(threads - 1, 0)));
    for (int t = 1; t < threads; ++t) helpers.emplace_back(run);
    run();
}

}  // namespace quorvel
