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

}  // namespace

std::optional<StormFormulaInputs> readStormFormula(const StormFormulaTexts &texts, InputCheck &check) {
    // A city without published parameters empties A, C, b and n together: one line asks
    // for them, as the panel's note does.
    bool ok = true;
    if (isEmptyText(texts.a) || isEmptyText(texts.c) || isEmptyText(texts.b) || isEmptyText(texts.n)) {
        check.failBox(QString::fromUtf8(StormMessage::FormulaParametersMissing.text));
        ok = false;
    }
    StormFormulaInputs in;
    const auto read = [&](const QString &text, const InputSpec &spec, double &into, bool askedAbove) {
        if (askedAbove && isEmptyText(text)) return;
        if (const auto v = check.box(text, spec))
            into = *v;
        else
            ok = false;
    };
    read(texts.a, StormInput::A, in.a, true);
    read(texts.c, StormInput::C, in.c, true);
    read(texts.p, StormInput::ReturnPeriod, in.p, false);
    read(texts.b, StormInput::B, in.b, true);
    read(texts.n, StormInput::N, in.n, true);
    read(texts.t, StormInput::SurfaceTime, in.t, false);
    if (!ok) return std::nullopt;
    // Boxes that hold their numbers and still give the formula no value together: a
    // return period so short that 1 + C·lgP is not above 0.
    if (!(1 + in.c * std::log10(in.p) > 0)) {
        check.failBox(QString::fromUtf8(StormMessage::ReturnPeriodTooShort.text));
        return std::nullopt;
    }
    if (!stormIntensity(in)) {
        check.failBox(QString::fromUtf8(StormMessage::FormulaNoValue.text));
        return std::nullopt;
    }
    return in;
}

QString roofDesignIntensityText(const StormFormulaTexts &texts) {
    // The box names nothing: "计算" does that. It only shows no figure then.
    InputCheck unused;
    const std::optional<StormFormulaInputs> in = readStormFormula(texts, unused);
    return in ? stormIntensityText(*in).value_or(QString()) : QString();
}

StormReading readStormInputs(const StormParams &params, const CalcSheet &sheet, int passRows, bool automatic,
                             InputCheck &check) {
    StormReading reading;
    StormPassInputs &in = reading.panel;
    const auto box = [&check](const QString &text, const InputSpec &spec, double &into) {
        const auto v = check.box(text, spec);
        if (v) into = *v;
        return v.has_value();
    };
    const auto formula = readStormFormula({params.a, params.c, params.p, params.t1, params.b, params.n}, check);
    if (formula) {
        in.a = formula->a;
        in.b = formula->b;
        in.c = formula->c;
        in.n = formula->n;
        in.p = formula->p;
        in.t1 = formula->t;
    }
    // The pipe times stretch the times of concentration, and so the intensities.
    const bool reduction = box(params.m, StormInput::Reduction, in.reduction);
    in.intensities = formula.has_value() && reduction;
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
