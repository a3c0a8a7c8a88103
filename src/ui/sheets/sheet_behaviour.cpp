#include "ui/sheets/sheet_behaviour.h"

#include "core/modules/module_catalog.h"
#include "core/modules/node_chaining.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/row_commands.h"
#include "core/sheets/undo_snapshot.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/long_text.h"
#include "ui/base/main_context.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace quorvel {

namespace {

enum class KeyAction { None, Delete, Copy, Cut, Paste };

// The sheets' own editing keys; Ctrl alone means neither Shift nor Alt with it.
KeyAction keyAction(const QKeyEvent &event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (key == Qt::Key_Delete) return KeyAction::Delete;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool shift = mods == Qt::ShiftModifier;
    if (ctrl && (key == Qt::Key_C || key == Qt::Key_Insert)) return KeyAction::Copy;
    if (ctrl && key == Qt::Key_X) return KeyAction::Cut;
    if ((ctrl && key == Qt::Key_V) || (shift && key == Qt::Key_Insert)) return KeyAction::Paste;
    return KeyAction::None;
}

std::int16_t bound(int v) { return static_cast<std::int16_t>(std::clamp(v, -1, 32767)); }

}  // namespace

SheetBehaviour::SheetBehaviour(MainContext &context, QObject *parent)
    : QObject(parent), m_context(context), m_pipeState(context) {
    m_popupRunner = [](QMenu &menu, const QPoint &globalPos) { menu.exec(globalPos); };
    buildEditMenu();
}

void SheetBehaviour::attach(SheetView &view) {
    view.setEventHandler(this);
    view.installEventFilter(this);
    const int index = view.sheet().index();
    if (index >= 0 && index < static_cast<int>(m_views.size())) m_views[static_cast<std::size_t>(index)] = &view;
    // While rows come and go the grid moves its cursor on its own; those moves are no
    // user leaving a cell, so they neither chain nodes nor commit a box.
    CalcSheet &sheet = view.sheet();
    auto begin = [this] { ++m_quiet; };
    auto end = [this] { --m_quiet; };
    connect(&sheet, &CalcSheet::rowsAboutToBeInserted, this, begin);
    connect(&sheet, &CalcSheet::rowsInserted, this, end);
    connect(&sheet, &CalcSheet::rowsAboutToBeRemoved, this, begin);
    connect(&sheet, &CalcSheet::rowsRemoved, this, end);
    connect(&sheet, &CalcSheet::aboutToReset, this, begin);
    connect(&sheet, &CalcSheet::reset, this, end);
}

