#include "core/sheets/sheet_columns.h"

namespace quorvel {

const ColumnSpec *columnSpec(std::span<const ColumnSpec> table, int col) {
    if (col < 0 || col >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(col)];
}

std::vector<int> columnsWith(std::span<const ColumnSpec> table, ColumnUse use) {
    std::vector<int> out;
    for (const ColumnSpec &c : table)
        if (c.id > 0 && (c.use & use) == use) out.push_back(c.id);
    return out;
}

ColumnRange clearRange(std::span<const ColumnSpec> table) {
    ColumnRange range{0, -1};
    for (const ColumnSpec &c : table) {
        if (c.id <= 0 || (c.use & NotCleared)) continue;
        if (range.first == 0) range.first = c.id;
        range.last = c.id;
    }
    if (range.first == 0) return {};
    return range;
}

std::optional<bool> checkMarkCell(QStringView text, QStringView mark) {
    const QStringView cell = text.trimmed();
    if (cell.isEmpty()) return false;
    if (cell == mark) return true;
    return std::nullopt;
}

}  // namespace quorvel
