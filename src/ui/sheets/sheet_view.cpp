#include "ui/sheets/sheet_view.h"

#include "core/sheets/calc_sheet.h"
#include "ui/base/long_text.h"
#include "ui/base/twips.h"
#include "ui/base/unit_sign_font.h"
#include "ui/sheets/heading_layout.h"
#include "ui/sheets/sheet_model.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

namespace quorvel {

namespace {

struct CodedItem {
    QString code;
    QString name;
};

// "#0;雨水斗立管|#1;悬吊管" -> {("0", "雨水斗立管"), ("1", "悬吊管")}
QList<CodedItem> parseComboList(const QString &list) {
    QList<CodedItem> items;
    for (const QString &item : list.split(u'|', Qt::SkipEmptyParts)) {
        QString body = item.startsWith(u'#') ? item.mid(1) : item;
        const qsizetype semi = body.indexOf(u';');
        if (semi < 0)
            items.push_back({body, body});
        else
            items.push_back({body.left(semi), body.mid(semi + 1)});
    }
    return items;
}

class SheetDelegate : public QStyledItemDelegate {
public:
    explicit SheetDelegate(SheetView *view) : QStyledItemDelegate(view), m_view(view) {}

    // A long text is handed on as it is, its line breaks not yet the style's: paint() takes
    // from it only what its cell shows, and sizeHint() measures it as the base class would.
    QString displayText(const QVariant &value, const QLocale &locale) const override {
        if (value.typeId() == QMetaType::QString)
            if (QString text = value.toString(); text.size() > kLongCellText) return text;
        return QStyledItemDelegate::displayText(value, locale);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        // As the base class paints, but a long text only as far as the cell shows it: a
        // cell of millions of characters would otherwise be laid out whole on every paint.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (opt.text.size() > kLongCellText) opt.text = shownPart(opt.text, opt.font, opt.rect);
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        if (!m_view->currentCellFrame() || index != m_view->currentIndex()) return;
        // Black frame: 1 pixel left and top, 2 pixels right and bottom.
        const QRect r = option.rect;
        painter->save();
        painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
        painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
        painter->fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), Qt::black);
        painter->fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), Qt::black);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // A long text is measured as far as a cell of its row, as wide as the screen, would
        // show it: measuring it whole would lay out a million combining marks or line breaks,
        // to no wider a column.
        if (opt.text.size() > kLongCellText) {
            const QRect box(0, 0, m_view->screen()->availableGeometry().width(), m_view->rowHeight(index.row()));
            opt.text = shownPart(opt.text, opt.font, box);
        }
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override {
        const QString list = m_view->columnComboList(index.column() + 1);
        // A text longer than the line edit holds never gets here (SheetView::edit).
        if (list.isEmpty()) {
            QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
            if (auto *line = qobject_cast<QLineEdit *>(editor))
                connect(line, &QLineEdit::textEdited, m_view, [view = m_view] { view->noteTyping(); });
            return editor;
        }
        auto *combo = new QComboBox(parent);
        for (const CodedItem &item : parseComboList(list)) combo->addItem(item.name, item.code);
        return combo;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            const int i = combo->findData(index.data(Qt::EditRole).toString());
            combo->setCurrentIndex(std::max(i, 0));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            model->setData(index, combo->currentData().toString());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
        if (m_view->cellAlignment()) option->displayAlignment = m_view->cellAlignment();
        if (!m_view->highlight()) option->state &= ~QStyle::State_Selected;
        const QString list = m_view->columnComboList(index.column() + 1);
        if (!list.isEmpty()) {
            for (const CodedItem &item : parseComboList(list))
                if (item.code == option->text) option->text = item.name;
        }
    }

private:
    SheetView *m_view;
};

