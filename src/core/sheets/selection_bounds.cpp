#include "core/sheets/selection_bounds.h"

#include "core/sheets/number_text.h"

#include <algorithm>

namespace quorvel {

std::optional<CellRange> clearedRange(const SelectionBounds &bounds, int rows, int cols) {
    const int r1 = it(bounds.startRow), r2 = it(bounds.endRow);
    const int c1 = it(bounds.startCol), c2 = it(bounds.endCol);
    auto inside = [](int v, int count) { return v >= 1 && v < count; };
    if (!inside(r1, rows) || !inside(r2, rows) || !inside(c1, cols) || !inside(c2, cols)) return std::nullopt;
    return CellRange{std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
}

}  // namespace quorvel
