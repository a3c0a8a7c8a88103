/*
 * Holds one sheet's grid as a SheetData value and changes it only through methods that keep that
 * value consistent and announce each change by Qt signals. Cell writes pass through writeText and
 * touch: touch emits cellsChanged at once, or, while a Batch is alive, widens one dirty rectangle
 * that the outermost Batch emits when it ends. Row changes are bracketed by about-to and done
 * signals, while column changes and whole replacements send aboutToReset and reset. Beside the
 * texts sits a lazily filled cache of leading numbers, indexed like cells: a write sets its cell's
 * entry back to NaN, and any change of shape clears the whole cache.
 */
#include "core/sheets/calc_sheet.h"

#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"

#include <QMetaMethod>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {

// Negative counts become 0. The vectors are sized so that the result passes consistent().
SheetData SheetData::blank(int rows, int cols, int colWidth) {
    SheetData d;
    d.rows = std::max(rows, 0);
    d.cols = std::max(cols, 0);
    d.cells.assign(static_cast<std::size_t>(d.rows * d.cols), SheetCell{});
    d.rowHeights.assign(static_cast<std::size_t>(d.rows), kDataRowHeight);
    d.rowHidden.assign(static_cast<std::size_t>(d.rows), false);
    d.colWidths.assign(static_cast<std::size_t>(d.cols), colWidth);
    d.colHidden.assign(static_cast<std::size_t>(d.cols), false);
    return d;
}

// Besides the vector sizes, the held texts must be strictly increasing by (row, col), which rules
// out two rests for one cell. For example, (0,3) followed by (0,3) or by (0,2) fails the check.
bool SheetData::consistent() const {
    const bool heldInOrder =
        std::adjacent_find(heldTexts.begin(), heldTexts.end(), [](const HeldText &a, const HeldText &b) {
            return std::pair(a.row, a.col) >= std::pair(b.row, b.col);
        }) == heldTexts.end();
    // Each rest must sit in row 0 or column 0 inside the grid, and its slice [from, from + size)
    // must lie within the member's bytes.
    const bool heldInside = std::all_of(heldTexts.begin(), heldTexts.end(), [this](const HeldText &h) {
        return h.row >= 0 && h.row < rows && h.col >= 0 && h.col < cols && (h.row == 0 || h.col == 0) && h.from >= 0 &&
               h.size >= 0 && h.from + h.size <= h.member.size();
    });
    return rows >= 0 && cols >= 0 && cells.size() == static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) &&
           rowHeights.size() == static_cast<std::size_t>(rows) && rowHidden.size() == static_cast<std::size_t>(rows) &&
           colWidths.size() == static_cast<std::size_t>(cols) && colHidden.size() == static_cast<std::size_t>(cols) &&
           heldInOrder && heldInside;
}

// Linear search. The pointer stays valid only until heldTexts changes.
const HeldText *SheetData::heldText(int row, int col) const {
    for (const HeldText &h : heldTexts)
        if (h.row == row && h.col == col) return &h;
    return nullptr;
}

// The object name is "fa_" followed by the index, so index 3 gives "fa_3".
CalcSheet::CalcSheet(int index, QObject *parent) : QObject(parent), m_index(index) {
    setObjectName(QStringLiteral("fa_%1").arg(index));
}

void CalcSheet::setRows(int rows) {
    rows = std::max(rows, 0);
    if (rows == m_data.rows) return;
    // Cells are row-major, so added rows are the tail of the vector and a plain resize appends
    // them. For example, going from 5 to 8 rows emits rowsAboutToBeInserted(5, 7).
    if (rows > m_data.rows) {
        const int first = m_data.rows;
        emit rowsAboutToBeInserted(first, rows - 1);
        m_data.cells.resize(static_cast<std::size_t>(rows * m_data.cols));
        m_data.rowHeights.resize(static_cast<std::size_t>(rows), kDataRowHeight);
        m_data.rowHidden.resize(static_cast<std::size_t>(rows), false);
        m_data.rows = rows;
        // The cache no longer matches the cell count; number() rebuilds it on the next read.
        forgetNumbers();
        emit rowsInserted(first, rows - 1);
    } else {
        const int last = m_data.rows - 1;
        emit rowsAboutToBeRemoved(rows, last);
        // Rests in dropped rows are removed so that none points outside the grid. The ones that
        // remain keep their order.
        std::erase_if(m_data.heldTexts, [rows](const HeldText &h) { return h.row >= rows; });
        m_data.cells.resize(static_cast<std::size_t>(rows * m_data.cols));
        m_data.rowHeights.resize(static_cast<std::size_t>(rows));
        m_data.rowHidden.resize(static_cast<std::size_t>(rows));
        m_data.rows = rows;
        forgetNumbers();
        emit rowsRemoved(rows, last);
    }
}

