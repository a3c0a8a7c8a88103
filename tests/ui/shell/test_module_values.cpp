// Every module keeps its own value of every panel box it reads. Where two modules show one
// panel (the storm modules and the roof on Frameys(0), sprinkler and water spray on
// Frame14), switching shows each module's own values, a press reads them, the document
// keeps them, and opening a document computes every module to the same cells again. A
// document written before the modules kept their own gives its one set to each module.

#include "core/document/project_document.h"
#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "support/dxf_read_back.h"
#include "support/main_window_fixture.h"
#include "support/panel_press.h"
#include "support/scripted_modal.h"
#include "support/url_catcher.h"
#include "ui/base/module_values.h"
#include "ui/reports/panel_reader.h"
#include "ui/reports/report_test_util.h"
#include "ui/sheets/project_file.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QHash>
#include <QJsonArray>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

QString value(const MainWindow &window, const char *name) { return controlValue(window, name); }

const CalcSheet &sheetOf(MainWindow &window, const char *key) {
    return window.sheet(moduleByKey(QString::fromLatin1(key))->sheet.index);
}

// Presses the module's "计算" on what its sheet holds: the boxes shown.
QStringList pressAgain(MainWindow &window, const char *key) {
    window.selectModule(QString::fromLatin1(key));
    ScriptedModal modal;
    control<QPushButton>(window, QString::fromLatin1(moduleByKey(QString::fromLatin1(key))->calcButton))->click();
    return modal.messageTexts();
}

// The text at (x, y) of a drawing read back.
QString drawnText(const DxfReadBack &read, double x, double y) {
    for (const QJsonValue v : read.drawing[QLatin1String("entities")].toArray()) {
        const QJsonObject e = v.toObject();
        const QJsonArray at = e[QLatin1String("insert")].toArray();
        if (at.size() == 2 && at[0].toDouble() == x && at[1].toDouble() == y)
            return e[QLatin1String("text")].toString();
    }
    return QStringLiteral("<none>");
}

// Two storm lines on one panel: the automatic module's hillside line (P 5, ψ0 0.55, concrete,
// head ground 86.00), then the manual module's yard line (P 2, ψ0 0.5, clay, 5.50).
void computeBothStormLines(MainWindow &window) {
    QStringList shown =
        press(window, QStringLiteral("child52"),
              {"ys_2=5", "ys_21=0.55", "Comboys_0=混凝土管、钢筋混凝土管", "ys_22=86.00"}, kAutomaticLine);
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u'\n')));
    shown = press(window, QStringLiteral("child51"), {"ys_2=2", "ys_21=0.5", "Comboys_0=陶土管，铸铁管", "ys_22=5.50"},
                  kManualLine);
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u'\n')));
}

// The sprinkler branch sized at 4.0(m/s), then the same rows of water spray at 5.0(m/s).
void computeSprinklerAndSpray(MainWindow &window) {
    QStringList shown = press(window, QStringLiteral("child41"), {"Combo3_3=4.0(m/s)"}, kSprinklerRows);
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u'\n')));
    shown = press(window, QStringLiteral("child42"), {"Combo3_3=5.0(m/s)"}, kSprinklerRows);
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u'\n')));
}

}  // namespace

class TestModuleValues : public QObject {
    Q_OBJECT

private slots:
    // Every control the parameter map gives a module stands inside the module's own panel,
    // where its values are read, kept and put back.
    void everyControlStandsInItsModulesPanel() {
        const auto window = makeMainWindow();
        for (const ModuleSpec &m : moduleCatalog()) {
            const QString key = QString::fromLatin1(m.key);
            QStringList found;
            for (const ControlValue &v : readModuleValues(*window, key)) found << v.control;
            QStringList cells;
            for (const ParameterCell *cell : moduleParameterCells(key)) cells << QString::fromLatin1(cell->control);
            QCOMPARE(found, cells);
        }
    }

