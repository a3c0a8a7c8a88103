// The main window's own budgets: start-up to the window shown against a bare Qt window
// with one table view (1.5 times at most), and switching modules on full sheets within
// one frame. Start-up is timed on whole processes: the benchmark starts itself as a
// child that builds one of the two windows, says when it is shown and leaves at once.

#include "bench_util.h"
#include "core/sheets/calc_sheet.h"
#include "ui/shell/main_window.h"
#include "ui/shell/splash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// The child: build the window as the program starts, report, and leave without the
// teardown, which is not part of starting.
int child(const QString &which, int argc, char *argv[]) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    std::unique_ptr<QWidget> keep;
    if (which == QLatin1String("--bare")) {
        auto w = std::make_unique<QMainWindow>();
        auto *model = new QStandardItemModel(150, 16, w.get());
        auto *view = new QTableView(w.get());
        view->setModel(model);
        w->setCentralWidget(view);
        w->show();
        keep = std::move(w);
    } else {
        auto splash = std::make_unique<quorvel::Splash>();
        splash->show();
        splash->repaint();
        QApplication::processEvents();
        auto w = std::make_unique<quorvel::MainWindow>();
        w->setUp();
        w->show();
        keep = std::move(w);
    }
    QApplication::processEvents();
    std::puts("shown");
    std::fflush(stdout);
    _exit(0);
}

double startMs(const QString &mode) {
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(QCoreApplication::applicationFilePath(), {mode});
        p.waitForReadyRead(10000);
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        p.waitForFinished(10000);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char *argv[]) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1) return child(QString::fromLatin1(argv[1]), argc, argv);

    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    using namespace quorvel;

    const double bare = startMs(QStringLiteral("--bare"));
    const double quorvel = startMs(QStringLiteral("--quorvel"));
    std::printf("bare window with one table view: %.1f ms\n", bare);
    bool ok = bench::report("start-up to the main window shown", quorvel, 1.5 * bare);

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
    // Every module once, so that each sheet's grid exists before the timing.
    for (const QString &m : modules) w.selectModule(m);
    int next = 0;
    const double switching = bench::medianMs([&] {
        w.selectModule(modules[next++ % modules.size()]);
        QApplication::processEvents();
    });
    ok = bench::report("switch module, full sheets", switching, 16.0) && ok;
    return ok ? 0 : 1;
}
