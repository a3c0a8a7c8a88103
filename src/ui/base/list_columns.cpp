#include "ui/base/list_columns.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>
#include <numeric>

namespace quorvel {

namespace {

constexpr int kHeadingFlags = Qt::AlignCenter | Qt::TextWordWrap;

// Watches one list: refits its columns when it is resized or refilled, and answers
// tooltips over cells and headings that are cut.
class ColumnFitter : public QObject {
public:
    explicit ColumnFitter(QTreeWidget *list) : QObject(list), m_list(list) {
        setObjectName(QStringLiteral("listColumnFitter"));
        list->header()->setDefaultAlignment(Qt::Alignment::fromInt(kHeadingFlags));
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
        // A list out of sight is measured when it comes into sight: the measuring of its
        // texts is most of what filling it costs.
        m_unfitted = !m_list->isVisible();
        if (m_unfitted) return;
        QHeaderView *header = m_list->header();
        const int columns = m_list->columnCount();
        // Room for the vertical scroll bar is kept whether it shows or not, so that its
        // coming and going (the heading row grows with the fit) cannot undo the fit.
        const int available = m_list->maximumViewportSize().width() - m_list->verticalScrollBar()->sizeHint().width();
        if (columns == 0 || available <= 0) return;
        m_fittedWidth = m_list->maximumViewportSize().width();
        // What each column would like, in three steps: its values whole (the tree view's
        // own measure, protected there, public in the base), then its heading on at most
        // three lines, then its heading on one line. The list gives the first step that
        // fits to every column and shares what is left towards the next; where not even
        // the values fit, the narrow columns keep theirs and the wide ones share the rest
        // (a cut name or heading shows whole on hovering, a cut value could not be read).
        const QAbstractItemView *view = m_list;
        QList<int> values, shortHeadings, headings;
        for (int c = 0; c < columns; ++c) {
            const bool hidden = header->isSectionHidden(c);
            const int cells = hidden ? 0 : view->sizeHintForColumn(c);
            const int heading = hidden ? 0 : header->sectionSizeHint(c);
            values << cells;
            shortHeadings << std::max(cells, heading / 3);
            headings << std::max(cells, heading);
        }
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

    // Headings wrap in their sections: the heading row grows to the most-wrapped one.
    void fitHeadingHeight() {
        QHeaderView *header = m_list->header();
        QStyleOptionHeader option;
        option.initFrom(header);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
        int height = 0;
        for (int c = 0; c < m_list->columnCount(); ++c) {
            if (header->isSectionHidden(c)) continue;
            const QString text = m_list->model()->headerData(c, Qt::Horizontal).toString();
            const QRect box(0, 0, std::max(header->sectionSize(c) - 2 * margin, 1), 1 << 20);
            height = std::max(height, header->fontMetrics().boundingRect(box, kHeadingFlags, text).height());
        }
        header->setMinimumHeight(height + 2 * margin);
    }

    void fitLater() {
        if (m_pending) return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            if (m_pending) fit();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_list && event->type() == QEvent::Resize) {
            if (m_list->maximumViewportSize().width() != m_fittedWidth) fit();
        } else if (watched == m_list && event->type() == QEvent::Show) {
            if (m_unfitted) fit();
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
        if (text.isEmpty() || header->sectionSizeHint(section) <= header->sectionSize(section)) return false;
        QToolTip::showText(help->globalPos(), text, header->viewport());
        return true;
    }

    QTreeWidget *m_list;
    bool m_pending = false;
    bool m_unfitted = false;
    int m_fittedWidth = -1;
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

void fitListColumns(QTreeWidget *list) {
    if (!list) return;
    auto *fitter = static_cast<ColumnFitter *>(
        list->findChild<QObject *>(QStringLiteral("listColumnFitter"), Qt::FindDirectChildrenOnly));
    if (!fitter) fitter = new ColumnFitter(list);
    fitter->fit();
}

}  // namespace quorvel
