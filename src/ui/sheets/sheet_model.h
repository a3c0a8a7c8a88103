#pragma once

// The item model over a CalcSheet. Sheet row 0 (headings) and column 0 (row numbers)
// are the view's header sections, so they stay in place while the data scrolls: model
// row r is sheet row r + 1, model column c is sheet column c + 1.

#include "ui/base/long_text.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <utility>

namespace quorvel {

class CalcSheet;

class SheetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SheetModel(CalcSheet &sheet, QObject *parent = nullptr);

    CalcSheet &sheet() const { return m_sheet; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QModelIndex indexOfCell(int sheetRow, int sheetCol) const { return index(sheetRow - 1, sheetCol - 1); }

    // Headings drawn bold to mark the current cell: a look of the grid that the sheet
    // never stores (sheet numbering: a row heading is column 0 of that row).
    void setHeadingBold(Qt::Orientation orientation, int sheetIndex, bool bold);
    bool headingBold(Qt::Orientation orientation, int sheetIndex) const;
    void clearHeadingBold();

private:
    void onCellsChanged(int top, int left, int bottom, int right);
    // Whether a cell's text is a number as a whole, which the grid sets to the right.
    bool isNumberCell(int row, int col) const;

    CalcSheet &m_sheet;
    bool m_resetting = false;  // a structural change is being mapped to a reset
    QSet<int> m_boldRows;
    QSet<int> m_boldCols;
    // The answer of isNumberCell for cells of long texts (sheet numbering), so that a cell
    // of millions of characters is not read through on every paint; a cell's answer goes
    // when its text changes, all of them when rows come or go.
    mutable QHash<std::pair<int, int>, bool> m_longTextNumbers;
};

}  // namespace quorvel
