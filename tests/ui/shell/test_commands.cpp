// The menus and the toolbar: every tool reaches its command or stays disabled until
// it has one; the bar switches; the layout's clamps; the about box.

#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "platform/settings_store.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "support/url_catcher.h"
#include "ui/base/program_info.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_behaviour.h"
#include "ui/sheets/sheet_view.h"
#include "ui/shell/about_box.h"
#include "ui/shell/command_bars.h"
#include "ui/shell/window_layout.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using namespace quorvel;
using namespace quorvel::test;

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void layoutOfBands() {
        const auto window = makeMainWindow();
        CommandBars &bars = window->commandBars();
        QStringList titles;
        for (QAction *a : bars.menuBar()->actions()) titles << a->text().remove(u'&');
        QCOMPARE(titles, (QStringList{"文件(F)", "编辑(E)", "视图(V)", "表格(I)", "工具(T)", "帮助(H)"}));
        QStringList file;
        for (QAction *a : bars.band(QStringLiteral("popFile"))->actions())
            if (!a->isSeparator() && a->isVisible()) file << a->text().remove(u'&');
        QCOMPARE(file, (QStringList{"新建(N)", "打开(O)", "保存(S)", "另存为(A)", "数据发送到", "打印设置(S)",
                                    "打印预览(V)", "打印(P)", "关闭(C)"}));
        QStringList toolbar;
        for (QAction *a : bars.toolBar()->actions())
            if (!a->isSeparator() && a->isVisible()) toolbar << a->toolTip();
        QCOMPARE(toolbar, (QStringList{"新建", "打开", "保存", "撤销", "重复", "剪切", "复制", "粘贴", "查找", "打印",
                                       "打印预览", "自动填充", "表格添加一排", "在当前位置插入一排", "数据发送到EXCEL",
                                       "绘制纵剖面图"}));
        QVERIFY(!bars.tool(QStringLiteral("barStandard"), QStringLiteral("miSr"))->isVisible());
        for (QAction *a : bars.toolBar()->actions())
            if (!a->isSeparator()) QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
        QCOMPARE(bars.tool(QStringLiteral("miFNew"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QVERIFY(!bars.tool(QStringLiteral("miEFind"))->isEnabled());
        QVERIFY(!bars.tool(QStringLiteral("toword")));
        QVERIFY(!bars.tool(QStringLiteral("miGl")));
        QCOMPARE(bars.tool(QStringLiteral("miHAbout"))->text(), QStringLiteral("关于 Quorvel"));
    }

    // Each tool that has a command, and what shows that it ran.
    void toolsReachTheirCommands() {
        ScriptedModal modal;
        UrlCatcher catcher({QStringLiteral("https"), QStringLiteral("file")});
        const auto window = makeMainWindow();
        CommandBars &bars = window->commandBars();

        // Toolbar and status bar switches keep their check marks in step.
        bars.tool(QStringLiteral("msvbar"))->trigger();
        QVERIFY(bars.toolBar()->isHidden());
        QVERIFY(!bars.isChecked(301));
        bars.tool(QStringLiteral("msvbar"))->trigger();
        QVERIFY(!bars.toolBar()->isHidden());
        QVERIFY(bars.isChecked(301));
        bars.tool(QStringLiteral("miVStatusBar"))->trigger();
        QVERIFY(window->statusBar()->isHidden());
        QVERIFY(!bars.isChecked(302));
        bars.tool(QStringLiteral("miVStatusBar"))->trigger();
        QVERIFY(!window->statusBar()->isHidden());

        // The help page is looked for beside the program: the test program has none.
        for (const char *help : {"miNR", "miSY", "miSS"}) bars.tool(QString::fromLatin1(help))->trigger();
        QCOMPARE(modal.messageTexts(), QStringList(3, QStringLiteral("程序路径下没有找到帮助文件！")));
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));

        bars.tool(QStringLiteral("miWeb"))->trigger();
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(kSupportUrl)});

        // The water tools open their dialogs, modal, owned by the main window.
        const QList<QPair<const char *, const char *>> dialogs{
            {"miGSJS", "gssljs"}, {"miGSDLJS", "setname"}, {"miQYGJS", "qygjs"}};
        for (const auto &[tool, form] : dialogs) {
            bars.tool(QString::fromLatin1(tool))->trigger();
            QCOMPARE(modal.shown.last().kind, QStringLiteral("dialog"));
            QCOMPARE(modal.shown.last().text, QString::fromLatin1(form));
        }

        bars.tool(QStringLiteral("miHAbout"))->trigger();
        QCOMPARE(modal.shown.last().kind, QStringLiteral("dialog"));
        QCOMPARE(modal.shown.last().text, QStringLiteral("frmAbout"));

        // Undo writes back what the last confirmed clear-all of the module removed.
        window->sheet(0).setText(1, 1, QStringLiteral("1"));
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
        QCOMPARE(window->sheet(0).text(1, 1), QString());
        bars.tool(QStringLiteral("barStandard"), QStringLiteral("miEUndo"))->trigger();
        QCOMPARE(window->sheet(0).text(1, 1), QStringLiteral("1"));

        // Redo does nothing, and Find cannot be chosen.
        const int shownBefore = static_cast<int>(modal.shown.size());
        window->dispatch(QStringLiteral("miERedo"));
        window->dispatch(QStringLiteral("no such tool"));
        QCOMPARE(static_cast<int>(modal.shown.size()), shownBefore);

        // Closing asks first, the document being modified; "否" lets it close.
        window->show();
        QVERIFY(window->isVisible());
        modal.answers << MessageAnswer::No;
        bars.tool(QStringLiteral("miFExit"))->trigger();
        QCOMPARE(modal.messageTexts().last(), QStringLiteral("您是否希望保存此更改?"));
        QVERIFY(!window->isVisible());
    }

    // The bars' own pop-up (a right-click on the menu bar or the toolbar) names the
    // toolbar in Chinese and switches it; the View menu's check mark, the pop-up's and
    // the toolbar agree whichever of the two switches it.
    void barsPopUpAndViewMenuAgree() {
        const auto window = makeMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        CommandBars &bars = window->commandBars();
        const std::unique_ptr<QMenu> popUp(window->createPopupMenu());
        QVERIFY(popUp);
        QStringList texts;
        for (QAction *a : popUp->actions()) texts << a->text();
        QCOMPARE(texts, QStringList{QStringLiteral("标准工具栏")});
        QAction *fromPopUp = popUp->actions().first();
        QAction *fromMenu = bars.tool(QStringLiteral("msvbar"));
        const auto agree = [&](bool shown) {
            QCOMPARE(!bars.toolBar()->isHidden(), shown);
            QCOMPARE(bars.isChecked(301), shown);
            QCOMPARE(fromPopUp->isChecked(), shown);
        };
        agree(true);
        fromPopUp->trigger();
        agree(false);
        fromMenu->trigger();
        agree(true);
        fromMenu->trigger();
        agree(false);
        fromPopUp->trigger();
        agree(true);
    }

    void toolsWithoutCommandStayDisabled() {
        const auto window = makeMainWindow();
        CommandBars &bars = window->commandBars();
        // Since the workbook, every tool of the bars has a command; the loop keeps a tool
        // added later without one disabled.
        for (const QString &tool : bars.toolNames()) {
            const bool available = window->toolAvailable(tool);
            for (QAction *copy : bars.tools(tool))
                if (!available) QVERIFY2(!copy->isEnabled(), qPrintable(tool));
        }
        QVERIFY(window->toolAvailable(QStringLiteral("toexcel")));
        QVERIFY(!window->toolAvailable(QStringLiteral("no such tool")));
        // The profile drawing follows the module.
        window->selectModule(kManualStormModule);
        QVERIFY(window->profileModuleSelected());
        QCOMPARE(bars.tool(QStringLiteral("barStandard"), QStringLiteral("todwg"))->isEnabled(),
                 window->toolAvailable(QStringLiteral("todwg")));
    }

    // With the tree's root selected the last module's panel and sheet stay on screen, and
    // the panel's buttons and the Edit commands act on that sheet, never on the other fire
    // sheet behind it. Both sheets hold the same two heads, and rows 1 and 2, columns 1
    // to 3, are selected in both. "撤消" finds a clear-all snapshot of each module.
    void rootSelectedActsOnTheSheetShown_data() {
        QTest::addColumn<QString>("command");  // a tool, or a button of the panel
        QTest::addColumn<QString>("shown");
        for (const char *command :
             {"Commandzp_1", "Commandzp_0", "miESelectAll", "miECut", "miECopy", "miEPaste", "miEUndo"})
            for (const QString &module : {QString(kSprinklerModule), QString(kWaterSprayModule)})
                QTest::addRow("%s, %s shown", command, module == kSprinklerModule ? "喷淋" : "水喷雾")
                    << QString::fromLatin1(command) << module;
    }
    void rootSelectedActsOnTheSheetShown() {
        QFETCH(QString, command);
        QFETCH(QString, shown);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        const int sheets[] = {7, 13};
        for (const int i : sheets) {
            CalcSheet &s = window->sheet(i);
            const QStringList rows[] = {{"1", "2", "3.5"}, {"2", "3", "3.0"}};
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c) s.setText(r + 1, c + 1, rows[r][c] + QStringLiteral("0").repeated(i / 13));
            window->sheetView(i)->selectRange(1, 1, 2, 3);
        }
        if (command == QLatin1String("miEUndo")) {
            // Each module's clear keeps its rows in that module's snapshot.
            for (const QString &module : {QString(kSprinklerModule), QString(kWaterSprayModule)}) {
                window->selectModule(module);
                modal.answers << MessageAnswer::Ok;
                control<QPushButton>(*window, QStringLiteral("Commandzp_1"))->click();
            }
        }
        window->selectModule(shown);
        window->selectModule(QStringLiteral("a"));
        QCOMPARE(window->moduleKey(), QStringLiteral("a"));
        QGuiApplication::clipboard()->setText(QStringLiteral("P"));
        const SheetData before[] = {window->sheet(7).data(), window->sheet(13).data()};
        const QRect selected[] = {window->sheetView(7)->selectedRange(), window->sheetView(13)->selectedRange()};
        const QString copied[] = {window->sheetView(7)->clipText(), window->sheetView(13)->clipText()};

        if (command.startsWith(QLatin1String("Commandzp"))) {
            modal.answers << MessageAnswer::Ok;  // "是否删除所有数据?"
            control<QPushButton>(*window, command)->click();
        } else {
            window->commandBars().tool(command)->trigger();
        }

        // A sheet is acted on when its cells, its selection or the clipboard's text from it
        // show it.
        const int shownSheet = shown == kSprinklerModule ? 7 : 13;
        for (int k = 0; k < 2; ++k) {
            const int i = sheets[k];
            const bool changed = !(window->sheet(i).data() == before[k]) ||
                                 window->sheetView(i)->selectedRange() != selected[k] ||
                                 QGuiApplication::clipboard()->text() == copied[k];
            QVERIFY2(changed == (i == shownSheet), qPrintable(QStringLiteral("sheet %1").arg(i)));
        }
        if (command == QLatin1String("Commandzp_0")) QVERIFY(!window->sheet(shownSheet).text(1, 17).isEmpty());
    }

    // The row commands act on the selected module's sheet: with the root selected they
    // have none and are not offered, in the menus, on the toolbar or in the pop-up.
    void rowCommandsNeedAModule() {
        const auto window = makeMainWindow();
        CommandBars &bars = window->commandBars();
        // The row commands offered, by tool name, and the pop-up's "填充" as "mnutc".
        const auto offered = [&] {
            QStringList names;
            for (const char *tool : {"miZdtc", "miSz", "miGr", "miCr", "miSr"})
                for (QAction *copy : bars.tools(QString::fromLatin1(tool)))
                    if (copy->isVisible() && copy->isEnabled()) names << QString::fromLatin1(tool);
            window->sheetBehaviour().setPopupRunner([&names](QMenu &menu, const QPoint &) {
                if (menu.findChild<QAction *>(QStringLiteral("mnutc"))->isEnabled()) names << QStringLiteral("mnutc");
            });
            window->sheetBehaviour().mouseDown(*window->sheetView(7), Qt::RightButton, QPoint(5, 5));
            names.removeDuplicates();
            return names;
        };
        const QStringList all{"miZdtc", "miSz", "miGr", "miCr", "miSr", "mnutc"};
        window->selectModule(kSprinklerModule);
        QCOMPARE(offered(), all);
        window->selectModule(QStringLiteral("a"));
        QCOMPARE(offered(), QStringList());
        window->selectModule(QStringLiteral("child4"));  // a group stands for its first module
        QCOMPARE(offered(), all);
    }

    void splitterClamps_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("tree");
        QTest::newRow("below the minimum") << 1000 << 7200 << 2200;
        QTest::newRow("near the right edge") << 6000 << 7200 << 5000;
        QTest::newRow("inside") << 3000 << 7200 << 3000;
        QTest::newRow("narrowest window") << 2175 << 3000 << 800;
    }

    void splitterClamps() {
        QFETCH(int, requested);
        QFETCH(int, outer);
        QFETCH(int, tree);
        QCOMPARE(clampSplitter(requested, outer), tree);
    }

    void windowLayoutFollowsTheClamps() {
        const auto window = makeMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->resize(twipsToPixelsX(window.get(), 7200), window->height());
        window->sizeControls(1000);
        QCOMPARE(window->splitterTwips(), 2200);
        window->sizeControls(6000);
        QVERIFY(std::abs(window->splitterTwips() - 5000) <= 15);  // one pixel
        window->resize(twipsToPixelsX(window.get(), 2500), window->height());
        QApplication::processEvents();
        QCOMPARE(window->width(), twipsToPixelsX(window.get(), kMinWindowWidth));
        QVERIFY(std::abs(window->splitterTwips() - 800) <= 15);
        QCOMPARE(clampDrag(300, 7200), 500);
        QCOMPARE(clampDrag(7000, 7200), 6700);
    }

    void aboutBoxCloses_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void aboutBoxCloses() {
        QFETCH(int, key);
        AboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, static_cast<Qt::Key>(key));
        QVERIFY(!about.isVisible());
    }

    void aboutBoxTexts() {
        AboutBox about;
        QCOMPARE(about.windowTitle(), QStringLiteral("关于 Quorvel"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Quorvel"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("版本 1.0.0"));
        const QStringList lines = AboutBox::description().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].endsWith(QStringLiteral("版本号:V1.0")));
        // The home page on one line, with its address.
        const auto *home = about.findChild<QLineEdit *>(QStringLiteral("Text1_0"));
        QVERIFY(home->isReadOnly());
        QVERIFY(home->text().startsWith(QStringLiteral("主页:http")));
        QVERIFY(!about.findChild<QLabel *>(QStringLiteral("lblDescription"))->text().contains(QStringLiteral("主页")));
    }

    void systemInformationUnavailable() {
        isolateSettings();
        ScriptedModal modal;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        SettingsStore::setValue(kProgramTitle, QStringLiteral("SysInfo"), QStringLiteral("PATH"), QString());
        AboutBox about;
        about.startSysInfo();
        qputenv("PATH", path);
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("此时系统信息不可用")});
        QCOMPARE(modal.shown.first().title, QStringLiteral("Quorvel"));

        // A configured program that cannot be started ends the same way.
        SettingsStore::setValue(kProgramTitle, QStringLiteral("SysInfo"), QStringLiteral("PATH"),
                                QStringLiteral("/nonexistent/sysinfo"));
        about.startSysInfo();
        QCOMPARE(modal.messageTexts().size(), 2);
        SettingsStore::remove(kProgramTitle, QStringLiteral("SysInfo"), QStringLiteral("PATH"));
    }
};

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
