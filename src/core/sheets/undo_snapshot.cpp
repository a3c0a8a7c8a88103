#include "core/sheets/undo_snapshot.h"

#include "core/sheets/calc_sheet.h"

#include <algorithm>
#include <utility>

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

void UndoStore::keepBeforeClear(const QString &key, const CalcSheet &sheet, std::span<const ColumnSpec> table,
                                const std::function<void()> &clear) {
    const ColumnRange cleared = clearRange(table);
    const std::vector<int> columns = undoColumns(table);
    const bool removesInput = std::any_of(columns.begin(), columns.end(), [&](int c) {
        if (c < cleared.first || c > cleared.last) return false;
        for (int r = 1; r < sheet.rows(); ++r)
            if (!sheet.isEmpty(r, c)) return true;
        return false;
    });
    if (!removesInput) {
        clear();
        return;
    }
    drop(key);
    m_kept.insert(key, Kept{UndoSnapshot::take(sheet, columns), &sheet, false, {}});
    clear();
    serve(key);
}

void UndoStore::serve(const QString &key) {
    const auto it = m_kept.find(key);
    if (it == m_kept.end() || it->serving) return;
    Kept &kept = *it;
    kept.serving = true;
    // The first change of the sheet after the clear ends the snapshot's use: a text of a
    // data cell written, a row inserted or removed (rows appended below the last one move
    // nothing, and their numbers are no data), or the sheet replaced.
    const CalcSheet *sheet = kept.sheet;
    const auto dropThis = [this, key] { drop(key); };
    kept.watches.push_back(connect(sheet, &CalcSheet::textAboutToChange, this, [this, key](int row, int col) {
        if (row > 0 && col > 0 && m_ownWrites == 0) drop(key);
    }));
    kept.watches.push_back(connect(sheet, &CalcSheet::rowsInserted, this, [this, key, sheet](int first) {
        if (first < sheet->rows() - 1) drop(key);
    }));
    kept.watches.push_back(connect(sheet, &CalcSheet::rowsRemoved, this, dropThis));
    kept.watches.push_back(connect(sheet, &CalcSheet::aboutToReset, this, dropThis));
    emit changed();
}

const UndoSnapshot *UndoStore::find(const QString &key) const {
    const auto it = m_kept.constFind(key);
    return it == m_kept.cend() || !it->serving ? nullptr : &it->snapshot;
}

std::optional<UndoSnapshot> UndoStore::take(const QString &key) {
    const auto it = m_kept.find(key);
    if (it == m_kept.end() || !it->serving) return std::nullopt;
    unwatch(*it);
    UndoSnapshot snapshot = std::move(it->snapshot);
    m_kept.erase(it);
    emit changed();
    return snapshot;
}

void UndoStore::clear() {
    if (m_kept.isEmpty()) return;
    for (Kept &kept : m_kept) unwatch(kept);
    m_kept.clear();
    emit changed();
}

void UndoStore::drop(QString key) {
    const auto it = m_kept.find(key);
    if (it == m_kept.end() || !it->serving) return;
    // It serves no more; the snapshot itself stays until the module's next clear-all or
    // the next document, since the change that ends its use may be its own restoring.
    unwatch(*it);
    it->serving = false;
    emit changed();
}

void UndoStore::unwatch(Kept &kept) {
    for (const QMetaObject::Connection &c : kept.watches) QObject::disconnect(c);
    kept.watches.clear();
}

}  // namespace quorvel
