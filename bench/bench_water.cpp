// The two water-supply calculations on a full sheet: a riser of 150 cumulative
// segments with varied fixture units, households and lengths, every result text written
// into the sheet model. Before each timed run the computed columns are emptied, so every
// cell is written afresh.
//
// The probability method's budget is twice the floor measured in the same run: writing
// the same 11 result texts per row by the simplest route (QString::number into each
// cell, in one change of the sheet), so the figure holds on a loaded machine too. A
// sheet of the program's 9,999 rows must compute within 35 ms.

#include "bench_util.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/equivalent_method.h"
#include "core/water/probability_method.h"
#include "platform/memory_policy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <functional>
#include <span>
#include <vector>

namespace {

using namespace quorvel;

double medianOfFreshRuns(CalcSheet &sheet, std::span<const int> computed, const std::function<void()> &run,
                         int runs = 31) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        for (int r = 1; r <= sheet.lastRow(); ++r)
            for (int c : computed) sheet.setText(r, c, QString());
        QElapsedTimer t;
        t.start();
        run();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return bench::median(std::move(times));
}

// A riser of a residential block: one to four flats of 0.5 to 12 units per floor, floors
// 2.8 to 3.6 m apart, ending near DN100 or DN150 depending on its length.
void typeDwellings(CalcSheet &sheet, int rows) {
    sheet.setRows(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        sheet.setText(r, ProbabilityCol::Start, QString::number(r));
        sheet.setText(r, ProbabilityCol::End, QString::number(r + 1));
        sheet.setText(r, ProbabilityCol::Units, QString::number(0.5 * (1 + r * 7 % 24)));
        sheet.setText(r, ProbabilityCol::Households, QString::number(1 + r % 4));
        sheet.setText(r, ProbabilityCol::Length, QString::number(2.8 + 0.1 * (r % 9)));
    }
}

}  // namespace

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    QCoreApplication app(argc, argv);
    bool ok = true;
    QTextStream out(stdout);

    const std::vector<int> probabilityComputed = computedColumns(kProbabilityColumns);
    CalcSheet dwellings(kProbabilitySheet);
    setUpSheet(dwellings, {});
    typeDwellings(dwellings, 150);
    const ProbabilityParams probability;
    runProbabilityMethod(probability, dwellings);
    // The floor: the same values, already computed, written as texts the simplest way.
    std::vector<double> values;
    for (int r = 1; r <= 150; ++r)
        for (int c : probabilityComputed) values.push_back(dwellings.number(r, c));

    // Floor and method measured alternately, so both see the same load on the machine.
    std::vector<double> ratios;
    double floorMs = 0;
    double probabilityMs = 0;
    for (int round = 0; round < 9; ++round) {
        floorMs = medianOfFreshRuns(
            dwellings, probabilityComputed,
            [&] {
                CalcSheet::Batch batch(dwellings);
                std::size_t i = 0;
                for (int r = 1; r <= 150; ++r)
                    for (int c : probabilityComputed) dwellings.setText(r, c, QString::number(values[i++]));
            },
            15);
        probabilityMs = medianOfFreshRuns(
            dwellings, probabilityComputed,
            [&] {
                if (!runProbabilityMethod(probability, dwellings).messages.empty()) ok = false;
            },
            15);
        ratios.push_back(probabilityMs / floorMs);
    }
    ok &= !dwellings.isEmpty(150, ProbabilityCol::Size);
    out << "probability method, 150 segments: " << QString::number(probabilityMs, 'f', 3) << " ms; text floor "
        << QString::number(floorMs, 'f', 3) << " ms" << Qt::endl;
    ok &= bench::reportRatio(ratios, 2.0);

    // A public building's riser: 6 to 14 units per segment, lengths from 2.5 to 4.5 m.
    CalcSheet hotel(kEquivalentSheet);
    setUpSheet(hotel, {});
    for (int r = 1; r <= 150; ++r) {
        hotel.setText(r, EquivalentCol::Start, QString::number(r));
        hotel.setText(r, EquivalentCol::End, QString::number(r + 1));
        hotel.setText(r, EquivalentCol::Units, QString::number(6 + r % 9));
        hotel.setText(r, EquivalentCol::Length, QString::number(2.5 + 0.25 * (r % 9)));
    }
    const EquivalentParams equivalent;
    const std::vector<int> equivalentComputed = computedColumns(kEquivalentColumns);
    const double equivalentMs = medianOfFreshRuns(hotel, equivalentComputed, [&] {
        if (!runEquivalentMethod(equivalent, hotel).messages.empty()) ok = false;
    });
    ok &= !hotel.isEmpty(150, EquivalentCol::Size);
    ok &= bench::report("equivalent method, 150 segments", equivalentMs, 16.0);

    // The program's longest sheet: small units and shares of households per row, so that
    // the running sums stay within the dwelling table down to the last row.
    CalcSheet tower(kProbabilitySheet);
    setUpSheet(tower, {});
    typeDwellings(tower, kMaxDataRows);
    for (int r = 1; r <= kMaxDataRows; ++r) {
        tower.setText(r, ProbabilityCol::Units, r == 1 ? QStringLiteral("2") : QString::number(0.05 + 0.01 * (r % 11)));
        tower.setText(r, ProbabilityCol::Households, QString::number(0.01 + 0.005 * (r % 5)));
    }
    const double towerMs = medianOfFreshRuns(
        tower, probabilityComputed,
        [&] {
            if (!runProbabilityMethod(probability, tower).messages.empty()) ok = false;
        },
        11);
    ok &= !tower.isEmpty(kMaxDataRows, ProbabilityCol::Size);
    ok &= bench::report("probability method, 9,999 rows", towerMs, 35.0);
    return ok ? 0 : 1;
}
