#pragma once

// Words that the outdoor runs share. A design flow that no pipe a run may choose
// carries is named alike by the sewage and the storm runs; each adds what follows from
// it for its own cells.

#include <array>
#include <cstddef>

namespace quorvel::OutdoorMessage {

inline constexpr char kFlowBeyondPipe[] = "第%1行设计流量超出了所选管道的过流范围";

// A message text of the shared words followed by a module's own, joined when compiling.
template <std::size_t A, std::size_t B>
constexpr std::array<char, A + B - 1> joinedText(const char (&shared)[A], const char (&own)[B]) {
    std::array<char, A + B - 1> out{};
    for (std::size_t i = 0; i + 1 < A; ++i) out[i] = shared[i];
    for (std::size_t i = 0; i < B; ++i) out[A - 1 + i] = own[i];
    return out;
}

}  // namespace quorvel::OutdoorMessage
