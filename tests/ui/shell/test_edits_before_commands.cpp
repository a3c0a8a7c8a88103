// What the user sees in a cell is what a command reads: a cell editor still open (typed,
// no Enter) and a "横管" box still ticked over its cell are written into their cells
// before the document is saved, closed, replaced or exported and before a calculation
// reads the sheet, whichever way the command was given and whatever node is selected.

#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/probability_sheet.h"
#include "support/scripted_modal.h"
#include "ui/sheets/sheet_test_window.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Types into a cell as the user does: the first key opens the cell's editor, the others
// go into it, and no Enter follows.
void typeWithoutEnter(SheetView &view, int row, int col, const QString &text) {
    view.setFocus();
    view.setCurrentCell(row, col);
    QTest::keyClick(&view, text.at(0).toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
}

// A cell of a document file, as a fresh window opens it.
QString savedText(const QString &path, int sheet, int row, int col) {
    const auto window = makeMainWindow();
    if (!window->openProject(path)) return QStringLiteral("<not opened>");
    return window->sheet(sheet).text(row, col);
}

// Sheet 0 with one segment whose end node (row 1, column 2) is still being typed.
void typeEndNodeOfASegment(MainWindow &window) {
    window.selectModule(kProbabilityModule);
    CalcSheet &s = window.sheet(0);
    s.setText(1, ProbabilityCol::Start, QStringLiteral("1"));
    s.setText(1, ProbabilityCol::Units, QStringLiteral("4"));
    s.setText(1, ProbabilityCol::Households, QStringLiteral("1"));
    s.setText(1, ProbabilityCol::Length, QStringLiteral("5"));
    typeWithoutEnter(*window.sheetView(0), 1, ProbabilityCol::End, QStringLiteral("2"));
}

}  // namespace

