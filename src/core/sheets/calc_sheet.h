#pragma once

// One calculation sheet: a grid of text cells with their formatting. Row 0 holds the
// headings and column 0 the row numbers; data starts at row 1, column 1, and every
// interface here uses that numbering, so "column 14 of row 3" reads as the program says.

#include "core/sheets/control_values.h"
#include "core/sheets/number_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

// A background colour as red, green and blue.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Computed columns (&HD0D0D0) and per-segment inputs with a special role (&HEFE0E0).
inline constexpr Rgb ComputedCellColor{208, 208, 208};
inline constexpr Rgb ChoiceCellColor{224, 224, 239};
inline constexpr Rgb WhiteCellColor{255, 255, 255};

// Sizes are in twips (1440 per inch), as the program stores them.
inline constexpr int kHeadingRowHeight = 600;
inline constexpr int kDataRowHeight = 280;

// The most data rows a sheet of the program holds: the looped network's count boxes stop
// here, and a project document holds sheets up to this length.
inline constexpr int kMaxDataRows = 9999;

struct SheetCell {
    QString text;
    std::optional<Rgb> background;  // empty: the grid's normal background
    bool bold = false;
    // The text is a default that a calculation wrote (a panel value put into an empty
    // input cell), not the user's: the next run writes the panel's value of then.
    bool runDefault = false;
    friend bool operator==(const SheetCell &, const SheetCell &) = default;
};

// The rest of a heading or a row number too long to show whole, as the document it came
// from held it: the bytes of its text's JSON string after the beginning that its cell
// keeps, neither decoded nor copied (they stay in the document member's bytes, shared).
// Nothing shows more of a heading or a row number than that beginning: they are drawn,
// printed and shown as far as they show. Saving writes the beginning and these bytes
// again, so the text goes back byte for byte; any write of the cell's text lets them go.
struct HeldText {
    int row = 0;  // row 0 (a heading) or column 0 (a row number)
    int col = 0;
    QByteArray member;   // shares the member's bytes
    qsizetype from = 0;  // the rest is member[from, from + size)
    qsizetype size = 0;
    QByteArrayView bytes() const { return QByteArrayView(member).sliced(from, size); }
    friend bool operator==(const HeldText &a, const HeldText &b) {
        return a.row == b.row && a.col == b.col && a.bytes() == b.bytes();
    }
};

// Everything a sheet holds, as a plain value: what a document stores, what an undo
// snapshot copies, and what a loaded document replaces in one step.
struct SheetData {
    int rows = 0;
    int cols = 0;
    std::vector<SheetCell> cells;  // row-major, rows * cols
    std::vector<int> rowHeights;
    std::vector<bool> rowHidden;
    std::vector<int> colWidths;
    std::vector<bool> colHidden;
    // The headings and row numbers held beyond their cells' beginnings, in the order of
    // their cells.
    std::vector<HeldText> heldTexts;
    // What the sheet's module read of its panel at its last press (CalcSheet::pressed), and
    // the module's own values that its document holds (CalcSheet::panelValues).
    ControlValues pressed;
    ControlValues panelValues;
    friend bool operator==(const SheetData &, const SheetData &) = default;

    // The rest held of the text of a cell, or nullptr.
    const HeldText *heldText(int row, int col) const;

    // A sheet of the given shape with empty cells and the standard sizes.
    static SheetData blank(int rows, int cols, int colWidth = 990);
    // True when the vectors fit rows and cols.
    bool consistent() const;
};

class CalcSheet : public QObject {
    Q_OBJECT

public:
    explicit CalcSheet(int index, QObject *parent = nullptr);

    // The sheet's number, 0 to kParameterSheet ("fa(index)").
    int index() const { return m_index; }

    int rows() const { return m_data.rows; }
    int cols() const { return m_data.cols; }
    // Data rows are rows 1 .. rows() - 1.
    int lastRow() const { return m_data.rows - 1; }

    // Changing the counts keeps the texts and formatting of the cells that remain;
    // new rows get the data-row height, new columns the given width.
    void setRows(int rows);
    void setCols(int cols, int newColWidth = 990);

