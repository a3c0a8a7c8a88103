#pragma once

// Water supply by the percentage method (module "child13", sheet 2): each row names one
// kind of fixture with its simultaneous-use percentage, count and rated flow; the rows'
// flows add up down the sheet into the design flow, which sizes the pipe on the
// cold-water ladder with its velocity and Hazen-Williams head losses.

#include "core/percentage/percent_flow.h"
#include "core/percentage/percent_water_sheet.h"
#include "core/sheets/calc_message.h"

#include <QString>
#include <optional>

namespace quorvel {

class CalcSheet;

// The panel Framegygs as the calculation reads it: only the material list.
struct WaterPercentParams {
    QString material = QStringLiteral("普通钢管、铸铁管");  // Combogygs3 管材类型
};

// The design flow of a row from its own flow and the running design flow of the rows
// above (none for the first row computed): their sum, but never less than the rated flow
// of the row's fixture. The first row takes its rated flow only when its own flow is
// above 0, so a row whose fixtures are not counted (percentage "-") stays at 0.
double percentWaterDesignFlow(std::optional<double> above, double rowFlow, double ratedFlow);

// "计算": empties the computed columns of every row, then runs down the data rows of
// sheet 2; a row without a count is passed over and adds nothing, so the running design
// flow and head loss go on from the last row computed. Returns the messages raised, in
// order (at most one: each stops the run).
CalcMessages runWaterPercentMethod(const WaterPercentParams &params, CalcSheet &sheet);

}  // namespace quorvel
