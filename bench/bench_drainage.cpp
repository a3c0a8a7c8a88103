// The drainage equivalent method on a full sheet of 150 segments with varied numbers:
// stacks and horizontal drains mixed, each drain with its own slope and length, every
// horizontal row solving its filling. The computed columns are emptied by the method
// itself at the start of each run, so every cell is written afresh.

#include "bench_util.h"
#include "core/drainage/drain_equivalent_method.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "platform/memory_policy.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    using namespace quorvel;
    QCoreApplication app(argc, argv);
    using Col = DrainEquivalentCol;

    // A building drain network of 150 segments: two of every three horizontal, units
    // from 0.75 to 12 per segment (about 1000 in all, 7.7 L/s at the end), slopes from
    // 0.01 to 0.04 and lengths from 0.8 to 9.6 m.
    CalcSheet sheet(kDrainEquivalentSheet);
    setUpSheet(sheet, {});
    for (int r = 1; r <= 150; ++r) {
        sheet.setText(r, Col::Start, QString::number(r));
        sheet.setText(r, Col::End, QString::number(r + 1));
        sheet.setText(r, Col::Units, QString::number(0.75 + (r * 37 % 23) * 0.5));
        if (r % 3 != 0) {
            sheet.setText(r, Col::PipeState, QStringLiteral("横管"));
            if (r % 5 != 0) sheet.setText(r, Col::Slope, QString::number(0.01 + (r % 7) * 0.005));
            sheet.setText(r, Col::Length, QString::number(0.8 + (r * 13 % 12) * 0.8));
        }
    }

    bool ok = true;
    DrainEquivalentParams params;
    const double ms = bench::medianMs([&] {
        if (!runDrainEquivalentMethod(params, sheet).messages.empty()) ok = false;
    });
    ok &= !sheet.text(150, Col::Size).isEmpty() && !sheet.text(149, Col::Filling).isEmpty();

    constexpr double kFrameMs = 16.0;
    ok &= bench::report("drainage equivalent method, 150 segments", ms, kFrameMs);
    return ok ? 0 : 1;
}
