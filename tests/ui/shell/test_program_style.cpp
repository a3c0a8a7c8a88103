// The program's style: the overflow arrows of the toolbar and the menu bar are the pictures
// the desktop's style gives them, and showing them loads no picture plug-in.

#include "ui/shell/program_style.h"

#include <link.h>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace quorvel;

namespace {

bool pictureLibraryLoaded() {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            if (info->dlpi_name && QByteArray(info->dlpi_name).contains("/imageformats/"))
                *static_cast<bool *>(data) = true;
            return 0;
        },
        &found);
    return found;
}

}  // namespace

class TestProgramStyle : public QObject {
    Q_OBJECT

private slots:
    // First: the other tests ask Qt's own style, which loads the picture plug-ins.
    void windowWithOverflowArrowsLoadsNoPicturePlugin() {
        const QPalette palette = QApplication::palette();
        useProgramStyle();
        QVERIFY(dynamic_cast<ProgramStyle *>(QApplication::style()));
        QCOMPARE(QApplication::palette(), palette);

        QMainWindow window;
        window.setMenuBar(new QMenuBar(&window));
        window.menuBar()->addMenu(QStringLiteral("文件(F)"));
        QToolBar *bar = window.addToolBar(QStringLiteral("barStandard"));
        for (int i = 0; i < 30; ++i) bar->addAction(QStringLiteral("工具%1").arg(i));
        window.resize(200, 120);  // narrow, so the toolbar overflows
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();
        QVERIFY(!pictureLibraryLoaded());
    }

    void arrowsAreTheStylesOwn_data() {
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mode");
        const std::pair<QStyle::StandardPixmap, const char *> arrows[] = {
            {QStyle::SP_ToolBarHorizontalExtensionButton, "horizontal"},
            {QStyle::SP_ToolBarVerticalExtensionButton, "vertical"}};
        const std::pair<Qt::LayoutDirection, const char *> directions[] = {{Qt::LeftToRight, "ltr"},
                                                                           {Qt::RightToLeft, "rtl"}};
        const std::pair<QIcon::Mode, const char *> modes[] = {
            {QIcon::Normal, "normal"}, {QIcon::Disabled, "disabled"}, {QIcon::Selected, "selected"}};
        for (const auto &[arrow, arrowName] : arrows)
            for (const auto &[direction, directionName] : directions)
                for (const QSize size : {QSize(8, 5), QSize(10, 16), QSize(16, 16), QSize(24, 24), QSize(64, 64)})
                    for (const auto &[mode, modeName] : modes)
                        QTest::addRow("%s %s %dx%d %s", arrowName, directionName, size.width(), size.height(), modeName)
                            << int(arrow) << int(direction) << size << int(mode);
    }

    void arrowsAreTheStylesOwn() {
        QFETCH(int, arrow);
        QFETCH(int, direction);
        QFETCH(QSize, size);
        QFETCH(int, mode);
        QStyleOption option;
        option.direction = Qt::LayoutDirection(direction);
        const std::unique_ptr<QStyle> qtStyle(QStyleFactory::create(QStringLiteral("fusion")));
        const ProgramStyle programStyle(QStyleFactory::create(QStringLiteral("fusion")));
        const auto sp = QStyle::StandardPixmap(arrow);
        const QIcon expected = qtStyle->standardIcon(sp, &option);
        const QIcon actual = programStyle.standardIcon(sp, &option);
        QVERIFY(!expected.isNull());
        QCOMPARE(actual.availableSizes(), expected.availableSizes());
        QCOMPARE(actual.pixmap(size, QIcon::Mode(mode)).toImage(), expected.pixmap(size, QIcon::Mode(mode)).toImage());
    }

    void otherIconsComeFromTheDesktopStyle() {
        const std::unique_ptr<QStyle> qtStyle(QStyleFactory::create(QStringLiteral("fusion")));
        const ProgramStyle programStyle(QStyleFactory::create(QStringLiteral("fusion")));
        for (const auto sp : {QStyle::SP_MessageBoxWarning, QStyle::SP_TitleBarCloseButton, QStyle::SP_ArrowDown})
            QCOMPARE(programStyle.standardIcon(sp).pixmap(16, 16).toImage(),
                     qtStyle->standardIcon(sp).pixmap(16, 16).toImage());
    }
};

QTEST_MAIN(TestProgramStyle)
#include "test_program_style.moc"
