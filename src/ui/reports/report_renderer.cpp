#include "ui/reports/report_renderer.h"

#include "ui/base/heading_lines.h"
#include "ui/base/long_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <memory>

namespace quorvel {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
constexpr double kCellPadX = 30;       // text to the cell's side
constexpr double kCellPadTop = 20;     // least room above a cell's text
constexpr double kCellPadBottom = 30;  // text to the cell's bottom rule
constexpr double kRuleGap = 80;        // header and footer to their rules, rules to the body
constexpr double kRuleWidth = 10;      // half a point

// How a paragraph's text is broken into lines.
enum class Breaks {
    None,     // only at its own line breaks
    Whole,    // nowhere: the text is set smaller until it fits on one line
    Words,    // between words and between Chinese characters
    Heading,  // as the sheets break their headings on screen (headingLines)
};

// What a cell prints of its text, its lines joined by the layout's line break. A heading
// is set on the lines the screen breaks it into, a long one only as far as `room` (the
// row's own height) shows it, as on the screen; a long text that breaks only at its own
// line breaks (a row number) or nowhere (a number) prints on one line as a row number
// shows it, cut with "…". Laying out millions of characters would hold the report for
// seconds, or for good.
QString printedText(const QString &text, const QFont &font, double width, double room, Breaks breaks) {
    if (breaks == Breaks::Heading)
        return shownHeadingLines(text, font, static_cast<int>(width), static_cast<int>(room))
            .join(QChar::LineSeparator);
    if ((breaks == Breaks::None || breaks == Breaks::Whole) && text.size() > kLongCellText)
        return shownLine(text, font, static_cast<int>(width));
    return QString(text).replace(u'\n', QChar::LineSeparator);
}

// A text laid out in lines of one width, aligned, with its height. A word, or a heading's
// line, or a whole text that may not break, wider than the cell is set smaller until it
// fits.
class Paragraph {
public:
    Paragraph(const QString &text, const QFont &font, double width, Qt::Alignment align, Breaks breaks, double room = 0)
        : m_layout(printedText(text, font, width, room, breaks)) {
        QTextOption option;
        option.setWrapMode(breaks == Breaks::Words ? QTextOption::WordWrap : QTextOption::NoWrap);
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);
        QFont f = font;
        double widest = layOut(f, width, align);
        if (breaks == Breaks::None || widest <= width) return;
        while (widest > width && f.pixelSize() > 1) {
            f.setPixelSize(std::max(1, std::min(f.pixelSize() - 1, static_cast<int>(f.pixelSize() * width / widest))));
            widest = layOut(f, width, align);
        }
    }
    double height() const { return m_height; }
    void draw(QPainter &painter, QPointF topLeft) const { m_layout.draw(&painter, topLeft); }

private:
    // Lays the text out in this font; the width of its widest line.
    double layOut(const QFont &font, double width, Qt::Alignment align) {
        m_layout.setFont(font);
        m_height = 0;
        double widest = 0;
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(width);
            const double natural = line.naturalTextWidth();
            widest = std::max(widest, natural);
            double x = 0;
            if (align & Qt::AlignRight)
                x = width - natural;
            else if (align & Qt::AlignHCenter)
                x = (width - natural) / 2;
            line.setPosition(QPointF(x, m_height));
            m_height += line.height();
        }
        m_layout.endLayout();
        if (m_height <= 0) m_height = QFontMetricsF(font).height();
        return widest;
    }

    QTextLayout m_layout;
    double m_height = 0;
};

// The heading row breaks as the screen breaks it.
Breaks breaksOf(CellFit fit, int row) {
    switch (fit) {
        case CellFit::AsItIs:
            return Breaks::None;
        case CellFit::Shrink:
            return Breaks::Whole;
        case CellFit::Wrap:
            break;
    }
    return row == 0 ? Breaks::Heading : Breaks::Words;
}

Qt::Alignment alignmentOf(CellAlign align) {
    switch (align) {
        case CellAlign::LeftBottom:
            return Qt::AlignLeft;
        case CellAlign::RightBottom:
            return Qt::AlignRight;
        case CellAlign::CentreBottom:
            break;
    }
    return Qt::AlignHCenter;
}

