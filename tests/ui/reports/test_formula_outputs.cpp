// What the storm and roof outputs state of the storm formula, read back by readers nobody
// here wrote (pdftotext, openpyxl): the city only while A, b, C and n are its own
// published parameters, else "自定义参数"; and after a roof press refused for a box of
// the formula, no design intensity computed from a value that failed.

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "report_test_util.h"
#include "support/main_window_fixture.h"
#include "support/panel_press.h"
#include "support/scripted_modal.h"
#include "support/url_catcher.h"
#include "support/xlsx_read_back.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A roof system that computes without a box: a riser, two suspended pipes, the downpipe
// and the discharge pipe.
const QStringList kRoofRows{"1,1,1", "1,2,2", "1,3,5", "1,4,0", "2,1,2", "2,2,3", "2,3,10", "2,4,1",
                            "3,1,3", "3,2,4", "3,3,8", "3,4,2", "4,1,4", "4,2,5", "4,3,3",  "4,4,3"};

// The first page of the module's report printed to PDF, without blanks.
QString reportPage(MainWindow &window, const QString &path) {
    ScriptedModal modal;
    answerPrintToPdf(modal, path);
    window.dispatch(QStringLiteral("miprint"));
    const QStringList pages = pdfPages(path);
    return pages.isEmpty() ? QString() : squeezed(pages.first());
}

// The summary lines of the module's workbook (A2 to A4).
QStringList workbookLines(MainWindow &window, const QString &path) {
    ScriptedModal modal;
    UrlCatcher catcher;
    modal.fileNames << path;
    window.dispatch(QStringLiteral("toexcel"));
    const XlsxReadBack book = readBackXlsx(path);
    if (!book.error.isEmpty()) return {book.error};
    QStringList lines;
    for (int row = 2; row <= 4; ++row) lines << book.cell(row, 1)[QLatin1String("value")].toString();
    return lines;
}

}  // namespace

class TestFormulaOutputs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (Debian's poppler-utils) is needed");
    }

    // The report and the workbook name the city of the press only while its four
    // parameters are the city's own.
    void cityOnlyWithItsOwnParameters_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("panel");
        QTest::addColumn<QString>("city");
        const QList<std::pair<const char *, QStringList>> modules{
            {"child51", {"ys_2=1", "ys_22=5.50"}}, {"child52", {"ys_8=1.6", "ys_22=86.00"}}, {"child81", {}}};
        for (const auto &[key, panel] : modules) {
            QTest::addRow("%s 南昌", key) << QString::fromLatin1(key) << panel << QStringLiteral("南昌");
            QTest::addRow("%s A of another formula", key)
                << QString::fromLatin1(key) << panel + QStringList{"ys_0=1400"} << QStringLiteral("自定义参数");
            QTest::addRow("%s 北京", key)
                << QString::fromLatin1(key) << panel + QStringList{"Comboys1_0=北京"} << QStringLiteral("北京");
        }
    }
    void cityOnlyWithItsOwnParameters() {
        QFETCH(QString, key);
        QFETCH(QStringList, panel);
        QFETCH(QString, city);
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        const QStringList cells = key == QLatin1String("child51")   ? kManualLine
                                  : key == QLatin1String("child52") ? kAutomaticLine
                                                                    : kRoofRows;
        const QStringList boxes = press(*window, key, panel, cells);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(u'\n')));
        const QString stated = QStringLiteral("城市名称:%1").arg(city);
        const QString page = reportPage(*window, dir.filePath(QStringLiteral("report.pdf")));
        QVERIFY2(page.contains(squeezed(stated)), qPrintable(page.left(300)));
        const QStringList lines = workbookLines(*window, dir.filePath(QStringLiteral("book.xlsx")));
        QVERIFY2(lines.value(0).contains(QStringLiteral("  %1  ").arg(stated)), qPrintable(lines.join(u'\n')));
        for (const QString &other : {QStringLiteral("南昌"), QStringLiteral("北京")})
            if (other != city) QVERIFY2(!lines.value(0).contains(other), qPrintable(lines.value(0)));
    }

    // A roof press with a box of the storm formula, or ψ, that the rule does not take:
    // the box is named, the panel's design intensity is empty, nothing of the system is
    // computed, and neither the report nor the workbook states an intensity worked from
    // it (once "4.5183283807718E+307(L/s/ha)" for A 1e308, "-21.456(L/s/ha)" for P 0.03),
    // nor any panel value: no figure on the sheet was computed with one.
    void refusedRoofPressStatesNoSuchIntensity_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("line");
        QTest::newRow("A 1e308") << "ys_0=1e308"
                                 << "参数A的数值太大，无法计算（绝对值应不大于100000）";
        QTest::newRow("P 0.03") << "ys_24=0.03"
                                << "重现期P过小：1+C·lgP不大于0，暴雨强度无法计算！";
        QTest::newRow("n abc") << "ys_9=abc"
                               << "参数n应为大于0且不大于2的数字";
        QTest::newRow("t 0") << "ys_25=0"
                             << "集流时间t1应为大于0的数字";
        QTest::newRow("ψ abc") << "ys_26=abc"
                               << "径流系数ψ应为大于0且不大于1的数字";
    }
    void refusedRoofPressStatesNoSuchIntensity() {
        QFETCH(QString, change);
        QFETCH(QString, line);
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        QVERIFY(press(*window, QStringLiteral("child81"), {}, kRoofRows).isEmpty());
        const CalcSheet &sheet = window->sheet(moduleByKey(u"child81")->sheet.index);
        QVERIFY(!sheet.isEmpty(1, 6));

        setValue(*window, change);
        const bool formulaBox = !change.startsWith(QLatin1String("ys_26"));
        QCOMPARE(control<QLineEdit>(*window, QStringLiteral("ys_28"))->text().isEmpty(), formulaBox);
        QCOMPARE(press(*window, QStringLiteral("child81"), {}, {}), QStringList{line});
        for (int r = 1; r <= 4; ++r)
            for (int c = 6; c <= 10; ++c) QVERIFY(sheet.isEmpty(r, c) || c == 7);

        // The refused press left no figure of the system, so the outputs state no panel
        // values at all: no intensity, neither the refused box's nor the earlier press's.
        const QString page = reportPage(*window, dir.filePath(QStringLiteral("report.pdf")));
        const QStringList lines = workbookLines(*window, dir.filePath(QStringLiteral("book.xlsx")));
        QVERIFY(!page.isEmpty());
        QVERIFY2(lines.join(QString()).isEmpty(), qPrintable(lines.join(u'\n')));
        QVERIFY(!page.contains(QStringLiteral("设计降雨强度qj")));
        for (const QString &figure : {QStringLiteral("E+"), QStringLiteral("4.518"), QStringLiteral("-21.456")}) {
            QVERIFY2(!page.contains(figure), qPrintable(figure));
            QVERIFY2(!lines.join(u'\n').contains(figure), qPrintable(figure));
        }
    }
};

QTEST_MAIN(TestFormulaOutputs)
#include "test_formula_outputs.moc"