    // Switching between modules of one panel shows each one's own values; the roof keeps
    // its own storm formula; switching changes nothing of the document. A module shown for
    // the first time takes the panel as it shows it.
    void sharedPanelsShowEachModulesOwn() {
        const auto window = makeMainWindow();
        for (const char *key : {"child52", "child81", "child42"}) window->selectModule(QString::fromLatin1(key));
        window->selectModule(QStringLiteral("child51"));
        setValue(*window, QStringLiteral("ys_2=2"));
        setValue(*window, QStringLiteral("Comboys_0=陶土管，铸铁管"));
        setValue(*window, QStringLiteral("Comboys1_0=北京"));
        setValue(*window, QStringLiteral("ys_0=2001"));
        window->selectModule(QStringLiteral("child52"));
        QCOMPARE(value(*window, "ys_2"), QStringLiteral("1"));
        QCOMPARE(value(*window, "Comboys_0"), QStringLiteral("混凝土管、钢筋混凝土管"));
        QCOMPARE(value(*window, "Comboys1_0"), QStringLiteral("江西"));
        QCOMPARE(value(*window, "ys_0"), QStringLiteral("1386"));
        setValue(*window, QStringLiteral("ys_2=5"));
        window->selectModule(QStringLiteral("child81"));
        QCOMPARE(value(*window, "ys_0"), QStringLiteral("1386"));
        setValue(*window, QStringLiteral("ys_27=15"));
        setValue(*window, QStringLiteral("ys_0=1500"));
        window->selectModule(QStringLiteral("child51"));
        QCOMPARE(value(*window, "ys_2"), QStringLiteral("2"));
        QCOMPARE(value(*window, "Comboys_0"), QStringLiteral("陶土管，铸铁管"));
        QCOMPARE(value(*window, "ys_6"), QStringLiteral("0.013"));
        QCOMPARE(value(*window, "Comboys1_0"), QStringLiteral("北京"));
        QCOMPARE(value(*window, "ys_0"), QStringLiteral("2001"));
        window->selectModule(QStringLiteral("child52"));
        QCOMPARE(value(*window, "ys_2"), QStringLiteral("5"));
        window->selectModule(QStringLiteral("child81"));
        QCOMPARE(value(*window, "ys_0"), QStringLiteral("1500"));
        QCOMPARE(value(*window, "ys_27"), QStringLiteral("15"));

        window->selectModule(QStringLiteral("child41"));
        setValue(*window, QStringLiteral("Combo3_3=4.0(m/s)"));
        window->selectModule(QStringLiteral("child42"));
        QCOMPARE(value(*window, "Combo3_3"), QStringLiteral("5.0(m/s)"));
        window->selectModule(QStringLiteral("child41"));
        QCOMPARE(value(*window, "Combo3_3"), QStringLiteral("4.0(m/s)"));

        // The root leaves the module on screen with its values.
        window->selectModule(QStringLiteral("a"));
        QCOMPARE(value(*window, "Combo3_3"), QStringLiteral("4.0(m/s)"));
        window->setModified(false);
        for (const char *key : {"child42", "child51", "child81", "child52", "child41"})
            window->selectModule(QString::fromLatin1(key));
        QVERIFY(!window->isModified());

        const auto fresh = makeMainWindow();
        fresh->selectModule(QStringLiteral("child51"));
        setValue(*fresh, QStringLiteral("ys_2=2"));
        setValue(*fresh, QStringLiteral("Comboys1_0=北京"));
        fresh->selectModule(QStringLiteral("child81"));
        QCOMPARE(value(*fresh, "Comboys1_0"), QStringLiteral("北京"));
        fresh->selectModule(QStringLiteral("child52"));
        QCOMPARE(value(*fresh, "ys_2"), QStringLiteral("2"));
        setValue(*fresh, QStringLiteral("ys_2=5"));
        fresh->selectModule(QStringLiteral("child51"));
        QCOMPARE(value(*fresh, "ys_2"), QStringLiteral("2"));
    }

