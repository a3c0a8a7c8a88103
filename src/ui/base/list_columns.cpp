#include "ui/base/list_columns.h"

#include "ui/base/heading_lines.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>
#include <numeric>
#include <optional>

namespace quorvel {

namespace {

constexpr int kHeadingFlags = Qt::AlignCenter;
// A heading may take this many lines before its values' column widens for it.
constexpr int kShortHeadingLines = 2;

// The headings drawn on the lines headingLines() breaks them into, as the sheets' are: at
// blanks and brackets and between words rather than wherever the width runs out.
class HeadingStyle : public QProxyStyle {
public:
    explicit HeadingStyle(QObject *owner) { setParent(owner); }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option);
        if (element != CE_HeaderLabel || !header || header->text.isEmpty()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionHeaderV2 lines;
        static_cast<QStyleOptionHeader &>(lines) = *header;
        if (const auto *v2 = qstyleoption_cast<const QStyleOptionHeaderV2 *>(option)) lines = *v2;
        lines.textElideMode = Qt::ElideNone;
        lines.textAlignment &= ~Qt::Alignment(Qt::TextWordWrap);
        lines.text = headingLines(header->text, painter->font(), header->rect.width()).join(u'\n');
        QProxyStyle::drawControl(element, &lines, painter, widget);
    }
};

// Watches one list: refits its columns when it is resized or refilled, and answers
// tooltips over cells and headings that are cut.
class ColumnFitter : public QObject {
public:
    explicit ColumnFitter(QTreeWidget *list) : QObject(list), m_list(list) {
        setObjectName(QStringLiteral("listColumnFitter"));
        list->header()->setDefaultAlignment(Qt::Alignment::fromInt(kHeadingFlags));
        list->header()->setStyle(new HeadingStyle(list->header()));
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        list->header()->viewport()->installEventFilter(this);
        QAbstractItemModel *model = list->model();
        // A fill adds its rows one by one: one fit after it, not one per row.
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                            &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
            connect(model, signal, this, &ColumnFitter::fitLater);
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFitter::fitLater);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFitter::fitLater);
    }

    void fit() {
        m_pending = false;
        // A list off screen is fitted when it is shown: the pickers of the modules not on
        // screen cost the start-up nothing.
        if (m_list->isHidden()) {
            m_fittedWidth = -1;
            return;
        }
        QHeaderView *header = m_list->header();
        const int columns = m_list->columnCount();
        // Room for the vertical scroll bar is kept whether it shows or not, so that its
        // coming and going (the heading row grows with the fit) cannot undo the fit.
        const int available = m_list->maximumViewportSize().width() - m_list->verticalScrollBar()->sizeHint().width();
        if (columns == 0 || available <= 0) return;
        m_fittedWidth = m_list->maximumViewportSize().width();
        // What each column would like, in three steps (wantedWidths): its values whole,
        // then its heading on at most two lines, then its heading on one line. The list
        // gives the first step that fits to every column and shares what is left towards
        // the next; where not even the values fit, the narrow columns keep theirs and the
        // wide ones share the rest (a cut name or heading shows whole on hovering, a cut
        // value could not be read).
        const Wanted &wanted = wantedWidths();
        const QList<int> &values = wanted.values;
        const QList<int> &shortHeadings = wanted.shortHeadings;
        const QList<int> &headings = wanted.headings;
        const int minimum = header->minimumSectionSize();
        QList<int> widths;
        const QList<QList<int>> steps{values, shortHeadings, headings};
        auto sum = [](const QList<int> &w) { return std::accumulate(w.begin(), w.end(), 0); };
        if (sum(values) > available) {
            widths = shareColumnWidths(values, available, minimum);
        } else if (sum(headings) <= available) {
            widths = shareColumnWidths(headings, available, minimum);
        } else {
            // The last step that fits, and towards the next one what is left.
            const int fits = sum(shortHeadings) <= available ? 1 : 0;
            const QList<int> &base = steps[fits];
            const QList<int> &next = steps[fits + 1];
            QList<int> more;
            for (int c = 0; c < columns; ++c) more << next[c] - base[c];
            const QList<int> extra = shareColumnWidths(more, available - sum(base), 0);
            for (int c = 0; c < columns; ++c) widths << base[c] + std::min(extra[c], more[c]);
        }
        for (int c = 0; c < columns; ++c)
            if (!header->isSectionHidden(c)) header->resizeSection(c, widths[c]);
        fitHeadingHeight();
    }

    // What each column would like: its values whole (the tree view's own measure,
    // protected there, public in the base), its heading on at most two lines, and its
    // heading on one line; each no less than the one before.
    struct Wanted {
        QList<int> values, shortHeadings, headings;
    };
    // Measured once for each filling of the list: the module switch places the pickers
    // again and asks for their widths each time.
    const Wanted &wantedWidths() {
        if (!m_wanted) m_wanted = measureWanted();
        return *m_wanted;
    }

    Wanted measureWanted() const {
        QHeaderView *header = m_list->header();
        const QAbstractItemView *view = m_list;
        Wanted w;
        for (int c = 0; c < m_list->columnCount(); ++c) {
            const bool hidden = header->isSectionHidden(c);
            const QString text = hidden ? QString() : m_list->model()->headerData(c, Qt::Horizontal).toString();
            const int cells = hidden ? 0 : view->sizeHintForColumn(c);
            // The section's own measure of its heading on one line, and on two lines with
            // the same room around the text.
            const int heading = text.isEmpty() ? 0 : header->sectionSizeHint(c);
            const int around = heading - header->fontMetrics().horizontalAdvance(text);
            const int shortHeading =
                text.isEmpty() ? 0 : narrowestHeadingWidth(text, header->fontMetrics(), kShortHeadingLines) + around;
            w.values << cells;
            w.shortHeadings << std::max(cells, shortHeading);
            w.headings << std::max({cells, shortHeading, heading});
        }
        return w;
    }

    int headingMargin() const {
        QHeaderView *header = m_list->header();
        QStyleOptionHeader option;
        option.initFrom(header);
        return header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
    }

    // Headings take as many lines as their sections need: the heading row grows to the
    // most-wrapped one.
    void fitHeadingHeight() {
        QHeaderView *header = m_list->header();
        const int margin = headingMargin();
        int height = 0;
        for (int c = 0; c < m_list->columnCount(); ++c) {
            if (header->isSectionHidden(c)) continue;
            const QString text = m_list->model()->headerData(c, Qt::Horizontal).toString();
            const int width = std::max(header->sectionSize(c) - 2 * margin, 1);
            const QStringList lines = headingLines(text, header->font(), width);
            const QRect box(0, 0, width, 1 << 20);
            height =
                std::max(height, header->fontMetrics().boundingRect(box, kHeadingFlags, lines.join(u'\n')).height());
        }
        header->setMinimumHeight(height + 2 * margin);
    }

