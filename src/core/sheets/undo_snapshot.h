#pragma once

// What a module's clear-all keeps for undo: the texts of some columns in every data row,
// with the mark of the cells that held a calculation's default.
// Each module keeps its own snapshot under its key, so undo in one module never writes
// another module's sheet; snapshots last until a new or opened document drops them.

#include "core/sheets/sheet_columns.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace quorvel {

class CalcSheet;

struct UndoSnapshot {
    int sheet = -1;
    std::vector<int> columns;
    std::vector<QStringList> texts;  // per column, element i holds data row i + 1
    // Per column, like texts: the cell held a calculation's default (CalcSheet).
    std::vector<std::vector<bool>> runDefaults;

    // The columns' texts of every data row of the sheet.
    static UndoSnapshot take(const CalcSheet &sheet, std::vector<int> columns);
    // Writes the kept texts back into their columns; rows the sheet no longer has are
    // skipped, and cells of other columns stay as they are.
    void restore(CalcSheet &sheet) const;
};

class UndoStore {
public:
    void keep(const QString &key, UndoSnapshot snapshot) { m_snapshots.insert(key, std::move(snapshot)); }
    // What a clear-all keeps before it empties the sheet's clear range: the undo columns
    // of `table`, unless the clear removes no input (the undo columns it empties are
    // empty already). Then the earlier snapshot stays: a second clear-all would
    // otherwise leave undo nothing to bring back.
    void keepBeforeClear(const QString &key, const CalcSheet &sheet, std::span<const ColumnSpec> table);
    const UndoSnapshot *find(const QString &key) const {
        const auto it = m_snapshots.constFind(key);
        return it == m_snapshots.cend() ? nullptr : &it.value();
    }
    void clear() { m_snapshots.clear(); }

private:
    QHash<QString, UndoSnapshot> m_snapshots;
};

}  // namespace quorvel