    // The two storm lines: each module's report, profile and a press after "另存为" and
    // "打开" keep its own values and cells.
    void stormLinesKeepTheirOwn() {
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        computeBothStormLines(*window);
        const QStringList automatic = sheetTexts(sheetOf(*window, "child52"));
        const QStringList manual = sheetTexts(sheetOf(*window, "child51"));

        window->selectModule(QStringLiteral("child52"));
        QCOMPARE(value(*window, "ys_2"), QStringLiteral("5"));
        QCOMPARE(value(*window, "ys_21"), QStringLiteral("0.55"));
        QCOMPARE(value(*window, "Comboys_0"), QStringLiteral("混凝土管、钢筋混凝土管"));
        QCOMPARE(value(*window, "ys_22"), QStringLiteral("86.00"));
        const StatedPanel panel = statedSummary(*window, u"child52");
        const ModuleSummaryLines &stated = panel.summary;
        QVERIFY(panel.note.isEmpty());
        QVERIFY2(stated.lines[0].contains(QStringLiteral("重现期 P=5年")), qPrintable(stated.lines[0]));
        QVERIFY(stated.lines[0].contains(QStringLiteral("默认径流系数ψ=0.55")));
        QVERIFY(stated.lines[2].contains(QStringLiteral("混凝土管、钢筋混凝土管")));
        QVERIFY(stated.lines[2].endsWith(QStringLiteral("始端地面标高(m):86.00")));
        const QStringList pages = pdfPages([&] {
            const QString path = dir.filePath(QStringLiteral("automatic.pdf"));
            ScriptedModal modal;
            answerPrintToPdf(modal, path);
            window->dispatch(QStringLiteral("miprint"));
            return path;
        }());
        QVERIFY(!pages.isEmpty());
        for (const QString &line : stated.lines)
            QVERIFY2(squeezed(pages.first()).contains(squeezed(line)), qPrintable(line));

        // The head manhole stands on the line's own ground, its depth that of its first pipe.
        {
            ScriptedModal modal;
            UrlCatcher catcher;
            modal.fileNames << dir.filePath(QStringLiteral("automatic.dxf"));
            window->commandBars().tool(QStringLiteral("barStandard"), QStringLiteral("todwg"))->trigger();
            QCOMPARE(modal.messageTexts(), QStringList());
        }
        const DxfReadBack read = readBackDxf(dir.filePath(QStringLiteral("automatic.dxf")));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(drawnText(read, 6.5, -67), QStringLiteral("86"));
        const double depth = drawnText(read, 6.5, -35.5).toDouble();
        QVERIFY2(depth > 1 && depth < 5, qPrintable(drawnText(read, 6.5, -35.5)));

        const QString path = dir.filePath(QStringLiteral("雨水.tvr"));
        {
            ScriptedModal modal;
            modal.fileNames << path;
            window->dispatch(QStringLiteral("miFSaveAs"));
            QCOMPARE(window->currentPath(), path);
        }
        const auto again = makeMainWindow();
        QVERIFY(again->openProject(path));
        QCOMPARE(pressAgain(*again, "child52"), QStringList());
        QCOMPARE(sheetTexts(sheetOf(*again, "child52")), automatic);
        QCOMPARE(value(*again, "ys_2"), QStringLiteral("5"));
        QCOMPARE(pressAgain(*again, "child51"), QStringList());
        QCOMPARE(sheetTexts(sheetOf(*again, "child51")), manual);
        QCOMPARE(value(*again, "ys_22"), QStringLiteral("5.50"));
        // The records came with the document: the reports state them without a press.
        const auto opened = makeMainWindow();
        QVERIFY(opened->openProject(path));
        opened->selectModule(QStringLiteral("child52"));
        QCOMPARE(statedSummary(*opened, u"child52"), panel);
    }