    // Out-of-range cells read as empty text; writes to them are ignored. A heading or a
    // row number held in part (HeldText) reads as its beginning. The reference holds
    // until the sheet next changes.
    const QString &text(int row, int col) const;
    // The text is the user's from now on, whoever wrote it (typed, pasted, a result).
    void setText(int row, int col, const QString &text);
    // A calculation's default for an input cell: written, and marked as the run's own.
    void setRunDefault(int row, int col, const QString &text);
    // Whether the cell holds a default that a calculation wrote (see SheetCell).
    bool holdsRunDefault(int row, int col) const;
    // A run's default where the cell is empty or holds an earlier run's default; a value
    // the user put there stays.
    void fillRunDefault(int row, int col, const QString &text) {
        if (isEmpty(row, col) || holdsRunDefault(row, col)) setRunDefault(row, col, text);
    }
    // Whether the cell holds nothing but blanks (spaces, tabs, line breaks, the ideographic
    // space): no input, as an input reader takes it.
    bool isBlank(int row, int col) const;
    // Whether an input cell is left to the run's default: blank, or holding the default an
    // earlier run wrote. A method that decides so writes its default with fillTakenRunDefault,
    // so that the cell shows what the run took.
    bool takesRunDefault(int row, int col) const { return isBlank(row, col) || holdsRunDefault(row, col); }
    void fillTakenRunDefault(int row, int col, const QString &text) {
        if (takesRunDefault(row, col)) setRunDefault(row, col, text);
    }
    // Writes a number's text and keeps the number it reads as beside it.
    void setNumber(int row, int col, const CellNumber &number);
    bool isEmpty(int row, int col) const { return text(row, col).isEmpty(); }
    // The cell's leading number (0 for empty or non-numeric text). The text is read once:
    // the number is kept beside it until the text changes.
    double number(int row, int col) const;

    std::optional<Rgb> background(int row, int col) const;
    // Colour over a rectangle of cells (inclusive bounds, clipped to the sheet).
    void setBackground(int top, int left, int bottom, int right, std::optional<Rgb> colour);
    bool bold(int row, int col) const;
    void setBold(int top, int left, int bottom, int right, bool bold);

    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    void setAllRowHeights(int twips);
    bool rowHidden(int row) const;
    void setRowHidden(int row, bool hidden);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    void setAllColWidths(int twips);
    bool colHidden(int col) const;
    void setColHidden(int col, bool hidden);
    // Shown on screen: not hidden and wider than 0.
    bool colShown(int col) const { return !colHidden(col) && colWidth(col) > 0; }

    // Row commands: an empty row at `row` (later rows move down), removal, append.
    void insertRow(int row);
    void removeRow(int row);
    void appendRow();

    // Empties the texts of columns first..last in every data row.
    void clearColumns(int firstCol, int lastCol);

    // The panel values that the module's last "计算" read (a click's step too), recorded
    // with the results it wrote: what every output states of the panel above this sheet's
    // table. Empty while the sheet holds no press: never pressed, or cleared since.
    const ControlValues &pressed() const { return m_data.pressed; }
    void setPressed(ControlValues values) { m_data.pressed = std::move(values); }
    // The module's own values of its panel's controls (the storm and roof modules share one
    // panel, sprinkler and water spray another) that its document holds: those that differ
    // from the parameter sheet's (core/document/project_document.h), as the document was
    // read or as the window put them before it saved.
    const ControlValues &panelValues() const { return m_data.panelValues; }
    void setPanelValues(ControlValues values) { m_data.panelValues = std::move(values); }

    const SheetData &data() const { return m_data; }
    // Replaces the whole sheet (document loading, undo); the value must be consistent.
    void setData(SheetData data);

    // Gathers the change signals of many cell writes into one (RAII).
    class Batch {
    public:
        explicit Batch(CalcSheet &sheet);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        CalcSheet &m_sheet;
    };

signals:
    // The text of a cell is about to change (sent before every change of a text, also
    // inside a Batch, so that a watcher can keep what the sheet held; changes of shape
    // send their own signals).
    void textAboutToChange(int row, int col);
    // Texts or formatting of a rectangle of cells changed (inclusive bounds).
    void cellsChanged(int top, int left, int bottom, int right);
    // A row's height or hidden flag, or a column's width or hidden flag, changed.
    void rowGeometryChanged(int row);
    void colGeometryChanged(int col);
    // Structural changes. A reset means: re-read everything.
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void aboutToReset();
    void reset();

private:
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < m_data.rows && col < m_data.cols; }
    SheetCell &cell(int row, int col) { return m_data.cells[static_cast<std::size_t>(row * m_data.cols + col)]; }
    const SheetCell &cell(int row, int col) const {
        return m_data.cells[static_cast<std::size_t>(row * m_data.cols + col)];
    }
    void writeText(int row, int col, const QString &text, bool runDefault);
    void touch(int top, int left, int bottom, int right);
    // Drops the numbers kept beside the texts (rows or columns moved, all cells replaced).
    void forgetNumbers() { m_numbers.clear(); }
    // Applies fn to every cell of a rectangle clipped to the sheet, then reports the change.
    template <typename Fn>
    void forEachCell(int top, int left, int bottom, int right, Fn fn);

    int m_index;
    SheetData m_data;
    // The leading number of each cell read since its text last changed, NaN for one not
    // read; empty until the first reading after a change of shape.
    mutable std::vector<double> m_numbers;
    int m_batchDepth = 0;
    bool m_dirty = false;
    int m_dirtyTop = 0, m_dirtyLeft = 0, m_dirtyBottom = 0, m_dirtyRight = 0;
};

}  // namespace quorvel
