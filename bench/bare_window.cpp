// The reference for start-up: a bare Qt window with one table view of 150 rows, started
// and timed as a whole process beside the program (bench_main_window, run_startup.sh).
// It says "shown" once its window is shown and leaves at once.

#include <unistd.h>
#include <QApplication>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto *model = new QStandardItemModel(150, 16, &window);
    auto *view = new QTableView(&window);
    view->setModel(model);
    window.setCentralWidget(view);
    window.show();
    QApplication::processEvents();
    std::puts("shown");
    std::fflush(stdout);
    _exit(0);
}
