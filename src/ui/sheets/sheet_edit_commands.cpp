// The editing commands of SheetBehaviour: clipboard, select all and Delete, the row
// commands, and undo of a clear-all.

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "core/sheets/row_commands.h"
#include "core/sheets/undo_snapshot.h"
#include "ui/base/main_context.h"
#include "ui/base/modal.h"
#include "ui/sheets/sheet_behaviour.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quorvel {

namespace {

// The clipboard's format of the cells that hold a calculation's default: a first line
// "sheet column", the sheet copied from and the column of the copy's left edge, then one
// line "row column" per cell, both counted from 0 within the copied text.
constexpr char kRunDefaultsMime[] = "application/x-quorvel-run-defaults";

// Whether a cell of column `to` of sheet `toSheet` means what one of column `from` of
// `fromSheet` does: the same column, under the same heading, as the two storm sheets'
// 径流系数 or the sprinkler and spray sheets' 高差(m). Only there does a run default stay
// one: elsewhere its text means something else, and is what the user pastes.
bool sameMeaning(int fromSheet, int from, int toSheet, int to) {
    if (from != to || fromSheet < 0 || toSheet < 0) return false;
    const ColumnSpec *a = columnSpec(sheetColumns(fromSheet), from);
    const ColumnSpec *b = columnSpec(sheetColumns(toSheet), to);
    return a && b && qstrcmp(a->heading, b->heading) == 0;
}

// The lines a paste says of what it left out, in one box.
QString leftOutText(const SheetView::LeftOut &leftOut, int lastRow) {
    QStringList lines;
    if (leftOut.rows > 0)
        lines << QStringLiteral("粘贴的数据超出了%1行，最后%2行未粘贴。").arg(lastRow).arg(leftOut.rows);
    if (leftOut.cols > 0) lines << QStringLiteral("粘贴的数据超出了表格的最后一列，最后%1列未粘贴。").arg(leftOut.cols);
    return lines.join(u'\n');
}

}  // namespace

SheetView *SheetBehaviour::viewOf(std::optional<int> sheet) const {
    if (!sheet) return nullptr;
    return m_context.sheetView(*sheet);  // nullptr for the parameter sheet
}

void SheetBehaviour::cut(std::optional<int> sheet) {
    if (SheetView *v = viewOf(sheet)) run(EditOp::Cut, *v);
}
void SheetBehaviour::copy(std::optional<int> sheet) {
    if (SheetView *v = viewOf(sheet)) run(EditOp::Copy, *v);
}
void SheetBehaviour::paste(std::optional<int> sheet) {
    if (SheetView *v = viewOf(sheet)) run(EditOp::Paste, *v);
}
void SheetBehaviour::selectAll(std::optional<int> sheet) {
    if (SheetView *v = viewOf(sheet)) run(EditOp::SelectAll, *v);
}
void SheetBehaviour::deleteSelection(std::optional<int> sheet) {
    if (SheetView *v = viewOf(sheet)) run(EditOp::Delete, *v);
}

void SheetBehaviour::runOnPopupSheet(EditOp op) {
    if (m_popupView) run(op, *m_popupView);
}

void SheetBehaviour::run(EditOp op, SheetView &view) {
    switch (op) {
        case EditOp::Cut:
            copyFrom(view);
            clearFrom(view);
            break;
        case EditOp::Copy:
            copyFrom(view);
            break;
        case EditOp::Paste:
            pasteInto(view);
            break;
        case EditOp::SelectAll: {
            const CalcSheet &s = view.sheet();
            if (s.lastRow() < 1 || s.cols() < 2) return;
            view.setCurrentCell(1, 1);
            view.selectRange(1, 1, s.lastRow(), s.cols() - 1);
            m_bounds = {1, 1, static_cast<std::int16_t>(std::min(s.lastRow(), 32767)),
                        static_cast<std::int16_t>(s.cols() - 1)};
            view.setHighlight(true);
            recordBounds(view);
            break;
        }
        case EditOp::Delete:
            clearFrom(view);
            break;
    }
}

void SheetBehaviour::copyFrom(SheetView &view) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Plain text for every program; beside it, for this one, the cells that hold a
    // calculation's default, so that a paste here keeps them following the panel.
    auto *data = new QMimeData;
    data->setText(view.clipText());
    const QList<QPoint> marks = view.clipRunDefaults();
    if (!marks.isEmpty()) {
        QByteArray places = QByteArray::number(view.sheet().index()) + ' ' +
                            QByteArray::number(std::max(view.selectedRange().left(), 0)) + '\n';
        for (const QPoint &p : marks) places += QByteArray::number(p.y()) + ' ' + QByteArray::number(p.x()) + '\n';
        data->setData(QString::fromLatin1(kRunDefaultsMime), places);
    }
    clipboard->setMimeData(data);
}

