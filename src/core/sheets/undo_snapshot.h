#pragma once

// What a module's clear-all keeps for undo: the texts of some columns in every data row,
// with the mark of the cells that held a calculation's default.
// Each module keeps its own snapshot under its key, so undo in one module never writes
// another module's sheet; snapshots last until a new or opened document drops them.
//
// A snapshot is used once, and only over the sheet the clear-all left: it serves undo from
// the end of the clear until the sheet next changes (a data cell's text written, a row
// inserted or removed), and undo takes it. So undo never writes over what was typed since the clear,
// and is offered exactly while it would bring something back.

#include "core/sheets/sheet_columns.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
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

class UndoStore : public QObject {
    Q_OBJECT

public:
    UndoStore() = default;

    // A clear-all: keeps the undo columns of `table`, then runs `clear`, which empties the
    // sheet's clear range; from its end the snapshot just kept serves undo until the sheet
    // next changes. Nothing is kept when the clear removes no input (the undo columns it
    // empties are empty already). Then the earlier snapshot stays, still over the sheet it
    // was kept for, since the clear changes nothing: a second clear-all would otherwise
    // leave undo nothing to bring back.
    void keepBeforeClear(const QString &key, const CalcSheet &sheet, std::span<const ColumnSpec> table,
                         const std::function<void()> &clear);

    // The module's snapshot while it may be restored, else nullptr. The pointer stays
    // valid until the module's next clear-all, take or clear, also when the sheet changes.
    const UndoSnapshot *find(const QString &key) const;
    // The module's snapshot, which leaves the store: undo uses it once.
    std::optional<UndoSnapshot> take(const QString &key);
    // Drops every snapshot (a new or opened document).
    void clear();

    // While one stands, the sheets' writes are the program's own, not the user's (the node
    // numbers a sheet carries down as the cursor leaves a row), and end no snapshot's use:
    // only what the user does ends it.
    class OwnWrites {
    public:
        explicit OwnWrites(UndoStore &store) : m_store(store) { ++m_store.m_ownWrites; }
        ~OwnWrites() { --m_store.m_ownWrites; }
        OwnWrites(const OwnWrites &) = delete;
        OwnWrites &operator=(const OwnWrites &) = delete;

    private:
        UndoStore &m_store;
    };

signals:
    // A snapshot came, went or began to serve undo: what undo offers may have changed.
    void changed();

private:
    struct Kept {
        UndoSnapshot snapshot;
        const CalcSheet *sheet = nullptr;
        bool serving = false;  // the clear is over: the snapshot may be restored
        std::vector<QMetaObject::Connection> watches;
    };
    // The clear is over: the snapshot serves until the sheet changes.
    void serve(const QString &key);
    // The sheet changed: the snapshot serves no more.
    void drop(QString key);
    static void unwatch(Kept &kept);

    QHash<QString, Kept> m_kept;
    int m_ownWrites = 0;  // OwnWrites standing
};

}  // namespace quorvel
