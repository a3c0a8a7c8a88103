#include "ui/sheets/pipe_state_editor.h"

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "ui/base/main_context.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_model.h"
#include "ui/sheets/sheet_view.h"

#include <QCheckBox>

namespace quorvel {

namespace {
// The box sits inside the cell's frame: 64 twips in from the left, 50 down from the top,
// and 64 twips narrower and lower than the cell.
constexpr int kInsetLeft = 64;
constexpr int kInsetTop = 50;
constexpr int kShrink = 64;
}  // namespace

QCheckBox *PipeStateEditor::box(const PipeStateSpec &spec) const {
    QWidget *window = m_context.window();
    return window ? window->findChild<QCheckBox *>(QString::fromLatin1(spec.box)) : nullptr;
}

void PipeStateEditor::place(const QString &moduleKey) {
    const PipeStateSpec *spec = pipeStateByModule(moduleKey);
    if (!spec) return;
    SheetView *view = m_context.sheetView(spec->sheet);
    QCheckBox *b = box(*spec);
    if (!view || !b || view->col() != spec->column || view->row() < 1) return;

    const int row = view->row();
    view->scrollTo(view->sheetModel()->indexOfCell(row, spec->column));
    const QRect cell = view->cellRect(row, spec->column);
    // The box and the sheet lie in the same container, so the sheet's place is the origin.
    const QPoint origin = view->parentWidget() == b->parentWidget() ? view->geometry().topLeft()
                                                                    : view->mapTo(b->parentWidget(), QPoint(0, 0));
    const int dx = twipsToPixelsX(view, kInsetLeft);
    const int dy = twipsToPixelsY(view, kInsetTop);
    b->setGeometry(origin.x() + cell.x() + dx, origin.y() + cell.y() + dy,
                   std::max(cell.width() - twipsToPixelsX(view, kShrink), 1),
                   std::max(cell.height() - twipsToPixelsY(view, kShrink), 1));

    m_sheet = spec->sheet;
    m_row = row;
    m_col = spec->column;
    m_tick = !view->sheet().text(row, spec->column).isEmpty();
    b->setChecked(m_tick);
    b->raise();
    b->show();
    b->setFocus();
}

void PipeStateEditor::commitOnLeave(SheetView &view, int row, int col) {
    const PipeStateSpec *spec = pipeStateByModule(m_context.moduleKey());
    if (!spec) return;
    QCheckBox *b = box(*spec);
    if (!b || b->isHidden()) return;
    // The cell being left is the module sheet's current cell when that sheet raised the
    // event; another sheet leaving a cell commits the module sheet's own current cell.
    if (view.sheet().index() != spec->sheet) {
        SheetView *own = m_context.sheetView(spec->sheet);
        if (!own) return;
        row = own->row();
        col = own->col();
    }
    if (col != spec->column) return;
    write(*spec, row, col, *b);
}

void PipeStateEditor::commit() {
    const PipeStateSpec *spec = pipeStateByModule(m_context.moduleKey());
    if (!spec) return;
    QCheckBox *b = box(*spec);
    SheetView *view = m_context.sheetView(spec->sheet);
    if (!b || b->isHidden() || !view) return;
    // Only the pipe-state column takes the caption; the box stands over it whenever shown.
    if (view->col() != spec->column) return;
    write(*spec, view->row(), view->col(), *b);
}

void PipeStateEditor::write(const PipeStateSpec &spec, int row, int col, QCheckBox &b) {
    const bool ticked = b.isChecked();
    const bool untouched = spec.sheet == m_sheet && row == m_row && col == m_col && ticked == m_tick;
    // An untouched box keeps whatever flag text the cell holds.
    if (!untouched) m_context.sheet(spec.sheet).setText(row, col, ticked ? QString::fromUtf8(spec.caption) : QString());
    b.hide();
}

}  // namespace quorvel
