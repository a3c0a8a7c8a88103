// A calculation's results on screen: every computed text of a module's sheet is shown
// whole, its column widened as far as the text needs and never below the width the sheet
// gives it, while the sheet keeps its own width (documents, reports and workbooks read
// that). A width the user drags stays the column's own, down to its widest result.

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <cmath>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// "row|col|text" per cell.
void type(CalcSheet &sheet, const QStringList &cells) {
    for (const QString &cell : cells) {
        const QStringList parts = cell.split(u'|');
        sheet.setText(parts[0].toInt(), parts[1].toInt(), parts[2]);
    }
}

// The texts of the computed columns that the grid would cut short, as "(row, col) text":
// a cell's text has its column's width less the grid line and the style's margin on
// each side, and Qt elides a text wider than that.
QStringList elidedResults(const SheetView &view) {
    const CalcSheet &sheet = view.sheet();
    const QFontMetrics metrics(view.font());
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    QStringList cut;
    for (int c : computedColumns(sheetColumns(sheet.index()))) {
        if (!sheet.colShown(c)) continue;
        const int room = view.columnWidth(c - 1) - 1 - 2 * margin;
        for (int r = 1; r < sheet.rows(); ++r) {
            const QString text = sheet.text(r, c);
            if (!text.isEmpty() && metrics.elidedText(text, Qt::ElideRight, room) != text)
                cut << QStringLiteral("(%1, %2) %3").arg(r).arg(c).arg(text);
        }
    }
    return cut;
}

}  // namespace

class TestResultsShownWhole : public QObject {
    Q_OBJECT

private slots:
    void computedTextsShownWhole_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("expected");  // "row|col|text" the run must give
        // 3 and then 2 households of 3.5 persons: 10.5 and 17.5 persons in the
        // 500-twip column "累计人数".
        QTest::newRow("probability water")
            << "child11"
            << "Command1_0"
            << QStringList{"1|1|1", "1|2|2", "1|3|4", "1|4|3", "1|14|5", "2|1|2", "2|2|3", "2|3|8", "2|4|2", "2|14|3.5"}
            << QStringList{"1|5|10.5", "2|5|17.5"};
        // The roof's summary captions in column 9, under the last pipe, after the rows they sum.
        QTest::newRow("roof") << "child81"
                              << "Commandys_9" << QStringList{"1|1|1",  "1|2|2", "1|3|3.5", "1|4|0",  "2|1|2", "2|2|3",
                                                              "2|3|8",  "2|4|1", "3|1|3",   "3|2|4",  "3|3|6", "3|4|1",
                                                              "3|5|12", "4|1|4", "4|2|5",   "4|3|15", "4|4|2", "4|5|12",
                                                              "5|1|5",  "5|2|6", "5|3|5",   "5|4|3"}
                              << QStringList{"6|9|第1至5行 悬吊管总水头损失：", "7|9|第1至5行 出口流速水头：",
                                             "8|9|第1至5行 H-Hz-Hv余压："};
    }
    void computedTextsShownWhole() {
        QFETCH(QString, key);
        QFETCH(QString, button);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, expected);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(key);
        const int index = moduleByKey(key)->sheet.index;
        CalcSheet &sheet = window->sheet(index);
        SheetView &view = *window->sheetView(index);
        const SheetData before = sheet.data();
        type(sheet, cells);
        control<QPushButton>(*window, button)->click();
        QVERIFY2(modal.messageTexts().isEmpty(), qPrintable(modal.messageTexts().join(u'\n')));
        for (const QString &cell : expected) {
            const QStringList parts = cell.split(u'|');
            QCOMPARE(sheet.text(parts[0].toInt(), parts[1].toInt()), parts[2]);
        }

        QCOMPARE(elidedResults(view), QStringList());
        for (int c = 1; c < sheet.cols(); ++c) {
            // The sheet keeps its widths; the screen never goes below them.
            QCOMPARE(sheet.colWidth(c), before.colWidths[static_cast<std::size_t>(c)]);
            if (sheet.colShown(c)) QVERIFY(view.columnWidth(c - 1) >= twipsToPixelsX(&view, sheet.colWidth(c)));
        }
    }

    // The persons' column: wider while it holds the results, back to the sheet's width when
    // they are gone; a drag narrower than the results stops at them, and the dragged
    // width is the column's own once they are gone.
    void widthFollowsTheResults() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &sheet = window->sheet(0);
        SheetView &view = *window->sheetView(0);
        const int set = twipsToPixelsX(&view, 500);
        QCOMPARE(view.columnWidth(4), set);

        sheet.setText(1, 5, QStringLiteral("12345.5"));
        const int widened = view.columnWidth(4);
        QVERIFY(widened > set);
        QCOMPARE(elidedResults(view), QStringList());
        sheet.setText(1, 5, QString());
        QCOMPARE(view.columnWidth(4), set);

        sheet.setText(1, 5, QStringLiteral("12345.5"));
        view.horizontalHeader()->resizeSection(4, set / 2);  // as a drag on the heading
        QCOMPARE(view.columnWidth(4), widened);
        QCOMPARE(sheet.colWidth(5), static_cast<int>(std::lround(pixelsToTwips(set / 2, view.logicalDpiX()))));
        sheet.setText(1, 5, QString());
        QCOMPARE(view.columnWidth(4), set / 2);

        // A typed column is the user's: it is not widened.
        sheet.setText(1, 1, QStringLiteral("a node with a long name"));
        QCOMPARE(view.columnWidth(0), twipsToPixelsX(&view, 990));
    }
};

QTEST_MAIN(TestResultsShownWhole)
#include "test_results_shown_whole.moc"