void SheetBehaviour::buildEditMenu() {
    m_editMenu = new QMenu(QStringLiteral("编辑(&E)"), m_context.window());
    m_editMenu->setObjectName(QStringLiteral("mnuEdit"));
    auto add = [this](const char *name, const char *caption, std::function<void()> action) {
        QAction *a = m_editMenu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        if (action) connect(a, &QAction::triggered, this, std::move(action));
        return a;
    };
    auto separator = [this](const char *name) { m_editMenu->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    add("mnuEUndo", "撤消(&U)", {})->setVisible(false);  // never offered
    // Filling node numbers is the row command, offered as the others are.
    m_fillAction = add("mnutc", "填充(&T)", [this] { setSheetRows(m_context.rowCommandSheet(), 0); });
    separator("mnuEditBar0");
    // The clipboard items act on the sheet in which the pop-up was opened, whatever node
    // the tree has selected.
    add("mnuECut", "剪切(&X)", [this] { runOnPopupSheet(EditOp::Cut); });
    add("mnuECopy", "复制(&C)", [this] { runOnPopupSheet(EditOp::Copy); });
    add("mnuEPaste", "粘贴(&P)", [this] { runOnPopupSheet(EditOp::Paste); });
    separator("mnuEditBar1");
    add("mnuESelectAll", "全选(&A)", [this] { runOnPopupSheet(EditOp::SelectAll); });
}

// --- Entering and leaving cells -------------------------------------------------------

void SheetBehaviour::enterCell(SheetView &view, int row, int col) {
    // A column that the pickers fill takes no typing while its module is shown: it would
    // break their bookkeeping.
    const ColumnSpec *entered = columnSpec(sheetColumns(view.sheet().index()), col);
    const bool shown = currentSheet(m_context.shownModuleKey()) == view.sheet().index();
    view.setEditable(!shown || !entered || !(entered->use & Picked));

    if (!m_tooLongNote.isEmpty()) {
        if (m_context.statusNoteText() == m_tooLongNote) m_context.statusNote(QString());
        m_tooLongNote.clear();
    }
    view.setCurrentCellFrame(true);
    view.setRowHeadingBold(row, true);
    view.setColHeadingBold(col, true);
    // What leaving this row will find in the next start node if chaining put it there.
    m_entered = {view.sheet().index(), row, view.sheet().text(row, kEndNodeCol)};
}

void SheetBehaviour::leaveCell(SheetView &view, int row, int col) {
    if (m_quiet == 0) m_pipeState.commit();
    view.setCurrentCellFrame(false);
    if (m_quiet == 0) {
        const bool entered = m_entered.sheet == view.sheet().index() && m_entered.row == row;
        // Carrying the node down is the sheet's doing: it leaves undo what it would bring back.
        const UndoStore::OwnWrites own(m_context.undoStore());
        chainNodes(view.sheet(), row, entered ? m_entered.endNode : QString());
    }
    view.setRowHeadingBold(row, false);
    view.setColHeadingBold(col, false);
}

void SheetBehaviour::markCurrentCell(SheetView &view) {
    view.clearHeadingBold();
    if (view.row() < 1) return;
    view.setCurrentCellFrame(true);
    view.setRowHeadingBold(view.row(), true);
    view.setColHeadingBold(view.col(), true);
}

// --- Mouse ----------------------------------------------------------------------------

void SheetBehaviour::mouseDown(SheetView &view, Qt::MouseButton button, const QPoint &pos) {
    // A command chosen from the pop-up runs on the bounds recorded before this press.
    if (button == Qt::RightButton && m_popupRunner) {
        m_fillAction->setEnabled(m_context.rowCommandSheet().has_value());
        m_popupView = &view;
        m_popupRunner(*m_editMenu, view.mapToGlobal(pos));
        m_popupView = nullptr;
    }
    m_bounds.startRow = bound(view.row());
    m_bounds.startCol = bound(view.col());
}

void SheetBehaviour::mouseUp(SheetView &view, Qt::MouseButton, const QPoint &pos) {
    m_bounds.endRow = bound(view.rowAt(pos));
    m_bounds.endCol = bound(view.colAt(pos));
    // A plain click shows no highlight, a drag does.
    view.setHighlight(m_bounds.endRow != m_bounds.startRow || m_bounds.endCol != m_bounds.startCol);
    recordBounds(view);
}

void SheetBehaviour::recordBounds(SheetView &view) {
    m_boundsSheet = view.sheet().index();
    m_boundsSelection = view.selectedRange();
}

void SheetBehaviour::mouseMove(SheetView &view, const QPoint &pos) {
    // A column with a hint shows it over the module's sheet while the current cell is in it.
    if (const std::optional<int> shown = currentSheet(m_context.shownModuleKey()))
        if (SheetView *v = m_context.sheetView(*shown))
            if (const ColumnSpec *spec = columnSpec(sheetColumns(*shown), v->col()); spec && spec->hint)
                v->setGridToolTip(QString::fromUtf8(spec->hint));
    const int row = view.rowAt(pos);
    const int col = view.colAt(pos);
    if (row == m_hoverRow && col == m_hoverCol) return;
    m_hoverRow = row;
    m_hoverCol = col;
    if (row >= 0 && col >= 0) view.setGridToolTip(view.sheet().text(row, col));
}

// --- Click, default button, pipe-state box --------------------------------------------

void SheetBehaviour::click(SheetView &) { sheetClick(); }

// The tool dialogs that fill a cell open on a double-click (the window knows them).
bool SheetBehaviour::doubleClick(SheetView &view, int row, int col) {
    return m_context.sheetDoubleClick(view.sheet().index(), row, col);
}

void SheetBehaviour::sheetClick() {
    // The click is in the shown module's sheet, whatever node the tree has selected.
    const QString key = m_context.shownModuleKey();
    const ModuleSpec *spec = moduleByKey(key);
    if (!spec) return;
    setDefaultButton(m_context.window()->findChild<QPushButton *>(QString::fromLatin1(spec->calcButton)));
    // A module's step and its pipe-state box never meet (the step's run would write the
    // box placed just before it), so the box comes last.
    if (const auto step = m_clickSteps.value(key)) runCalculation(m_context, step, QStringLiteral("错误"));
    m_pipeState.place(key);
}

void SheetBehaviour::setClickStep(const QString &moduleKey, std::function<RunResult()> step) {
    if (step)
        m_clickSteps.insert(moduleKey, std::move(step));
    else
        m_clickSteps.remove(moduleKey);
}

void SheetBehaviour::setDefaultButton(QPushButton *button) {
    if (m_defaultButton && m_defaultButton != button) m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (button) button->setDefault(true);
}

QPushButton *SheetBehaviour::defaultButton() const { return m_defaultButton; }

bool SheetBehaviour::pressDefaultButton() {
    // A button of a module no longer shown cannot be pressed, as on a dialog.
    QPushButton *b = m_defaultButton;
    if (!b || !b->isEnabled() || !b->isVisibleTo(m_context.window())) return false;
    b->click();
    return true;
}

void SheetBehaviour::commitEdits() {
    for (SheetView *view : m_views)
        if (view) view->commitEdit();
    m_pipeState.commit();
}

void SheetBehaviour::moduleShown(const QString &moduleKey) { m_pipeState.moduleShown(moduleKey); }

void SheetBehaviour::gotFocus(SheetView &) { m_pipeState.commit(); }

bool SheetBehaviour::beforeEdit(SheetView &view, int, int) {
    // A column of coded items gets its list inside the cell when the sheet is first edited.
    for (const ColumnSpec &spec : sheetColumns(view.sheet().index()))
        if (spec.choices && view.columnComboList(spec.id).isEmpty())
            view.setColumnComboList(spec.id, QString::fromUtf8(spec.choices));
    return true;
}

void SheetBehaviour::tooLongToEdit(SheetView &view, int row, int col) {
    const QString text = view.sheet().text(row, col);
    if (text.size() > kLongestEditedText)
        m_tooLongNote = QStringLiteral("此单元格有%1个字符，格内编辑最多%2个，不能在格内编辑；可以删除、剪切或粘贴")
                            .arg(text.size())
                            .arg(kLongestEditedText);
    else
        m_tooLongNote =
            QStringLiteral(
                "此单元格中一个字上叠有%1个组合符号，格内编辑每个字最多%2个，不能在格内编辑；可以删除、剪切或粘贴")
                .arg(longestMarkRun(text))
                .arg(kMostCombiningMarks);
    m_context.statusNote(m_tooLongNote);
}

// --- Keys -----------------------------------------------------------------------------

bool SheetBehaviour::keyDown(SheetView &view, QKeyEvent *event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Return that ends a cell's edit comes back here from the editor; it presses nothing.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier)
        return !view.isEditing() && pressDefaultButton();
    // The keys act on the sheet in which they are pressed, whatever node the tree has
    // selected: that sheet is on screen and has the focus.
    const KeyAction action = keyAction(*event);
    if (action == KeyAction::None) return false;
    switch (action) {
        case KeyAction::Delete:
            run(EditOp::Delete, view);
            return false;  // the grid still sees the key
        case KeyAction::Copy:
            run(EditOp::Copy, view);
            break;
        case KeyAction::Cut:
            run(EditOp::Cut, view);
            break;
        case KeyAction::Paste:
            run(EditOp::Paste, view);
            break;
        case KeyAction::None:
            break;
    }
    // The grid's own copy would put just the current cell on the clipboard.
    return true;
}

bool SheetBehaviour::eventFilter(QObject *watched, QEvent *event) {
    // The Edit tools carry Ctrl+X, Ctrl+C and Ctrl+V too. In a sheet the key acts once,
    // on that sheet, so the sheet claims it before the window's shortcuts see it.
    if (event->type() == QEvent::ShortcutOverride)
        for (SheetView *v : m_views)
            if (v && v == watched) {
                const KeyAction a = keyAction(*static_cast<QKeyEvent *>(event));
                if (a == KeyAction::Copy || a == KeyAction::Cut || a == KeyAction::Paste) {
                    event->accept();
                    return true;
                }
            }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvel
