// The main window's own budgets: start-up to the window shown against the bare first
// screen of a desktop program (menu bar, toolbar, status bar, a table with Chinese
// headings; 1.6 times at most), the first visit of a module (its panels and grid
// built) and switching modules on full sheets within one
// frame, and a calculation with its grid on screen and repainted within one frame.
// Start-up is timed on whole processes, the program (quorvel) and the reference
// (bare_window), each leaving once its window is shown; bench/run_startup.sh does the
// same from the shell.

#include "bench_util.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/probability_method.h"
#include "platform/memory_policy.h"
#include "ui/shell/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// One start of a program up to its window shown, as a whole process: it says "shown"
// and leaves.
double startMs(const QString &program) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVEL_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    p.waitForFinished(20000);
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char *argv[]) {
    quorvel::bench::prepareWindowBench();
    QApplication app(argc, argv);
    using namespace quorvel;

    // The two programs started alternately, so that both meet the same load; on a shared
    // machine the median of eleven pairs moved by a tenth of the budget from one run to the next.
    std::vector<double> bareTimes, programTimes;
    for (int i = 0; i < 21; ++i) {
        bareTimes.push_back(startMs(QStringLiteral(QUORVEL_BARE_WINDOW)));
        programTimes.push_back(startMs(QStringLiteral(QUORVEL_PROGRAM)));
    }
    const double bare = median(bareTimes);
    const double quorvel = median(programTimes);
    std::printf("bare first screen (menus, toolbar, table with Chinese headings): %.1f ms\n", bare);
    bool ok = bench::report("start-up to the main window shown", quorvel, 1.6 * bare);
    std::printf("  ratio to the bare window: %.2f / budget 1.6 = %.2f\n", quorvel / bare, quorvel / bare / 1.6);

    MainWindow w;
    w.setUp();
    w.show();
    for (int s = 0; s < kModuleSheetCount; ++s) {
        CalcSheet &sheet = w.sheet(s);
        for (int r = 1; r < sheet.rows(); ++r)
            for (int c = 1; c < sheet.cols(); ++c) sheet.setText(r, c, QStringLiteral("12.345"));
    }
    // Every module of the tree.
    QStringList modules;
    for (const ModuleSpec &m : moduleCatalog())
        if (m.group) modules << QString::fromLatin1(m.key);
    // The first visit of each module builds its grid, and its panels unless they were built
    // in the background once the first screen had settled (as they are a few seconds
    // after start-up): the slowest of them, the first paint of the window aside.
    QApplication::processEvents();
    QEventLoop settle;
    QTimer::singleShot(4000, &settle, &QEventLoop::quit);
    settle.exec();
    double firstVisit = 0;
    for (const QString &m : modules) {
        QElapsedTimer timer;
        timer.start();
        w.selectModule(m);
        QApplication::processEvents();
        firstVisit = std::max(firstVisit, timer.nsecsElapsed() / 1e6);
    }
    ok = bench::report("first visit of a module after start-up (slowest)", firstVisit, 16.0) && ok;
    int next = 0;
    const double switching = bench::medianMs([&] {
        w.selectModule(modules[next++ % modules.size()]);
        QApplication::processEvents();
    });
    ok = bench::report("switch module, full sheets", switching, 16.0) && ok;

    // The probability method with its grid on screen: every result cell written and
    // the grid repainted, as after a click on "计算".
    w.selectModule(kProbabilityModule);
    CalcSheet &dwellings = w.sheet(0);
    setUpSheet(dwellings, {});
    for (int r = 1; r <= 150; ++r) {
        dwellings.setText(r, ProbabilityCol::Start, QString::number(r));
        dwellings.setText(r, ProbabilityCol::End, QString::number(r + 1));
        dwellings.setText(r, ProbabilityCol::Units, QString::number(0.5 * (1 + r * 7 % 24)));
        dwellings.setText(r, ProbabilityCol::Households, QString::number(1 + r % 4));
        dwellings.setText(r, ProbabilityCol::Length, QString::number(2.8 + 0.1 * (r % 9)));
    }
    QApplication::processEvents();
    // Two quotas in turn, so that every run writes new texts.
    ProbabilityParams params;
    int run = 0;
    const double calculation = bench::medianMs([&] {
        params.quota = run++ % 2 ? QStringLiteral("250") : QStringLiteral("230");
        runProbabilityMethod(params, dwellings);
        w.repaint();
    });
    ok = bench::report("probability method, 150 rows, grid repainted", calculation, 16.0) && ok;
    return ok ? 0 : 1;
}
