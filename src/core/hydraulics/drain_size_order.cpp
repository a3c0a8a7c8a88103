#include "core/hydraulics/drain_size_order.h"

#include <array>

namespace quorvel {

namespace {

// Every size a drain sheet writes, ascending: the DN series of cast iron and steel, the
// de series of plastic and the D series of concrete (horizontal drains only).
struct DrainSizeLabels {
    int nominal;
    const char *iron;
    const char *plastic;
    const char *concrete;
};
// clang-format off
constexpr std::array<DrainSizeLabels, 8> kDrainSizes{{
    {50, "DN50", "d50", nullptr},
    {75, "DN75", "d75", nullptr},
    {100, "DN100", "d110", "D100"},
    {125, "DN125", "d125", nullptr},
    {150, "DN150", "d160", "D150"},
    {200, "DN200", "d225", "D200"},
    {250, "DN250", "d250", "D250"},
    {300, "DN300", "d315", "D300"},
}};
// clang-format on

bool is(const char *a, std::string_view b) { return a && std::string_view(a) == b; }

}  // namespace

std::optional<int> drainNominalSize(std::string_view label) {
    for (const DrainSizeLabels &size : kDrainSizes)
        if (is(size.iron, label) || is(size.plastic, label) || is(size.concrete, label)) return size.nominal;
    return std::nullopt;
}

const char *stackLabelAtLeast(StackSet set, const char *label, int nominal) {
    const std::optional<int> own = drainNominalSize(label);
    if (!own || *own >= nominal) return label;
    for (const DrainSizeLabels &size : kDrainSizes)
        if (size.nominal >= nominal) return set == StackSet::Iron ? size.iron : size.plastic;
    return label;
}

}  // namespace quorvel
