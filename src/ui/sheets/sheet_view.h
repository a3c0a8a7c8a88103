#pragma once

// The grid on screen: a QTableView over one CalcSheet. Sheet row 0 and column 0 are
// the header sections, so headings and row numbers stay put while the data scrolls.
// Every position this class takes or gives is in the sheet's own numbering (row 0
// headings, column 0 row numbers), and sizes are kept in twips by the sheet.

#include <QHash>
#include <QPointer>
#include <QTableView>
#include <utility>
#include <vector>

namespace quorvel {

class CalcSheet;
class SheetModel;
class SheetView;

// The grid's events, in one handler for a whole family of grids (the main window
// serves all sheets with one). Defaults do nothing.
class SheetEvents {
public:
    virtual ~SheetEvents() = default;
    // The current cell changed: first the cell left, then the cell entered.
    virtual void leaveCell(SheetView &, int /*row*/, int /*col*/) {}
    virtual void enterCell(SheetView &, int /*row*/, int /*col*/) {}
    // A mouse click (press and release) on the grid.
    virtual void click(SheetView &) {}
    // Return true when the double-click was handled and no cell editor may open.
    virtual bool doubleClick(SheetView &, int /*row*/, int /*col*/) { return false; }
    virtual void mouseDown(SheetView &, Qt::MouseButton, const QPoint & /*pos*/) {}
    virtual void mouseUp(SheetView &, Qt::MouseButton, const QPoint & /*pos*/) {}
    virtual void mouseMove(SheetView &, const QPoint & /*pos*/) {}
    // Return true when the key was handled and the grid must not see it.
    virtual bool keyDown(SheetView &, QKeyEvent *) { return false; }
    virtual void gotFocus(SheetView &) {}
    // Return false to keep the cell from being edited.
    virtual bool beforeEdit(SheetView &, int /*row*/, int /*col*/) { return true; }
    // The cell's text is longer than its editor holds (kLongestEditedText), or carries more
    // combining marks on one character than it lays out within a frame (kMostCombiningMarks):
    // no editor opened.
    virtual void tooLongToEdit(SheetView &, int /*row*/, int /*col*/) {}
};

class SheetView : public QTableView {
    Q_OBJECT

public:
    explicit SheetView(CalcSheet &sheet, QWidget *parent = nullptr);
    ~SheetView() override;

    CalcSheet &sheet() const { return m_sheet; }
    SheetModel *sheetModel() const { return m_model; }

    void setEventHandler(SheetEvents *handler) { m_events = handler; }

    // Current cell (0 when there is none).
    int row() const;
    int col() const;
    void setCurrentCell(int row, int col);

    // Cell geometry in pixels relative to the grid's top-left corner, headers included.
    QRect cellRect(int row, int col) const;
    // The cell under a point of the grid (relative to the grid): row 0 / column 0 over
    // the headings, -1 where the point is over no row or column.
    int rowAt(const QPoint &gridPos) const;
    int colAt(const QPoint &gridPos) const;
    // The cell under the mouse pointer now.
    int mouseRow() const;
    int mouseCol() const;

    // A cell editor is open.
    bool isEditing() const { return state() == EditingState; }
    // An open cell editor holds text the user typed into it, not yet in its cell.
    bool holdsTypedText() const { return m_typed && isEditing(); }
    // The open editor's text was typed into (its editor tells the grid).
    void noteTyping();
    // Writes the text of an open cell editor into its cell and closes the editor, as
    // leaving the cell would.
    void commitEdit();

    // The whole grid editable by keyboard and mouse, or not.
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }

    // The headings of the current cell in bold: the row heading (column 0 of `row`) and
    // the column heading (row 0 of `col`).
    void setRowHeadingBold(int row, bool bold);
    void setColHeadingBold(int col, bool bold);
    bool rowHeadingBold(int row) const;
    bool colHeadingBold(int col) const;
    void clearHeadingBold();

    // Selecting a rectangle of data cells (inclusive, sheet numbering).
    void selectRange(int top, int left, int bottom, int right);
    // Bounds of the current selection, hidden rows and columns inside it included, or the
    // current cell (the first data cell before there is one) when nothing is selected.
    QRect selectedRange() const;  // x = col, y = row
    // Whether the selection is drawn highlighted while the grid has the focus.
    void setHighlight(bool on);
    bool highlight() const { return m_highlight; }

