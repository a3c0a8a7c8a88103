#pragma once

// The seven sheets whose running sums follow their rows, not their node numbers, each with
// a load of one riser floor, its run and the columns a test reads: for the tests of how
// these sheets take a network (tests/core/sheets/test_summed_sheets.cpp, the help page's
// promises in tests/ui/shell/test_help_page.cpp).

#include "core/drainage/drain_equivalent_method.h"
#include "core/hotwater/hot_equivalent_method.h"
#include "core/hotwater/hot_probability_method.h"
#include "core/percentage/drain_percentage_method.h"
#include "core/percentage/water_percentage_method.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/sheet_columns.h"
#include "core/water/equivalent_method.h"
#include "core/water/probability_method.h"

#include <functional>
#include <vector>

namespace quorvel::test {

// One riser floor: 2 households and 10.4 fixture units (or 2 fixtures) on 3 m of pipe.
// `floors` is what a row carries: 1 for a riser row, more for the main that takes a branch.
using Load = std::function<void(CalcSheet &, int row, int floors)>;

inline QString times(double perFloor, int floors) { return QString::number(perFloor * floors); }

struct SummedSheet {
    const char *name;
    int index;
    Load load;
    std::function<RunResult(CalcSheet &)> run;
    std::vector<int> computed;
    int size;  // the size column: every computed row gets one
    // A blank row starts the sums again; the percentage sheets carry their flow past it.
    bool blankRowRestartsSums;
    int flow;  // the design flow column, a running figure
};

inline const std::vector<SummedSheet> &summedSheets() {
    static const std::vector<SummedSheet> sheets{
        {"概率法→给水计算", kProbabilitySheet,
         [](CalcSheet &s, int r, int n) {
             s.setText(r, ProbabilityCol::Units, times(10.4, n));
             s.setText(r, ProbabilityCol::Households, times(2, n));
             s.setText(r, ProbabilityCol::Length, QStringLiteral("3"));
         },
         [](CalcSheet &s) { return runProbabilityMethod({}, s); }, computedColumns(kProbabilityColumns),
         ProbabilityCol::Size, true, ProbabilityCol::Flow},
        {"当量法→给水计算", kEquivalentSheet,
         [](CalcSheet &s, int r, int n) {
             s.setText(r, EquivalentCol::Units, times(10.4, n));
             s.setText(r, EquivalentCol::Length, QStringLiteral("3"));
         },
         [](CalcSheet &s) { return runEquivalentMethod({}, s); }, computedColumns(kEquivalentColumns),
         EquivalentCol::Size, true, EquivalentCol::Flow},
        {"百分比法→给水计算", kPercentWaterSheet,
         [](CalcSheet &s, int r, int n) {
             s.setText(r, PercentWaterCol::Name, QStringLiteral("洗脸盆"));
             s.setText(r, PercentWaterCol::Percent, QStringLiteral("50"));
             s.setText(r, PercentWaterCol::Count, times(2, n));
             s.setText(r, PercentWaterCol::RatedFlow, QStringLiteral("0.15"));
             s.setText(r, PercentWaterCol::Length, QStringLiteral("3"));
         },
         [](CalcSheet &s) { return runWaterPercentMethod({}, s); }, computedColumns(kPercentWaterColumns),
         PercentWaterCol::Size, false, PercentWaterCol::Flow},
        {"当量法→排水计算", kDrainEquivalentSheet,
         [](CalcSheet &s, int r, int n) {
             s.setText(r, DrainEquivalentCol::Units, times(10.4, n));
             s.setText(r, DrainEquivalentCol::Length, QStringLiteral("3"));
         },
         [](CalcSheet &s) { return runDrainEquivalentMethod({}, s); }, computedColumns(kDrainEquivalentColumns),
         DrainEquivalentCol::Size, true, DrainEquivalentCol::Flow},
        {"百分比法→排水计算", kPercentDrainSheet,
         [](CalcSheet &s, int r, int n) {
             s.setText(r, PercentDrainCol::Name, QStringLiteral("洗手盆"));
             s.setText(r, PercentDrainCol::Percent, QStringLiteral("50"));
             s.setText(r, PercentDrainCol::Count, times(2, n));
             s.setText(r, PercentDrainCol::Discharge, QStringLiteral("0.1"));
             s.setText(r, PercentDrainCol::Length, QStringLiteral("3"));
         },
         [](CalcSheet &s) { return runDrainPercentMethod({}, s); }, computedColumns(kPercentDrainColumns),
         PercentDrainCol::Size, false, PercentDrainCol::Flow},
        {"概率法→热水计算", kHotProbabilitySheet,
         [](CalcSheet &s, int r, int n) {
             s.setText(r, HotProbabilityCol::Units, times(10.4, n));
             s.setText(r, HotProbabilityCol::Households, times(2, n));
             s.setText(r, HotProbabilityCol::Length, QStringLiteral("3"));
         },
         [](CalcSheet &s) { return runHotProbabilityMethod({}, s); }, computedColumns(kHotProbabilityColumns),
         HotProbabilityCol::Size, true, HotProbabilityCol::Flow},
        {"当量法→热水计算", kHotEquivalentSheet,
         [](CalcSheet &s, int r, int n) {
             s.setText(r, HotEquivalentCol::Units, times(10.4, n));
             s.setText(r, HotEquivalentCol::Length, QStringLiteral("3"));
         },
         [](CalcSheet &s) { return runHotEquivalentMethod({}, s); }, computedColumns(kHotEquivalentColumns),
         HotEquivalentCol::Size, true, HotEquivalentCol::Flow},
    };
    return sheets;
}

}  // namespace quorvel::test
