#include "core/percentage/percent_inputs.h"

#include "core/sheets/calc_message.h"
#include "core/sheets/calc_sheet.h"

namespace quorvel {

namespace {

// The catalogues' mark for a fixture without a percentage in the building type.
bool isCatalogueDash(QStringView text) {
    const QStringView t = text.trimmed();
    return t == u"-" || t == u"－";
}

// The percentage as its heading names it, without the unit: "百分比", "同时排水百分数".
QString percentName(const InputSpec &spec) { return QString::fromUtf8(spec.name).section(u'(', 0, 0); }

}  // namespace

std::optional<PercentRowInputs> readPercentRow(InputCheck &check, const CalcSheet &s, int r,
                                               const PercentRowColumns &c) {
    const std::optional<double> count = check.cell(s, r, c.count, c.countSpec, 0.0);
    if (shapeOfNumber(s.text(r, c.count)).shape == NumberShape::Empty) return PercentRowInputs{};
    std::optional<double> percent;
    const QString &typed = s.text(r, c.percent);
    if (isCatalogueDash(typed))
        check.failRow(r, QString::fromUtf8(c.percentSpec.name) +
                             QStringLiteral("为“-”，该器具在此类建筑中没有同时使用百分数，请输入百分数"));
    else if (isNumberRange(typed))
        check.failRow(r, QStringLiteral("%1“%2”是一个范围，请输入所取的数值")
                             .arg(percentName(c.percentSpec), quotedCellText(typed.trimmed())));
    else
        percent = check.cell(s, r, c.percent, c.percentSpec, 0.0);
    const std::optional<double> flow = check.cell(s, r, c.flow, c.flowSpec, 0.0);
    if (!count || !percent || !flow) return std::nullopt;
    return PercentRowInputs{*percent, *count, *flow};
}

}  // namespace quorvel
