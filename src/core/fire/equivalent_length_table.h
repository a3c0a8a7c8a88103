#pragma once

// The equivalent length of the fittings of a sprinkler segment, by its own size and the
// size of the segment it continues (the heading "管径DN" at a head), as the table prints
// it; the sheet shows the number. nullptr: no entry.

#include <array>

namespace quorvel {

// The sizes before that the table knows, in column order.
inline constexpr std::array<const char *, 9> kEquivalentLengthBefore{"管径DN", "DN25", "DN32",  "DN40", "DN50",
                                                                     "DN65",   "DN80", "DN100", "DN150"};

struct EquivalentLengthRow {
    const char *size;
    // A size whose fittings do not depend on the size before: its text after any label.
    const char *afterAnything;
    std::array<const char *, kEquivalentLengthBefore.size()> after;
};

// clang-format off
inline constexpr EquivalentLengthRow kEquivalentLengthTable[] = {
    {"DN25", "0.60", {"0.60", "0.60", "0.60", "0.60", "0.60", "0.60", "0.60", "0.60", "0.60"}},
    {"DN32", nullptr, {"0.90", "2.00", "1.80", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"DN40", nullptr, {"1.20", "2.70", "2.70", "2.40", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"DN50", nullptr, {nullptr, "3.50", "3.55", "3.40", "3.10", nullptr, nullptr, nullptr, nullptr}},
    {"DN65", nullptr, {nullptr, "4.10", "4.30", "4.15", "4.20", "3.70", nullptr, nullptr, nullptr}},
    {"DN80", nullptr, {nullptr, "5.00", "5.20", "5.20", "5.35", "5.20", "4.60", nullptr, nullptr}},
    {"DN100", nullptr, {nullptr, "6.5", "6.7", "6.7", "7.10", "7.00", "6.90", "6.10", nullptr}},
    {"DN150", nullptr, {nullptr, "9.6", "9.8", "9.8", "10.2", "10.1", "10.8", "10.85", "9.2"}},
};
// clang-format on

}  // namespace quorvel