// The headings and row numbers have the sizes the sheet gives them (the heading row's
// height, the number column's width), so the header's size hint need not measure the
// text of every section: on fifteen sheets of 150 rows that measuring was most of the
// program's start-up. The headings are drawn on the lines headingLines() breaks them
// into, which is what the heading row's height is measured by. A heading or row number of
// a long text is drawn only as far as its section shows it, as a cell is, and its tooltip
// shows its beginning.
class SheetHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    QSize sizeHint() const override {
        const QSize fixed = orientation() == Qt::Horizontal ? QSize(length(), height()) : QSize(width(), length());
        return fixed;
    }

    // The header's font, bold where the sheet or the current cell makes the heading bold.
    QFont sectionFont(int logical) const {
        QFont f = font();
        const QVariant role = model() ? model()->headerData(logical, orientation(), Qt::FontRole) : QVariant();
        if (role.canConvert<QFont>() && role.value<QFont>().bold()) f.setBold(true);
        return f;
    }

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logical) const override {
        QHeaderView::initStyleOptionForIndex(option, logical);
        // A row number of a long text shows its first line as far as its section shows
        // it, cut with "…" (its centre, where a centred text would be cut, means nothing).
        if (orientation() == Qt::Vertical && option->text.size() > kLongCellText) {
            option->rect = QRect(0, sectionViewportPosition(logical), viewport()->width(), sectionSize(logical));
            const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, option, this);
            option->text = shownLine(option->text, sectionFont(logical), label.width());
        }
    }

    bool viewportEvent(QEvent *event) override {
        if (event->type() == QEvent::ToolTip && model()) {
            const auto *help = static_cast<QHelpEvent *>(event);
            const int logical = logicalIndexAt(help->pos());
            const QVariant tip =
                logical < 0 ? QVariant() : model()->headerData(logical, orientation(), Qt::ToolTipRole);
            if (tip.isValid()) {
                QToolTip::showText(help->globalPos(), toolTipPart(tip.toString(), screen()->availableGeometry()), this);
                return true;
            }
        }
        return QHeaderView::viewportEvent(event);
    }

    void paintSection(QPainter *painter, const QRect &rect, int logical) const override {
        if (orientation() != Qt::Horizontal) {
            QHeaderView::paintSection(painter, rect, logical);
            return;
        }
        if (!rect.isValid()) return;
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logical);
        option.rect = rect;
        const QString text = option.text;
        option.text.clear();  // the section without its label, drawn below on its lines
        style()->drawControl(QStyle::CE_Header, &option, painter, this);

        const QFont font = sectionFont(logical);
        const QRect box = rect.adjusted(kHeadingMarginX, kHeadingMarginY, -kHeadingMarginX - 1, -kHeadingMarginY - 1);
        const QStringList lines = shownHeadingLines(text, font, box.width(), box.height());
        painter->save();
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::ButtonText));
        painter->setClipRect(rect);
        painter->drawText(box, Qt::AlignCenter, lines.join(u'\n'));
        painter->restore();
    }
};

// 宋体 as the program was drawn in; where the desktop lacks it, a Chinese font, with a
// font before it that draws the unit signs of the headings (℃, ㎡, ‰, Δ, η) where the
// Chinese font leaves one blank.
QFont sheetFont() {
    QFont f;
    f.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("WenQuanYi Micro Hei"),
                   QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                   QStringLiteral("Droid Sans Fallback")});
    f.setPointSize(9);
    return withUnitSigns(f);
}

}  // namespace