class TestEditsBeforeCommands : public QObject {
    Q_OBJECT

private slots:
    // "保存" of a document that has its file, from the toolbar, the menu or Ctrl+S.
    void saveKeepsWhatIsBeingEdited_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("edit");
        for (const char *route : {"toolbar", "menu", "Ctrl+S"})
            for (const char *edit : {"editor", "横管"})
                QTest::addRow("%s, %s", route, edit) << QString::fromLatin1(route) << QString::fromUtf8(edit);
    }
    void saveKeepsWhatIsBeingEdited() {
        QFETCH(QString, route);
        QFETCH(QString, edit);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("工程.tvr"));
        const auto window = shownMainWindow();
        QVERIFY(window->saveProject(path));

        int sheet = 0, row = 0, col = 0;
        QString expected;
        if (edit == QLatin1String("editor")) {
            window->selectModule(kProbabilityModule);
            std::tie(sheet, row, col, expected) = std::tuple(0, 3, 3, QStringLiteral("12.5"));
            typeWithoutEnter(*window->sheetView(sheet), row, col, expected);
            QVERIFY(window->sheetView(sheet)->isEditing());
        } else {
            window->selectModule(kDrainEquivalentModule);
            std::tie(sheet, row, col, expected) = std::tuple(3, 2, 5, QStringLiteral("横管"));
            clickCell(*window->sheetView(sheet), row, col);
            auto *box = control<QCheckBox>(*window, QStringLiteral("Check4"));
            QVERIFY(box->isVisible());
            QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY(box->isChecked());
        }
        QCOMPARE(window->sheet(sheet).text(row, col), QString());  // still only on screen

        CommandBars &bars = window->commandBars();
        if (route == QLatin1String("toolbar"))
            bars.tool(QStringLiteral("barStandard"), QStringLiteral("miFSave"))->trigger();
        else if (route == QLatin1String("menu"))
            bars.tool(QStringLiteral("popFile"), QStringLiteral("miFSave"))->trigger();
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);

        QVERIFY(modal.shown.isEmpty());  // saved in place, without a dialog
        QCOMPARE(window->sheet(sheet).text(row, col), expected);
        QVERIFY(!window->isModified());
        QCOMPARE(savedText(path, sheet, row, col), expected);
    }

    // A ticked pipe-state box belongs to its cell, whatever node the tree has selected when
    // the document is saved: the root (the sheet stays on screen with the box over it) or
    // a group (whose first module may not be the box's). The tick also counts as a change,
    // so closing asks even when the document was saved just before the tick.
    void tickKeptWhateverNodeIsCurrent_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("node");  // the tree text clicked after the tick
        QTest::addColumn<QString>("ending");
        const struct {
            const char *name;
            QString module;
            int sheet;
            int col;
            const char *box;
            const char *group;
        } boxes[] = {
            {"当量法排水 横管", kDrainEquivalentModule, 3, 5, "Check4", "污水系统"},
            {"百分比法排水 横管", kPercentDrainModule, 4, 7, "Check10", "污水系统"},
            {"喷淋 无出流", kSprinklerModule, 7, 5, "Checkzp", "自动喷水灭火系统"},
            {"水喷雾 无出流", kWaterSprayModule, 13, 5, "Checkzp", "自动喷水灭火系统"},
        };
        for (const auto &b : boxes)
            for (const char *node : {"原始数据", b.group})
                for (const char *ending : {"保存", "关闭, 是"})
                    QTest::addRow("%s, %s, %s", b.name, node, ending)
                        << b.module << b.sheet << b.col << QString::fromLatin1(b.box) << QString::fromUtf8(node)
                        << QString::fromUtf8(ending);
    }
    void tickKeptWhateverNodeIsCurrent() {
        QFETCH(QString, module);
        QFETCH(int, sheet);
        QFETCH(int, col);
        QFETCH(QString, box);
        QFETCH(QString, node);
        QFETCH(QString, ending);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("工程.tvr"));
        const auto window = shownMainWindow();
        window->selectModule(module);
        SheetView &view = *window->sheetView(sheet);
        view.setFocus();
        view.setCurrentCell(2, col);
        QVERIFY(window->saveProject(path));

        clickCell(view, 2, col);
        QVERIFY(!window->isModified());  // the cell was current already: no change yet
        auto *b = control<QCheckBox>(*window, box);
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(b->isChecked());
        const QString caption = b->text();

        QTreeWidget *tree = window->tree();
        const QList<QTreeWidgetItem *> items = tree->findItems(node, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(items.first()).center());
        // The root stays selected; a group selects its first module.
        const QTreeWidgetItem *selected = items.first()->parent() ? items.first()->child(0) : items.first();
        QCOMPARE(window->statusPanelText(1), QStringLiteral("状态  ") + selected->text(0));

        if (ending == QLatin1String("保存")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(window->close());
            QVERIFY2(modal.shown.isEmpty(), qPrintable(modal.messageTexts().join(u'\n')));  // saved: nothing to ask
        } else {
            modal.answers << MessageAnswer::Yes;
            modal.fileNames << path;
            QVERIFY(window->close());
            QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("您是否希望保存此更改?")});
        }
        QCOMPARE(savedText(path, sheet, 2, col), caption);
    }

    // The other commands that write, replace or read the sheets.
    void everyCommandReadsWhatIsBeingEdited_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("另存为") << "saveAs";
        QTest::newRow("关闭, 是") << "close";
        QTest::newRow("新建, 是") << "new";
        QTest::newRow("打开, 是") << "open";
        QTest::newRow("text export") << "text";
        QTest::newRow("计算") << "calculate";
    }
    void everyCommandReadsWhatIsBeingEdited() {
        QFETCH(QString, command);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("工程.tvr"));
        const QString other = dir.filePath(QStringLiteral("另一个.tvr"));
        QVERIFY(makeMainWindow()->saveProject(other));
        const auto window = shownMainWindow();
        typeEndNodeOfASegment(*window);
        QVERIFY(window->sheetView(0)->isEditing());

        if (command == QLatin1String("saveAs")) {
            modal.fileNames << path;
            window->commandBars().tool(QStringLiteral("miFSaveAs"))->trigger();
        } else if (command == QLatin1String("close")) {
            modal.answers << MessageAnswer::Yes;
            modal.fileNames << path;
            QVERIFY(window->close());
        } else if (command == QLatin1String("new")) {
            modal.answers << MessageAnswer::Yes;
            modal.fileNames << path;
            window->commandBars().tool(QStringLiteral("miFNew"))->trigger();
            QCOMPARE(window->sheet(0).text(1, ProbabilityCol::End), QString());
        } else if (command == QLatin1String("open")) {
            modal.answers << MessageAnswer::Yes;
            modal.fileNames << path << other;
            window->commandBars().tool(QStringLiteral("miFOpen"))->trigger();
            QCOMPARE(window->currentPath(), other);
        } else if (command == QLatin1String("text")) {
            const QString text = dir.filePath(QStringLiteral("概率法.txt"));
            modal.fileNames << text;
            window->dispatch(QStringLiteral("toword"));
            QFile file(text);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().startsWith("1\t2\t4\t1\t"));  // row 1 first
            return;
        } else {
            control<QPushButton>(*window, QStringLiteral("Command1_0"))->click();
            QCOMPARE(window->sheet(0).text(1, ProbabilityCol::End), QStringLiteral("2"));
            QVERIFY(!window->sheet(0).text(1, ProbabilityCol::Flow).isEmpty());  // the row was computed
            return;
        }
        QCOMPARE(savedText(path, 0, 1, ProbabilityCol::End), QStringLiteral("2"));
    }
};

QTEST_MAIN(TestEditsBeforeCommands)
#include "test_edits_before_commands.moc"