public:
    // The list's width with every value whole and every heading on at most two lines.
    int comfortableWidth() {
        const Wanted &w = wantedWidths();
        const int columns = std::accumulate(w.shortHeadings.begin(), w.shortHeadings.end(), 0);
        return columns + m_list->verticalScrollBar()->sizeHint().width() + 2 * m_list->frameWidth();
    }

    void fitLater() {
        m_wanted.reset();  // other rows or headings
        if (m_pending) return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            if (m_pending) fit();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_list && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            if (m_list->maximumViewportSize().width() != m_fittedWidth) fit();
        } else if (event->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(event);
            if (watched == m_list->viewport()) return cellToolTip(help);
            if (watched == m_list->header()->viewport()) return headingToolTip(help);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool cellToolTip(QHelpEvent *help) {
        const QModelIndex index = m_list->indexAt(help->pos());
        if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty()) return false;
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) return false;
        QStyleOptionViewItem option;
        option.initFrom(m_list->viewport());
        option.font = m_list->font();
        option.fontMetrics = m_list->fontMetrics();
        option.decorationSize = m_list->iconSize().isValid() ? m_list->iconSize() : QSize(16, 16);
        const int wanted = m_list->itemDelegateForIndex(index)->sizeHint(option, index).width();
        if (wanted <= m_list->columnWidth(index.column())) return false;  // the list's own tooltip
        QToolTip::showText(help->globalPos(), text, m_list->viewport(), m_list->visualRect(index));
        return true;
    }

    bool headingToolTip(QHelpEvent *help) {
        QHeaderView *header = m_list->header();
        const int section = header->logicalIndexAt(help->pos());
        if (section < 0) return false;
        const QString text = m_list->model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty()) return false;
        // Cut: a line of the heading is wider than its section's label.
        const int width = std::max(header->sectionSize(section) - 2 * headingMargin(), 1);
        const QStringList lines = headingLines(text, header->font(), width);
        if (std::none_of(lines.begin(), lines.end(),
                         [&](const QString &line) { return header->fontMetrics().horizontalAdvance(line) > width; }))
            return false;
        QToolTip::showText(help->globalPos(), text, header->viewport());
        return true;
    }

    QTreeWidget *m_list;
    bool m_pending = false;
    int m_fittedWidth = -1;
    std::optional<Wanted> m_wanted;
};

}  // namespace

QList<int> shareColumnWidths(const QList<int> &wanted, int available, int minimum) {
    QList<int> widths;
    for (int w : wanted) widths << std::max(w, minimum);
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    if (widths.isEmpty()) return widths;
    if (total <= available) {
        widths[0] += available - total;
        return widths;
    }
    // The narrowest first: each keeps what it wants while the columns after it keep at
    // least the minimum; the rest split what remains, the widest last.
    QList<int> order(wanted.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return widths[a] < widths[b]; });
    int left = available;
    auto count = static_cast<int>(order.size());
    qsizetype k = 0;
    for (; k < order.size(); ++k) {
        const int w = widths[order[k]];
        if (left - w < (count - 1) * minimum || (count == 1 && w > left)) break;
        left -= w;
        --count;
    }
    for (qsizetype i = k; i < order.size(); ++i) {
        const int share = std::max(left / std::max(count, 1), minimum);
        widths[order[i]] = share;
        left -= share;
        --count;
    }
    return widths;
}

namespace {

ColumnFitter *fitterOf(QTreeWidget *list) {
    return static_cast<ColumnFitter *>(
        list->findChild<QObject *>(QStringLiteral("listColumnFitter"), Qt::FindDirectChildrenOnly));
}

}  // namespace

void fitListColumns(QTreeWidget *list) {
    if (!list) return;
    ColumnFitter *fitter = fitterOf(list);
    if (!fitter) fitter = new ColumnFitter(list);
    fitter->fit();
}

int comfortableListWidth(QTreeWidget *list) {
    if (!list) return 0;
    ColumnFitter *fitter = fitterOf(list);
    if (!fitter) fitter = new ColumnFitter(list);
    return fitter->comfortableWidth();
}

}  // namespace quorvel
