// The main window's own budgets: start-up to the window shown against a bare Qt window
// with one table view (1.5 times at most), and switching modules on full sheets within
// one frame.

#include "bench_util.h"
#include "core/sheets/calc_sheet.h"
#include "ui/shell/main_window.h"

#include <QApplication>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    using namespace quorvel;

    const double bare = bench::medianMs(
        [] {
            QMainWindow w;
            QStandardItemModel model(150, 16);
            auto *view = new QTableView(&w);
            view->setModel(&model);
            w.setCentralWidget(view);
            w.show();
            QApplication::processEvents();
        },
        9);
    const double quorvel = bench::medianMs(
        [] {
            MainWindow w;
            w.setUp();
            w.show();
            QApplication::processEvents();
        },
        9);
    bool ok = bench::report("start-up, main window shown", quorvel, 1.5 * bare);

    MainWindow w;
    w.setUp();
    w.show();
    for (int s = 0; s < 15; ++s) {
        CalcSheet &sheet = w.sheet(s);
        for (int r = 1; r < sheet.rows(); ++r)
            for (int c = 1; c < sheet.cols(); ++c) sheet.setText(r, c, QStringLiteral("12.345"));
    }
    const QStringList modules{"child11", "child12", "child13", "child21", "child22", "child31", "child32",
                              "child41", "child42", "child51", "child52", "child61", "child81"};
    int next = 0;
    const double switching = bench::medianMs([&] {
        w.selectModule(modules[next++ % modules.size()]);
        QApplication::processEvents();
    });
    ok = bench::report("switch module, full sheets", switching, 16.0) && ok;
    return ok ? 0 : 1;
}