// A new column count moves every cell's index, so the cells are copied into a fresh vector and the
// change is announced as a reset. For example, with 4 columns going to 2, cell (1,1) moves from
// index 5 to index 3.
void CalcSheet::setCols(int cols, int newColWidth) {
    cols = std::max(cols, 0);
    if (cols == m_data.cols) return;
    emit aboutToReset();
    std::vector<SheetCell> cells(static_cast<std::size_t>(m_data.rows * cols));
    const int keep = std::min(cols, m_data.cols);
    for (int r = 0; r < m_data.rows; ++r)
        for (int c = 0; c < keep; ++c) cells[static_cast<std::size_t>(r * cols + c)] = std::move(cell(r, c));
    m_data.cells = std::move(cells);
    m_data.colWidths.resize(static_cast<std::size_t>(cols), newColWidth);
    m_data.colHidden.resize(static_cast<std::size_t>(cols), false);
    std::erase_if(m_data.heldTexts, [cols](const HeldText &h) { return h.col >= cols; });
    m_data.cols = cols;
    forgetNumbers();
    emit reset();
}

const QString &CalcSheet::text(int row, int col) const {
    // Out-of-range reads get a reference to this empty string, which lives for the whole program.
    static const QString kOutside;
    return inside(row, col) ? cell(row, col).text : kOutside;
}

void CalcSheet::setText(int row, int col, const QString &text) { writeText(row, col, text, false); }

void CalcSheet::setRunDefault(int row, int col, const QString &text) { writeText(row, col, text, true); }

bool CalcSheet::holdsRunDefault(int row, int col) const { return inside(row, col) && cell(row, col).runDefault; }

bool CalcSheet::isBlank(int row, int col) const { return shapeOfNumber(text(row, col)).shape == NumberShape::Empty; }

void CalcSheet::writeText(int row, int col, const QString &text, bool runDefault) {
    if (!inside(row, col)) return;
    SheetCell &c = cell(row, col);
    // The same text typed over a run's default makes it the user's, though nothing shows.
    c.runDefault = runDefault;
    // A held rest goes with any text written into its cell.
    const bool held = (row == 0 || col == 0) && std::erase_if(m_data.heldTexts, [row, col](const HeldText &h) {
                          return h.row == row && h.col == col;
                      });
    // Nothing is emitted here, but the runDefault flag set above has already been updated.
    if (c.text == text && !held) return;
    // A long run writes some 200,000 texts: announcing each one to nobody was a tenth of
    // its time.
    static const QMetaMethod aboutToChange = QMetaMethod::fromSignal(&CalcSheet::textAboutToChange);
    if (isSignalConnected(aboutToChange)) emit textAboutToChange(row, col);
    c.text = text;
    // An empty cache means it has not been built yet. Otherwise only this entry is marked unread.
    if (!m_numbers.empty())
        m_numbers[static_cast<std::size_t>(row * m_data.cols + col)] = std::numeric_limits<double>::quiet_NaN();
    touch(row, col, row, col);
}

void CalcSheet::setNumber(int row, int col, const CellNumber &number) {
    if (!inside(row, col)) return;
    // setText marks the entry NaN first, and the line below then stores the known value, so
    // number() returns it without parsing the text.
    setText(row, col, number.text);
    if (m_numbers.size() != m_data.cells.size())
        m_numbers.assign(m_data.cells.size(), std::numeric_limits<double>::quiet_NaN());
    m_numbers[static_cast<std::size_t>(row * m_data.cols + col)] = number.readsAs;
}

