// The printed report as it reaches paper: the current module's report printed to a PDF
// file through the print dialog and read back with pdftotext. The header, the footer with
// its page number, the three summary lines and every printed cell's text are on the
// pages; a long sheet breaks over pages, each with the heading row; a wide one is scaled
// onto the page whole.

#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "core/reports/report_model.h"
#include "core/sheets/calc_sheet.h"
#include "report_test_util.h"
#include "support/file_size_limit.h"
#include "support/main_window_fixture.h"
#include "support/test_files.h"
#include "ui/reports/panel_reader.h"
#include "ui/sheets/sheet_view.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// "row,col,text" per cell.
void fill(CalcSheet &sheet, const QStringList &cells) {
    for (const QString &cell : cells) {
        const QStringList parts = cell.split(u',');
        sheet.setText(parts[0].toInt(), parts[1].toInt(), parts.mid(2).join(u','));
    }
}

// Types `cells` into the module's sheet and computes them by `button` (in `mode` where
// one is named): the boxes the calculation showed.
QStringList calculate(MainWindow &window, const QString &key, const QString &button, const QStringList &cells,
                      const QString &mode = {}) {
    window.selectModule(key);
    fill(window.sheet(moduleByKey(key)->sheet.index), cells);
    if (!mode.isEmpty()) control<QRadioButton>(window, mode)->setChecked(true);
    ScriptedModal modal;
    control<QPushButton>(window, button)->click();
    return modal.messageTexts();
}

QString printReport(MainWindow &window, const QString &path) {
    ScriptedModal modal;
    answerPrintToPdf(modal, path);
    window.dispatch(QStringLiteral("miprint"));
    return path;
}

}  // namespace

