#pragma once

// What each input of the storm-sewer runs may hold: the storm boxes of the panel
// Frameys(0) and the columns the user types on sheets 8 and 9, each by the name its box
// or heading shows. A value outside its range, or one so large or so small that a
// computed cell would no longer show a number (an intensity of 10^306, a flow that
// reads 0 from an area of 10^-300 ha), is named before the run, and nothing is computed
// from it. The roof's design intensity is shown from the same formula boxes, only while
// they pass.

#include "core/outdoor/storm_formula.h"
#include "core/outdoor/storm_sewer.h"
#include "core/sheets/number_input.h"

#include <optional>
#include <vector>

namespace quorvel {

class CalcSheet;

namespace StormInput {

// The storm formula q = A(1 + C·lgP)/(t + b)^n. The published A lie between some 200 and
// 11,000 and n between 0.3 and 1.2; an n above 2 makes every intensity of a long line
// read 0. P in years, t1 in minutes; m (2 for pipes, GB 50014) stretches the pipe times.
inline constexpr InputSpec A{"参数A", aboveZero(1e5, 1)};
inline constexpr InputSpec C{"参数C", atLeastZero(100)};
inline constexpr InputSpec ReturnPeriod{"重现期P", aboveZero(1000)};
inline constexpr InputSpec B{"参数b", atLeastZero(1000)};
inline constexpr InputSpec N{"参数n", aboveZeroAtMost(2)};
inline constexpr InputSpec SurfaceTime{"集流时间t1", aboveZero(1000, 0.01)};
inline constexpr InputSpec Reduction{"折减系数", aboveZero(10)};
// Manning's n: 0.009 to 0.017 for the pipes the list names.
inline constexpr InputSpec Roughness{"粗糙系数", aboveZero(1, 0.001)};
inline constexpr InputSpec HeadCover{"管道起点覆土(m)", aboveZero(100)};
// The automatic design's first slope; one the velocities do not allow (0 among them) is raised to the least they do.
inline constexpr InputSpec FirstSlope{"起段水力坡度i", atLeastZero(1)};
// Asked only where a row's coefficient is left to it.
inline constexpr InputSpec DefaultRunoff{"默认径流系数ψ", aboveZeroAtMost(1, 0.001)};
// Levels may lie below the sea.
inline constexpr InputSpec HeadGround{"始端地面标高(m)", anyNumber(1e4)};

// The columns. Every row of a pass is a pipe, so its length is above 0; an empty area is
// a segment that only carries what comes from upstream; an empty coefficient takes the
// default. Every manual row is a pipe the check needs: without its diameter or slope it
// would carry nothing, and the rows below would have no time of concentration.
inline constexpr InputSpec Length{"长度(m)", aboveZero(1e4, 0.01)};
inline constexpr InputSpec Area{"本段汇水面积(ha)", atLeastZero(1e5, 1e-4)};
inline constexpr InputSpec Runoff{"径流系数", aboveZeroAtMost(1, 0.001)};
inline constexpr InputSpec Diameter{"管径(mm)", aboveZero(1e4, 1)};
inline constexpr InputSpec Slope{"坡度i", aboveZero(1, 1e-5)};
inline constexpr InputSpec Ground{"地面标高(m)", anyNumber(1e4)};

}  // namespace StormInput

// The panel of one run, as numbers; which of its parts a click may still compute with.
struct StormPassInputs {
    double a = 0;
    double b = 0;
    double c = 0;
    double n = 0;
    double p = 0;
    double t1 = 0;
    double reduction = 0;   // m
    double roughness = 0;   // nr
    double cover = 0;       // h0
    double headGround = 0;  // G0
    double firstSlope = 0;  // the automatic design's
    double runoff = 0;      // ψ0
    // Whether the times and intensities, the velocities, the levels and the rows' default
    // coefficients can be computed: false where one of their boxes failed.
    bool intensities = true;
    bool velocities = true;
    bool levels = true;
    bool defaultRunoff = true;
};

// A row's own inputs.
struct StormRowInputs {
    double length = 0;
    double area = 0;
    std::optional<double> runoff;  // none: the default's (an empty cell, or the run's own)
    double diameter = 0;           // the manual pipe, above 0 where it was taken
    double slope = 0;
    double ground = 0;
};

struct StormReading {
    StormPassInputs panel;
    std::vector<StormRowInputs> rows;  // by row, 1 to the pass's last
    int firstFailedRow = 0;            // 0: none
};

// The storm formula's boxes as every run and the roof's design intensity read them: A, C,
// P, b, n and the duration t (t1), each within its range above, one line asking for A, C, b
// and n where a city without published parameters emptied them, and P not so short that
// 1 + C·lgP is not above 0. What cannot be taken goes to `check`; the numbers only where
// every box passes and the formula gives a value.
std::optional<StormFormulaInputs> readStormFormula(const StormFormulaTexts &texts, InputCheck &check);

// What the roof's design-intensity box ys(28) and its tooltip show: the intensity text,
// written only from boxes that pass readStormFormula, and empty while one does not: no
// figure beside a box the roof's "计算" would name.
QString roofDesignIntensityText(const StormFormulaTexts &texts);

// Reads the panel and the rows 1 to passRows through `check`, which gathers what it
// cannot take. The manual sheet's diameters and slopes are inputs; the automatic design's
// first slope is.
StormReading readStormInputs(const StormParams &params, const CalcSheet &sheet, int passRows, bool automatic,
                             InputCheck &check);

}  // namespace quorvel