// Everything about the pages that drawing needs, worked out once per printer.
struct PageLayout {
    double width = 0;  // the printable area, twips
    double height = 0;
    double bodyTop = 0;
    double bodyBottom = 0;
    double linesBottom = 0;          // under the summary lines on the first page
    double scale = 1;                // of the table
    std::vector<double> rowHeights;  // table units, grown to fit their texts
    std::vector<std::unique_ptr<Paragraph>> cells;
    std::vector<std::unique_ptr<Paragraph>> lines;
    std::vector<TableSlice> slices;

    int pageCount() const { return std::max(1, static_cast<int>(slices.size())); }
};

QSizeF printableTwips(const QPrinter &printer) {
    const QRectF rect = printer.pageLayout().paintRect(QPageLayout::Point);
    return rect.size() * kTwipsPerPoint;
}

double lineHeight(const QFont &font) { return QFontMetricsF(font).height(); }

PageLayout layOut(const ReportModel &model, const QPrinter &printer) {
    PageLayout page;
    const QSizeF area = printableTwips(printer);
    page.width = area.width();
    page.height = area.height();
    const double rule = lineHeight(reportFont(kReportHeaderFont)) + kRuleGap;
    page.bodyTop = rule + kRuleGap;
    page.bodyBottom = page.height - rule - kRuleGap;

    const QFont lineFont = reportFont(kReportLineFont);
    double y = page.bodyTop;
    QStringList paragraphs(model.lines.begin(), model.lines.end());
    if (!model.note.isEmpty()) paragraphs << model.note;
    for (const QString &text : paragraphs) {
        page.lines.push_back(std::make_unique<Paragraph>(text, lineFont, page.width, Qt::AlignLeft, Breaks::Words));
        y += page.lines.back()->height() + kReportLineSpaceAfter * kTwipsPerPoint;
    }
    page.linesBottom = y;

    const ReportTable &t = model.table;
    const QFont cellFont = reportFont(t.font);
    page.scale = tableScale(t.width(), page.width);
    page.cells.resize(static_cast<std::size_t>(t.rows * t.cols));
    for (int r = 0; r < t.rows; ++r) {
        double h = t.rowHeights[static_cast<std::size_t>(r)];
        for (int c = 0; c < t.cols; ++c) {
            const double w = t.colWidths[static_cast<std::size_t>(c)];
            const QString &text = t.text(r, c);
            // A column or row of width or height 0 keeps its text out of sight, as on the sheet.
            if (w <= 0 || h <= 0 || text.isEmpty()) continue;
            const Breaks breaks = breaksOf(reportCellFit(c, text), r);
            const double room = t.rowHeights[static_cast<std::size_t>(r)] - kCellPadTop - kCellPadBottom;
            auto cell = std::make_unique<Paragraph>(text, cellFont, std::max(w - 2 * kCellPadX, 1.0),
                                                    alignmentOf(reportCellAlign(r, c)), breaks, room);
            // A heading that needs more lines than its row holds makes the row taller.
            h = std::max(h, cell->height() + kCellPadTop + kCellPadBottom);
            page.cells[static_cast<std::size_t>(r * t.cols + c)] = std::move(cell);
        }
        page.rowHeights.push_back(h);
    }
    page.slices = paginateTable(page.rowHeights, (page.bodyBottom - page.linesBottom) / page.scale,
                                (page.bodyBottom - page.bodyTop) / page.scale);
    return page;
}

void drawFields(QPainter &painter, const QString &text, int pageNumber, double top, double width) {
    const QFont font = reportFont(kReportHeaderFont);
    const PageFields f = pageFields(text, pageNumber);
    Paragraph(f.left, font, width, Qt::AlignLeft, Breaks::None).draw(painter, {0, top});
    Paragraph(f.centre, font, width, Qt::AlignHCenter, Breaks::None).draw(painter, {0, top});
    Paragraph(f.right, font, width, Qt::AlignRight, Breaks::None).draw(painter, {0, top});
}

