// What the outputs state of a module's panel: a press records, with its sheet, the
// values it read; the printed report (PDF), the workbook, the text export and the profile
// state those, never the boxes as they are later, and say which boxes changed since the
// last "计算". Every module pressed, one box changed, and each output read back by a
// reader nobody here wrote: pdftotext, openpyxl, ezdxf.

#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "core/reports/module_summary.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "report_test_util.h"
#include "support/dxf_read_back.h"
#include "support/main_window_fixture.h"
#include "support/panel_press.h"
#include "support/scripted_modal.h"
#include "support/url_catcher.h"
#include "support/xlsx_read_back.h"
#include "ui/base/list_control.h"
#include "ui/base/module_values.h"
#include "ui/reports/panel_reader.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

QString printPdf(MainWindow &window, const QString &path) {
    ScriptedModal modal;
    answerPrintToPdf(modal, path);
    window.dispatch(QStringLiteral("miprint"));
    return path;
}

XlsxReadBack exportWorkbook(MainWindow &window, const QString &path) {
    ScriptedModal modal;
    UrlCatcher catcher;
    modal.fileNames << path;
    window.dispatch(QStringLiteral("toexcel"));
    return readBackXlsx(path);
}

// The profile drawn into `path`, and the boxes shown after it.
DxfReadBack drawProfile(MainWindow &window, const QString &path, QStringList *messages = nullptr) {
    ScriptedModal modal;
    UrlCatcher catcher;
    modal.fileNames << path;
    window.commandBars().tool(QStringLiteral("barStandard"), QStringLiteral("todwg"))->trigger();
    if (messages) *messages = modal.messageTexts();
    return readBackDxf(path);
}

// The ground level that the profile writes at its start manhole (node 0's ground text).
QString startGroundDrawn(const DxfReadBack &read) {
    for (const QJsonValue v : read.drawing[QLatin1String("entities")].toArray()) {
        const QJsonObject e = v.toObject();
        const QJsonArray at = e[QLatin1String("insert")].toArray();
        if (e[QLatin1String("type")].toString() == QLatin1String("TEXT") && at.size() == 2 && at[0].toDouble() == 6.5 &&
            at[1].toDouble() == -67)
            return e[QLatin1String("text")].toString();
    }
    return QStringLiteral("<none>");
}

QString note(const QString &changed) {
    return QStringLiteral("面板已在上次计算后改动（%1），本计算书按上次计算的参数输出，请重新计算").arg(changed);
}

QStringList lines(const ModuleSummaryLines &s) { return {s.lines[0], s.lines[1], s.lines[2]}; }

}  // namespace