    // Every module: pressed, the document saved and opened in another window, and pressed
    // there again: the same cells, and the record of the press came with the document.
    void everyModuleComputesTheSameAfterOpening() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("all.tvr"));
        QHash<QString, QStringList> computed;
        {
            const auto window = makeMainWindow();
            for (const ModulePress &p : modulePresses()) {
                const QStringList shown = press(*window, QString::fromLatin1(p.key), p.panel, p.cells);
                QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u'\n')));
                computed.insert(QString::fromLatin1(p.key), sheetTexts(sheetOf(*window, p.key)));
            }
            QVERIFY(window->saveProject(path));
        }
        const auto window = makeMainWindow();
        QVERIFY(window->openProject(path));
        for (const ModulePress &p : modulePresses()) {
            window->selectModule(QString::fromLatin1(p.key));
            QVERIFY2(!sheetOf(*window, p.key).pressed().empty(), p.key);
            QVERIFY2(statedSummary(*window, QString::fromLatin1(p.key)).note.isEmpty(), p.key);
            QCOMPARE(pressAgain(*window, p.key), QStringList());
            QCOMPARE(sheetTexts(sheetOf(*window, p.key)), computed.value(QString::fromLatin1(p.key)));
        }
    }

    // Sprinkler and water spray each size with their own 控制流速, in the report and after
    // the document is saved and opened again.
    void sprinklerAndSprayKeepTheirOwnVelocity() {
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        computeSprinklerAndSpray(*window);
        const QStringList sprinkler = sheetTexts(sheetOf(*window, "child41"));
        const QStringList spray = sheetTexts(sheetOf(*window, "child42"));
        window->selectModule(QStringLiteral("child41"));
        QCOMPARE(value(*window, "Combo3_3"), QStringLiteral("4.0(m/s)"));
        QVERIFY2(statedSummary(*window, u"child41").summary.lines[2].startsWith(QStringLiteral("控制流速:4.0(m/s)")),
                 qPrintable(statedSummary(*window, u"child41").summary.lines[2]));
        const QString path = dir.filePath(QStringLiteral("喷淋.tvr"));
        QVERIFY(window->saveProject(path));
        const auto again = makeMainWindow();
        QVERIFY(again->openProject(path));
        QCOMPARE(pressAgain(*again, "child41"), QStringList());
        QCOMPARE(sheetTexts(sheetOf(*again, "child41")), sprinkler);
        QCOMPARE(pressAgain(*again, "child42"), QStringList());
        QCOMPARE(sheetTexts(sheetOf(*again, "child42")), spray);
        QCOMPARE(value(*again, "Combo3_3"), QStringLiteral("5.0(m/s)"));
        again->selectModule(QStringLiteral("child41"));
        QCOMPARE(value(*again, "Combo3_3"), QStringLiteral("4.0(m/s)"));
    }

    // A document written before the modules kept their own values (no "panel" or "pressed"
    // in its members) gives its one set to every module that shares it, and each computes
    // with it; nothing is lost. Its sheets state their panels as they are.
    void oldDocumentGivesItsValuesToEveryModule() {
        QTemporaryDir dir;
        const QString written = dir.filePath(QStringLiteral("new.tvr"));
        QStringList manual;  // the manual line computed with the set the document keeps
        {
            const auto window = makeMainWindow();
            computeBothStormLines(*window);
            window->selectModule(QStringLiteral("child41"));
            setValue(*window, QStringLiteral("Combo3_3=3.0(m/s)"));
            window->selectModule(QStringLiteral("child51"));
            setValue(*window, QStringLiteral("ys_0=2001"));
            QCOMPARE(pressAgain(*window, "child51"), QStringList());
            manual = sheetTexts(sheetOf(*window, "child51"));
            QVERIFY(window->saveProject(written));
        }
        DocumentReadResult read = loadProjectFile(written);
        QVERIFY2(read.document, qPrintable(read.error));
        for (SheetData &sheet : read.document->sheets) {
            sheet.panelValues.clear();
            sheet.pressed.clear();
        }
        const QString old = dir.filePath(QStringLiteral("old.tvr"));
        QCOMPARE(saveProjectFile(old, *read.document), QString());

        const auto window = makeMainWindow();
        ScriptedModal modal;
        QVERIFY(window->openProject(old));
        QCOMPARE(modal.messageTexts(), QStringList());
        for (const char *key : {"child51", "child52"}) {
            window->selectModule(QString::fromLatin1(key));
            QCOMPARE(value(*window, "ys_2"), QStringLiteral("2"));
            QCOMPARE(value(*window, "ys_22"), QStringLiteral("5.50"));
            QCOMPARE(value(*window, "Comboys_0"), QStringLiteral("陶土管，铸铁管"));
            QCOMPARE(value(*window, "ys_0"), QStringLiteral("2001"));
            QVERIFY(sheetOf(*window, key).pressed().empty());
            QVERIFY(statedSummary(*window, QString::fromLatin1(key)).note.isEmpty());
        }
        window->selectModule(QStringLiteral("child81"));
        QCOMPARE(value(*window, "ys_0"), QStringLiteral("2001"));
        for (const char *key : {"child41", "child42"}) {
            window->selectModule(QString::fromLatin1(key));
            QCOMPARE(value(*window, "Combo3_3"), QStringLiteral("3.0(m/s)"));
        }
        // The manual line computes as it did with those values.
        QCOMPARE(sheetTexts(sheetOf(*window, "child51")), manual);
        QCOMPARE(pressAgain(*window, "child51"), QStringList());
        QCOMPARE(sheetTexts(sheetOf(*window, "child51")), manual);
    }

    // The hot-water panels' modes decide which columns a press computes: the document keeps
    // them; one written without them opens in "管网水力计算" / "水力计算".
    void hotWaterModesTravelInTheDocument() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("热水.tvr"));
        {
            const auto window = makeMainWindow();
            window->selectModule(QStringLiteral("child31"));
            control<QRadioButton>(*window, QStringLiteral("gwrsjs"))->click();
            window->selectModule(QStringLiteral("child32"));
            control<QRadioButton>(*window, QStringLiteral("rsrsjs2"))->click();
            QVERIFY(window->saveProject(path));
        }
        const auto window = makeMainWindow();
        QVERIFY(window->openProject(path));
        QVERIFY(control<QRadioButton>(*window, QStringLiteral("gwrsjs"))->isChecked());
        QVERIFY(control<QRadioButton>(*window, QStringLiteral("rsrsjs2"))->isChecked());

        DocumentReadResult read = loadProjectFile(path);
        QVERIFY(read.document);
        SheetData &parameters = read.document->sheets[kParameterSheet];
        for (int col : {11, 9})
            parameters.cells[static_cast<std::size_t>((col == 11 ? 5 : 6) * parameters.cols + col)].text.clear();
        const QString old = dir.filePath(QStringLiteral("old.tvr"));
        QCOMPARE(saveProjectFile(old, *read.document), QString());
        ScriptedModal modal;
        QVERIFY(window->openProject(old));
        QCOMPARE(modal.messageTexts(), QStringList());
        QVERIFY(control<QRadioButton>(*window, QStringLiteral("gwsljs"))->isChecked());
        QVERIFY(control<QRadioButton>(*window, QStringLiteral("rssljs2"))->isChecked());
    }

    // "新建(N)" forgets every press and every module's own values: the lists take their
    // defaults, the boxes keep what the panel showed (as they always did), and that one
    // set is every module's.
    void newDocumentForgets() {
        const auto window = makeMainWindow();
        computeBothStormLines(*window);
        ScriptedModal modal;
        modal.answers << MessageAnswer::No;  // the save prompt
        window->newDocument();
        QVERIFY(sheetOf(*window, "child51").pressed().empty());
        QVERIFY(sheetOf(*window, "child52").pressed().empty());
        for (const char *key : {"child52", "child51", "child52"}) {
            window->selectModule(QString::fromLatin1(key));
            QCOMPARE(value(*window, "ys_2"), QStringLiteral("2"));
            QCOMPARE(value(*window, "ys_22"), QStringLiteral("5.50"));
            QCOMPARE(value(*window, "Comboys_0"), QStringLiteral("混凝土管、钢筋混凝土管"));
        }
    }
};

QTEST_MAIN(TestModuleValues)
#include "test_module_values.moc"
