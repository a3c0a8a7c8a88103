// Opening documents whose result column holds a huge text: a cell of "1" and a million
// combining marks, and a cell of 500,000 line breaks, in the design-flow column of the
// sheet on screen, which the grid shows at least as wide as its widest result. A column's
// width is measured from the part of its texts that a cell of its row shows, as the cell
// is painted; measured whole, the million marks were laid out at every open (some 9 s).
//
// Budget: such a document opened as the file manager opens it, in a window of its own
// (the window set up and shown, the document opened and what it changed painted), within
// twice an ordinary document opened so, measured alternately in five rounds so that both
// meet the same load of the machine. Printed beside it: the open alone in a window that
// is up, the reading of the file alone, and the same text opened in an input column,
// which is never widened for its texts.

#include "bench_util.h"
#include "bench_window.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/probability_sheet.h"
#include "ui/sheets/project_file.h"
#include "ui/shell/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <utility>
#include <vector>

int main(int argc, char *argv[]) {
    quorvel::bench::prepareWindowBench();
    QApplication app(argc, argv);
    using namespace quorvel;
    bool ok = true;
    QTemporaryDir dir;

    MainWindow w;
    bench::showWindowWithALine(w);
    CalcSheet &sheet = w.sheet(0);
    for (int r = 1; r <= 30; ++r) sheet.setText(r, ProbabilityCol::Flow, QStringLiteral("0.52"));

    // A document saved with row 3 of `col` holding `text`, the sheet then put back.
    auto documentWith = [&](const QString &name, int col, const QString &text) {
        const QString path = dir.filePath(name);
        ok &= bench::saveWith(w, path, 3, col, text);
        return path;
    };
    const QString plainPath = documentWith(QStringLiteral("plain.tvr"), ProbabilityCol::Flow, QStringLiteral("0.52"));

    // As the file manager opens a document: a window of its own, set up and shown, the
    // document opened, and what it changed painted as the event loop runs it.
    auto freshWindowMs = [&](const QString &path) {
        QElapsedTimer t;
        t.start();
        auto window = std::make_unique<MainWindow>();
        window->setUp();
        window->resize(1300, 800);
        window->show();
        window->openFromCommandLine(path);
        QApplication::processEvents();
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        ok &= window->currentPath() == path;
        return ms;
    };
    // Opened in the window that is up.
    auto openMs = [&](const QString &path) {
        return bench::medianMs(
            [&] {
                ok &= w.openProject(path);
                QApplication::processEvents();
            },
            5);
    };

    const std::pair<const char *, QString> huge[] = {
        {"\"1\" and 1M combining marks", QStringLiteral("1") + QString(1'000'000, QChar(0x0301))},
        {"500k line breaks", QStringLiteral("0.52") + QString(500'000, u'\n')},
    };
    for (const auto &[name, text] : huge) {
        const QString path = documentWith(QStringLiteral("huge.tvr"), ProbabilityCol::Flow, text);
        const QString inputPath = documentWith(QStringLiteral("input.tvr"), ProbabilityCol::Length, text);
        std::vector<double> plains, huges, ratios;
        for (int round = 0; round < 5; ++round) {
            plains.push_back(freshWindowMs(plainPath));
            huges.push_back(freshWindowMs(path));
            ratios.push_back(huges.back() / plains.back());
        }
        const double plainOpen = openMs(plainPath);
        const double inputOpen = openMs(inputPath);
        const double hugeOpen = openMs(path);
        ok &= sheet.text(3, ProbabilityCol::Flow) == text;
        const double readMs = bench::medianMs([&] { ok &= loadProjectFile(path).document.has_value(); }, 5);

        QTextStream out(stdout);
        out << "a document whose flow column holds " << name
            << ", opened in a window of its own: " << QString::number(bench::median(huges), 'f', 1)
            << " ms; an ordinary one " << QString::number(bench::median(plains), 'f', 1) << " ms" << Qt::endl;
        out << "  opened in the window that is up: " << QString::number(hugeOpen, 'f', 1)
            << " ms (the same text in an input column " << QString::number(inputOpen, 'f', 1)
            << " ms, an ordinary document " << QString::number(plainOpen, 'f', 1) << " ms, reading the file alone "
            << QString::number(readMs, 'f', 1) << " ms)" << Qt::endl;
        ok &= bench::reportRatio(ratios, 2.0);
    }
    return ok ? 0 : 1;
}