class TestPressedValues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (Debian's poppler-utils) is needed");
    }

    // Every module: pressed, one box changed after the press. The report printed to PDF
    // and the workbook state the pressed values above the table and name the changed box;
    // the table stands where it stood in the workbook, a row lower.
    void everyModuleStatesItsPress_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("panel");  // "control=value" before the press
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("change");   // "control=value" after it
        QTest::addColumn<QString>("changed");  // the captions the note names
        for (const ModulePress &p : modulePresses())
            QTest::newRow(p.key) << QString::fromLatin1(p.key) << p.panel << p.cells << p.change << p.changed;
    }

    void everyModuleStatesItsPress() {
        QFETCH(QString, key);
        QFETCH(QStringList, panel);
        QFETCH(QStringList, cells);
        QFETCH(QString, change);
        QFETCH(QString, changed);
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        const QStringList messages = press(*window, key, panel, cells);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        const CalcSheet &sheet = window->sheet(moduleByKey(key)->sheet.index);
        QVERIFY(!sheet.pressed().empty());
        const QStringList pressed = lines(readModuleSummary(*window, key));
        QVERIFY(statedSummary(*window, key).note.isEmpty());
        QCOMPARE(lines(statedSummary(*window, key).summary), pressed);

        setValue(*window, change);
        const QStringList now = lines(readModuleSummary(*window, key));
        QVERIFY2(now != pressed, qPrintable(now.join(u'\n')));
        const StatedPanel stated = statedSummary(*window, key);
        QCOMPARE(lines(stated.summary), pressed);
        QCOMPARE(stated.note, note(changed));

        const QStringList pages = pdfPages(printPdf(*window, dir.filePath(QStringLiteral("report.pdf"))));
        QVERIFY(!pages.isEmpty());
        const QString page = squeezed(pages.first());
        for (const QString &line : pressed) QVERIFY2(page.contains(squeezed(line)), qPrintable(line));
        for (int k = 0; k < 3; ++k)
            if (now[k] != pressed[k]) QVERIFY2(!page.contains(squeezed(now[k])), qPrintable(now[k]));
        QVERIFY2(page.contains(squeezed(note(changed))), qPrintable(pages.first()));

        const XlsxReadBack book = exportWorkbook(*window, dir.filePath(QStringLiteral("book.xlsx")));
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        for (int k = 0; k < 3; ++k) QCOMPARE(book.cell(2 + k, 1)[QLatin1String("value")].toString(), pressed[k]);
        QCOMPARE(book.cell(5, 1)[QLatin1String("value")].toString(), note(changed));
        QCOMPARE(book.cell(6, 3)[QLatin1String("value")].toString(), sheet.text(0, 2));

        // The press of now states the panel as it is, without a note.
        ScriptedModal modal;
        control<QPushButton>(*window, QString::fromLatin1(moduleByKey(key)->calcButton))->click();
        QCOMPARE(lines(statedSummary(*window, key).summary), now);
        QVERIFY(statedSummary(*window, key).note.isEmpty());
    }

    // The storm and sewage profiles start at the start ground of the press, whatever the
    // box holds by then, and the box after the drawing names the box changed since.
    void profileTakesThePressedStartGround_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("later");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("label");
        QTest::newRow("child51") << "child51"
                                 << "ys_22"
                                 << "5.50"
                                 << "35" << kManualLine << "始端地面标高(m)";
        QTest::newRow("child52") << "child52"
                                 << "ys_22"
                                 << "86.00"
                                 << "35" << kAutomaticLine << "始端地面标高(m)";
        QTest::newRow("child61") << "child61"
                                 << "ys_13"
                                 << "10.20(m)"
                                 << "35(m)" << kSewageLine << "起点地面标高";
    }
    void profileTakesThePressedStartGround() {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(QString, pressed);
        QFETCH(QString, later);
        QFETCH(QStringList, cells);
        QFETCH(QString, label);
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        const QStringList messages = press(*window, key, {box + u'=' + pressed}, cells);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        setValue(*window, box + u'=' + later);
        QStringList shown;
        const DxfReadBack read = drawProfile(*window, dir.filePath(QStringLiteral("p.dxf")), &shown);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(startGroundDrawn(read), numberText(leadingNumber(pressed)));
        QCOMPARE(
            shown,
            QStringList{
                QStringLiteral("面板已在上次计算后改动（%1），本纵断面图按上次计算的参数输出，请重新计算").arg(label)});

        // A sheet never pressed takes the box as it is.
        window->sheet(moduleByKey(key)->sheet.index).setPressed({});
        const DxfReadBack now = drawProfile(*window, dir.filePath(QStringLiteral("q.dxf")), &shown);
        QCOMPARE(startGroundDrawn(now), numberText(leadingNumber(later)));
        QVERIFY(shown.isEmpty());
    }

    // The text export states no panel: its success box says the panel changed since.
    void textExportSaysThePanelChanged() {
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        const QStringList messages =
            press(*window, QStringLiteral("child11"), {}, {"1,1,1", "1,2,2", "1,3,4", "1,4,1", "1,14,5"});
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        const auto exportText = [&] {
            ScriptedModal modal;
            modal.fileNames << dir.filePath(QStringLiteral("a.txt"));
            window->dispatch(QStringLiteral("toword"));
            return modal.messageTexts();
        };
        QCOMPARE(exportText(), QStringList{QStringLiteral("导出成功")});
        setValue(*window, QStringLiteral("de_1=2.0"));
        QCOMPARE(exportText(),
                 QStringList{QStringLiteral("导出成功\n面板已在上次计算后改动（变化系数Kh），导出的计算表按"
                                            "上次计算的参数输出，请重新计算")});
    }

    // A clear-all takes the press with the results: the sheet holds no figure, and the
    // outputs state no panel values. A press refused before it touched the sheet keeps the
    // record of the results the sheet still holds.
    void clearAllAndRefusedPress() {
        const auto window = makeMainWindow();
        QVERIFY(press(*window, QStringLiteral("child51"), {"ys_2=1", "ys_22=5.50"}, kManualLine).isEmpty());
        CalcSheet &sheet = window->sheet(moduleByKey(u"child51")->sheet.index);
        QVERIFY(!sheet.pressed().empty());
        setValue(*window, QStringLiteral("ys_2=5"));
        {
            ScriptedModal modal;
            control<QPushButton>(*window, QStringLiteral("Commandys_1"))->click();  // "删除"
        }
        QVERIFY(sheet.pressed().empty());
        QVERIFY(statedSummary(*window, u"child51").note.isEmpty());
        QCOMPARE(lines(statedSummary(*window, u"child51").summary), (QStringList{"", "", ""}));

        // The water module refuses a sheet whose first row names no end node, before it
        // empties anything: rows below keep the first press's results and record.
        QVERIFY(press(*window, QStringLiteral("child11"), {"de_0=250"},
                      {"1,1,1", "1,2,2", "1,3,4", "1,4,1", "1,14,5", "2,1,2", "2,2,3", "2,3,8", "2,4,2", "2,14,3.5"})
                    .isEmpty());
        CalcSheet &water = window->sheet(0);
        const ControlValues first = water.pressed();
        water.setText(1, 2, QString());
        setValue(*window, QStringLiteral("de_0=320"));
        ScriptedModal modal;
        control<QPushButton>(*window, QStringLiteral("Command1_0"))->click();
        QCOMPARE(modal.messageTexts().size(), 1);
        QCOMPARE(water.pressed(), first);
    }

    // A press refused for a box it cannot take empties the results: no figure on the sheet
    // was computed with its values, nor with the press before it. The report, the PDF and
    // the workbook state none of them; the next press that computes states its own.
    void refusedPressStatesNoPanel() {
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        const QString key = QStringLiteral("child42");
        QVERIFY(press(*window, key, {"Textzp_3=80", "Textzp_2=0.35"}, kSprinklerRows).isEmpty());
        const QStringList computed = lines(statedSummary(*window, key).summary);
        QVERIFY(computed.join(QString()).contains(QStringLiteral("80")));

        const QStringList refused = press(*window, key, {"Textzp_3=100", "Textzp_2=abc"}, {});
        QCOMPARE(refused.size(), 1);
        const CalcSheet &sheet = window->sheet(moduleByKey(key)->sheet.index);
        QVERIFY(sheet.pressed().empty());
        const StatedPanel stated = statedSummary(*window, key);
        QCOMPARE(lines(stated.summary), (QStringList{"", "", ""}));
        QVERIFY(stated.note.isEmpty());
        const QString page = squeezed(pdfPages(printPdf(*window, dir.filePath(QStringLiteral("r.pdf")))).value(0));
        QVERIFY2(!page.contains(QStringLiteral("abc")), qPrintable(page));
        QVERIFY2(!page.contains(squeezed(computed[0])), qPrintable(page));
        const XlsxReadBack book = exportWorkbook(*window, dir.filePath(QStringLiteral("r.xlsx")));
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        for (int k = 0; k < 3; ++k) QCOMPARE(book.cell(2 + k, 1)[QLatin1String("value")].toString(), QString());

        QVERIFY(press(*window, key, {"Textzp_2=0.4"}, {}).isEmpty());
        QVERIFY(lines(statedSummary(*window, key).summary).join(QString()).contains(QStringLiteral("100")));
        QVERIFY(statedSummary(*window, key).note.isEmpty());
    }

    // The note names a changed box by the caption the panel shows beside it: the spray
    // face's "特性系数" (its parameter-sheet label reads "水喷雾特性系数"), the roof's option
    // "系统校核" (the parameter sheet's "设计方式").
    void noteUsesThePanelsCaptions_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("panel");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("control");  // changed after the press
        QTest::addColumn<QString>("caption");
        QTest::newRow("spray") << "child42" << QStringList{"Textzp_3=80"} << kSprinklerRows << "Textzp_3"
                               << "特性系数";
        QTest::newRow("roof") << "child81" << QStringList{} << modulePresses().last().cells << "yl_0"
                              << "系统校核";
    }
    void noteUsesThePanelsCaptions() {
        QFETCH(QString, key);
        QFETCH(QStringList, panel);
        QFETCH(QStringList, cells);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        const auto window = makeMainWindow();
        const QStringList messages = press(*window, key, panel, cells);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        if (auto *box = quorvel::test::control<QLineEdit>(*window, control))
            box->setText(QStringLiteral("100"));
        else
            quorvel::test::control<QRadioButton>(*window, control)->click();
        // The caption as it stands on the panel.
        const auto *shown = modulePanel(*window, key)->findChild<QWidget *>(control);
        QVERIFY(shown);
        QCOMPARE(statedSummary(*window, key).note, note(caption));
    }
};

QTEST_MAIN(TestPressedValues)
#include "test_pressed_values.moc"
