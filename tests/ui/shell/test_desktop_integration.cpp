// What the program takes from the desktop: Qt's own texts in Chinese under any locale,
// icons for every toolbar button from the icon theme or the program's pictures, access
// letters underlined in the menus, the program's icon for window, about box and the
// desktop entry, and the module tree's whole names as tooltips.

#include "support/main_window_fixture.h"
#include "ui/shell/about_box.h"
#include "ui/shell/command_bars.h"
#include "ui/shell/desktop_integration.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace quorvel;
using namespace quorvel::test;

class TestDesktopIntegration : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useDesktopIcons(); }

    // The catalogue that start-up installs (qt6-translations-l10n) gives the boxes' menu,
    // the standard buttons and the file dialog's questions in Chinese, although this test
    // runs under the C locale (see main below), as on an English desktop.
    void qtSpeaksChineseOnAnyDesktop_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::newRow("box menu") << "QLineEdit"
                                  << "&Copy";
        QTest::newRow("box menu paste") << "QLineEdit"
                                        << "&Paste";
        QTest::newRow("button") << "QPlatformTheme"
                                << "Cancel";
        QTest::newRow("file dialog") << "QFileDialog"
                                     << "Look in:";
        QTest::newRow("replace question") << "QFileDialog"
                                          << "%1 already exists.\nDo you want to replace it?";
    }

    void qtSpeaksChineseOnAnyDesktop() {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QCOMPARE(QLocale::system().language(), QLocale::C);
        static const bool loaded = installQtTranslation(*QCoreApplication::instance());
        QVERIFY2(loaded, "qtbase_zh_CN.qm not found: is qt6-translations-l10n installed?");
        const QString text = QCoreApplication::translate(context.toLatin1().constData(), english.toUtf8().constData());
        QVERIFY2(text != english, qPrintable(text));
        bool chinese = false;
        for (const QChar c : text) chinese = chinese || c.script() == QChar::Script_Han;
        QVERIFY2(chinese, qPrintable(text));
    }

    void everyToolbarButtonHasAnIcon() {
        QMainWindow window;
        CommandBars bars(window);
        for (QAction *a : bars.toolBar()->actions()) {
            if (a->isSeparator()) continue;
            QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
            QVERIFY2(!a->icon().pixmap(QSize(20, 20)).isNull(), qPrintable(a->objectName()));
        }
        // Tools with a standard name come from the theme (Breeze where the desktop has none).
        QVERIFY(!QIcon::fromTheme(QStringLiteral("document-open")).isNull());
        QCOMPARE(bars.tool(QStringLiteral("barStandard"), QStringLiteral("miFOpen"))->icon().name(),
                 QStringLiteral("document-open"));
    }

    // A menu's icons are looked up as it opens, and are the same pictures as the toolbar's.
    void menuIconsComeAsTheMenuOpens() {
        QMainWindow window;
        CommandBars bars(window);
        QMenu *file = bars.band(QStringLiteral("popFile"));
        QAction *saveAs = bars.tool(QStringLiteral("popFile"), QStringLiteral("miFSaveAs"));
        QAction *open = bars.tool(QStringLiteral("popFile"), QStringLiteral("miFOpen"));
        QVERIFY(saveAs && open);
        QVERIFY(open->icon().isNull());
        emit file->aboutToShow();
        QCOMPARE(saveAs->icon().name(), QStringLiteral("document-save-as"));
        QCOMPARE(open->icon().name(), bars.tool(QStringLiteral("barStandard"), QStringLiteral("miFOpen"))->icon().name());
        // The tools without a standard name show the program's own pictures in the menus too.
        QMenu *insert = bars.band(QStringLiteral("popInsert"));
        emit insert->aboutToShow();
        const QAction *add = bars.tool(QStringLiteral("popInsert"), QStringLiteral("miGr"));
        QVERIFY(add && !add->icon().pixmap(QSize(20, 20)).isNull());
        QCOMPARE(add->icon().pixmap(QSize(20, 20)).toImage(),
                 bars.tool(QStringLiteral("barStandard"), QStringLiteral("miGr"))->icon().pixmap(QSize(20, 20)).toImage());
    }

    // Every caption with its access letter in brackets underlines that letter, also
    // before an ellipsis; the texts themselves stay the program's.
    void accessLettersUnderlined_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("text");
        QTest::newRow("help contents") << "miNR"
                                       << "内容(&C)...";
        QTest::newRow("help index") << "miSY"
                                    << "索引(&I)...";
        QTest::newRow("help search") << "miSS"
                                     << "搜索(&S)...";
        QTest::newRow("tools title") << "mnuFormat"
                                     << "工具(&T)";
        QTest::newRow("file title") << "mnuFile"
                                    << "文件(&F)";
        QTest::newRow("web support") << "miWeb"
                                     << "WEB技术支持(&T)";
        QTest::newRow("marked by itself") << "msvbar"
                                          << "标准工具栏(&S)";
        QTest::newRow("no letter") << "miZdtc"
                                   << "节点自动填充";
        QTest::newRow("about") << "miHAbout"
                               << "关于 Quorvel";
    }

    void accessLettersUnderlined() {
        QFETCH(QString, tool);
        QFETCH(QString, text);
        QMainWindow window;
        CommandBars bars(window);
        QAction *action = bars.tool(tool);
        if (!action) action = window.findChild<QAction *>(tool);
        QVERIFY(action);
        QCOMPARE(action->text(), text);
    }

    void programIcon() {
        const QIcon icon = applicationIcon();
        QVERIFY(!icon.isNull());
        for (int size : {16, 32, 48, 256}) QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        for (const AssociationIcon &picture : associationIcons()) {
            QCOMPARE(QImage::fromData(picture.program).size(), QSize(picture.size, picture.size));
            QCOMPARE(QImage::fromData(picture.document).size(), QSize(picture.size, picture.size));
        }
    }

    // The about box shows the program's icon whole at a size that reads.
    void aboutBoxIcon() {
        AboutBox about;
        auto *icon = about.findChild<QLabel *>(QStringLiteral("picIcon"));
        QVERIFY(icon);
        QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(), QSize(48, 48));
        QCOMPARE(icon->size(), QSize(48, 48));
    }

    void treeNodesCarryTheirWholeName() {
        auto window = makeMainWindow();
        auto *tree = control<QTreeWidget>(*window, QStringLiteral("tvTreeView"));
        QVERIFY(tree);
        int nodes = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it, ++nodes) QCOMPARE((*it)->toolTip(0), (*it)->text(0));
        QCOMPARE(nodes, 21);
        window->setUp();  // "新建(N)" builds the tree again
        for (QTreeWidgetItemIterator it(tree); *it; ++it) QCOMPARE((*it)->toolTip(0), (*it)->text(0));
    }
};

int main(int argc, char *argv[]) {
    // The desktop of an English user, or of none: Qt's own texts must still be Chinese.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    TestDesktopIntegration test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_desktop_integration.moc"
