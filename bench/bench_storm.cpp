// The two storm-sewer calculations on full sheets: a line of 150 segments with varied
// lengths, areas, runoff coefficients and ground levels (and, for the manual check,
// diameters and slopes), every result text written into the sheet model. Each run
// empties its computed columns first, so every cell is written afresh. The manual pass
// also runs on every click in its sheet, so its figure is the cost of one click.

#include "bench_util.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/storm_sewer.h"
#include "core/sheets/calc_sheet.h"
#include "platform/memory_policy.h"

#include <QCoreApplication>
#include <QString>

namespace {

using namespace quorvel;
using Col = StormCol;

constexpr double kFrameMs = 16;

// Deterministic variety: the same sheet on every run of the benchmark.
class Sequence {
public:
    double next(double low, double high) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
        return low + unit * (high - low);
    }

private:
    unsigned long long m_state = 20240521;
};

QString text(double x, int decimals) { return QString::number(x, 'f', decimals); }

void typeLine(CalcSheet &sheet, bool withPipes) {
    Sequence seq;
    double ground = 80;
    for (int r = 1; r <= 150; ++r) {
        const double length = seq.next(25, 60);
        ground -= length * seq.next(0.0005, 0.004);
        sheet.setText(r, Col::Start, QString::number(r));
        sheet.setText(r, Col::End, QString::number(r + 1));
        sheet.setText(r, Col::Length, text(length, 1));
        sheet.setText(r, Col::Area, text(seq.next(0.02, 0.09), 3));
        // Every third segment has its own runoff coefficient; the others take the default.
        sheet.setText(r, Col::Runoff, r % 3 == 0 ? text(seq.next(0.5, 0.9), 2) : QString());
        sheet.setText(r, Col::Ground, text(ground, 2));
        if (withPipes) {
            sheet.setText(r, Col::Diameter, QString::number(400 + 100 * (r / 12)));
            sheet.setText(r, Col::Slope, text(seq.next(0.0015, 0.004), 4));
        }
    }
}

}  // namespace

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    QCoreApplication app(argc, argv);
    bool ok = true;
    StormParams params;
    params.headGround = QStringLiteral("80.00");

    CalcSheet manual(8);
    setUpSheet(manual, {});
    typeLine(manual, true);
    const double manualMs = bench::medianMs([&] {
        const RunResult result = runManualStorm(params, manual);
        if (result.rowsComputed != 150 || !result.failures.empty()) ok = false;
    });
    ok &= !manual.isEmpty(150, Col::Cover);
    ok &= bench::report("manual storm sewers, 150 segments (one click)", manualMs, kFrameMs);

    CalcSheet automatic(9);
    setUpSheet(automatic, {});
    typeLine(automatic, false);
    const double automaticMs = bench::medianMs([&] {
        const RunResult result = runAutomaticStorm(params, automatic);
        if (result.rowsComputed != 150 || !result.failures.empty()) ok = false;
    });
    ok &= !automatic.isEmpty(150, Col::Cover);
    ok &= bench::report("automatic storm sewers, 150 segments", automaticMs, kFrameMs);
    return ok ? 0 : 1;
}
