#include "ui/sheets/pipe_state_editor.h"

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/sheet_columns.h"
#include "ui/base/main_context.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_model.h"
#include "ui/sheets/sheet_view.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace quorvel {

namespace {
// The box sits inside the cell's frame: 64 twips in from the left, 50 down from the top,
// and 64 twips narrower and lower than the cell.
constexpr int kInsetLeft = 64;
constexpr int kInsetTop = 50;
constexpr int kShrink = 64;

// Whether two modules' pipe-state columns share this box (sprinkler and water spray).
bool sharedBox(const char *box) {
    const auto cells = pipeStateCells();
    return std::count_if(cells.begin(), cells.end(), [box](const PipeStateSpec &cell) {
               return QLatin1String(cell.box) == QLatin1String(box);
           }) > 1;
}
}  // namespace

void PipeStateEditor::place(const QString &moduleKey) {
    const PipeStateSpec *spec = pipeStateByModule(moduleKey);
    if (!spec) return;
    SheetView *view = m_context.sheetView(spec->sheet);
    QWidget *window = m_context.window();
    auto *b = window ? window->findChild<QCheckBox *>(QString::fromLatin1(spec->box)) : nullptr;
    if (!view || !b || view->col() != spec->column || view->row() < 1) return;

    watch(*view);
    const int row = view->row();
    view->scrollTo(view->sheetModel()->indexOfCell(row, spec->column));
    m_box = b;
    m_view = view;
    m_caption = QString::fromUtf8(spec->caption);
    m_sheet = spec->sheet;
    m_row = row;
    m_col = spec->column;
    // The tick says what a press reads: another text than the mark is no mark (the press
    // names it), so the box shows it unticked.
    m_tick = checkMarkCell(view->sheet().text(row, spec->column), m_caption).value_or(false);
    lay(*view, view->cellRect(row, spec->column));
    b->setChecked(m_tick);
    b->raise();
    b->show();
    b->setFocus();
}

void PipeStateEditor::lay(SheetView &view, const QRect &cell) {
    // The box and the sheet lie in the same container, so the sheet's place is the origin.
    const QPoint origin = view.parentWidget() == m_box->parentWidget()
                              ? view.geometry().topLeft()
                              : view.mapTo(m_box->parentWidget(), QPoint(0, 0));
    const int dx = twipsToPixelsX(&view, kInsetLeft);
    const int dy = twipsToPixelsY(&view, kInsetTop);
    m_box->setGeometry(origin.x() + cell.x() + dx, origin.y() + cell.y() + dy,
                       std::max(cell.width() - twipsToPixelsX(&view, kShrink), 1),
                       std::max(cell.height() - twipsToPixelsY(&view, kShrink), 1));
}

void PipeStateEditor::watch(SheetView &view) {
    if (m_watched.contains(&view)) return;
    m_watched << &view << view.viewport();
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
    const auto follow = [this] { this->follow(); };
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(view.verticalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(view.horizontalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(&view, &QObject::destroyed, this, [this, v = &view, viewport = view.viewport()] {
        m_watched -= QSet<const QObject *>{v, viewport};
    });
}

bool PipeStateEditor::eventFilter(QObject *watched, QEvent *event) {
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && m_watched.contains(watched)) follow();
    return QObject::eventFilter(watched, event);
}

void PipeStateEditor::follow() {
    if (!m_box || m_box->isHidden()) return;
    SheetView *view = m_view;
    // A sheet out of sight (the print preview covers it) has no cells to follow.
    if (!view || !view->isVisible()) return;
    const QRect cell = view->cellRect(m_row, m_col);
    if (!view->viewport()->geometry().contains(cell)) {
        commit();
        return;
    }
    lay(*view, cell);
}

void PipeStateEditor::commit() {
    if (!m_box || m_box->isHidden()) return;
    const bool ticked = m_box->isChecked();
    m_box->hide();
    CalcSheet &sheet = m_context.sheet(m_sheet);
    // An untouched box keeps whatever flag text the cell holds.
    if (ticked != m_tick && m_row < sheet.rows()) sheet.setText(m_row, m_col, ticked ? m_caption : QString());
}

void PipeStateEditor::moduleShown(const QString &moduleKey) {
    if (!m_box || m_box->isHidden()) return;
    const PipeStateSpec *own = pipeStateByModule(moduleKey);
    if (own && own->sheet == m_sheet && !sharedBox(own->box)) return;
    commit();
}

}  // namespace quorvel
