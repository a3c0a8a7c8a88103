// The sprinkler calculation on a full sheet: fifteen branch lines of eight heads, each
// led to the main through a riser nipple without a head and carried on along the main,
// 150 segments in all, with lengths, coefficients and heights that vary from row to row.
// Every run starts from the typed inputs and writes every result cell.
//
// The same tree grown to 9,999 segments and typed outlet first (every segment above the
// segments that feed it) is computed in time linear in the rows: its budget is the
// 150-segment tree's time, typed the same way, scaled by the rows and doubled for slack.
// Past the first 150 segments its heads have no outflow and every pipe falls 0.3 m, so
// that the main's flow stays within what DN400 carries at the velocity limit and its
// pressure keeps above that of the dry branch lines joining it.
//
// The 150-segment tree once more with every branch line climbing 4 m at each head, so that
// each head stands above the one before and every line starts higher for its lowest head
// (computed again from its first head until that head works at the end pressure): the
// same budget.
//
// A roof of 300 heads (K 57) at 3.5 m/s: twenty branch lines of fifteen heads, each
// climbing 1.5 m at every head to the cross main along the ridge, which carries them to
// the riser. Every line starts higher for its lowest head, and each but the one that sets
// the pressures is walked again from a higher start until it reaches the main's pressure
// where it joins: the same budget.

#include "bench_util.h"
#include "core/fire/sprinkler_calculation.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "platform/memory_policy.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>

namespace {

using namespace quorvel;
using Col = SprinklerCol;

constexpr double kBudgetMs = 16.0;
constexpr int kFullSheet = 150;
constexpr int kLongSheet = 9999;
constexpr int kRoofLines = 20;
constexpr int kRoofHeads = 15;  // per line

// Segment k (1-based) of the tree, in row `row`.
void typeSegment(CalcSheet &sheet, int row, int k, bool climbing) {
    const int group = (k - 1) / 10;
    const int step = (k - 1) % 10;
    const QString main = QStringLiteral("M%1").arg(group);
    QString start = QStringLiteral("%1.%2").arg(group).arg(step + 1);
    QString end = QStringLiteral("%1.%2").arg(group).arg(step + 2);
    if (step == 8) end = main;  // the nipple down to the main
    if (step == 9) {
        start = main;
        end = QStringLiteral("M%1").arg(group + 1);
    }
    sheet.setText(row, Col::Start, start);
    sheet.setText(row, Col::End, end);
    sheet.setText(row, Col::Length, QString::number(2.8 + 0.35 * (k % 7)));
    sheet.setText(row, Col::Coefficient, k % 3 == 0 ? QStringLiteral("115") : QStringLiteral("80"));
    if (step >= 8 || k > kFullSheet) sheet.setText(row, Col::NoOutflow, QString::fromUtf8(kNoOutflowMark));
    sheet.setText(row, Col::Height, k % 5 == 0 && k <= kFullSheet ? QStringLiteral("-1.2") : QStringLiteral("0.3"));
    if (climbing && step < 8) sheet.setText(row, Col::Height, QStringLiteral("-4"));
}

// The tree of `segments` rows, in flow order or outlet first.
SheetData typedTree(int segments, bool outletFirst, bool climbing) {
    CalcSheet typed(kSprinklerSheet);
    setUpSheet(typed, {});
    typed.setRows(std::max(typed.rows(), segments + 1));
    for (int k = 1; k <= segments; ++k) typeSegment(typed, outletFirst ? segments + 1 - k : k, k, climbing);
    return typed.data();
}

// The median time of a run on the typed tree; `clean` stays true when the run raised no
// box, every segment has its end pressure, and the pipes run from DN25 at the first head
// up to the main's last segment.
double timeRuns(int segments, bool outletFirst, bool &clean, int runs = 31, bool climbing = false) {
    const SheetData typed = typedTree(segments, outletFirst, climbing);
    const SprinklerParams params;
    CalcSheet sheet(kSprinklerSheet);
    const double ms = bench::medianMs(
        [&] {
            sheet.setData(typed);
            clean &= runSprinklerCalculation(params, sheet).messages.empty();
        },
        runs);
    for (int r = 1; r <= segments; ++r) clean &= !sheet.isEmpty(r, Col::EndPressure);
    clean &= sheet.text(outletFirst ? segments : 1, Col::Size) == u"DN25";
    const int lastMain = segments / 10 * 10;
    clean &= sheet.text(outletFirst ? segments + 1 - lastMain : lastMain, Col::Size) != u"DN25";
    return ms;
}

// The ridge roof, typed line by line, each line's main segment after it.
SheetData typedRoof() {
    CalcSheet typed(kSprinklerSheet);
    setUpSheet(typed, {});
    typed.setRows(kRoofLines * (kRoofHeads + 1) + 1);
    int row = 1;
    for (int l = 0; l < kRoofLines; ++l) {
        const QString main = QStringLiteral("C%1").arg(l);
        for (int k = 1; k <= kRoofHeads; ++k, ++row) {
            typed.setText(row, Col::Start, QStringLiteral("%1.%2").arg(l).arg(k));
            typed.setText(row, Col::End, k == kRoofHeads ? main : QStringLiteral("%1.%2").arg(l).arg(k + 1));
            typed.setText(row, Col::Length, QString::number(2.8 + 0.2 * ((k + l) % 4)));
            typed.setText(row, Col::Coefficient, QStringLiteral("57"));
            typed.setText(row, Col::Height, QStringLiteral("-1.5"));
        }
        typed.setText(row, Col::Start, main);
        typed.setText(row, Col::End, QStringLiteral("C%1").arg(l + 1));
        typed.setText(row, Col::Length, QStringLiteral("3.2"));
        typed.setText(row, Col::NoOutflow, QString::fromUtf8(kNoOutflowMark));
        ++row;
    }
    return typed.data();
}

// The median time of a run on the roof; `clean` stays true when it raised no box and
// every segment has its end pressure.
double timeRoof(bool &clean) {
    const SheetData typed = typedRoof();
    SprinklerParams params;
    params.velocityLimit = QStringLiteral("3.5(m/s)");
    CalcSheet sheet(kSprinklerSheet);
    const double ms = bench::medianMs([&] {
        sheet.setData(typed);
        clean &= runSprinklerCalculation(params, sheet).messages.empty();
    });
    for (int r = 1; r < sheet.rows(); ++r) clean &= !sheet.isEmpty(r, Col::EndPressure);
    return ms;
}

}  // namespace

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    QCoreApplication app(argc, argv);

    bool clean = true;
    const double full = timeRuns(kFullSheet, false, clean);
    const double fullOutletFirst = timeRuns(kFullSheet, true, clean);
    const double longOutletFirst = timeRuns(kLongSheet, true, clean, 11);
    const double climbing = timeRuns(kFullSheet, false, clean, 31, true);
    const double roof = timeRoof(clean);
    const double linearBudget = 2.0 * fullOutletFirst * kLongSheet / kFullSheet;

    bool ok = bench::report("sprinkler calculation, 150 segments", full, kBudgetMs);
    ok &= bench::report("sprinkler calculation, 9,999 segments outlet first (linear in the rows)", longOutletFirst,
                        linearBudget);
    ok &= bench::report("sprinkler calculation, 150 segments, every branch line climbing at its heads", climbing,
                        kBudgetMs);
    ok &= bench::report("sprinkler calculation, 300 heads on 20 branch lines climbing to the main", roof, kBudgetMs);
    if (!clean) QTextStream(stdout) << "  (a network did not compute cleanly)" << Qt::endl;
    return ok && clean ? 0 : 1;
}
