/*
 * Presents a CalcSheet to Qt views as a table shifted by one, so that sheet row 0 and column 0
 * become header sections rather than cells. The sheet's signals are turned into model
 * notifications: changed cells become dataChanged and headerDataChanged, and inserted or removed
 * rows become row insertions or removals, or a full reset when they reach row 0. Bold headings
 * that mark the current cell are kept only here and are combined with the sheet's own bold in
 * headerData. The answers of isNumberCell for long texts are cached, and the cache is cleared on
 * every reset or row change.
 */
#include "ui/sheets/sheet_model.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <QColor>
#include <QFont>
#include <algorithm>

namespace quorvel {

SheetModel::SheetModel(CalcSheet &sheet, QObject *parent) : QAbstractTableModel(parent), m_sheet(sheet) {
    connect(&sheet, &CalcSheet::cellsChanged, this, &SheetModel::onCellsChanged);
    // Every begin call must be matched by its end call; m_resetting carries the choice made in
    // each about-to signal over to its finishing signal.
    connect(&sheet, &CalcSheet::aboutToReset, this, [this] {
        beginResetModel();
        m_boldRows.clear();
        m_boldCols.clear();
        m_longTextNumbers.clear();
    });
    connect(&sheet, &CalcSheet::reset, this, [this] { endResetModel(); });

    // Rows that touch the heading row (a sheet growing from nothing) are a reset.
    connect(&sheet, &CalcSheet::rowsAboutToBeInserted, this, [this](int first, int last) {
        // Entries are keyed by sheet position, so once rows shift, every entry would describe a
        // different cell.
        m_longTextNumbers.clear();
        // Sheet row 0 would map to model row -1, which is no model row. So first = 0 resets the
        // model, while first = 3, last = 5 inserts model rows 2 to 4.
        m_resetting = first < 1;
        if (m_resetting)
            beginResetModel();
        else
            beginInsertRows({}, first - 1, last - 1);
    });
    connect(&sheet, &CalcSheet::rowsInserted, this, [this] {
        if (m_resetting)
            endResetModel();
        else
            endInsertRows();
        m_resetting = false;
    });
    connect(&sheet, &CalcSheet::rowsAboutToBeRemoved, this, [this](int first, int last) {
        m_longTextNumbers.clear();
        m_resetting = first < 1;
        if (m_resetting)
            beginResetModel();
        else
            beginRemoveRows({}, first - 1, last - 1);
    });
    connect(&sheet, &CalcSheet::rowsRemoved, this, [this] {
        if (m_resetting)
            endResetModel();
        else
            endRemoveRows();
        m_resetting = false;
    });
}

int SheetModel::rowCount(const QModelIndex &parent) const {
    // A sheet with only its heading row, or none at all, gives 0 rows rather than -1.
    return parent.isValid() ? 0 : std::max(m_sheet.rows() - 1, 0);
}

int SheetModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : std::max(m_sheet.cols() - 1, 0);
}

QVariant SheetModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid()) return {};
    const int r = index.row() + 1;
    const int c = index.column() + 1;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case Qt::ToolTipRole:
            return m_sheet.text(r, c);
        case Qt::TextAlignmentRole:
            // Whole numbers are set to the right and all other text to the left, both centred
            // vertically.
            return static_cast<int>(Qt::AlignVCenter | (isNumberCell(r, c) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::BackgroundRole:
            if (const auto bg = m_sheet.background(r, c)) return QColor(bg->r, bg->g, bg->b);
            return {};
        case Qt::FontRole:
            if (m_sheet.bold(r, c)) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        default:
            return {};
    }
}

bool SheetModel::isNumberCell(int row, int col) const {
    const QString text = m_sheet.text(row, col);
    // Short texts are checked on every call; only texts longer than kLongCellText are cached.
    if (text.size() <= kLongCellText) return isWholeNumber(text);
    const auto key = std::pair(row, col);
    if (const auto it = m_longTextNumbers.constFind(key); it != m_longTextNumbers.cend()) return *it;
    const bool number = isWholeNumber(text);
    m_longTextNumbers.insert(key, number);
    return number;
}

bool SheetModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    // The view is not updated here; it follows from the cellsChanged signal that the sheet emits.
    m_sheet.setText(index.row() + 1, index.column() + 1, value.toString());
    return true;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Horizontal section s is sheet cell (0, s + 1), and vertical section s is sheet cell (s + 1,
    // 0).
    const int r = orientation == Qt::Horizontal ? 0 : section + 1;
    const int c = orientation == Qt::Horizontal ? section + 1 : 0;
    if (role == Qt::DisplayRole) return m_sheet.text(r, c);
    // A heading may need more room than its column gives: the whole text on hovering.
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal) return m_sheet.text(r, c).trimmed();
    const bool cosmetic = orientation == Qt::Horizontal ? m_boldCols.contains(c) : m_boldRows.contains(r);
    if (role == Qt::FontRole && (cosmetic || m_sheet.bold(r, c))) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return {};
}

void SheetModel::setHeadingBold(Qt::Orientation orientation, int sheetIndex, bool bold) {
    QSet<int> &set = orientation == Qt::Horizontal ? m_boldCols : m_boldRows;
    // Nothing is emitted when the state is already as asked. Index 0 can be stored but has no
    // section to refresh.
    if (set.contains(sheetIndex) == bold) return;
    if (bold)
        set.insert(sheetIndex);
    else
        set.remove(sheetIndex);
    if (sheetIndex >= 1) emit headerDataChanged(orientation, sheetIndex - 1, sheetIndex - 1);
}

bool SheetModel::headingBold(Qt::Orientation orientation, int sheetIndex) const {
    return (orientation == Qt::Horizontal ? m_boldCols : m_boldRows).contains(sheetIndex);
}

void SheetModel::clearHeadingBold() {
    const bool any = !m_boldRows.isEmpty() || !m_boldCols.isEmpty();
    m_boldRows.clear();
    m_boldCols.clear();
    if (any) {
        // The sets were cleared without noting their members, so every section of both headers is
        // refreshed.
        if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
}

Qt::ItemFlags SheetModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void SheetModel::onCellsChanged(int top, int left, int bottom, int right) {
    m_longTextNumbers.removeIf([&](const auto &entry) {
        const auto [row, col] = entry.key();
        return row >= top && row <= bottom && col >= left && col <= right;
    });
    // top = 0 means the heading row changed. For left = 0 and right = 3, sections 0 to 2 are
    // refreshed, because column 0 is clamped to section 0.
    if (top == 0) emit headerDataChanged(Qt::Horizontal, std::max(left - 1, 0), std::max(right - 1, 0));
    if (left == 0) emit headerDataChanged(Qt::Vertical, std::max(top - 1, 0), std::max(bottom - 1, 0));
    // For a change to the heading row only (top = bottom = 0), r0 = 0 and r1 = -1, so no
    // dataChanged is emitted.
    const int r0 = std::max(top, 1) - 1;
    const int c0 = std::max(left, 1) - 1;
    const int r1 = bottom - 1;
    const int c1 = right - 1;
    if (r1 >= r0 && c1 >= c0 && r1 >= 0 && c1 >= 0) emit dataChanged(index(r0, c0), index(r1, c1));
}

}  // namespace quorvel
