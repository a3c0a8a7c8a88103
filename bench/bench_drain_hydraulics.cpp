// One run of the drain pipe-hydraulics table, what a click on its grid starts: sixteen
// concrete sizes, each solving the filling that carries the flow, with a flow that the
// small sizes cannot carry and the large ones carry at a low filling.

#include "bench_util.h"
#include "core/drainage/drain_hydraulics.h"
#include "core/drainage/drain_hydraulics_tables.h"
#include "core/sheets/calc_sheet.h"
#include "platform/memory_policy.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    using namespace quorvel;
    QCoreApplication app(argc, argv);

    CalcSheet grid(0);
    setUpDrainHydraulicsGrid(grid);
    fillDrainHydraulicsSizes(grid, DrainHydraulicsMaterial::Concrete);
    DrainHydraulicsInput in;
    in.flow = 250;
    in.length = 40;
    in.slope = 0.003;
    in.roughness = 0.013;

    const double ms = bench::medianMs([&] {
        recomputeDrainHydraulics(grid, in);
        paintVelocityBand(grid, drainBandArea(), false, 0.7, 5.0);
    });
    const bool solved = grid.text(16, DrainHydraulicsCol::Velocity) != QStringLiteral("-") &&
                        grid.text(1, DrainHydraulicsCol::Velocity) == QStringLiteral("-");

    constexpr double kFrameMs = 16.0;
    const bool ok = bench::report("drain pipe-hydraulics table, 16 sizes", ms, kFrameMs) && solved;
    return ok ? 0 : 1;
}