void SheetBehaviour::pasteInto(SheetView &view) {
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text();
    // An empty clipboard has nothing to lay into the sheet.
    if (text.isEmpty()) return;
    // The marks came with the text from a copy of this program; text from elsewhere is typed.
    QList<QPoint> marks;
    const QMimeData *data = clipboard->mimeData();
    const QList<QByteArray> places =
        data ? data->data(QString::fromLatin1(kRunDefaultsMime)).split('\n') : QList<QByteArray>();
    const auto pair = [](const QByteArray &line) -> std::optional<QPoint> {
        const QList<QByteArray> two = line.split(' ');
        bool firstRead = false;
        bool secondRead = false;
        if (two.size() != 2) return std::nullopt;
        const int first = two[0].toInt(&firstRead);
        const int second = two[1].toInt(&secondRead);
        if (!firstRead || !secondRead) return std::nullopt;
        return QPoint(second, first);
    };
    // The copy's sheet and left column (x the column, y the sheet), then the marked places.
    const std::optional<QPoint> source = places.isEmpty() ? std::nullopt : pair(places.front());
    const int left = std::max(view.selectedRange().left(), 1);
    for (qsizetype k = 1; source && k < places.size(); ++k) {
        const std::optional<QPoint> place = pair(places[k]);
        if (place && sameMeaning(source->y(), source->x() + place->x(), view.sheet().index(), left + place->x()))
            marks << *place;
    }
    const SheetView::LeftOut leftOut = view.setClipText(text, marks);
    const QString said = leftOutText(leftOut, view.sheet().lastRow());
    if (!said.isEmpty()) modal().message(m_context.window(), said, QStringLiteral("提示"));
}

void SheetBehaviour::clearFrom(SheetView &view) {
    CalcSheet &sheet = view.sheet();
    const QRect selection = view.selectedRange();
    std::optional<CellRange> range;
    if (m_boundsSheet == sheet.index() && m_boundsSelection == selection)
        range = clearedRange(m_bounds, sheet.rows(), sheet.cols());
    if (!range) {
        // The keyboard or another sheet has moved on since the last mouse selection, or
        // the drag was released past the sheet's last row or column: the sheet's own
        // selection, which stops at its edge, is what the user sees marked.
        const SelectionBounds current{
            static_cast<std::int16_t>(selection.top()), static_cast<std::int16_t>(selection.left()),
            static_cast<std::int16_t>(selection.bottom()), static_cast<std::int16_t>(selection.right())};
        range = clearedRange(current, sheet.rows(), sheet.cols());
    }
    if (!range) return;
    CalcSheet::Batch batch(sheet);
    for (int r = range->top; r <= range->bottom; ++r)
        for (int c = range->left; c <= range->right; ++c)
            // What the sheet hides is not the user's to see, nor to clear unseen.
            if (sheet.colShown(c)) sheet.setText(r, c, QString());
}

// --- Row commands ---------------------------------------------------------------------

void SheetBehaviour::setSheetRows(std::optional<int> sheet, int mode) {
    if (mode != 0 && mode != 1) return;
    const bool fill = mode == 0;
    // The question comes first, also when there is no sheet to act on.
    const std::optional<QString> answer =
        fill ? modal().input(m_context.window(), QStringLiteral("    请输入要自动填充的行数，填充部分将使用数字编号！"),
                             QStringLiteral("提示-输入要填充的行数"), QStringLiteral("3"))
             : modal().input(m_context.window(), QStringLiteral("    请输入表格要显示的行数！"),
                             QStringLiteral("提示-输入表格要显示的行数"), QStringLiteral("150"));
    SheetView *v = viewOf(sheet);
    if (!v || !answer) return;
    InputCheck check;
    const std::optional<double> n = check.box(*answer, fill ? kFillRowCount : kShownRowCount, 0.0);
    if (const std::optional<CalcMessage> named = check.message()) {
        modal().message(m_context.window(), named->text, named->title);
        return;
    }
    if (fill)
        fillNodeNumbers(v->sheet(), *n);
    else
        showRows(v->sheet(), *n);
}

void SheetBehaviour::appendRow(std::optional<int> sheet) {
    SheetView *v = viewOf(sheet);
    if (!v) return;
    const Quiet quiet(*this);
    appendSheetRow(v->sheet());
}

void SheetBehaviour::insertRow(std::optional<int> sheet) {
    SheetView *v = viewOf(sheet);
    if (!v) return;
    const Quiet quiet(*this);
    const int col = std::max(v->col(), 1);
    const int next = insertSheetRow(v->sheet(), std::max(v->row(), 1));
    v->setCurrentCell(next, col);
    markCurrentCell(*v);
}

void SheetBehaviour::deleteRow(std::optional<int> sheet) {
    SheetView *v = viewOf(sheet);
    if (!v) return;
    const Quiet quiet(*this);
    const int row = std::max(v->row(), 1);
    const int col = std::max(v->col(), 1);
    if (!deleteSheetRow(v->sheet(), row))
        modal().message(m_context.window(), QStringLiteral("不能再删除排！"), QStringLiteral("提示"));
    // The cursor stays at the same place: on the row that moved up into it.
    v->setCurrentCell(std::min(row, v->sheet().lastRow()), col);
    markCurrentCell(*v);
}

// --- Undo of a clear-all --------------------------------------------------------------

bool SheetBehaviour::canUndo(const QString &moduleKey) const {
    const UndoSnapshot *snapshot = m_context.undoStore().find(moduleKey);
    if (!snapshot || snapshot->sheet < 0 || snapshot->sheet >= kParameterSheet) return false;
    // Text typed since the clear, still in its editor, is an edit all the same: undo would
    // write the old sheet under it.
    const SheetView *view = m_context.sheetView(snapshot->sheet);
    return !view || !view->holdsTypedText();
}

std::optional<UndoSnapshot> SheetBehaviour::undo(const QString &moduleKey) {
    if (!canUndo(moduleKey)) return std::nullopt;
    std::optional<UndoSnapshot> snapshot = m_context.undoStore().take(moduleKey);
    snapshot->restore(m_context.sheet(snapshot->sheet));
    return snapshot;
}

}  // namespace quorvel