// A const method that fills the mutable cache. Out-of-range cells read as 0.
double CalcSheet::number(int row, int col) const {
    if (!inside(row, col)) return 0;
    if (m_numbers.size() != m_data.cells.size())
        m_numbers.assign(m_data.cells.size(), std::numeric_limits<double>::quiet_NaN());
    double &number = m_numbers[static_cast<std::size_t>(row * m_data.cols + col)];
    // A leading number is never NaN (a text beyond a double reads 0), so NaN marks "not read".
    if (std::isnan(number)) number = leadingNumber(cell(row, col).text);
    return number;
}

std::optional<Rgb> CalcSheet::background(int row, int col) const {
    return inside(row, col) ? cell(row, col).background : std::nullopt;
}

template <typename Fn>
void CalcSheet::forEachCell(int top, int left, int bottom, int right, Fn fn) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, m_data.rows - 1);
    right = std::min(right, m_data.cols - 1);
    if (top > bottom || left > right) return;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) fn(cell(r, c));
    touch(top, left, bottom, right);
}

void CalcSheet::setBackground(int top, int left, int bottom, int right, std::optional<Rgb> colour) {
    forEachCell(top, left, bottom, right, [colour](SheetCell &c) { c.background = colour; });
}

bool CalcSheet::bold(int row, int col) const { return inside(row, col) && cell(row, col).bold; }

void CalcSheet::setBold(int top, int left, int bottom, int right, bool bold) {
    forEachCell(top, left, bottom, right, [bold](SheetCell &c) { c.bold = bold; });
}

int CalcSheet::rowHeight(int row) const {
    return row >= 0 && row < m_data.rows ? m_data.rowHeights[static_cast<std::size_t>(row)] : 0;
}

// Negative heights are stored as 0. The signal is sent even when the height is unchanged, unlike
// setRowHidden.
void CalcSheet::setRowHeight(int row, int twips) {
    if (row < 0 || row >= m_data.rows) return;
    m_data.rowHeights[static_cast<std::size_t>(row)] = std::max(twips, 0);
    emit rowGeometryChanged(row);
}

// Emits rowGeometryChanged once for every row.
void CalcSheet::setAllRowHeights(int twips) {
    for (int r = 0; r < m_data.rows; ++r) setRowHeight(r, twips);
}

bool CalcSheet::rowHidden(int row) const {
    return row >= 0 && row < m_data.rows && m_data.rowHidden[static_cast<std::size_t>(row)];
}

void CalcSheet::setRowHidden(int row, bool hidden) {
    // Setting the flag it already has emits nothing.
    if (row < 0 || row >= m_data.rows || m_data.rowHidden[static_cast<std::size_t>(row)] == hidden) return;
    m_data.rowHidden[static_cast<std::size_t>(row)] = hidden;
    emit rowGeometryChanged(row);
}

int CalcSheet::colWidth(int col) const {
    return col >= 0 && col < m_data.cols ? m_data.colWidths[static_cast<std::size_t>(col)] : 0;
}

// Negative widths are stored as 0. The signal is sent even when the width is unchanged.
void CalcSheet::setColWidth(int col, int twips) {
    if (col < 0 || col >= m_data.cols) return;
    m_data.colWidths[static_cast<std::size_t>(col)] = std::max(twips, 0);
    emit colGeometryChanged(col);
}

void CalcSheet::setAllColWidths(int twips) {
    for (int c = 0; c < m_data.cols; ++c) setColWidth(c, twips);
}

bool CalcSheet::colHidden(int col) const {
    return col >= 0 && col < m_data.cols && m_data.colHidden[static_cast<std::size_t>(col)];
}

void CalcSheet::setColHidden(int col, bool hidden) {
    if (col < 0 || col >= m_data.cols || m_data.colHidden[static_cast<std::size_t>(col)] == hidden) return;
    m_data.colHidden[static_cast<std::size_t>(col)] = hidden;
    emit colGeometryChanged(col);
}

// row == rows() is allowed and appends a row.
void CalcSheet::insertRow(int row) {
    if (row < 0 || row > m_data.rows) return;
    emit rowsAboutToBeInserted(row, row);
    // The headings become data cells, which hold nothing; the corner becomes a row number.
    if (row == 0) std::erase_if(m_data.heldTexts, [](const HeldText &h) { return h.row == 0 && h.col > 0; });
    // Shifting every later rest by one keeps heldTexts in cell order.
    for (HeldText &h : m_data.heldTexts)
        if (h.row >= row) ++h.row;
    // row * cols is the index of the row's first cell; cols empty cells go in there.
    const auto at = static_cast<std::ptrdiff_t>(row * m_data.cols);
    m_data.cells.insert(m_data.cells.begin() + at, static_cast<std::size_t>(m_data.cols), SheetCell{});
    m_data.rowHeights.insert(m_data.rowHeights.begin() + row, kDataRowHeight);
    m_data.rowHidden.insert(m_data.rowHidden.begin() + row, false);
    ++m_data.rows;
    forgetNumbers();
    emit rowsInserted(row, row);
}

void CalcSheet::removeRow(int row) {
    if (row < 0 || row >= m_data.rows) return;
    emit rowsAboutToBeRemoved(row, row);
    // The removed row's rests go first, then later ones move up a row. The order of the rest is
    // kept.
    std::erase_if(m_data.heldTexts, [row](const HeldText &h) { return h.row == row; });
    for (HeldText &h : m_data.heldTexts)
        if (h.row > row) --h.row;
    const auto at = static_cast<std::ptrdiff_t>(row * m_data.cols);
    m_data.cells.erase(m_data.cells.begin() + at, m_data.cells.begin() + at + m_data.cols);
    m_data.rowHeights.erase(m_data.rowHeights.begin() + row);
    m_data.rowHidden.erase(m_data.rowHidden.begin() + row);
    --m_data.rows;
    forgetNumbers();
    emit rowsRemoved(row, row);
}

void CalcSheet::appendRow() { insertRow(m_data.rows); }

// Starts at row 1, so the headings stay. A single Batch turns the whole clear into one
// cellsChanged; cells that are already empty and hold no rest add nothing to it.
void CalcSheet::clearColumns(int firstCol, int lastCol) {
    Batch batch(*this);
    for (int r = 1; r < m_data.rows; ++r)
        for (int c = std::max(firstCol, 0); c <= lastCol && c < m_data.cols; ++c) setText(r, c, QString());
}

void CalcSheet::setData(SheetData data) {
    // An inconsistent value is ignored, and no signal is sent.
    if (!data.consistent()) return;
    emit aboutToReset();
    m_data = std::move(data);
    forgetNumbers();
    emit reset();
}

void CalcSheet::touch(int top, int left, int bottom, int right) {
    if (m_batchDepth == 0) {
        emit cellsChanged(top, left, bottom, right);
        return;
    }
    // The first change inside a batch sets the rectangle, and later ones widen it to the bounding
    // box. For example, (2,3,2,3) followed by (5,1,5,1) gives (2,1,5,3).
    if (!m_dirty) {
        m_dirty = true;
        m_dirtyTop = top, m_dirtyLeft = left, m_dirtyBottom = bottom, m_dirtyRight = right;
        return;
    }
    m_dirtyTop = std::min(m_dirtyTop, top);
    m_dirtyLeft = std::min(m_dirtyLeft, left);
    m_dirtyBottom = std::max(m_dirtyBottom, bottom);
    m_dirtyRight = std::max(m_dirtyRight, right);
}

// Batches nest by counting depth.
CalcSheet::Batch::Batch(CalcSheet &sheet) : m_sheet(sheet) { ++m_sheet.m_batchDepth; }

CalcSheet::Batch::~Batch() {
    // Only the outermost batch emits, and only if some cell was touched. The flag is cleared
    // before emitting, so a batch opened by a slot starts a fresh rectangle.
    if (--m_sheet.m_batchDepth > 0 || !m_sheet.m_dirty) return;
    m_sheet.m_dirty = false;
    emit m_sheet.cellsChanged(m_sheet.m_dirtyTop, m_sheet.m_dirtyLeft, m_sheet.m_dirtyBottom, m_sheet.m_dirtyRight);
}

}  // namespace quorvel
