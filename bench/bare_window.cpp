// The reference for start-up: the first screen any desktop program of this kind shows,
// written plainly with Qt: a menu bar, a toolbar, a status bar and a table of 150 rows
// with Chinese headings, so that loading the Chinese font counts on both sides. It is
// started and timed as a whole process beside the program (bench_main_window,
// run_startup.sh), says "shown" once its window is shown and leaves at once.

#include <unistd.h>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("表格"));

    const char *const menus[] = {"文件(&F)", "编辑(&E)", "视图(&V)", "工具(&T)", "帮助(&H)"};
    for (const char *menu : menus) window.menuBar()->addMenu(QString::fromUtf8(menu));

    QToolBar *bar = window.addToolBar(QStringLiteral("标准"));
    const QStyle::StandardPixmap icons[] = {QStyle::SP_FileIcon, QStyle::SP_DialogOpenButton,
                                            QStyle::SP_DialogSaveButton, QStyle::SP_FileDialogDetailedView};
    const char *const tips[] = {"新建", "打开", "保存", "打印预览"};
    for (int i = 0; i < 4; ++i) bar->addAction(app.style()->standardIcon(icons[i]), QString::fromUtf8(tips[i]));

    window.statusBar()->showMessage(QStringLiteral("状态  就绪"));

    const char *const headings[] = {
        "序号", "前节点编号", "后节点编号",    "卫生器具当量", "用水户数",  "累计人数", "累计当量",     "U0(%)",
        "αc",   "U(%)",       "设计流量(L/s)", "管径",         "流速(m/s)", "管长(m)",  "单位水头损失", "沿程水头损失"};
    auto *model = new QStandardItemModel(150, 16, &window);
    for (int c = 0; c < 16; ++c) model->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(headings[c]));
    auto *view = new QTableView(&window);
    view->setModel(model);
    window.setCentralWidget(view);
    window.show();
    QApplication::processEvents();
    std::puts("shown");
    std::fflush(stdout);
    _exit(0);
}