SheetView::SheetView(CalcSheet &sheet, QWidget *parent)
    : QTableView(parent), m_sheet(sheet), m_model(new SheetModel(sheet, this)) {
    setObjectName(sheet.objectName());
    setFont(sheetFont());
    // The sheet's own headers come before the model: the default ones would measure every
    // heading and row number to size themselves, only to be replaced.
    setHorizontalHeader(new SheetHeader(Qt::Horizontal, this));
    setVerticalHeader(new SheetHeader(Qt::Vertical, this));
    setModel(m_model);
    setItemDelegate(new SheetDelegate(this));
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(ContiguousSelection);
    setMouseTracking(true);
    setWordWrap(false);

    QHeaderView *h = horizontalHeader();
    h->setSectionsClickable(true);
    h->setMinimumSectionSize(1);
    // Headings are centred on as many lines as their column needs (SheetHeader).
    h->setDefaultAlignment(Qt::AlignCenter);
    h->setSectionResizeMode(QHeaderView::Interactive);
    h->setHighlightSections(false);
    QHeaderView *v = verticalHeader();
    v->setSectionsClickable(true);
    v->setMinimumSectionSize(1);
    v->setDefaultAlignment(Qt::AlignCenter);
    v->setSectionResizeMode(QHeaderView::Fixed);
    v->setHighlightSections(false);

    connect(&sheet, &CalcSheet::rowGeometryChanged, this, &SheetView::applyRowGeometry);
    connect(&sheet, &CalcSheet::colGeometryChanged, this, &SheetView::applyColGeometry);
    connect(&sheet, &CalcSheet::reset, this, &SheetView::applyGeometry);
    connect(&sheet, &CalcSheet::rowsInserted, this, [this](int first, int last) {
        for (int r = first; r <= last; ++r) applyRowGeometry(r);
    });
    // A column resized by dragging its heading is kept by the sheet. The width dragged is
    // the column's own from then on, but a whole-text column stops at its widest text.
    connect(h, &QHeaderView::sectionResized, this, [this](int section, int, int newSize) {
        if (newSize > 0 && !m_applying) {
            const int twips = static_cast<int>(std::lround(pixelsToTwips(newSize, logicalDpiX())));
            {
                const QSignalBlocker block(&m_sheet);
                m_sheet.setColWidth(section + 1, twips);
            }
            if (const int least = m_wholeTextWidths.value(section + 1); newSize < least) {
                const QScopedValueRollback<bool> applying(m_applying, true);
                horizontalHeader()->resizeSection(section, least);
            }
            updateHeadingHeight();
        }
    });
    // New results may need wider columns.
    connect(&sheet, &CalcSheet::cellsChanged, this, [this](int, int left, int bottom, int right) {
        if (bottom >= 1 && !m_wholeTextWidths.isEmpty()) measureWholeText(left, right);
    });
    // New headings may need another number of lines.
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation orientation) {
        if (orientation == Qt::Horizontal) updateHeadingHeight();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { updateHeadingHeight(); });
    applyGeometry();
}

SheetView::~SheetView() = default;

int SheetView::row() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int SheetView::col() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

void SheetView::setCurrentCell(int row, int col) {
    const QModelIndex i = m_model->indexOfCell(row, col);
    if (i.isValid()) setCurrentIndex(i);
}

QRect SheetView::cellRect(int row, int col) const {
    const int x = col == 0 ? 0 : verticalHeader()->width() + columnViewportPosition(col - 1) + frameWidth();
    const int y = row == 0 ? 0 : horizontalHeader()->height() + rowViewportPosition(row - 1) + frameWidth();
    const int w = col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
    const int h = row == 0 ? horizontalHeader()->height() : rowHeight(row - 1);
    return {x, y, w, h};
}

QPoint SheetView::toGrid(const QPoint &viewportPos) const { return viewportPos + viewport()->geometry().topLeft(); }

int SheetView::rowAt(const QPoint &gridPos) const {
    const QRect vp = viewport()->geometry();
    if (gridPos.y() < vp.top()) return gridPos.y() >= 0 ? 0 : -1;
    const int r = QTableView::rowAt(gridPos.y() - vp.top());
    return r < 0 ? -1 : r + 1;
}

int SheetView::colAt(const QPoint &gridPos) const {
    const QRect vp = viewport()->geometry();
    if (gridPos.x() < vp.left()) return gridPos.x() >= 0 ? 0 : -1;
    const int c = QTableView::columnAt(gridPos.x() - vp.left());
    return c < 0 ? -1 : c + 1;
}

int SheetView::mouseRow() const { return rowAt(mapFromGlobal(QCursor::pos())); }
int SheetView::mouseCol() const { return colAt(mapFromGlobal(QCursor::pos())); }