class TestReportPdf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (Debian's poppler-utils) is needed");
    }

    // Three modules calculated through their buttons, each printed on one page.
    void calculatedModules_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("cells");
        // Probability method: start, end, units, households, length.
        QTest::newRow("child11 probability, water")
            << "child11"
            << "Command1_0" << QStringList{"1,1,1", "1,2,2",    "1,3,4", "1,4,1", "1,14,5", "2,1,2", "2,2,3", "2,3,8",
                                           "2,4,2", "2,14,3.5", "3,1,3", "3,2,4", "3,3,12", "3,4,3", "3,14,6"};
        // Equivalent method: start, end, units, length.
        QTest::newRow("child12 equivalent, water")
            << "child12"
            << "Command2_0" << QStringList{"1,1,1", "1,2,2", "1,3,10", "1,14,4", "2,1,2", "2,2,3", "2,3,25", "2,14,6"};
        // Storm sewers: start, end, length, area, runoff, diameter, slope, ground.
        QTest::newRow("child51 storm sewers")
            << "child51"
            << "Commandys_0"
            << QStringList{"1,1,1", "1,2,2",   "1,3,150", "1,4,0.8",  "1,11,600", "1,12,0.002", "1,18,49.60", "2,1,2",
                           "2,2,3", "2,3,120", "2,4,0.7", "2,6,0.60", "2,11,600", "2,12,0.002", "2,18,49.30"};
    }

    void calculatedModules() {
        QFETCH(QString, key);
        QFETCH(QString, button);
        QFETCH(QStringList, cells);
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        const QStringList messages = calculate(*window, key, button, cells);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        const int sheetIndex = moduleByKey(key)->sheet.index;
        CalcSheet &sheet = window->sheet(sheetIndex);
        const QStringList pages = pdfPages(printReport(*window, dir.filePath(QStringLiteral("report.pdf"))));
        QCOMPARE(pages.size(), 1);
        const QString page = squeezed(pages.first());

        QVERIFY2(page.contains(squeezed(moduleByKey(key)->treeText)), qPrintable(pages.first()));
        QVERIFY(page.contains(QStringLiteral("Quorvel第1页")));
        const ModuleSummaryLines summary = readModuleSummary(*window, key);
        for (const QString &line : summary.lines) {
            QVERIFY(!line.isEmpty());
            QVERIFY2(page.contains(squeezed(line)), qPrintable(line));
        }
        // Every cell the report prints, headings and row numbers included.
        const int rows = reportRowCount(sheet, key);
        QCOMPARE(rows, 1 + static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const QString &c) {
                           return c.section(u',', 1, 1) == QLatin1String("2");
                       })));
        int checked = 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < sheet.cols(); ++c) {
                const QString text = squeezed(sheet.text(r, c));
                if (text.isEmpty() || sheet.colWidth(c) == 0) continue;
                QVERIFY2(page.contains(text), qPrintable(QStringLiteral("(%1, %2) %3").arg(r).arg(c).arg(text)));
                ++checked;
            }
        }
        QVERIFY(checked > sheet.cols() + 2 * (rows - 1));  // results, not only what was typed
    }

    // No number breaks over two lines, and none is set smaller than the numbers beside it:
    // computed columns narrowed by dragging their headings print as wide as the screen
    // still shows them, and the hidden working columns of the hot-water probability sheet,
    // printed at their own width, set a long number smaller rather than break it.
    void numbersPrintWhole_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("mode");  // the option to select first, if any
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("narrowed");
        QTest::newRow("child11, computed columns narrowed")
            << "child11"
            << "Command1_0"
            << "" << QStringList{"1,1,1", "1,2,2",    "1,3,4", "1,4,1", "1,14,5", "2,1,2", "2,2,3", "2,3,8",
                                 "2,4,2", "2,14,3.5", "3,1,3", "3,2,4", "3,3,12", "3,4,3", "3,14,6"}
            << true;
        QTest::newRow("child31, heat loss") << "child31"
                                            << "Commandrs_0"
                                            << "gwrsjs" << QStringList{"1,1,1", "1,2,2", "1,3,10", "1,4,10", "1,14,4",
                                                                       "2,1,2", "2,2,3", "2,3,20", "2,4,20", "2,14,6"}
                                            << false;
    }

    void numbersPrintWhole() {
        QFETCH(QString, key);
        QFETCH(QString, button);
        QFETCH(QString, mode);
        QFETCH(QStringList, cells);
        QFETCH(bool, narrowed);
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        const QStringList messages = calculate(*window, key, button, cells, mode);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        const int sheetIndex = moduleByKey(key)->sheet.index;
        CalcSheet &sheet = window->sheet(sheetIndex);
        if (narrowed) {
            SheetView *view = window->sheetView(sheetIndex);
            for (int c : computedColumns(sheetColumns(sheetIndex))) {
                if (!sheet.colShown(c)) continue;
                view->horizontalHeader()->resizeSection(c - 1, 12);
                QVERIFY(sheet.colWidth(c) < 300);  // kept by the sheet
            }
        }
        const QString path = printReport(*window, dir.filePath(QStringLiteral("numbers.pdf")));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);

        static const QRegularExpression number(QStringLiteral("^-?[0-9]*\\.?[0-9]+$"));
        const int rows = reportRowCount(sheet, key);
        QStringList shownNumbers;
        int checked = 0;
        for (int r = 1; r < rows; ++r)
            for (int c = 1; c < sheet.cols(); ++c) {
                const QString text = sheet.text(r, c);
                if (!sheet.colShown(c) || !number.match(text).hasMatch()) continue;
                QVERIFY2(pages.first().contains(text),
                         qPrintable(QStringLiteral("(%1, %2) %3 broken:\n%4").arg(r).arg(c).arg(text, pages.first())));
                // Short ones could be the page's number, in the footer's size.
                if (sheet.colShown(c) && text.size() >= 3) shownNumbers << text;
                ++checked;
            }
        QVERIFY(checked > 2 * (rows - 1));

        // The numbers of the columns on screen are set in one size.
        double tallest = 0;
        QList<PdfWord> words;
        for (const PdfWord &w : pdfWords(path))
            if (shownNumbers.contains(w.text)) {
                words << w;
                tallest = std::max(tallest, w.height);
            }
        QVERIFY(words.size() >= shownNumbers.size() / 2);
        for (const PdfWord &w : words)
            QVERIFY2(w.height > 0.9 * tallest, qPrintable(QStringLiteral("%1 set smaller").arg(w.text)));
    }

    // A fixture's name that a pick put into the percentage sheet prints on one line, as
    // wide as the screen shows it.
    void pickedNamePrintsWhole() {
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(kPercentWaterModule);
        const QString longest = QStringLiteral("小便器自闭式冲洗阀");
        auto *list = control<QTreeWidget>(*window, QStringLiteral("ListView1"));
        const QList<QTreeWidgetItem *> items = list->findItems(longest, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        list->setCurrentItem(items.first());
        control<QPushButton>(*window, QStringLiteral("gygszjsc1_2"))->click();
        CalcSheet &sheet = window->sheet(2);
        QCOMPARE(sheet.text(1, 3), longest);
        fill(sheet, {"1,1,1", "1,2,2"});
        const QStringList pages = pdfPages(printReport(*window, dir.filePath(QStringLiteral("picked.pdf"))));
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages.first().contains(longest), qPrintable(pages.first()));
    }

    // 150 pipes: several pages, each with the heading row and its own number, every row
    // exactly once.
    void longSheetBreaksOverPages() {
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        CalcSheet &sheet = window->sheet(0);
        for (int r = 1; r <= 150; ++r) {
            sheet.setText(r, 1, QStringLiteral("A%1").arg(r, 3, 10, QLatin1Char('0')));
            sheet.setText(r, 2, QStringLiteral("B%1").arg(r, 3, 10, QLatin1Char('0')));
        }
        // A figure of a calculation, so that the report states the panel.
        sheet.setText(1, computedColumns(sheetColumns(0)).front(), QStringLiteral("7"));
        const QStringList pages = pdfPages(printReport(*window, dir.filePath(QStringLiteral("long.pdf"))));
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));

        const QString all = pages.join(QString());
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const QString page = squeezed(pages[i]);
            QVERIFY2(page.contains(QStringLiteral("Quorvel第%1页").arg(i + 1)), qPrintable(pages[i]));
            QVERIFY(page.contains(QStringLiteral("概率法→给水计算")));
            for (int c = 1; c < sheet.cols(); ++c)
                QVERIFY2(page.contains(squeezed(sheet.text(0, c))), qPrintable(sheet.text(0, c)));
        }
        // The lines stand on the first page only.
        const QString firstLine = squeezed(readModuleSummary(*window, u"child11").lines[0]);
        QVERIFY(squeezed(pages.first()).contains(firstLine));
        QVERIFY(!squeezed(pages.last()).contains(firstLine));
        for (int r = 1; r <= 150; ++r) {
            const QString end = QStringLiteral("B%1").arg(r, 3, 10, QLatin1Char('0'));
            QCOMPARE(all.count(end), 1);
        }
        // Rows run on in order from one page to the next.
        for (qsizetype i = 1; i < pages.size(); ++i) {
            const QRegularExpression ends(QStringLiteral("B(\\d{3})"));
            const int lastBefore = ends.globalMatch(pages[i - 1]).hasNext() ? [&] {
                int last = 0;
                for (auto it = ends.globalMatch(pages[i - 1]); it.hasNext();) last = it.next().captured(1).toInt();
                return last;
            }()
                                                                            : 0;
            const int firstAfter = ends.match(pages[i]).captured(1).toInt();
            QCOMPARE(firstAfter, lastBefore + 1);
        }
    }

    // The hot-water probability sheet is wider than the page: all it shows is printed, its
    // last column included; the hidden working columns "vvvv" and "f" are not.
    void wideSheetIsScaledOntoThePage() {
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(kHotProbabilityModule);
        CalcSheet &sheet = window->sheet(5);
        fill(sheet, {"1,1,R1", "1,2,R2", "1,25,0.75"});
        ReportModel model = buildReport(QString(), QString(), {}, sheet, u"child31");
        // Wider than A4 across inside its margins, 267 mm.
        QVERIFY2(model.table.width() > 267 / 25.4 * 1440, qPrintable(QString::number(model.table.width())));
        const QStringList pages = pdfPages(printReport(*window, dir.filePath(QStringLiteral("wide.pdf"))));
        QCOMPARE(pages.size(), 1);
        const QString page = squeezed(pages.first());
        // Columns the sheet shows with width 0 (the heat-loss columns while the mode is
        // hydraulics) are printed with width 0.
        for (int c = 1; c < sheet.cols(); ++c)
            if (sheet.colShown(c)) QVERIFY2(page.contains(squeezed(sheet.text(0, c))), qPrintable(sheet.text(0, c)));
        QVERIFY(!page.contains(QStringLiteral("vvvv")));
        QVERIFY(!page.contains(QStringLiteral("0.75")));
        QVERIFY(page.contains(QStringLiteral("R2")));
    }

    // Printing over an older PDF on a disk that takes only the first 4 KB of the new one
    // (a file size limit stands for the full disk): the failure is reported and the older
    // file stays byte for byte. With room again the new report replaces it whole, keeping
    // its permissions. No temporary file stays behind either way.
    void printingOverAnOlderPdf() {
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        fill(window->sheet(0), {"1,1,1", "1,2,2", "1,3,4", "1,4,1"});
        const QString path = dir.filePath(QStringLiteral("报告.pdf"));
        QByteArray old("%PDF-1.4\n% an older report\n");
        old += QByteArray(6000, 'x') + "\n%%EOF\n";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        const QFileDevice::Permissions permissions = QFile::permissions(path);
        {
            ScriptedModal modal;
            answerPrintToPdf(modal, path);
            QVERIFY(underFileSizeLimit(4096, [&] { window->dispatch(QStringLiteral("miprint")); }));
            QCOMPARE(modal.messageTexts().size(), 1);
            const QString text = modal.messageTexts()[0];
            QVERIFY2(text.startsWith(QStringLiteral("打印失败：无法写入“%1”：").arg(QDir::toNativeSeparators(path))),
                     qPrintable(text));
            QVERIFY2(text.endsWith(QStringLiteral("原来的文件没有改动。")), qPrintable(text));
            QCOMPARE(modal.shown.last().title, QStringLiteral("错误"));
        }
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("报告.pdf")});

        {
            ScriptedModal modal;
            answerPrintToPdf(modal, path);
            window->dispatch(QStringLiteral("miprint"));
            QVERIFY2(modal.messageTexts().isEmpty(), qPrintable(modal.messageTexts().join(u'\n')));
        }
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        QVERIFY(squeezed(pages.first()).contains(QStringLiteral("概率法→给水计算")));
        QCOMPARE(QFile::permissions(path), permissions);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("报告.pdf")});

        // A new file gets the permissions any new file gets here.
        const QString fresh = dir.filePath(QStringLiteral("new.pdf"));
        {
            ScriptedModal modal;
            answerPrintToPdf(modal, fresh);
            window->dispatch(QStringLiteral("miprint"));
            QVERIFY(modal.messageTexts().isEmpty());
        }
        QFile probe(dir.filePath(QStringLiteral("probe")));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        QCOMPARE(QFile::permissions(fresh), probe.permissions());
        QCOMPARE(pdfPages(fresh).size(), 1);
    }

    // With the root selected: sheet 0 under the header "原始数据", three empty lines.
    void rootPrintsSheetZero() {
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(QStringLiteral("a"));
        window->sheet(0).setText(2, 2, QStringLiteral("N2"));
        const QStringList pages = pdfPages(printReport(*window, dir.filePath(QStringLiteral("root.pdf"))));
        QCOMPARE(pages.size(), 1);
        const QString page = squeezed(pages.first());
        QVERIFY(page.contains(QStringLiteral("原始数据")));
        QVERIFY(page.contains(QStringLiteral("N2")));
        QVERIFY(page.contains(squeezed(window->sheet(0).text(0, 1))));
        QVERIFY(!page.contains(QStringLiteral("用水定额")));
    }
};

QTEST_MAIN(TestReportPdf)
#include "test_report_pdf.moc"
