// The two water-supply calculations on a full sheet: a riser of 150 cumulative
// segments, with every result text written into the sheet model. Before each timed
// run the computed columns are emptied, so every cell is written afresh.

#include "bench_util.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/sheet_catalog.h"
#include "core/water/equivalent_method.h"
#include "core/water/probability_method.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

using namespace quorvel;

double medianOfFreshRuns(CalcSheet &sheet, std::initializer_list<int> computed, const std::function<void()> &run) {
    std::vector<double> times;
    for (int i = 0; i < 31; ++i) {
        for (int r = 1; r <= sheet.lastRow(); ++r)
            for (int c : computed) sheet.setText(r, c, QString());
        QElapsedTimer t;
        t.start();
        run();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    bool ok = true;

    // A 150-floor riser of a residential block: two flats of Ng 7.5 per floor, 3 m apart,
    // ending near Ng 1125 and 12 L/s (DN100).
    CalcSheet dwellings(0);
    SetUpSheet(dwellings, {});
    for (int r = 1; r <= 150; ++r) {
        dwellings.setText(r, ProbabilityCol::Start, QString::number(r));
        dwellings.setText(r, ProbabilityCol::End, QString::number(r + 1));
        dwellings.setText(r, ProbabilityCol::Units, QStringLiteral("7.5"));
        dwellings.setText(r, ProbabilityCol::Households, QStringLiteral("2"));
        dwellings.setText(r, ProbabilityCol::Length, QStringLiteral("3"));
    }
    const ProbabilityParams probability;
    const double probabilityMs = medianOfFreshRuns(dwellings, {5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16}, [&] {
        if (!runProbabilityMethod(probability, dwellings).empty()) ok = false;
    });
    ok &= dwellings.text(150, ProbabilityCol::Size) == u"DN100";
    ok &= bench::report("probability method, 150 segments", probabilityMs, 1.0);

    // A public building's riser: Ng 10 per segment, ending at Ng 1500 and 19.4 L/s (DN150).
    CalcSheet hotel(1);
    SetUpSheet(hotel, {});
    for (int r = 1; r <= 150; ++r) {
        hotel.setText(r, EquivalentCol::Start, QString::number(r));
        hotel.setText(r, EquivalentCol::End, QString::number(r + 1));
        hotel.setText(r, EquivalentCol::Units, QStringLiteral("10"));
        hotel.setText(r, EquivalentCol::Length, QStringLiteral("3.5"));
    }
    const EquivalentParams equivalent;
    const double equivalentMs = medianOfFreshRuns(hotel, {4, 5, 6, 7, 8, 10, 11}, [&] {
        if (!runEquivalentMethod(equivalent, hotel).empty()) ok = false;
    });
    ok &= hotel.text(150, EquivalentCol::Size) == u"DN150";
    ok &= bench::report("equivalent method, 150 segments", equivalentMs, 1.0);
    return ok ? 0 : 1;
}