void SheetView::setEditable(bool editable) {
    m_editable = editable;
    setEditTriggers(editable ? (DoubleClicked | EditKeyPressed | AnyKeyPressed) : NoEditTriggers);
}

void SheetView::selectRange(int top, int left, int bottom, int right) {
    const QModelIndex a = m_model->indexOfCell(std::max(top, 1), std::max(left, 1));
    const QModelIndex b =
        m_model->indexOfCell(std::min(bottom, m_sheet.lastRow()), std::min(right, m_sheet.cols() - 1));
    if (!a.isValid() || !b.isValid()) return;
    selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
}

QRect SheetView::selectedRange() const {
    // The selection's ranges rather than its indexes: a select all must reach the rows and
    // columns that are hidden, as the sheet's data includes them.
    const QItemSelection sel = selectionModel()->selection();
    if (sel.isEmpty()) return {std::max(col(), 1), std::max(row(), 1), 1, 1};
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const QItemSelectionRange &range : sel) {
        top = std::min(top, range.top());
        left = std::min(left, range.left());
        bottom = std::max(bottom, range.bottom());
        right = std::max(right, range.right());
    }
    return QRect(QPoint(left + 1, top + 1), QPoint(right + 1, bottom + 1));
}

void SheetView::setRowHeadingBold(int row, bool bold) { m_model->setHeadingBold(Qt::Vertical, row, bold); }
void SheetView::setColHeadingBold(int col, bool bold) { m_model->setHeadingBold(Qt::Horizontal, col, bold); }
bool SheetView::rowHeadingBold(int row) const { return m_model->headingBold(Qt::Vertical, row); }
bool SheetView::colHeadingBold(int col) const { return m_model->headingBold(Qt::Horizontal, col); }
void SheetView::clearHeadingBold() { m_model->clearHeadingBold(); }

void SheetView::setHighlight(bool on) {
    m_highlight = on;
    viewport()->update();
}

void SheetView::setCurrentCellFrame(bool on) {
    m_frame = on;
    viewport()->update();
}

void SheetView::setCellAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    viewport()->update();
}

void SheetView::setColumnComboList(int col, const QString &list) {
    if (list.isEmpty())
        m_comboLists.remove(col);
    else
        m_comboLists.insert(col, list);
    viewport()->update();
}

QString SheetView::columnComboList(int col) const { return m_comboLists.value(col); }

void SheetView::setWholeTextColumns(const std::vector<int> &cols) {
    // Only the columns that join are measured; those that leave go back to the sheet's width.
    QList<int> given;
    for (int c : cols)
        if (c >= 1 && !given.contains(c)) given << c;
    for (const int c : m_wholeTextWidths.keys())
        if (!given.contains(c)) {
            m_wholeTextWidths.remove(c);
            applyColGeometry(c);
        }
    for (const int c : given)
        if (!m_wholeTextWidths.contains(c)) {
            m_wholeTextWidths.insert(c, 0);
            measureWholeText(c, c);
        }
}

int SheetView::shownTextWidth(int row, int col) const {
    const QString text = m_sheet.text(row, col);
    if (text.isEmpty()) return 0;
    const auto key = std::make_pair(text, m_sheet.bold(row, col));
    if (const auto it = m_textWidths.constFind(key); it != m_textWidths.cend()) return *it;
    // As the delegate sizes and draws the cell: the text's advance and the style's margins,
    // and the grid line that the table takes from the cell's width.
    const QModelIndex index = m_model->indexOfCell(row, col);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int width = itemDelegateForIndex(index)->sizeHint(option, index).width() + (showGrid() ? 1 : 0);
    if (m_textWidths.size() > 4096) m_textWidths.clear();
    m_textWidths.insert(key, width);
    return width;
}

void SheetView::measureWholeText(int first, int last) {
    for (int c = std::max(first, 1); c <= last && c < m_sheet.cols(); ++c) {
        const auto it = m_wholeTextWidths.find(c);
        if (it == m_wholeTextWidths.end()) continue;
        int widest = 0;
        for (int r = 1; r < m_sheet.rows(); ++r) widest = std::max(widest, shownTextWidth(r, c));
        if (widest == *it) continue;
        *it = widest;
        applyColGeometry(c);
    }
}

