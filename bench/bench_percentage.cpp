// The two percentage calculations on full sheets of 150 fixture rows with varied numbers.
// Water: percentages, counts and rated flows from the catalogues, every tenth row without
// a count, lengths from 0.5 to 12 m. Drainage: stacks and horizontal drains mixed, some
// rows with a water closet, each drain with its own slope and length, every drain solving
// its filling. Both methods empty their computed columns at the start of each run, so
// every cell is written afresh.

#include "bench_util.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/percentage/drain_percentage_method.h"
#include "core/percentage/water_percentage_method.h"
#include "core/sheets/calc_sheet.h"
#include "platform/memory_policy.h"

#include <QCoreApplication>
#include <QTextStream>
#include <array>

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    using namespace quorvel;
    QCoreApplication app(argc, argv);
    constexpr double kFrameMs = 16.0;
    bool ok = true;

    // As typed: "60" where the catalogue gives 60~100 (a range is named, not computed).
    const std::array<const char *, 6> percents{"33", "50", "60", "80", "30", "10"};
    const std::array<const char *, 6> rated{"0.20", "0.10", "0.15", "0.15", "0.05", "0.10"};

    // Water: about 55 L/s at the end of the sheet (DN200 on steel).
    {
        using Col = PercentWaterCol;
        CalcSheet sheet(kPercentWaterSheet);
        setUpSheet(sheet, {});
        for (int r = 1; r <= 150; ++r) {
            const auto k = static_cast<std::size_t>(r % 6);
            sheet.setText(r, Col::Name, QStringLiteral("器具%1").arg(r));
            sheet.setText(r, Col::Percent, QString::fromLatin1(percents[k]));
            if (r % 10 != 0) sheet.setText(r, Col::Count, QString::number(1 + r * 7 % 13));
            sheet.setText(r, Col::RatedFlow, QString::fromLatin1(rated[k]));
            sheet.setText(r, Col::Length, QString::number(0.5 + (r * 11 % 24) * 0.5));
        }
        const WaterPercentParams params;
        const double ms = bench::medianMs([&] {
            if (!runWaterPercentMethod(params, sheet).messages.empty()) ok = false;
        });
        ok &= !sheet.text(149, Col::Size).isEmpty() && !sheet.text(149, Col::TotalLoss).isEmpty();
        ok &= bench::report("water percentage method, 150 rows", ms, kFrameMs);
        QTextStream(stdout) << "  (last design flow " << sheet.text(149, Col::Flow) << " L/s, "
                            << sheet.text(149, Col::Size) << ")" << Qt::endl;
    }

    // Drainage: two of every three rows horizontal, a water closet every seventh row,
    // about 65 L/s at the end (d250 drains), slopes from 0.01 to 0.04.
    {
        using Col = PercentDrainCol;
        CalcSheet sheet(kPercentDrainSheet);
        setUpSheet(sheet, {});
        for (int r = 1; r <= 150; ++r) {
            const auto k = static_cast<std::size_t>(r % 6);
            sheet.setText(r, Col::Name, QStringLiteral("器具%1").arg(r));
            sheet.setText(r, Col::Percent, r % 7 == 0 ? QStringLiteral("12") : QString::fromLatin1(percents[k]));
            if (r % 10 != 0) sheet.setText(r, Col::Count, QString::number(1 + r * 7 % 5));
            sheet.setText(r, Col::Discharge, r % 7 == 0 ? QStringLiteral("1.50") : QStringLiteral("0.33"));
            if (r % 3 != 0) {
                sheet.setText(r, Col::PipeState, QStringLiteral("横管"));
                if (r % 5 != 0) sheet.setText(r, Col::Slope, QString::number(0.01 + (r % 7) * 0.005));
                sheet.setText(r, Col::Length, QString::number(0.8 + (r * 13 % 12) * 0.8));
            }
        }
        // A dedicated vent stack takes any flow, so every row gets a size.
        DrainPercentParams params;
        params.ventType = QStringLiteral("有专用通气立管或主通气立管");
        const double ms = bench::medianMs([&] {
            if (!runDrainPercentMethod(params, sheet).messages.empty()) ok = false;
        });
        ok &= !sheet.text(149, Col::Size).isEmpty() && !sheet.text(149, Col::Filling).isEmpty();
        ok &= bench::report("drainage percentage method, 150 rows", ms, kFrameMs);
        QTextStream(stdout) << "  (last design flow " << sheet.text(149, Col::Flow) << " L/s, "
                            << sheet.text(149, Col::Size) << ")" << Qt::endl;
    }
    return ok ? 0 : 1;
}
