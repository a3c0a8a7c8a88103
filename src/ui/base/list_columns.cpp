#include "ui/base/list_columns.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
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
        QHeaderView *header = m_list->header();
        const int columns = m_list->columnCount();
        const int available = m_list->viewport()->width();
        if (columns == 0 || available <= 0) return;
        m_fittedWidth = available;
        // The tree view's own measure of a column's items (protected there, public in the
        // base). The values come first: a heading wraps onto a second line, or shows
        // whole on hovering, where a cut value could not be read at all.
        const QAbstractItemView *view = m_list;
        QList<int> values;
        QList<int> wanted;
        for (int c = 0; c < columns; ++c) {
            const bool hidden = header->isSectionHidden(c);
            values << (hidden ? 0 : view->sizeHintForColumn(c));
            wanted << (hidden ? 0 : std::max(values.back(), header->sectionSizeHint(c)));
        }
        const int minimum = header->minimumSectionSize();
        QList<int> widths = shareColumnWidths(wanted, available, minimum);
        if (std::accumulate(wanted.begin(), wanted.end(), 0) > available &&
            std::accumulate(values.begin(), values.end(), 0) <= available) {
            // Every value whole; what is left goes to the headings that want more.
            QList<int> more;
            for (int c = 0; c < columns; ++c) more << wanted[c] - values[c];
            const int left = available - std::accumulate(values.begin(), values.end(), 0);
            const QList<int> extra = shareColumnWidths(more, left, 0);
            for (int c = 0; c < columns; ++c) widths[c] = values[c] + std::min(extra[c], more[c]);
        } else if (std::accumulate(values.begin(), values.end(), 0) > available) {
            widths = shareColumnWidths(values, available, minimum);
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
        // The viewport narrows also when the vertical scroll bar comes.
        if (watched == m_list->viewport() && event->type() == QEvent::Resize) {
            if (m_list->viewport()->width() != m_fittedWidth) fit();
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
    // The narrowest first: each keeps what it wants while that is no more than an equal
    // share of what is left; the rest split what remains.
    QList<int> order(wanted.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return widths[a] < widths[b]; });
    int left = available;
    auto count = static_cast<int>(order.size());
    qsizetype k = 0;
    for (; k < order.size(); ++k) {
        const int w = widths[order[k]];
        if (w * count > left) break;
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