int SheetView::sectionWidth(int col) const {
    return std::max(twipsToPixelsX(this, m_sheet.colWidth(col)), m_wholeTextWidths.value(col));
}

int SheetView::shownColWidth(int col) const {
    const int stored = m_sheet.colWidth(col);
    if (col < 1 || !m_sheet.colShown(col)) return stored;
    const int widest = m_wholeTextWidths.value(col);
    if (widest <= twipsToPixelsX(this, stored)) return stored;
    return static_cast<int>(std::lround(pixelsToTwips(widest, logicalDpiX())));
}

void SheetView::applyGeometry() {
    for (auto it = m_wholeTextWidths.begin(); it != m_wholeTextWidths.end(); ++it) *it = 0;
    if (!m_wholeTextWidths.isEmpty()) {
        const QScopedValueRollback<bool> batch(m_geometryBatch, true);
        measureWholeText(1, m_sheet.cols() - 1);
    }
    verticalHeader()->setFixedWidth(twipsToPixelsX(this, m_sheet.colWidth(0)));
    for (int r = 1; r < m_sheet.rows(); ++r) applyRowGeometry(r);
    {
        const QScopedValueRollback<bool> batch(m_geometryBatch, true);
        for (int c = 1; c < m_sheet.cols(); ++c) applyColGeometry(c);
    }
    updateHeadingHeight();
}

int SheetView::headingHeightFor(int col) const {
    if (!m_sheet.colShown(col)) return 0;
    const int width = columnWidth(col - 1);
    if (width <= 0) return 0;
    const QString text = m_sheet.text(0, col);
    // A long heading is shown in the room the others leave; it would never show whole.
    if (text.size() > kLongCellText) return 0;
    const auto key = std::make_pair(text, width);
    if (const auto it = m_headingHeights.constFind(key); it != m_headingHeights.cend()) return *it;
    // A heading turns bold while its column holds the current cell. Bold is never narrower
    // than plain (the same glyphs widened, or a bold face's), so the lines that bold takes
    // hold the plain heading too; measuring plain as well would load every plain glyph of
    // every heading at start-up, where only the headings in sight are painted.
    QFont bold = horizontalHeader()->font();
    bold.setBold(true);
    const int height = headingHeight(text, bold, width);
    m_headingHeights.insert(key, height);
    return height;
}

void SheetView::updateHeadingHeight() {
    if (m_geometryBatch) return;
    // The stored height (600 twips) where the headings fit in it, else as much as the
    // widest-wrapped heading needs: the stored height itself stays as documents keep it.
    const int stored = twipsToPixelsY(this, m_sheet.rowHeight(0));
    int height = stored;
    if (stored > 0)
        for (int c = 1; c < m_sheet.cols(); ++c) height = std::max(height, headingHeightFor(c));
    if (horizontalHeader()->height() != height || horizontalHeader()->minimumHeight() != height)
        horizontalHeader()->setFixedHeight(height);
}

int SheetView::headingRowHeight() const { return horizontalHeader()->height(); }

void SheetView::changeEvent(QEvent *event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_headingHeights.clear();
        m_textWidths.clear();
        if (!m_wholeTextWidths.isEmpty()) applyGeometry();
        updateHeadingHeight();
    }
}

void SheetView::applyRowGeometry(int row) {
    if (row == 0) {
        updateHeadingHeight();
        return;
    }
    setRowHidden(row - 1, m_sheet.rowHidden(row));
    verticalHeader()->resizeSection(row - 1, twipsToPixelsY(this, m_sheet.rowHeight(row)));
}

void SheetView::applyColGeometry(int col) {
    if (col == 0) {
        verticalHeader()->setFixedWidth(twipsToPixelsX(this, m_sheet.colWidth(0)));
        return;
    }
    const bool shown = m_sheet.colShown(col);
    {
        const QScopedValueRollback<bool> applying(m_applying, true);
        setColumnHidden(col - 1, !shown);
        if (shown) horizontalHeader()->resizeSection(col - 1, sectionWidth(col));
    }
    updateHeadingHeight();
}