// One row of the table at y (table units); its height.
double drawRow(QPainter &painter, const ReportTable &t, const PageLayout &page, int row, double y) {
    const double h = page.rowHeights[static_cast<std::size_t>(row)];
    double x = 0;
    for (int c = 0; c < t.cols; ++c) {
        const double w = t.colWidths[static_cast<std::size_t>(c)];
        if (const Paragraph *cell = page.cells[static_cast<std::size_t>(row * t.cols + c)].get())
            cell->draw(painter, {x + kCellPadX, y + h - kCellPadBottom - cell->height()});
        x += w;
    }
    return h;
}

// The heading row and rows first..last at the top of the body, ruled.
void drawTable(QPainter &painter, const ReportTable &t, const PageLayout &page, const TableSlice &slice, double top) {
    painter.save();
    painter.translate(0, top);
    painter.scale(page.scale, page.scale);
    std::vector<double> rules{0};
    double y = drawRow(painter, t, page, 0, 0);
    rules.push_back(y);
    for (int r = slice.first; r <= slice.last; ++r) {
        y += drawRow(painter, t, page, r, y);
        rules.push_back(y);
    }
    painter.setPen(QPen(Qt::black, kRuleWidth / page.scale));
    const double width = t.width();
    for (double ry : rules) painter.drawLine(QPointF(0, ry), QPointF(width, ry));
    double x = 0;
    painter.drawLine(QPointF(0, 0), QPointF(0, y));
    for (int c = 0; c < t.cols; ++c) {
        const double w = t.colWidths[static_cast<std::size_t>(c)];
        if (w <= 0) continue;
        x += w;
        painter.drawLine(QPointF(x, 0), QPointF(x, y));
    }
    painter.restore();
}

void drawPage(QPainter &painter, const ReportModel &model, const PageLayout &page, int index) {
    const int number = index + 1;
    drawFields(painter, model.header, number, 0, page.width);
    painter.setPen(QPen(Qt::black, kRuleWidth));
    const double topRule = page.bodyTop - kRuleGap;
    const double bottomRule = page.bodyBottom + kRuleGap;
    painter.drawLine(QPointF(0, topRule), QPointF(page.width, topRule));
    painter.drawLine(QPointF(0, bottomRule), QPointF(page.width, bottomRule));
    drawFields(painter, model.footer, number, bottomRule + kRuleGap, page.width);

    double top = page.bodyTop;
    if (index == 0) {
        for (const auto &line : page.lines) {
            line->draw(painter, {0, top});
            top += line->height() + kReportLineSpaceAfter * kTwipsPerPoint;
        }
    }
    if (index < static_cast<int>(page.slices.size()) && page.slices[static_cast<std::size_t>(index)].heading)
        drawTable(painter, model.table, page, page.slices[static_cast<std::size_t>(index)], top);
}

}  // namespace

QFont reportFont(const ReportFont &font) {
    QFont f;
    // DejaVu Sans before the CJK font: WenQuanYi Micro Hei draws "℃" as a blank.
    f.setFamilies(
        {font.name, QStringLiteral("SimSun"), QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    f.setPixelSize(qRound(font.points * kTwipsPerPoint));
    // Measured as drawn on any device: the preview, the printer and PDF break lines alike.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

int reportPageCount(const ReportModel &model, const QPrinter &printer) { return layOut(model, printer).pageCount(); }

bool renderReport(const ReportModel &model, QPrinter &printer) {
    printer.setDocName(model.header);
    const PageLayout page = layOut(model, printer);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Twips from the top-left corner of the printable area.
    const double pixelsPerTwip = printer.resolution() / kTwipsPerInch;
    painter.scale(pixelsPerTwip, pixelsPerTwip);

    const bool ranged = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int from = ranged ? printer.fromPage() : 1;
    const int to = ranged && printer.toPage() > 0 ? printer.toPage() : page.pageCount();
    int drawn = 0;
    for (int i = 0; i < page.pageCount(); ++i) {
        if (i + 1 < from || i + 1 > to) continue;
        if (drawn > 0) printer.newPage();
        drawPage(painter, model, page, i);
        ++drawn;
    }
    return painter.end();
}

}  // namespace quorvel