    // The selection as text: columns separated by tabs, rows by line breaks.
    QString clipText() const;
    // The cells of the selection that hold a calculation's default (CalcSheet), by their
    // place in the clip text: x the column and y the row, both from 0.
    QList<QPoint> clipRunDefaults() const;
    // Writes such text into the selection from its top-left cell. Rows the text needs
    // below the last one are appended as "添加一排" appends them (growSheetTo), up to the
    // most rows a sheet holds; nothing beyond the last row or column, nothing into the
    // headings or row numbers, and nothing into a column the sheet hides (the water
    // spray's head coefficient: those cells stay as they were) is written. The cells at
    // `runDefaults` (places in the text, as clipRunDefaults gives them) are written as a
    // calculation's defaults, every other one as typed. Returns how many of the text's
    // rows found no row of the sheet, and how many of its columns (of its widest line)
    // found no column.
    struct LeftOut {
        int rows = 0;
        int cols = 0;
    };
    LeftOut setClipText(const QString &text, const QList<QPoint> &runDefaults = {});

    // The frame drawn around the current cell, in pixels (left, top, right, bottom).
    void setCurrentCellFrame(bool on);
    bool currentCellFrame() const { return m_frame; }

    // A drop-down of coded items for one column: "#0;name|#1;name". The cell keeps the code.
    void setColumnComboList(int col, const QString &list);
    QString columnComboList(int col) const;

    // Alignment of every data cell's text; empty: the grid's default (left, centred vertically).
    void setCellAlignment(Qt::Alignment alignment);
    Qt::Alignment cellAlignment() const { return m_alignment; }

    // The text that the grid shows as its tooltip.
    void setGridToolTip(const QString &text) { m_toolTip = text; }
    QString gridToolTip() const { return m_toolTip; }

    // Columns whose texts are always shown whole (a calculation's results, what a picker
    // fills): such a column is shown as wide as its widest data text needs in the grid's
    // font, and never narrower than the width the sheet gives it. The sheet's stored width
    // stays as it is. Giving the same columns again changes nothing.
    void setWholeTextColumns(const std::vector<int> &cols);
    // The width in pixels that the text of a data cell takes in its cell, as drawn.
    int shownTextWidth(int row, int col) const;
    // The width of a column as the grid shows it, in twips: the sheet's, or more where a
    // whole-text column needs it for its widest text. A column out of sight keeps the
    // sheet's width.
    int shownColWidth(int col) const;

    // Re-reads every size and hidden flag from the sheet.
    void applyGeometry();

    // Height of the heading row on screen in pixels: the sheet's stored height, or more
    // where a heading needs more lines in its column's width with the grid's font.
    int headingRowHeight() const;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

public:
    using QTableView::edit;

signals:
    // The user typed into the open cell editor, or it closed: holdsTypedText may have changed.
    void typedTextChanged();

protected slots:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void applyRowGeometry(int row);
    void applyColGeometry(int col);
    void updateHeadingHeight();
    int headingHeightFor(int col) const;
    QPoint toGrid(const QPoint &viewportPos) const;
    // The section width of a shown column: the sheet's width, or its widest text's.
    int sectionWidth(int col) const;
    // Measures the widest data text of whole-text columns first..last again and widens them.
    void measureWholeText(int first, int last);

    CalcSheet &m_sheet;
    SheetModel *m_model;
    SheetEvents *m_events = nullptr;
    bool m_editable = true;
    bool m_highlight = true;
    bool m_frame = false;
    bool m_pressed = false;
    bool m_typed = false;          // the open editor holds typed text
    bool m_applying = false;       // sizes come from the sheet, not from the user
    bool m_geometryBatch = false;  // many columns at once: the heading row once, after them
    // Heading heights by text and column width in pixels, for the grid's font.
    mutable QHash<std::pair<QString, int>, int> m_headingHeights;
    QString m_toolTip;
    Qt::Alignment m_alignment;
    QHash<int, QString> m_comboLists;
    // Whole-text columns with the pixels their widest text needs (0 when they hold none).
    QHash<int, int> m_wholeTextWidths;
    // Pixels a text takes in a cell, by text and boldness, for the grid's font.
    mutable QHash<std::pair<QString, bool>, int> m_textWidths;
};

}  // namespace quorvel
