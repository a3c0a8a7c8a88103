#pragma once

// How the main window's sheets behave under the user's hands: the framed current cell
// and bold headings, tooltips, the recorded mouse selection, node numbers chained down
// the rows, the in-place pipe-state editors, the right-button Edit pop-up, and the
// editing commands (clipboard, row commands, undo of a clear-all) that the menus and
// the toolbar dispatch here with the sheet they act on.

#include "core/modules/module_catalog.h"
#include "core/sheets/run_result.h"
#include "core/sheets/selection_bounds.h"
#include "core/sheets/undo_snapshot.h"
#include "ui/sheets/pipe_state_editor.h"
#include "ui/sheets/sheet_view.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QPushButton;

namespace quorvel {

class MainContext;

class SheetBehaviour : public QObject, public SheetEvents {
    Q_OBJECT

public:
    explicit SheetBehaviour(MainContext &context, QObject *parent = nullptr);

    // Serves the events of one of the main window's sheets.
    void attach(SheetView &view);

    const SelectionBounds &selectionBounds() const { return m_bounds; }
    // The cell the pointer was last seen over, shared by all sheets (0, 0 at start).
    int lastHoveredRow() const { return m_hoverRow; }
    int lastHoveredCol() const { return m_hoverCol; }

    // The sheets' right-button pop-up "编辑(&E)" (`mnuEdit`).
    QMenu *editMenu() const { return m_editMenu; }
    // Shows the pop-up at a screen point and returns once it has closed, the chosen item
    // having run. Tests put in their own instead of a real menu.
    using PopupRunner = std::function<void(QMenu &menu, const QPoint &globalPos)>;
    void setPopupRunner(PopupRunner runner) { m_popupRunner = std::move(runner); }

    // Editing commands on a sheet of the main window (none: nothing happens).
    void cut(std::optional<int> sheet);
    void copy(std::optional<int> sheet);
    void paste(std::optional<int> sheet);
    void selectAll(std::optional<int> sheet);
    void deleteSelection(std::optional<int> sheet);
    // Row commands: fill node numbers (mode 0) and rows shown (mode 1), both asking first;
    // append, insert, delete the current row.
    void setSheetRows(std::optional<int> sheet, int mode);
    void appendRow(std::optional<int> sheet);
    void insertRow(std::optional<int> sheet);
    void deleteRow(std::optional<int> sheet);
    // Puts a module's clear-all snapshot back into its sheet, once; the snapshot used, or
    // nothing when none serves (none kept, used already, or the sheet changed since).
    std::optional<UndoSnapshot> undo(const QString &moduleKey);
    // Whether undo would put a snapshot back into the module's sheet.
    bool canUndo(const QString &moduleKey) const;

    // Before a command or a calculation reads the sheets: an open cell editor and a shown
    // pipe-state box are written into their cells, so what the user sees is what is read.
    void commitEdits();
    // The module switch: a pipe-state box that does not stay over the module's sheet is
    // written into its cell and hidden.
    void moduleShown(const QString &moduleKey);

    // The sheets' click: the module's "计算" becomes the default button (Return in a sheet
    // presses it), the pipe-state box is placed, and the module's own click step runs.
    void sheetClick();
    // A module's own work on every sheet click (the manual storm pass): a calculation
    // that runs through runCalculation after the click has been handled, its failures in
    // one box titled "错误". An empty step removes the module's.
    void setClickStep(const QString &moduleKey, std::function<RunResult()> step);
    QPushButton *defaultButton() const;
    // The window's default button (see MainContext); the one before it is default no more.
    void setDefaultButton(QPushButton *button);
    // Presses it when it is enabled and on screen; false when it pressed none.
    bool pressDefaultButton();

    // SheetEvents
    void leaveCell(SheetView &view, int row, int col) override;
    void enterCell(SheetView &view, int row, int col) override;
    void click(SheetView &view) override;
    bool doubleClick(SheetView &view, int row, int col) override;
    void mouseDown(SheetView &view, Qt::MouseButton button, const QPoint &pos) override;
    void mouseUp(SheetView &view, Qt::MouseButton button, const QPoint &pos) override;
    void mouseMove(SheetView &view, const QPoint &pos) override;
    bool keyDown(SheetView &view, QKeyEvent *event) override;
    void gotFocus(SheetView &view) override;
    bool beforeEdit(SheetView &view, int row, int col) override;
    void tooLongToEdit(SheetView &view, int row, int col) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class EditOp { Cut, Copy, Paste, SelectAll, Delete };

    SheetView *viewOf(std::optional<int> sheet) const;
    void run(EditOp op, SheetView &view);
    void runOnPopupSheet(EditOp op);
    void copyFrom(SheetView &view);
    // The clipboard laid into the sheet; a text longer than the sheet can grow says what
    // it left out.
    void pasteInto(SheetView &view);
    void clearFrom(SheetView &view);
    void recordBounds(SheetView &view);
    void buildEditMenu();
    void markCurrentCell(SheetView &view);

    // Row commands move rows under the cursor; meanwhile leaving a cell only changes its look.
    class Quiet {
    public:
        explicit Quiet(SheetBehaviour &b) : m_b(b) { ++m_b.m_quiet; }
        ~Quiet() { --m_b.m_quiet; }
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        SheetBehaviour &m_b;
    };

    MainContext &m_context;
    PipeStateEditor m_pipeState;
    SelectionBounds m_bounds;
    // The sheet and selection the bounds were recorded with: once either changed, cut and
    // Delete keep to the sheet's current selection instead.
    int m_boundsSheet = -1;
    QRect m_boundsSelection;
    int m_hoverRow = 0;
    int m_hoverCol = 0;
    // The row the cursor entered last and its end node then: a next start node that
    // still holds that text was put there by chaining and follows the end node.
    struct EnteredRow {
        int sheet = -1;
        int row = -1;
        QString endNode;
    };
    EnteredRow m_entered;
    // The status bar tells why a cell opened no editor, until another cell is entered or
    // another note takes its place.
    QString m_tooLongNote;
    int m_quiet = 0;
    std::array<SheetView *, kModuleSheetCount> m_views{};
    QMenu *m_editMenu = nullptr;
    QAction *m_fillAction = nullptr;  // the pop-up's "填充(&T)"
    // The sheet in which the pop-up is open, while it is.
    SheetView *m_popupView = nullptr;
    PopupRunner m_popupRunner;
    QPointer<QPushButton> m_defaultButton;
    QHash<QString, std::function<RunResult()>> m_clickSteps;
};

}  // namespace quorvel
