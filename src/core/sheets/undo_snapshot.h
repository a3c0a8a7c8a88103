#pragma once

// What a module's clear-all keeps for undo: the texts of some columns in every data row,
// with the mark of the cells that held a calculation's default.
// Each module keeps its own snapshot under its key, so undo in one module never writes
// another module's sheet; snapshots last until a new or opened document drops them.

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
    const UndoSnapshot *find(const QString &key) const {
        const auto it = m_snapshots.constFind(key);
        return it == m_snapshots.cend() ? nullptr : &it.value();
    }
    void clear() { m_snapshots.clear(); }

private:
    QHash<QString, UndoSnapshot> m_snapshots;
};

}  // namespace quorvel
