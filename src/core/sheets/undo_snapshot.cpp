#include "core/sheets/undo_snapshot.h"

#include "core/sheets/calc_sheet.h"

namespace quorvel {

UndoSnapshot UndoSnapshot::take(const CalcSheet &sheet, std::vector<int> columns) {
    UndoSnapshot s;
    s.sheet = sheet.index();
    s.columns = std::move(columns);
    for (int c : s.columns) {
        QStringList texts;
        std::vector<bool> marks;
        for (int r = 1; r < sheet.rows(); ++r) {
            texts << sheet.text(r, c);
            marks.push_back(sheet.holdsRunDefault(r, c));
        }
        s.texts.push_back(texts);
        s.runDefaults.push_back(std::move(marks));
    }
    return s;
}

void UndoSnapshot::restore(CalcSheet &sheet) const {
    CalcSheet::Batch batch(sheet);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const QStringList &t = texts[i];
        const std::vector<bool> *marks = i < runDefaults.size() ? &runDefaults[i] : nullptr;
        for (int r = 1; r < sheet.rows() && r - 1 < t.size(); ++r) {
            const auto k = static_cast<std::size_t>(r - 1);
            if (marks && k < marks->size() && (*marks)[k])
                sheet.setRunDefault(r, columns[i], t[r - 1]);
            else
                sheet.setText(r, columns[i], t[r - 1]);
        }
    }
}

void UndoStore::keepBeforeClear(const QString &key, const CalcSheet &sheet, std::span<const ColumnSpec> table) {
    const ColumnRange cleared = clearRange(table);
    const std::vector<int> columns = undoColumns(table);
    for (int r = 1; r < sheet.rows(); ++r)
        for (int c : columns)
            if (c >= cleared.first && c <= cleared.last && !sheet.isEmpty(r, c)) {
                keep(key, UndoSnapshot::take(sheet, columns));
                return;
            }
}

}  // namespace quorvel
