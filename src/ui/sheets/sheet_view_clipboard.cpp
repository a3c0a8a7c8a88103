// The clip text of a SheetView: the selection as text and back, with the places of the
// cells that hold a calculation's default.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/row_commands.h"
#include "ui/sheets/sheet_view.h"

#include <QSet>
#include <algorithm>

namespace quorvel {

QString SheetView::clipText() const {
    const QRect r = selectedRange();
    QStringList lines;
    for (int row = r.top(); row <= r.bottom(); ++row) {
        QStringList cells;
        for (int c = r.left(); c <= r.right(); ++c) cells << m_sheet.text(row, c);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

QList<QPoint> SheetView::clipRunDefaults() const {
    const QRect r = selectedRange();
    QList<QPoint> marks;
    for (int row = r.top(); row <= r.bottom(); ++row)
        for (int c = r.left(); c <= r.right(); ++c)
            if (m_sheet.holdsRunDefault(row, c)) marks << QPoint(c - r.left(), row - r.top());
    return marks;
}

SheetView::LeftOut SheetView::setClipText(const QString &text, const QList<QPoint> &runDefaults) {
    const QRect r = selectedRange();
    QString body = text;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (body.endsWith(u'\n')) body.chop(1);
    const QStringList lines = body.split(u'\n');
    // The sheet grows by the rows the text needs below its last one; columns do not.
    const int top = std::max(r.top(), 1);
    const int left = std::max(r.left(), 1);
    growSheetTo(m_sheet, top + static_cast<int>(std::min<qsizetype>(lines.size(), kMaxDataRows)) - 1);
    const QSet<QPoint> marked(runDefaults.cbegin(), runDefaults.cend());
    CalcSheet::Batch batch(m_sheet);
    LeftOut leftOut;
    for (int i = 0; i < lines.size(); ++i) {
        const int row = top + i;
        if (row > m_sheet.lastRow()) {
            leftOut.rows = static_cast<int>(lines.size()) - i;
            break;
        }
        const QStringList cells = lines[i].split(u'\t');
        // Columns beyond the last that hold text (a trailing tab leaves out nothing).
        for (int j = static_cast<int>(cells.size()) - 1; j >= 0 && left + j >= m_sheet.cols(); --j)
            if (!cells[j].isEmpty()) {
                leftOut.cols = std::max(leftOut.cols, left + j + 1 - m_sheet.cols());
                break;
            }
        for (int j = 0; j < cells.size(); ++j) {
            const int c = left + j;
            if (c >= m_sheet.cols()) break;
            // What the sheet hides is not the user's to see, nor to overwrite unseen.
            if (!m_sheet.colShown(c)) continue;
            if (marked.contains(QPoint(j, i)))
                m_sheet.setRunDefault(row, c, cells[j]);
            else
                m_sheet.setText(row, c, cells[j]);
        }
    }
    return leftOut;
}

}  // namespace quorvel
