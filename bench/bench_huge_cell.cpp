// Painting a document that holds huge cells: a number of 7.3 million digits (what a
// document member within the reader's 8 MB limit can carry) and a text of a million
// characters of two scripts, in input columns of the sheet on screen beside ordinary input. A cell draws
// only what it can show, so the window paints as fast as with ordinary cells. Then a cell,
// a heading and a row number each of "1" and a million characters that take no width
// (zero-width spaces, combining marks, soft hyphens, direction overrides), which no cut
// by width stops: they are cut by count as well.
//
// Last the tooltip of a cell of 200,000 Hebrew letters, of 500,000 line breaks and of a
// million combining marks, each laid out from what the screen shows of it only.
//
// Budget: the whole window painted within one frame (16 ms), its grid alone too, and each
// tooltip shown within one frame; the same window with ordinary cells is printed beside
// them for comparison.

#include "bench_util.h"
#include "bench_window.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/probability_sheet.h"
#include "platform/memory_policy.h"
#include "ui/sheets/sheet_view.h"
#include "ui/shell/main_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPixmap>
#include <QStandardPaths>
#include <QTextStream>
#include <QToolTip>
#include <utility>

int main(int argc, char *argv[]) {
    quorvel::bench::prepareWindowBench();
    QApplication app(argc, argv);
    using namespace quorvel;

    MainWindow w;
    bench::showWindowWithALine(w);
    CalcSheet &sheet = w.sheet(0);
    SheetView *grid = w.sheetView(0);
    // The whole window as the screen gets it (grab() paints every widget of it), and the
    // grid alone, as it repaints after an edit or a scroll.
    auto window = [&] { (void)w.grab(); };
    auto gridAlone = [&] { grid->viewport()->repaint(); };
    QApplication::processEvents();
    const double plainWindow = bench::medianMs(window, 21);
    const double plainGrid = bench::medianMs(gridAlone, 21);

    QString digits(7'300'000, u'0');
    for (qsizetype i = 0; i < digits.size(); ++i) digits[i] = QChar(u'0' + static_cast<char16_t>((i * 7 + 3) % 10));
    sheet.setText(2, ProbabilityCol::Households, digits);
    QString words;
    while (words.size() < 1'000'000) words += QStringLiteral("管段 pipe segment 横管 ");
    sheet.setText(4, ProbabilityCol::Length, words);
    QApplication::processEvents();
    const double hugeWindow = bench::medianMs(window, 21);
    const double hugeGrid = bench::medianMs(gridAlone, 21);

    QTextStream(stdout) << "with ordinary cells: the window painted in " << QString::number(plainWindow, 'f', 1)
                        << " ms, the grid in " << QString::number(plainGrid, 'f', 1) << " ms" << Qt::endl;
    bool ok = bench::report("the window painted, its sheet holding a 7.3M-digit cell", hugeWindow, 16.0);
    ok &= bench::report("the grid repainted, holding a 7.3M-digit cell", hugeGrid, 16.0);

    // "1" and a million characters that take no width, in a cell, a heading and a row
    // number on screen at once: each is laid out only as far as a line of it could show.
    const std::pair<const char *, char16_t> widthless[] = {{"zero-width spaces", u'\u200B'},
                                                           {"combining acute accents", u'\u0301'},
                                                           {"soft hyphens", u'\u00AD'},
                                                           {"right-to-left overrides", u'\u202E'}};
    for (const auto &[name, c] : widthless) {
        const QString text = QStringLiteral("1") + QString(1'000'000, QChar(c));
        sheet.setText(6, ProbabilityCol::Households, text);
        sheet.setText(0, ProbabilityCol::Length, text);
        sheet.setText(7, 0, text);
        QApplication::processEvents();
        const double windowMs = bench::medianMs(window, 11);
        ok &= bench::report(qPrintable(QStringLiteral("the window painted, a cell, a heading and a row number of "
                                                      "\"1\" and 1M %1")
                                           .arg(QLatin1String(name))),
                            windowMs, 16.0);
    }

    // The tooltip of a cell, shown as a hover over it shows it, afresh each time: laid out
    // from the part of the text that the screen shows.
    QString hebrew;
    while (hebrew.size() < 200'000) hebrew += QStringLiteral("אבגדהוזחטיכלמנסעפצקרשת");
    const std::pair<const char *, QString> tips[] = {
        {"200k Hebrew letters without a blank", hebrew},
        {"500k line breaks", QStringLiteral("12") + QString(500'000, u'\n')},
        {"\"1\" and 1M combining marks", QStringLiteral("1") + QString(1'000'000, QChar(0x0301))},
    };
    const QPoint at(40, 40);
    for (const auto &[name, text] : tips) {
        grid->setGridToolTip(text);
        const double tipMs = bench::medianMs(
            [&] {
                QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
                QApplication::sendEvent(grid->viewport(), &help);
                QToolTip::showText(QPoint(), QString());  // gone at once, so the next is laid out afresh
            },
            11);
        ok &= bench::report(qPrintable(QStringLiteral("the tooltip of a cell of %1 shown").arg(QLatin1String(name))),
                            tipMs, 16.0);
    }
    return ok ? 0 : 1;
}
