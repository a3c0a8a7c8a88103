#include "core/reports/module_summary.h"

#include "core/modules/module_catalog.h"

namespace quorvel {

namespace {

// Each line is written as its pieces joined with nothing between them: plain text stands
// for itself, blanks included; "{name}" for the text or caption of the control with that
// object name; "{name?text}" for the caption of a check box when it is ticked, else for
// the text after the question mark.
struct SummarySpec {
    const char *key;
    std::array<const char *, 3> lines;
};

// clang-format off
constexpr SummarySpec kSummaries[] = {
    {"child11", {"用水定额：{de_0}{Label1_3}  {Label1_4}:{de_1}  {Label1_5}:{de_2}  {Label1_6}:{de_3}",
                 "{Label1_1}:{combo1_1}",
                 "{Label1_2}:{combo1_0}"}},
    {"child12", {"{Label2_0}:{Combo3_1}; {Label2_3}:{az}",
                 "{Label2_1}:{Combo3_0}",
                 "{Label2_2}:{Combo3_2}"}},
    {"child13", {"{Label3_0}:{Combogygs1}",
                 "{Label3_1}:{combogygs2}",
                 "{Label3_2}:{Combogygs3}"}},
    {"child21", {"{Labelps_1}:{Combops1_0}; {Labelps_4}:{Textps_0}",
                 "{Labelps_2}:{Combops1_1}; {Labelps_0}:{Combops1_3}",
                 "{Labelps_3}:{Combops1_2}"}},
    {"child22", {"{Labelps_6}:{Combops_0}",
                 "{Labelps_8}:{Combops_1}  {Check1?排出管不放大}",
                 "{Labelps_9}:{Combops_2}   {Labelps_11}:{Combops_3}"}},
    {"child31", {"用水定额：{textrs_0}{Labelrs_3}  {Labelrs_4}:{textrs_1}  {Labelrs_5}:{textrs_2}  {Labelrs_6}:{textrs_3}",
                 "{Labelrs_1}:{Combors1_0}  {Labelrs_9}:{textrs_6}",
                 "{Labelrs_2}:{Combors1_1}  {Labelrs_7}:{textrs_4}  {Labelrs_8}:{textrs_5}  {Labelrs_10}:{textrs_7}  {Labelrs_11}:{textrs_8}"}},
    {"child32", {"{Label28}:{Combors2_0}; {Label29}:{rsaz_0}",
                 "{Label30}:{Combors2_1}; {Labelbwxs2}:{rsaz_4}  {Labelbwhd2}:{rsaz_5}",
                 "{Label31}:{Combors2_2}  {labelzgsw2}:{rsaz_1}  {labelzdsw2}:{rsaz_2}  {labelhjwd2}:{rsaz_3}"}},
    {"child41", {"{Label2_7}:{Combo3_5}  {Label2_6}:{Textzp_1}",
                 "{Label2_5}:{Combo3_4}  {Label2_9}:{Combo3_6}",
                 "{Label2_4}:{Combo3_3}  {Label2_8}:{Textzp_0}"}},
    {"child42", {"{Label2_7}:{Combo3_8}  {Label2_6}:{Textzp_3}",
                 "{Label2_5}:{Combo3_9}  {Label2_9}:{Combo3_7}",
                 "{Label2_4}:{Combo3_3}  {Label2_8}:{Textzp_2}"}},
    {"child51", {"{Labelys_0}:{Comboys1_0}  {Labelys_3}:{Comboys2_0}  {Labelys_6}={ys_2}年  {Labelys_7}={ys_4}  {Labelys_9}={ys_21}",
                 "{Labelys_1}={ys_0}; {Labelys_2}={ys_1}  {Labelys_4}={ys_3}  {Labelys_8}={ys_5}  {Labelys_10}:{ys_8}m",
                 "{Labelys_5}:{Comboys_0}; {Label4_0}:n'={ys_6}  {Labelys_11}={ys_9}  {Labelys_27}:{ys_22}"}},
    {"child52", {"{Labelys_0}:{Comboys1_0}  {Labelys_3}:{Comboys2_0}  {Labelys_6}={ys_2}年  {Labelys_7}={ys_4}  {Labelys_9}={ys_21}  {Labelys_12}={ys_10}",
                 "{Labelys_1}={ys_0}; {Labelys_2}={ys_1}  {Labelys_4}={ys_3}  {Labelys_8}={ys_5}  {Labelys_10}:{ys_8}m",
                 "{Labelys_5}:{Comboys_0}; {Label4_0}:n'={ys_6}  {Labelys_11}={ys_9}  {Labelys_27}:{ys_22}"}},
    {"child61", {"{Labelys_13}:{Comboys1_1}  {Labelys_16}:{Comboys2_1}  {Labelys_17}:{ys_13}",
                 "{Labelys_14}:{ys_11}; {Labelys_15}={ys_12}  {Labelys_19}:{ys_14}",
                 "{Labelys_18}:{Comboys_1}"}},
    {"child81", {"{Labelys_0}:{Comboys1_0}  {Labelys_3}:{Comboys2_0}  {Labelys_6}={ys_24}年  {Labelys_7}={ys_25}  {Labelys_9}={ys_27}",
                 "{Labelys_1}={ys_0}; {Labelys_2}={ys_1}  {Labelys_4}={ys_3}  {Labelys_8}={ys_26}  {Labelys_10}:{ys_28}",
                 "{Labelys_5}:{Comboys_3}; {Label4_0}:n={ys_23}  {Labelys_11}={ys_9}"}},
};
// clang-format on

const SummarySpec *summaryByKey(QStringView key) {
    for (const SummarySpec &s : kSummaries)
        if (key == QLatin1String(s.key)) return &s;
    return nullptr;
}

// Walks a line's pieces: text(literal) for plain text, control(name, otherwise) for a
// control, where `otherwise` is null for a box, list or label and the untick text for a
// check box.
template <typename Text, typename Control>
void walkLine(const char *line, Text text, Control control) {
    const QString pattern = QString::fromUtf8(line);
    qsizetype at = 0;
    while (at < pattern.size()) {
        const qsizetype open = pattern.indexOf(u'{', at);
        if (open < 0) {
            text(QStringView(pattern).mid(at));
            break;
        }
        if (open > at) text(QStringView(pattern).mid(at, open - at));
        const qsizetype close = pattern.indexOf(u'}', open);
        const QStringView inner = QStringView(pattern).mid(open + 1, close - open - 1);
        const qsizetype question = inner.indexOf(u'?');
        if (question < 0)
            control(inner.toString(), std::optional<QStringView>());
        else
            control(inner.left(question).toString(), std::optional<QStringView>(inner.mid(question + 1)));
        at = close + 1;
    }
}

}  // namespace

ModuleSummaryLines buildModuleSummary(QStringView moduleKey, const PanelTexts &panel) {
    ModuleSummaryLines out;
    const SummarySpec *spec = summaryByKey(moduleKey);
    if (!spec) return out;
    out.sheet = moduleByKey(moduleKey)->sheet.index;
    for (std::size_t i = 0; i < spec->lines.size(); ++i) {
        QString &line = out.lines[i];
        walkLine(
            spec->lines[i], [&line](QStringView literal) { line += literal; },
            [&line, &panel](const QString &name, std::optional<QStringView> unticked) {
                if (unticked && !panel.ticked.contains(name))
                    line += *unticked;
                else
                    line += panel.texts.value(name);
            });
    }
    return out;
}

QStringList summaryControls(QStringView moduleKey) {
    QStringList names;
    const SummarySpec *spec = summaryByKey(moduleKey);
    if (!spec) return names;
    for (const char *line : spec->lines)
        walkLine(
            line, [](QStringView) {},
            [&names](const QString &name, std::optional<QStringView>) {
                if (!names.contains(name)) names << name;
            });
    return names;
}

}  // namespace quorvel