void SheetView::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    if (!m_events) return;
    if (previous.isValid()) m_events->leaveCell(*this, previous.row() + 1, previous.column() + 1);
    if (current.isValid()) m_events->enterCell(*this, current.row() + 1, current.column() + 1);
}

void SheetView::mousePressEvent(QMouseEvent *event) {
    m_pressed = true;
    if (event->button() != Qt::RightButton) QTableView::mousePressEvent(event);
    if (m_events) m_events->mouseDown(*this, event->button(), toGrid(event->position().toPoint()));
}

void SheetView::mouseReleaseEvent(QMouseEvent *event) {
    QTableView::mouseReleaseEvent(event);
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (!m_events) return;
    m_events->mouseUp(*this, event->button(), toGrid(event->position().toPoint()));
    if (wasPressed && event->button() == Qt::LeftButton) m_events->click(*this);
}

void SheetView::mouseMoveEvent(QMouseEvent *event) {
    // A drag that goes on past the last row or column shown selects up to it: the block
    // stops at the sheet's edge instead of where the pointer was last over a cell.
    const QPointF pos = event->position();
    const QPointF edge(std::min<qreal>(pos.x(), horizontalHeader()->length() - horizontalOffset() - 1),
                       std::min<qreal>(pos.y(), verticalHeader()->length() - verticalOffset() - 1));
    if ((event->buttons() & Qt::LeftButton) && edge != pos) {
        const QPointF shift = edge - pos;
        QMouseEvent clipped(event->type(), edge, event->scenePosition() + shift, event->globalPosition() + shift,
                            event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
        QTableView::mouseMoveEvent(&clipped);
    } else {
        QTableView::mouseMoveEvent(event);
    }
    if (m_events) m_events->mouseMove(*this, toGrid(pos.toPoint()));
}

void SheetView::mouseDoubleClickEvent(QMouseEvent *event) {
    const QPoint grid = toGrid(event->position().toPoint());
    const int r = rowAt(grid);
    const int c = colAt(grid);
    if (m_events && r > 0 && c > 0 && m_events->doubleClick(*this, r, c)) return;
    QTableView::mouseDoubleClickEvent(event);
}

void SheetView::keyPressEvent(QKeyEvent *event) {
    if (m_events && m_events->keyDown(*this, event)) return;
    QTableView::keyPressEvent(event);
}

void SheetView::focusInEvent(QFocusEvent *event) {
    QTableView::focusInEvent(event);
    if (m_events) m_events->gotFocus(*this);
}

bool SheetView::viewportEvent(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (m_toolTip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), toolTipPart(m_toolTip, screen()->availableGeometry()), viewport());
        return true;
    }
    return QTableView::viewportEvent(event);
}

void SheetView::noteTyping() {
    if (m_typed) return;
    m_typed = true;
    emit typedTextChanged();
}

void SheetView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    if (!std::exchange(m_typed, false)) return;
    emit typedTextChanged();
}

void SheetView::commitEdit() {
    if (state() != EditingState) return;
    QWidget *editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool SheetView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) {
    if (trigger != NoEditTriggers && trigger != CurrentChanged && !m_editable) return false;
    if (index.isValid() && (trigger & editTriggers())) {
        // A text longer than the editor holds, or one it would take seconds to lay out,
        // stays whole in its cell; Delete, cut and paste still act on it.
        if (!editableInPlace(m_sheet.text(index.row() + 1, index.column() + 1))) {
            if (m_events) m_events->tooLongToEdit(*this, index.row() + 1, index.column() + 1);
            return false;
        }
        if (m_events && !m_events->beforeEdit(*this, index.row() + 1, index.column() + 1)) return false;
    }
    return QTableView::edit(index, trigger, event);
}

}  // namespace quorvel
