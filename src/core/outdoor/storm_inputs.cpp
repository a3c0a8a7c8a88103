#include "core/outdoor/storm_inputs.h"

#include "core/outdoor/storm_formula.h"
#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_sheet.h"
#include "core/sheets/calc_sheet.h"

#include <cmath>

namespace quorvel {

namespace {

using Col = StormCol;

bool isEmptyText(const QString &text) { return shapeOfNumber(text).shape == NumberShape::Empty; }

// The storm formula's boxes. A city without published parameters empties A, C, b and n
// together: one line asks for them, as the panel's note does.
bool readFormula(const StormParams &params, StormPassInputs &in, InputCheck &check) {
    bool ok = true;
    if (isEmptyText(params.a) || isEmptyText(params.c) || isEmptyText(params.b) || isEmptyText(params.n)) {
        check.failBox(QString::fromUtf8(StormMessage::FormulaParametersMissing.text));
        ok = false;
    }
    const auto read = [&](const QString &text, const InputSpec &spec, double &into) {
        if (isEmptyText(text)) return;  // asked for above
        if (const auto v = check.box(text, spec))
            into = *v;
        else
            ok = false;
    };
    read(params.a, StormInput::A, in.a);
    read(params.c, StormInput::C, in.c);
    if (const auto p = check.box(params.p, StormInput::ReturnPeriod))
        in.p = *p;
    else
        ok = false;
    read(params.b, StormInput::B, in.b);
    read(params.n, StormInput::N, in.n);
    if (const auto t1 = check.box(params.t1, StormInput::SurfaceTime))
        in.t1 = *t1;
    else
        ok = false;
    if (const auto m = check.box(params.m, StormInput::Reduction))
        in.reduction = *m;
    else
        ok = false;
    if (!ok) return false;
    // Boxes that hold their numbers and still give the formula no value together: a
    // return period so short that 1 + C·lgP is not above 0.
    if (!(1 + in.c * std::log10(in.p) > 0)) {
        check.failBox(QString::fromUtf8(StormMessage::ReturnPeriodTooShort.text));
        return false;
    }
    if (!stormIntensity({in.a, in.b, in.c, in.n, in.p, in.t1})) {
        check.failBox(QString::fromUtf8(StormMessage::FormulaNoValue.text));
        return false;
    }
    return true;
}

}  // namespace

StormReading readStormInputs(const StormParams &params, const CalcSheet &sheet, int passRows, bool automatic,
                             InputCheck &check) {
    StormReading reading;
    StormPassInputs &in = reading.panel;
    in.intensities = readFormula(params, in, check);
    const auto box = [&check](const QString &text, const InputSpec &spec, double &into) {
        const auto v = check.box(text, spec);
        if (v) into = *v;
        return v.has_value();
    };
    in.velocities = box(params.roughness, StormInput::Roughness, in.roughness);
    const bool cover = box(params.cover, StormInput::HeadCover, in.cover);
    const bool ground = box(params.headGround, StormInput::HeadGround, in.headGround);
    in.levels = cover && ground;
    if (automatic) box(params.firstSlope, StormInput::FirstSlope, in.firstSlope);

    reading.rows.resize(static_cast<std::size_t>(passRows + 1));
    bool defaultNeeded = false;
    for (int r = 1; r <= passRows; ++r) {
        StormRowInputs &row = reading.rows[static_cast<std::size_t>(r)];
        row.length = check.cell(sheet, r, Col::Length, StormInput::Length).value_or(0);
        row.area = check.cell(sheet, r, Col::Area, StormInput::Area, 0).value_or(0);
        // A blank cell, or the default an earlier run wrote there, takes the panel's.
        if (sheet.takesRunDefault(r, Col::Runoff))
            defaultNeeded = true;
        else
            row.runoff = check.cell(sheet, r, Col::Runoff, StormInput::Runoff);
        if (!automatic) {
            row.diameter = check.cell(sheet, r, Col::Diameter, StormInput::Diameter).value_or(0);
            row.slope = check.cell(sheet, r, Col::Slope, StormInput::Slope).value_or(0);
        }
        row.ground = check.cell(sheet, r, Col::Ground, StormInput::Ground).value_or(0);
        if (!reading.firstFailedRow && check.rowFailed(r)) reading.firstFailedRow = r;
    }
    // The default is asked only where a row takes it, and never written from a box that
    // holds no coefficient.
    if (defaultNeeded) in.defaultRunoff = box(params.runoff, StormInput::DefaultRunoff, in.runoff);
    return reading;
}

}  // namespace quorvel
